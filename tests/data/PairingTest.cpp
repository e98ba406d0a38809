/*
 * Tests the pairing of a man's and a woman's zodiac animal, with animals indexed 0 to 11 in the
 * order almanac::AnimalName uses. PairRelations gives the ordered list of traditional relations
 * between two branches, PairGrade turns them into one of five grades, and ComposePairing builds a
 * titled reading from PairingSources read out of the data directory. The tests check relations
 * against known pairs, their symmetry and each animal's partner counts, and the rules that tie
 * grades to relations. They also check that all 144 ordered readings differ, encode in GBK and
 * leave no mark unfilled, and that PairingSources::Parse rejects each broken source text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "almanac/AlmanacRules.h"
#include "common/Gbk.h"
#include "common/TextSource.h"
#include "data/Pairing.h"

namespace jx::data {
namespace {

using Names = std::vector<std::string>;

// Linear search from a name back to its index; a name AnimalName never returns gives -1.
int Branch(const char* animal) {
    for (int b = 0; b < 12; ++b)
        if (almanac::AnimalName(b) == animal) return b;
    return -1;
}

// The vectors are compared whole, so the order of relations matters, e.g. 六合 before 相刑 before 相破
// and 同肖 before 自刑; a pair with no relation gives the single entry "无".
TEST(PairRelations, KnownPairsOfTheTradition) {
    struct Row {
        const char* man;
        const char* woman;
        Names relations;
    };
    const Row rows[] = {
        {"鼠", "牛", {"六合"}},
        {"虎", "猪", {"六合", "相破"}},
        {"蛇", "猴", {"六合", "相刑", "相破"}},
        {"鼠", "龙", {"三合"}},
        {"兔", "羊", {"三合"}},
        {"鼠", "马", {"六冲"}},
        {"虎", "猴", {"六冲", "相刑"}},
        {"牛", "羊", {"六冲", "相刑"}},
        {"鼠", "羊", {"六害"}},
        {"虎", "蛇", {"六害", "相刑"}},
        {"鼠", "兔", {"相刑"}},
        {"牛", "狗", {"相刑"}},
        {"鼠", "鸡", {"相破"}},
        {"鼠", "鼠", {"同肖"}},
        {"龙", "龙", {"同肖", "自刑"}},
        {"鼠", "虎", {"无"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(PairRelations(Branch(row.man), Branch(row.woman)), row.relations)
            << row.man << row.woman;
}

// The inner loop includes b equal to a, so a same-animal pair is counted too; every animal must
// end with one 六合, two 三合, one 六冲 and one 六害.
TEST(PairRelations, AreSymmetricAndEachAnimalHasItsPartners) {
    for (int a = 0; a < 12; ++a) {
        int liuHe = 0, sanHe = 0, chong = 0, hai = 0;
        for (int b = 0; b < 12; ++b) {
            const auto relations = PairRelations(a, b);
            EXPECT_EQ(relations, PairRelations(b, a));
            // count returns occurrences, so a relation listed twice for one pair would push its
            // total past the expected count.
            const auto has = [&](const char* name) {
                return std::count(relations.begin(), relations.end(), name);
            };
            liuHe += has("六合");
            sanHe += has("三合");
            chong += has("六冲");
            hai += has("六害");
        }
        EXPECT_EQ(liuHe, 1) << almanac::AnimalName(a);
        EXPECT_EQ(sanHe, 2) << almanac::AnimalName(a);
        EXPECT_EQ(chong, 1) << almanac::AnimalName(a);
        EXPECT_EQ(hai, 1) << almanac::AnimalName(a);
    }
}

class PairingSourcesTest : public ::testing::Test {
protected:
    PairingSources sources = PairingSources::Read(JX_DATA_SOURCE_DIR);
};

// Each reading's parts are joined by newlines into one string; 144 distinct strings mean no two
// ordered pairs read the same.
TEST_F(PairingSourcesTest, EveryPairReadsDifferentlyAndTheOrderMatters) {
    std::set<std::string> readings;
    for (int man = 0; man < 12; ++man) {
        for (int woman = 0; woman < 12; ++woman) {
            const auto r = ComposePairing(sources, man, woman);
            EXPECT_EQ(r.title, std::string(almanac::AnimalName(man)) + "男配" +
                                   std::string(almanac::AnimalName(woman)) + "女");
            std::string all;
            for (const auto& part : r.content) {
                EXPECT_FALSE(part.empty());
                // Every character has a GBK code, so nothing turns into "?".
                EXPECT_EQ(ToGbk(part).find('?'), std::string::npos) << part;
                // Every mark of the sources is filled in.
                EXPECT_EQ(part.find('{'), std::string::npos) << part;
                all += part + "\n";
            }
            // Every relation name other than "无" must appear verbatim in the verdict.
            for (const auto& name : PairRelations(man, woman))
                if (name != "无") {
                    EXPECT_NE(r.content[0].find(name), std::string::npos);
                }
            readings.insert(all);
        }
    }
    EXPECT_EQ(readings.size(), 144u);
    // Indices 0 and 1 are rat and ox; part 1 speaks of the man and part 2 of the woman, so
    // swapping the sexes must change both.
    const auto ratOx = ComposePairing(sources, 0, 1);
    const auto oxRat = ComposePairing(sources, 1, 0);
    EXPECT_NE(ratOx.content[1], oxRat.content[1]);
    EXPECT_NE(ratOx.content[2], oxRat.content[2]);
    EXPECT_NE(ratOx.content[1].find("男方属鼠"), std::string::npos);
    EXPECT_NE(ratOx.content[2].find("女方属牛"), std::string::npos);
}

// Each row is checked in both orders, so PairGrade must be symmetric for these pairs, and the
// verdict must carry the grade in the phrase "属…婚配".
TEST_F(PairingSourcesTest, TheVerdictFollowsTheRelations) {
    struct Row {
        const char* man;
        const char* woman;
        const char* grade;
    };
    const Row rows[] = {
        {"鼠", "牛", "上等"},    // 六合, 土 overcomes 水
        {"马", "羊", "上等"},    // 六合, 火 produces 土
        {"鼠", "龙", "上等"},    // 三合, 土 overcomes 水
        {"蛇", "猴", "中上等"},  // 六合 with 相刑 and 相破, 火 overcomes 金
        {"鼠", "虎", "中上等"},  // no relation, 水 produces 木
        {"鼠", "猪", "中等"},    // no relation, both 水
        {"鼠", "蛇", "中等"},    // no relation, 水 overcomes 火
        {"鼠", "鸡", "中等"},    // a lone 相破
        {"龙", "龙", "中等"},    // 同肖 and 自刑
        {"牛", "马", "中下等"},  // 六害, 火 produces 土
        {"牛", "狗", "中下等"},  // 相刑
        {"鼠", "马", "下等"},    // 六冲
        {"鼠", "羊", "下等"},    // 六害, 土 overcomes 水
    };
    for (const auto& row : rows) {
        const int man = Branch(row.man), woman = Branch(row.woman);
        EXPECT_EQ(PairGrade(man, woman), row.grade) << row.man << row.woman;
        EXPECT_EQ(PairGrade(woman, man), row.grade) << row.woman << row.man;
        const std::string verdict = ComposePairing(sources, man, woman).content[0];
        EXPECT_NE(verdict.find(std::string("属") + row.grade + "婚配"), std::string::npos)
            << verdict;
    }
}

// rank turns a grade into its position, 0 for 下等 up to 4 for 上等; a grade missing from the list
// gives 5, which the ASSERT_LT below stops.
TEST(PairGrade, NoPhaseLiftsAPairAcrossItsRelations) {
    const std::vector<std::string> order = {"下等", "中下等", "中等", "中上等", "上等"};
    const auto rank = [&order](int a, int b) {
        return static_cast<long>(std::find(order.begin(), order.end(), PairGrade(a, b)) -
                                 order.begin());
    };
    // Start values chosen so the final comparison is decided by the first lone 相破 and the first 六冲
    // found.
    long lowestLoneBreak = 99, highestClash = -1;
    for (int a = 0; a < 12; ++a) {
        for (int b = 0; b < 12; ++b) {
            const auto relations = PairRelations(a, b);
            const auto has = [&](const char* name) {
                return std::find(relations.begin(), relations.end(), name) != relations.end();
            };
            ASSERT_LT(rank(a, b), 5) << PairGrade(a, b);
            // 六合 or 三合 must reach at least 中上等, no relation lands on 中等 or 中上等, and 六冲 or 六害 stays
            // at 中下等 or below.
            if (has("六合") || has("三合")) {
                EXPECT_GE(rank(a, b), 3) << a << " " << b;
            }
            if (has("无")) {
                EXPECT_GE(rank(a, b), 2) << a << " " << b;
                EXPECT_LE(rank(a, b), 3) << a << " " << b;
            }
            if (has("六冲") || has("六害")) {
                EXPECT_LE(rank(a, b), 1) << a << " " << b;
            }
            if (has("六冲")) highestClash = std::max(highestClash, rank(a, b));
            // Exact vector equality, so a 相破 that comes with other relations is not counted as
            // lone.
            if (relations == std::vector<std::string>{"相破"})
                lowestLoneBreak = std::min(lowestLoneBreak, rank(a, b));
        }
    }
    // A lone 相破 is a dent, not a clash.
    EXPECT_GT(lowestLoneBreak, highestClash);
}

TEST_F(PairingSourcesTest, ThePhasesAndYinYangSpeakOfTheRightSide) {
    // 子 is 阳 水, 丑 阴 土: 土 overcomes 水, so in 鼠男配牛女 she is the one who
    // holds back and in 牛男配鼠女 he is.
    const std::string ratOx = ComposePairing(sources, 0, 1).content[0];
    // The man's side is always named first, so swapping the pair swaps the branches in the phrase,
    // and the yin-yang line changes from 男阳女阴 to 男阴女阳.
    const std::string oxRat = ComposePairing(sources, 1, 0).content[0];
    EXPECT_NE(ratOx.find("男方子水、女方丑土，土能克水"), std::string::npos) << ratOx;
    EXPECT_NE(ratOx.find("她求稳求实"), std::string::npos) << ratOx;
    EXPECT_NE(oxRat.find("男方丑土、女方子水，土能克水"), std::string::npos) << oxRat;
    EXPECT_NE(oxRat.find("他求稳求实"), std::string::npos) << oxRat;
    EXPECT_NE(ratOx.find("子为阳支、丑为阴支，男阳女阴"), std::string::npos) << ratOx;
    EXPECT_NE(oxRat.find("丑为阴支、子为阳支，男阴女阳"), std::string::npos) << oxRat;
    // A 三合 names its frame.
    EXPECT_NE(ComposePairing(sources, 8, 0).content[0].find("申子辰水局"), std::string::npos);
    EXPECT_NE(ComposePairing(sources, 3, 11).content[0].find("亥卯未木局"), std::string::npos);
}

TEST(PairingSourcesParse, RejectsMissingDoubledOrMisplacedTexts) {
    const auto read = [](const char* name) {
        return ReadFile(std::string(JX_DATA_SOURCE_DIR "/") + name);
    };
    const std::string animals = read("pairing-animals.txt");
    const std::string relations = read("pairing-relations.txt");
    const std::string phases = read("pairing-phases.txt");
    const std::string yinYang = read("pairing-yinyang.txt");
    const std::string couples = read("pairing-couples.txt");
    const std::string grades = read("pairing-grades.txt");
    // PairingTexts holds string_view fields, so texts views the six local strings, and they must
    // outlive every Parse call below.
    const PairingTexts texts{animals, relations, phases, yinYang, couples, grades};
    EXPECT_NO_THROW(PairingSources::Parse(texts));

    // Replaces the first occurrence with no check that it exists, so each from must appear in the
    // real source text.
    const auto changed = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* what;
        // Pointer to the PairingTexts field that this case swaps for its own broken text.
        std::string_view PairingTexts::*source;
        std::string text;
    };
    const Case cases[] = {
        {"an animal out of order", &PairingTexts::animals, changed(animals, "\n鼠 |", "\n猫 |")},
        {"a relation missing", &PairingTexts::relations,
         changed(relations, "\n相刑 |", "\n# 相刑 |")},
        {"相破 without texts after another relation", &PairingTexts::relations,
         changed(relations, "此外两支还相破，偶有波折，容易因琐事或旁人的言语生出口角。", "—")},
        {"a phase turned round", &PairingTexts::phases,
         changed(phases, "\n水 | 生 | 木 |", "\n木 | 生 | 水 |")},
        {"a wrong phase relation", &PairingTexts::phases,
         changed(phases, "\n水 | 生 | 木 |", "\n水 | 克 | 木 |")},
        {"a yin-yang line missing", &PairingTexts::yinYang,
         changed(yinYang, "\n阴 | 阳 |", "\n# 阴 | 阳 |")},
        {"a couple missing", &PairingTexts::couples,
         changed(couples, "\n蛇 | 猴 |", "\n# 蛇 | 猴 |")},
        {"a couple doubled", &PairingTexts::couples,
         changed(couples, "\n蛇 | 猴 |", "\n猴 | 猴 |")},
        {"a grade missing", &PairingTexts::grades, changed(grades, "\n中下等 |", "\n# 中下等 |")},
    };
    for (const Case& c : cases) {
        // Starts from the intact texts, so each case breaks one source only; the view then points
        // into c.text, which lives in cases for the whole loop.
        PairingTexts broken = texts;
        broken.*c.source = c.text;
        EXPECT_THROW(PairingSources::Parse(broken), std::runtime_error) << c.what;
    }
}

}  // namespace
}  // namespace jx::data
