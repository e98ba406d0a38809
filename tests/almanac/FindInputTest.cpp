// What a user gives the day finder: the activity, the range and the animals.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "almanac/Activities.h"
#include "almanac/AlmanacDay.h"
#include "almanac/AlmanacRules.h"
#include "almanac/FindInput.h"
#include "common/TextSource.h"

namespace jx::almanac {
namespace {

using namespace std::chrono;
using Terms = std::vector<std::string>;

Date D(int y, unsigned m, unsigned d) { return year{y} / month{m} / day{d}; }

TEST(Activities, TheVocabularyIsEveryItemOfTheTablesYiAndJiLists) {
    std::set<std::string> table;
    for (const auto& record : ParseSource(ReadFile(JX_DATA_SOURCE_DIR "/almanac-table.txt"))) {
        for (std::size_t list : {1u, 2u}) {  // 宜 and 忌
            std::string item;
            for (char c : record.fields[list] + " ") {
                if (c != ' ') {
                    item += c;
                } else if (!item.empty()) {
                    table.insert(item);
                    item.clear();
                }
            }
        }
    }
    for (const char* remark : {"诸事不宜", "余事勿取", "无"}) EXPECT_EQ(table.erase(remark), 1u);
    const std::set<std::string> vocabulary(kActivityTerms.begin(), kActivityTerms.end());
    EXPECT_EQ(vocabulary.size(), kActivityTerms.size());  // each once
    EXPECT_EQ(vocabulary, table);
}

TEST(Activities, TheButtonsActivitiesComeFirstAndTheWordsNameKnownTerms) {
    for (std::size_t i = 0; i < kButtonActivities.size(); ++i)
        EXPECT_EQ(kActivityTerms[i], kButtonActivities[i]);
    for (const EverydayWord& word : kEverydayWords) {
        EXPECT_FALSE(IsActivityTerm(word.word)) << word.word;
        for (std::string_view term : word.terms)
            EXPECT_TRUE(term.empty() || IsActivityTerm(term)) << word.word << " " << term;
    }
    for (std::string_view term : kMarriageTerms) EXPECT_TRUE(IsActivityTerm(term));
    for (std::string_view term : kBreakDayTerms) EXPECT_TRUE(IsBreakDayTerm(term));
    EXPECT_FALSE(IsBreakDayTerm("治病"));
    EXPECT_TRUE(IsMarriageTerm("问名"));
    EXPECT_FALSE(IsMarriageTerm("祭祀"));
}

TEST(ParseActivity, ReadsTermsEverydayWordsAndTheButtonsCaptions) {
    struct Case {
        const char* typed;
        Terms terms;
        const char* message;
    };
    const Case cases[] = {
        {"嫁娶", {"嫁娶"}, ""},
        {" 嫁娶\t", {"嫁娶"}, ""},
        {"结婚", {"嫁娶"}, ""},
        {"订婚", {"订盟", "纳采"}, ""},
        {"搬家", {"移徙", "入宅"}, ""},
        {"乔迁", {"入宅"}, ""},
        {"开业", {"开市"}, ""},
        {"开张", {"开市"}, ""},
        {"签合同", {"立券", "交易"}, ""},
        {"装修", {"修造", "动土"}, ""},
        {"旅游", {"出行"}, ""},
        {"手术", {"求医", "治病"}, ""},
        {"提车", {"纳财"}, ""},
        {"买房", {"置产"}, ""},
        {"下葬", {"安葬"}, ""},
        {"出殡", {"移柩", "安葬"}, ""},
        {"奠基", {"起基", "动土"}, ""},
        {"剪发", {"理发"}, ""},
        {"嫁娶吉日", {"嫁娶"}, ""},
        {"结婚吉日", {"嫁娶"}, ""},
        {"会亲友", {"会亲友"}, ""},
        {"", {}, "请选择事项!"},
        {"   ", {}, "请选择事项!"},
        {"吉日", {}, "未找到该事项：吉日"},
        {"飞天", {}, "未找到该事项：飞天"},
        {"嫁", {}, "未找到该事项：嫁"},
        {"诸事不宜", {}, "未找到该事项：诸事不宜"},
        {"嫁娶 祭祀", {}, "未找到该事项：嫁娶 祭祀"},
    };
    for (const Case& c : cases) {
        const ActivityChoice choice = ParseActivity(c.typed);
        EXPECT_EQ(choice.terms, c.terms) << c.typed;
        EXPECT_EQ(choice.message, c.message) << c.typed;
    }
    EXPECT_EQ(ParseActivity(" 搬家 ").text, "搬家");
    EXPECT_EQ(ParseActivity("搬家吉日").text, "搬家吉日");
    EXPECT_EQ(ParseActivity("搬家吉日").word, "搬家");
    EXPECT_EQ(ParseActivity("入宅").word, "入宅");
}

TEST(ParseActivity, TheKnownActivitiesListEveryTermAndWord) {
    const std::string text = KnownActivitiesText();
    EXPECT_TRUE(text.starts_with("可查询的事项：开市 交易 嫁娶 "));
    const std::string first = text.substr(0, text.find('\n'));
    std::string expected = "可查询的事项：";
    for (std::string_view term : kActivityTerms) expected += std::string(term) + " ";
    expected.pop_back();
    EXPECT_EQ(first, expected);
    EXPECT_NE(text.find("\n也可输入：结婚(嫁娶) "), std::string::npos);
    EXPECT_NE(text.find("搬家(移徙/入宅)"), std::string::npos);
}

TEST(ParseDateRange, AcceptsARangeWithinTheFileAndExplainsEveryFault) {
    struct Case {
        const char* from;
        const char* to;
        bool ok;
        const char* message;
    };
    const Case cases[] = {
        {"2027-01-01", "2027-03-31", true, ""},
        {"2027-1-1", "2027-1-1", true, ""},
        {"1901-01-01", "2050-12-31", true, ""},
        {"2027-03-31", "2027-01-01", false, "结束日期 2027-01-01 早于起始日期 2027-03-31"},
        {"1900-12-31", "1901-01-31", false, "只能查询 1901-01-01 至 2050-12-31 之间的日期"},
        {"2050-12-01", "2051-01-01", false, "只能查询 1901-01-01 至 2050-12-31 之间的日期"},
        {"2027-02-30", "2027-03-31", false,
         "起始日期无效：2027-02-30（应为 YYYY-MM-DD，如 2027-01-01）"},
        {"2027-01-01", "明天", false, "结束日期无效：明天（应为 YYYY-MM-DD，如 2027-03-31）"},
        {"", "2027-01-01", false, "起始日期无效：（应为 YYYY-MM-DD，如 2027-01-01）"},
        {"2027/1-1", "2027-01-02", false,
         "起始日期无效：2027/1-1（应为 YYYY-MM-DD，如 2027-01-01）"},
    };
    for (const Case& c : cases) {
        const RangeCheck check = ParseDateRange(c.from, c.to);
        EXPECT_EQ(check.range.has_value(), c.ok) << c.from << " " << c.to;
        EXPECT_EQ(check.message, c.message) << c.from << " " << c.to;
    }
    EXPECT_EQ(ParseDateRange("2027-1-5", " 2027-01-09 ").range,
              (DateRange{D(2027, 1, 5), D(2027, 1, 9)}));
    EXPECT_FALSE(CheckDateRange(D(2027, 2, 29), D(2027, 3, 1)).range);
    // Typed as people type dates.
    EXPECT_EQ(ParseDateRange("2027/1/5", "20270109").range,
              (DateRange{D(2027, 1, 5), D(2027, 1, 9)}));
}

TEST(QuickRange, EachChoiceFromTodayIsCutToTheFilesDays) {
    struct Case {
        QuickRange choice;
        Date today;
        DateRange range;
    };
    const Case cases[] = {
        {QuickRange::ThisMonth, D(2027, 2, 10), {D(2027, 2, 10), D(2027, 2, 28)}},
        {QuickRange::ThisMonth, D(2027, 2, 28), {D(2027, 2, 28), D(2027, 2, 28)}},
        {QuickRange::NextMonth, D(2027, 12, 10), {D(2028, 1, 1), D(2028, 1, 31)}},
        {QuickRange::NextMonth, D(2028, 1, 31), {D(2028, 2, 1), D(2028, 2, 29)}},
        {QuickRange::ThreeMonths, D(2027, 1, 1), {D(2027, 1, 1), D(2027, 4, 1)}},
        {QuickRange::ThreeMonths, D(2027, 11, 30), {D(2027, 11, 30), D(2028, 2, 29)}},
        {QuickRange::ThreeMonths, D(2050, 11, 1), {D(2050, 11, 1), D(2050, 12, 31)}},
        {QuickRange::ThreeMonths, D(2060, 5, 1), {D(2050, 12, 31), D(2050, 12, 31)}},
        {QuickRange::ThreeMonths, D(1890, 5, 1), {D(1901, 1, 1), D(1901, 1, 1)}},
        {QuickRange::ThisYear, D(2027, 6, 15), {D(2027, 6, 15), D(2027, 12, 31)}},
        {QuickRange::NextMonth, D(2050, 12, 5), {D(2050, 12, 31), D(2050, 12, 31)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuickRangeOf(c.choice, c.today), c.range) << IsoDateText(c.today);
    EXPECT_EQ(DefaultRange(D(2027, 1, 1)), QuickRangeOf(QuickRange::ThreeMonths, D(2027, 1, 1)));
    EXPECT_EQ(ThreeMonthsFrom(D(2027, 8, 31)), (DateRange{D(2027, 8, 31), D(2027, 11, 30)}));
    EXPECT_EQ(IsoDateText(D(1901, 2, 3)), "1901-02-03");
}

TEST(Animals, ByName) {
    EXPECT_EQ(ParseAnimal("猪"), 11);
    EXPECT_EQ(ParseAnimal(" 亥猪 "), 11);
    EXPECT_EQ(ParseAnimal("属鼠"), 0);
    EXPECT_EQ(ParseAnimal("鸡"), 9);
    EXPECT_FALSE(ParseAnimal("子猪"));
    EXPECT_FALSE(ParseAnimal("猫"));
    EXPECT_FALSE(ParseAnimal(""));
}

// A birth as 择日 reads it: the animal of the year pillar, whose year begins at
// 立春 (by its moment when the time is known, by its day otherwise), and the
// day pillar. The moments of 立春: 1988-02-04 22:42:49, 1996-02-04 21:07:52,
// 2023-02-04 10:42:33, 2024-02-04 16:27:08; 春节 fell on 1988-02-17,
// 1996-02-19, 2023-01-22 and 2024-02-10. The day pillars are those of
// `jixing-cli bazi` (1988-02-04 己丑, 02-05 庚寅; 1901-01-01 己卯).
TEST(Births, TakeTheAnimalOfTheYearFromTheBeginningOfSpringAndTheDayPillar) {
    constexpr int kRat = 0, kTiger = 2, kRabbit = 3, kDragon = 4, kPig = 11;
    struct Case {
        const char* date;
        const char* time;
        int animal;  // -1: refused
        const char* dayPillar;
        const char* text;  // the note or the message
    };
    const Case cases[] = {
        {"1988-02-03", "", kRabbit, "戊子", ""},
        {"1988-02-04", "22:42", kRabbit, "己丑", ""},  // a minute before the moment
        {"1988-02-04", "22:43", kDragon, "己丑",
         "1988-02-04 在立春之后、春节之前：按立春换年属龙（按农历年属兔）"},  // and the minute
                                                                              // after
        {"1988-02-04", "23:10", kDragon, "庚寅",
         "1988-02-04 在立春之后、春节之前：按立春换年属龙（按农历年属兔）"},
        {"1988-02-04", "", -1, "",
         "1988-02-04 是立春，22:42:49 交节：此前出生属兔，此后属龙；请给出出生时间"},
        {"1988-02-04", " ", -1, "", ""},
        {"1988-02-10", "", kDragon, "乙未",
         "1988-02-10 在立春之后、春节之前：按立春换年属龙（按农历年属兔）"},
        {"1988-02-10", "08:30", kDragon, "乙未",
         "1988-02-10 在立春之后、春节之前：按立春换年属龙（按农历年属兔）"},
        {"1988-02-17", "", kDragon, "壬寅", ""},       // 春节: both years agree again
        {"2024-02-04", "16:27", kRabbit, "戊戌", ""},  // 8 seconds before
        {"2024-02-04", "16:28", kDragon, "戊戌",
         "2024-02-04 在立春之后、春节之前：按立春换年属龙（按农历年属兔）"},
        {"2024/2/4", "16：28", kDragon, "戊戌",
         "2024-02-04 在立春之后、春节之前：按立春换年属龙（按农历年属兔）"},
        {"1996-02-18", "", kRat, "",
         "1996-02-18 在立春之后、春节之前：按立春换年属鼠（按农历年属猪）"},
        {"1996-02-04", "21:07", kPig, "", ""},
        {"2023-01-25", "", kTiger, "",
         "2023-01-25 在春节之后、立春之前：按立春换年属虎（按农历年属兔）"},
        {"1901-01-01", "", kRat, "己卯", ""},  // the solar year 1900, 庚子
        {"2050-12-31", "23:59", 6, "", ""},    // 庚午, the next day's pillar (below)
        {"1996-2-30", "", -1, "", "出生日期无效：1996-2-30（应为 YYYY-MM-DD）"},
        {"1899-01-01", "", -1, "", "出生日期只能在 1901-01-01 至 2050-12-31 之间：1899-01-01"},
        {"1988-02-10", "24:00", -1, "", "出生时间无效：24:00（应为 HH:MM，如 08:30）"},
        {"1988-02-10", "12:60", -1, "", "出生时间无效：12:60（应为 HH:MM，如 08:30）"},
        {"1988-02-10", "早上", -1, "", "出生时间无效：早上（应为 HH:MM，如 08:30）"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.date) + " " + c.time;
        const PersonCheck check = PersonOfTypedBirth(c.date, c.time);
        const std::string text = c.text;
        if (c.animal < 0) {
            EXPECT_FALSE(check.person) << what;
            EXPECT_EQ(check.needsTime, check.message.find("立春，") != std::string::npos) << what;
            if (!text.empty()) {
                EXPECT_EQ(check.message, text) << what;
            }
            continue;
        }
        ASSERT_TRUE(check.person) << what << ": " << check.message;
        EXPECT_EQ(check.person->animal, c.animal) << what;
        if (*c.dayPillar != '\0') {
            EXPECT_EQ(CycleName(check.person->dayPillar), c.dayPillar) << what;
        }
        EXPECT_EQ(check.note, text) << what;
    }
    // 23:00–23:59 takes the next day's pillar, also past the last day of the range.
    EXPECT_EQ(PersonOfTypedBirth("2050-12-31", "23:59").person->dayPillar, DayCycle(D(2051, 1, 1)));
    EXPECT_EQ(PersonOfTypedBirth("2050-12-31", "22:59").person->dayPillar,
              DayCycle(D(2050, 12, 31)));
    EXPECT_TRUE(PersonOfTypedBirth("1988-02-04", " ").needsTime);
}

TEST(Births, AsOneTextTheTimeFollowsTheDateAfterATOrABlank) {
    const auto animal = [](const char* text) {
        const PersonCheck check = PersonOfBirthText(text);
        return check.person ? check.person->animal : -1;
    };
    EXPECT_EQ(animal("1988-02-04T22:42"), 3);
    EXPECT_EQ(animal("1988-02-04T22:43"), 4);
    EXPECT_EQ(animal(" 1988-02-04 22:43 "), 4);
    EXPECT_EQ(animal("19880204t22:43"), 4);
    EXPECT_EQ(animal("1988/2/4T8:05"), 3);
    EXPECT_EQ(animal("1988-02-10"), 4);
    EXPECT_TRUE(PersonOfBirthText("1988-02-04").needsTime);
    EXPECT_EQ(PersonOfBirthText("1988-02-04T2243").message,
              "出生时间无效：2243（应为 HH:MM，如 08:30）");
    EXPECT_EQ(PersonOfBirthText("1988-02-04T").message, PersonOfBirthText("1988-02-04").message);
    EXPECT_EQ(PersonOfBirthText("T22:43").message, "出生日期无效：（应为 YYYY-MM-DD）");
}

}  // namespace
}  // namespace jx::almanac
