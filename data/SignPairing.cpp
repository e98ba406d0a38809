#include "data/SignPairing.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "common/TextSource.h"
#include "pairings/SignPairing.h"

namespace jx::data {

namespace {

[[noreturn]] void Fail(std::string_view source, int line, const std::string& what) {
    throw std::runtime_error("sign pairing " + std::string(source) + " line " +
                             std::to_string(line) + ": " + what);
}

std::vector<SourceRecord> Records(std::string_view text, std::string_view source,
                                  std::size_t fieldCount) {
    auto records = ParseSource(text, "sign pairing " + std::string(source), fieldCount);
    for (const auto& r : records)
        for (const auto& field : r.fields)
            if (field.empty()) Fail(source, r.line, "empty field");
    return records;
}

const BothTexts* FindBoth(const std::vector<BothTexts>& texts, std::string_view a,
                          std::string_view b) {
    for (const auto& t : texts)
        if ((t.first == a && t.second == b) || (t.first == b && t.second == a)) return &t;
    return nullptr;
}

// The lines for each unordered couple of `names`, each once.
std::vector<BothTexts> ParseBoth(std::string_view text, std::string_view source,
                                 std::span<const std::string_view> names) {
    std::vector<BothTexts> texts;
    for (const auto& r : Records(text, source, 3)) {
        for (const std::string& name : {r.fields[0], r.fields[1]})
            if (std::find(names.begin(), names.end(), name) == names.end())
                Fail(source, r.line, "unknown " + name);
        if (FindBoth(texts, r.fields[0], r.fields[1])) Fail(source, r.line, "doubled");
        texts.push_back({r.fields[0], r.fields[1], r.fields[2]});
    }
    for (std::size_t a = 0; a < names.size(); ++a)
        for (std::size_t b = a; b < names.size(); ++b)
            if (!FindBoth(texts, names[a], names[b]))
                throw std::runtime_error("sign pairing " + std::string(source) + ": no line for " +
                                         std::string(names[a]) + std::string(names[b]));
    return texts;
}

const SignCoupleTexts* FindCouple(const std::vector<SignCoupleTexts>& couples, int a, int b) {
    for (const auto& c : couples)
        if (c.first == std::min(a, b) && c.second == std::max(a, b)) return &c;
    return nullptr;
}

}  // namespace

SignPairingSources SignPairingSources::Parse(const SignPairingTexts& texts) {
    SignPairingSources sources;
    const auto signs = Records(texts.signs, "signs", 7);
    if (signs.size() != 12) throw std::runtime_error("sign pairing signs: expected 12 lines");
    for (int sign = 0; sign < 12; ++sign) {
        const auto& f = signs[static_cast<std::size_t>(sign)].fields;
        const int line = signs[static_cast<std::size_t>(sign)].line;
        if (f[0] != kSignNames[static_cast<std::size_t>(sign)])
            Fail("signs", line,
                 "expected " + std::string(kSignNames[static_cast<std::size_t>(sign)]));
        if (f[1] != SignElement(sign) || f[2] != SignModality(sign))
            Fail("signs", line,
                 "expected " + std::string(SignElement(sign)) + " " +
                     std::string(SignModality(sign)));
        sources.signs[static_cast<std::size_t>(sign)] = {f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
    }

    const auto aspects = Records(texts.aspects, "aspects", 9);
    if (aspects.size() != 7) throw std::runtime_error("sign pairing aspects: expected 7 lines");
    for (int distance = 0; distance < 7; ++distance) {
        const auto& f = aspects[static_cast<std::size_t>(distance)].fields;
        const int line = aspects[static_cast<std::size_t>(distance)].line;
        if (f[0] != std::to_string(distance))
            Fail("aspects", line, "expected distance " + std::to_string(distance));
        if (f[3].size() != 1 || f[3][0] < '1' || f[3][0] > '5')
            Fail("aspects", line, "stars are 1 to 5");
        sources.aspects[static_cast<std::size_t>(distance)] = {f[1], f[2], f[3][0] - '0', f[4],
                                                               f[5], f[6], f[7],          f[8]};
    }

    sources.elements = ParseBoth(texts.elements, "elements", kSignElements);
    sources.modalities = ParseBoth(texts.modalities, "modalities", kSignModalities);

    for (const auto& r : Records(texts.couples, "couples", 4)) {
        const int a = SignOfName(r.fields[0]);
        const int b = SignOfName(r.fields[1]);
        if (a < 0 || b < 0 || r.fields[0] != kSignNames[static_cast<std::size_t>(a)] ||
            r.fields[1] != kSignNames[static_cast<std::size_t>(b)])
            Fail("couples", r.line, "unknown sign");
        if (a > b) Fail("couples", r.line, "the earlier sign of the zodiac comes first");
        if (FindCouple(sources.couples, a, b)) Fail("couples", r.line, "doubled");
        sources.couples.push_back({a, b, r.fields[2], r.fields[3]});
    }
    for (int a = 0; a < 12; ++a)
        for (int b = a; b < 12; ++b)
            if (!FindCouple(sources.couples, a, b))
                throw std::runtime_error("sign pairing couples: no line for " +
                                         std::string(kSignNames[static_cast<std::size_t>(a)]) +
                                         std::string(kSignNames[static_cast<std::size_t>(b)]));
    return sources;
}

SignPairingSources SignPairingSources::Read(const std::string& folder) {
    const auto read = [&folder](const char* name) { return ReadFile(folder + "/" + name); };
    const std::string signs = read("sign-pairing-signs.txt");
    const std::string aspects = read("sign-pairing-distances.txt");
    const std::string elements = read("sign-pairing-elements.txt");
    const std::string modalities = read("sign-pairing-modalities.txt");
    const std::string couples = read("sign-pairing-couples.txt");
    return Parse({signs, aspects, elements, modalities, couples});
}

PairReading ComposeSignPairing(const SignPairingSources& sources, int mine, int theirs) {
    const SignTexts& you = sources.signs[static_cast<std::size_t>(mine)];
    const SignTexts& other = sources.signs[static_cast<std::size_t>(theirs)];
    const AspectTexts& aspect =
        sources.aspects[static_cast<std::size_t>(SignDistance(mine, theirs))];
    const SignCoupleTexts& couple = *FindCouple(sources.couples, mine, theirs);
    const std::string& elements = FindBoth(sources.elements, you.element, other.element)->text;
    const std::string& modalities =
        FindBoth(sources.modalities, you.modality, other.modality)->text;
    const auto kind = [](const SignTexts& sign) {
        return "（" + sign.element + "象、" + sign.modality + "星座）";
    };
    const bool same = mine == theirs;

    // "在爱情里，白羊座的你……；天秤座的对方……。", or for one sign
    // "在爱情里，你们同是白羊座，两人都……。"
    const auto bothSides = [&](const char* opening, const std::string SignTexts::*phrase) {
        if (same) return opening + ("你们同是" + you.name + "，两人都" + you.*phrase + "。");
        return opening + (you.name + "的你" + you.*phrase + "；" + other.name + "的对方" +
                          other.*phrase + "。");
    };

    PairReading reading;
    reading.mine = you.name;
    reading.theirs = other.name;
    reading.stars = aspect.stars;
    reading.parts[0] =
        (same ? "你和对方同是" + you.name + kind(you) + "。"
              : "你是" + you.name + kind(you) + "，对方是" + other.name + kind(other) + "。") +
        aspect.verdict + elements + couple.verdict;
    reading.parts[1] = bothSides("在爱情里，", &SignTexts::love) + aspect.love;
    reading.parts[2] = bothSides("在友情里，", &SignTexts::friendship) + aspect.friendship;
    reading.parts[3] = bothSides("一起共事，", &SignTexts::work) +
                       (you.modality == other.modality
                            ? std::string()
                            : "你是" + you.modality + "星座，对方是" + other.modality + "星座：") +
                       modalities + aspect.work;
    reading.parts[4] =
        couple.advice + aspect.advice +
        (same ? "你们同样有着" + you.strength + "，这是彼此最好的共同点。"
              : "你不妨多欣赏对方的" + other.strength + "，对方也会看重你的" + you.strength + "。");
    return reading;
}

}  // namespace jx::data
