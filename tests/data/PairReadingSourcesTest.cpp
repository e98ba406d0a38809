// The sign and blood-type pairings' sources in data/, composed and read whole.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/TextSource.h"
#include "data/BloodPairing.h"
#include "data/SignPairing.h"
#include "pairings/BloodPairing.h"
#include "pairings/PairReading.h"
#include "pairings/SignPairing.h"

namespace jx::data {
namespace {

// Reads one source file from the data directory given at build time; JX_DATA_SOURCE_DIR must be a
// string literal, because it is joined to "/" by adjacent-literal concatenation.
std::string Source(const char* name) {
    return ReadFile(std::string(JX_DATA_SOURCE_DIR "/") + name);
}

// No part of one pair's reading stands anywhere in another pair's, nor twice
// in its own: every pair reads as its own, part by part.
void ExpectEveryPartItsOwn(const std::vector<PairReading>& readings) {
    // Maps each part's text to the pair and heading that first used it, so a repeated text can
    // report both owners.
    std::map<std::string, std::string> whose;
    for (const PairReading& r : readings)
        for (std::size_t part = 0; part < r.parts.size(); ++part) {
            // The two names are joined with no separator, then a space and the heading at the
            // part's index; this relies on parts never being longer than kPairReadingHeadings.
            const std::string name =
                r.mine + r.theirs + " " + std::string(kPairReadingHeadings[part]);
            EXPECT_FALSE(r.parts[part].empty()) << name;
            // emplace leaves the map untouched when the text is already a key: fresh is then false
            // and at points to the earlier owner's entry.
            const auto [at, fresh] = whose.emplace(r.parts[part], name);
            EXPECT_TRUE(fresh) << name << " is also " << at->second;
        }
    // Holds only if every reading has exactly one part per heading and no text repeats; a reading
    // with a missing part, or two parts that share a text, leaves the map short of this count.
    EXPECT_EQ(whose.size(), readings.size() * kPairReadingHeadings.size());
}

// Each test gets a fresh fixture, so the sign sources are read again from the data directory for
// every TEST_F.
class SignPairingSourcesTest : public ::testing::Test {
protected:
    SignPairingSources sources = SignPairingSources::Read(JX_DATA_SOURCE_DIR);

    // Composes every ordered pair with mine as the outer loop, so pair (mine, theirs) sits at
    // index mine * 12 + theirs, and the twelve same-sign pairs are included.
    std::vector<PairReading> all() const {
        std::vector<PairReading> readings;
        for (int mine = 0; mine < 12; ++mine)
            for (int theirs = 0; theirs < 12; ++theirs)
                readings.push_back(ComposeSignPairing(sources, mine, theirs));
        return readings;
    }
};

TEST_F(SignPairingSourcesTest, HundredFortyFourPairsEachReadingItsOwnPartByPart) {
    const std::vector<PairReading> readings = all();
    ASSERT_EQ(readings.size(), 144u);
    ExpectEveryPartItsOwn(readings);
    for (const PairReading& r : readings) {
        // Mapping the composed names back through SignOfName checks that ComposeSignPairing writes
        // names SignOfName accepts, and it gives the indices that SignDistance needs to find the
        // aspect.
        const int mine = SignOfName(r.mine), theirs = SignOfName(r.theirs);
        // Every failure inside this loop body is labelled with the pair's two names.
        SCOPED_TRACE(r.mine + r.theirs);
        // The rating is the aspect's, the same both ways round.
        EXPECT_EQ(r.stars,
                  sources.aspects[static_cast<std::size_t>(SignDistance(mine, theirs))].stars);
        // The verdict names both signs with their element and modality.
        for (int sign : {mine, theirs})
            EXPECT_NE(r.parts[0].find(std::string(kSignNames[static_cast<std::size_t>(sign)]) +
                                      "（" + std::string(SignElement(sign)) + "象、" +
                                      std::string(SignModality(sign)) + "星座）"),
                      std::string::npos);
    }
}

// Order matters: part 1 opens with the sign of "you" and then turns to the other's sign, and
// swapping the arguments swaps which sign comes first.
TEST_F(SignPairingSourcesTest, YouAndTheOtherAreToldApartAndOneSignReadsAsOne) {
    const int aries = SignOfName("白羊座"), libra = SignOfName("天秤座");
    const PairReading ariesLibra = ComposeSignPairing(sources, aries, libra);
    const PairReading libraAries = ComposeSignPairing(sources, libra, aries);
    EXPECT_TRUE(ariesLibra.parts[1].starts_with("在爱情里，白羊座的你爱得直接热烈"))
        << ariesLibra.parts[1];
    EXPECT_NE(ariesLibra.parts[1].find("；天秤座的对方重视浪漫与和谐"), std::string::npos);
    EXPECT_TRUE(libraAries.parts[1].starts_with("在爱情里，天秤座的你重视浪漫与和谐"));
    // Aries and Libra are the opposition pair, so the aspect's name must appear in the verdict.
    EXPECT_NE(ariesLibra.parts[0].find("对分相"), std::string::npos);
    EXPECT_NE(
        ariesLibra.parts[4].find("你不妨多欣赏对方的优雅与体贴，对方也会看重你的勇气与直率。"),
        std::string::npos);
    // Two cardinal signs share their modality's text, a fire and an earth sign are told who is
    // which.
    EXPECT_NE(ariesLibra.parts[3].find("两人都是基本星座"), std::string::npos);
    const PairReading ariesTaurus = ComposeSignPairing(sources, aries, SignOfName("金牛座"));
    EXPECT_NE(ariesTaurus.parts[3].find("你是基本星座，对方是固定星座："), std::string::npos);

    const PairReading twoScorpios =
        ComposeSignPairing(sources, SignOfName("天蝎座"), SignOfName("天蝎座"));
    // With one sign twice, the verdict and the love part use a "both of you" form, and part 1
    // never contains the phrase used for the other's sign.
    EXPECT_TRUE(twoScorpios.parts[0].starts_with("你和对方同是天蝎座（水象、固定星座）。"));
    EXPECT_TRUE(twoScorpios.parts[1].starts_with("在爱情里，你们同是天蝎座，两人都爱得深沉"));
    EXPECT_EQ(twoScorpios.parts[1].find("的对方"), std::string::npos);
    // These two asserts fix concrete star ratings from the sources, one for a same-sign pair and
    // one for a pair of different signs.
    EXPECT_EQ(twoScorpios.stars, 4);
    EXPECT_EQ(ComposeSignPairing(sources, SignOfName("天蝎座"), SignOfName("双鱼座")).stars, 5);
}

// Parse takes the five texts in the order signs, aspects, elements, modalities, couples; each case
// below changes exactly one of them and expects a runtime_error.
TEST(SignPairingSourcesParse, RejectsTextsThatContradictTheZodiacOrAreMissing) {
    const std::string signs = Source("sign-pairing-signs.txt");
    const std::string aspects = Source("sign-pairing-distances.txt");
    const std::string elements = Source("sign-pairing-elements.txt");
    const std::string modalities = Source("sign-pairing-modalities.txt");
    const std::string couples = Source("sign-pairing-couples.txt");
    const auto parse = [&](std::string s, std::string a, std::string e, std::string m,
                           std::string c) {
        SignPairingSources::Parse({s, a, e, m, c});
    };
    EXPECT_NO_THROW(parse(signs, aspects, elements, modalities, couples));
    // Returns a copy of text in which the first occurrence of from is replaced by to.
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // Removes the line beginning with lineStart, from the newline before it up to its own closing
    // newline; for "a\nb\nc" with "b", at is 1, the next newline is at 3, and erase(1, 2) leaves
    // "a\nc".
    const auto dropped = [](std::string text, const std::string& lineStart) {
        const auto at = text.find("\n" + lineStart);
        EXPECT_NE(at, std::string::npos) << lineStart;
        return text.erase(at, text.find('\n', at + 1) - at);
    };
    // Leo is given a different element than the zodiac's.
    EXPECT_THROW(parse(replaced(signs, "狮子座 | 火 | 固定", "狮子座 | 土 | 固定"), aspects,
                       elements, modalities, couples),
                 std::runtime_error);
    // The Aries line is rewritten to name Taurus, so Aries is missing and Taurus appears twice.
    EXPECT_THROW(parse(replaced(signs, "白羊座 | 火 | 基本", "金牛座 | 火 | 基本"), aspects,
                       elements, modalities, couples),
                 std::runtime_error);
    // The trine's star rating goes from 5 to 6.
    EXPECT_THROW(parse(signs, replaced(aspects, "4 | 三分相 | 120° | 5", "4 | 三分相 | 120° | 6"),
                       elements, modalities, couples),
                 std::runtime_error);
    EXPECT_THROW(parse(signs, aspects, dropped(elements, "风 | 水"), modalities, couples),
                 std::runtime_error);
    EXPECT_THROW(parse(signs, aspects, elements, dropped(modalities, "固定 | 变动"), couples),
                 std::runtime_error);
    // A couple line removed, then written in reverse order, then an extra Aries–Aries line
    // appended: each is rejected.
    EXPECT_THROW(parse(signs, aspects, elements, modalities, dropped(couples, "天蝎座 | 双鱼座")),
                 std::runtime_error);
    EXPECT_THROW(parse(signs, aspects, elements, modalities,
                       replaced(couples, "天蝎座 | 双鱼座", "双鱼座 | 天蝎座")),
                 std::runtime_error);
    EXPECT_THROW(
        parse(signs, aspects, elements, modalities, couples + "白羊座 | 白羊座 | 又 | 又\n"),
        std::runtime_error);
}

// Sixteen readings are four blood types paired both ways, same-type pairs included; the set of
// (mine, theirs) catches a doubled pair that would still give sixteen readings.
TEST(BloodPairingSources, SixteenOrderedPairsEachReadingItsOwn) {
    const std::vector<PairReading> readings = ReadBloodPairings(JX_DATA_SOURCE_DIR);
    ASSERT_EQ(readings.size(), 16u);
    ExpectEveryPartItsOwn(readings);
    std::set<std::pair<std::string, std::string>> pairs;
    for (const PairReading& r : readings) {
        pairs.insert({r.mine, r.theirs});
        EXPECT_GE(r.stars, 1);
        EXPECT_LE(r.stars, 5);
        // Two different types say who is who from the first words.
        if (r.mine != r.theirs) {
            // Only pairs of different types are checked; a same-type pair may open in any other
            // way.
            EXPECT_TRUE(r.parts[0].starts_with("你是" + BloodTypeLabel(r.mine) + "，"))
                << r.parts[0];
        }
    }
    EXPECT_EQ(pairs.size(), 16u);
}

TEST(BloodPairingSources, RejectsAMissingPairAndAPairRatedUnlikeItsReverse) {
    const std::string text = Source("blood-pairing.txt");
    EXPECT_EQ(ParseBloodPairings(text).size(), 16u);
    // lineAt is the newline before the O–AB line rated 2.
    const auto lineAt = text.find("\nO | AB | 2 |");
    ASSERT_NE(lineAt, std::string::npos);
    std::string missing = text;
    // The positions come from text but are used on missing, which is valid only because missing is
    // still an untouched copy of text.
    missing.erase(lineAt, text.find('\n', lineAt + 1) - lineAt);
    EXPECT_THROW(ParseBloodPairings(missing), std::runtime_error);
    std::string unlike = text;
    // The thirteen characters replaced are exactly "\nO | AB | 2 |", so only the rating changes
    // and O–AB then differs from AB–O.
    unlike.replace(lineAt, 13, "\nO | AB | 3 |");
    EXPECT_THROW(ParseBloodPairings(unlike), std::runtime_error);
    // An unknown type C and a second A–A line are both rejected.
    EXPECT_THROW(ParseBloodPairings(text + "C | A | 3 | a | b | c | d | e\n"), std::runtime_error);
    EXPECT_THROW(ParseBloodPairings(text + "A | A | 4 | a | b | c | d | e\n"), std::runtime_error);
}

}  // namespace
}  // namespace jx::data
