#include "tests/support/ScriptCheck.h"

#include <algorithm>
#include <memory>
#include <opencc/Lexicon.hpp>
#include <opencc/MarisaDict.hpp>
#include <set>
#include <stdexcept>

namespace jx::test {

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        out.emplace_back(text.substr(i, length));
        i += length;
    }
    return out;
}

namespace {

std::shared_ptr<opencc::MarisaDict> load(const char* file) {
    const std::string path = std::string(JX_OPENCC_DATA_DIR) + "/" + file;
    return opencc::SerializableDict::NewFromFile<opencc::MarisaDict>(path);
}

// The characters of text that `table` changes whatever their context (it has
// an entry for them and none of its values is the character itself), less
// those `kept` holds.
std::string changedWhatever(const opencc::MarisaDict& table, std::string_view text,
                            const std::set<std::string>& kept = {}) {
    std::string found;
    for (const std::string& c : Characters(text)) {
        const auto entry = table.Match(c.data(), c.size());
        if (entry.IsNull() || kept.contains(c)) continue;
        const std::vector<std::string> values = entry.Get()->Values();
        if (std::find(values.begin(), values.end(), c) == values.end()) found += c;
    }
    return found;
}

// Every character a table of variants writes.
std::set<std::string> valuesOf(const opencc::MarisaDict& table) {
    std::set<std::string> values;
    for (const auto& entry : *table.GetLexicon())
        for (const std::string& value : entry->Values()) values.insert(value);
    return values;
}

// Traps as written in Traditional script, where no ordinary word holds them.
// The branch 丑, the mansion 斗, divination 占 and inauspicious 凶 keep their
// forms; the clash is 沖; 曆 is the calendar, 歷 history; 穀, 臘, 采, 樑, 餘
// and 髮 as the almanac writes them. (ScriptTest checks the phrases that
// ordinary words can hold, such as 神后 and 日干.)
constexpr std::string_view kTraps[] = {
    "衝煞",     "六衝",   "衝太歲",   "衝鼠",   "衝牛",   "衝虎",     "衝兔",     "衝龍",
    "衝蛇",     "衝馬",   "衝羊",     "衝猴",   "衝雞",   "衝狗",     "衝豬",     "佔卜",
    "佔方",     "佔門",   "佔房",     "佔碓",   "佔大門", "佔廚",     "佔倉",     "佔床",
    "佔牀",     "佔天",   "佔雲",     "佔風",   "佔日",   "佔火",     "佔霧",     "佔雷",
    "佔鵲",     "佔彩虹", "佔燈花",   "佔元旦", "佔四季", "佔立",     "胎神佔",   "值日佔",
    "醜不",     "醜時",   "醜日",     "醜月",   "醜年",   "醜屬",     "醜土",     "鬥木獬",
    "鬥宿",     "南鬥",   "北鬥",     "鬥姥",   "鬥星",   "皇天後土", "後土娘娘", "天後娘娘",
    "天後媽祖", "佈政",   "余事勿取", "農歷",   "萬年歷", "黃歷",     "公歷",     "陰歷",
    "陽歷",     "歷書",   "歷法",     "曆史",   "經曆",   "來曆",     "理發",     "髮財",
    "谷雨",     "五谷",   "谷日",     "谷價",   "腊月",   "蠟月",     "納採",     "上梁",
    "作梁",     "幹支",   "藏幹",     "十幹"};

constexpr std::string_view kStemsAndBranches = "甲乙丙丁戊己庚辛壬癸子寅卯辰巳午未申酉戌亥";
// 兇 is right only where it means violence: 兇手, 兇狠, 行兇 …
constexpr std::string_view kViolentAfter = "手狠猛惡殘暴殺器案徒犯悍巴嫌";
constexpr std::string_view kViolentBefore = "行元幫逞";

bool contains(std::string_view set, const std::string& c) {
    return !c.empty() && set.find(c) != std::string_view::npos;
}

}  // namespace

std::string SimplifiedLeft(std::string_view text, Script script) {
    static const std::shared_ptr<opencc::MarisaDict> table = load("STCharacters.ocd2");
    static const std::set<std::string> taiwan = valuesOf(*load("TWVariants.ocd2"));
    static const std::set<std::string> hongKong = valuesOf(*load("HKVariants.ocd2"));
    if (script == Script::Simplified) return {};
    return changedWhatever(*table, text, script == Script::Taiwan ? taiwan : hongKong);
}

std::string TraditionalIn(std::string_view text) {
    static const std::shared_ptr<opencc::MarisaDict> table = load("TSCharacters.ocd2");
    return changedWhatever(*table, text);
}

std::vector<std::string> TrapsIn(std::string_view text) {
    std::vector<std::string> found;
    for (std::string_view trap : kTraps)
        if (text.find(trap) != std::string_view::npos) found.emplace_back(trap);
    const std::vector<std::string> c = Characters(text);
    for (std::size_t i = 0; i < c.size(); ++i) {
        const std::string before = i > 0 ? c[i - 1] : "";
        const std::string after = i + 1 < c.size() ? c[i + 1] : "";
        // The branch between stems and branches: 乙醜, 子醜寅, 巳酉醜.
        if (c[i] == "醜" &&
            (contains(kStemsAndBranches, before) || contains(kStemsAndBranches, after)))
            found.push_back(before + c[i] + after);
        if (c[i] == "兇" && !contains(kViolentAfter, after) && !contains(kViolentBefore, before))
            found.push_back(before + c[i] + after);
        // 醜 or 衝 alone is a table's cell: the branch, the clash.
        if ((c[i] == "醜" || c[i] == "衝") && c.size() == 1) found.push_back(c[i]);
    }
    return found;
}

}  // namespace jx::test
