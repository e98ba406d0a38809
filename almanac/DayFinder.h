#pragma once
// The day finder: the days of a range that suit an activity, judged by the
// almanac's rows (宜, 忌, 冲, the 值神 and the month of 岁次) and by the
// calendar (彭祖百忌, 冲日柱, 岁破, 四离, 四绝, 杨公忌, 三娘煞). No window, no
// database: the rows come from whatever query the caller opened.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/FindInput.h"

namespace jx::almanac {

// The rules in the order they are applied.
enum class Rule {
    Suits,           // 宜: the activity is an item of yi
    Avoided,         // 忌: none of its terms is an item of ji
    PengZu,          // 彭祖百忌: the day's two lines forbid none of its terms
    Clash,           // 冲: the day clashes with none of the people's animals
    DayPillarClash,  // 冲日柱: nor with the branch of their day pillars
    MonthBreak,      // 月破: the day's branch is not opposite the month's
    YearBreak,       // 岁破: nor opposite the year's, the year beginning at 立春
    Separation,      // 四离: not the eve of 春分, 夏至, 秋分 or 冬至
    Ending,          // 四绝: not the eve of 立春, 立夏, 立秋 or 立冬
    YangGong,        // 杨公忌: not one of Yang Gong's thirteen days
    SanNiang,        // 三娘煞: for a marriage, not lunar day 3, 7, 13, 18, 22 or 27
    HuangDao,        // 黄道: the day's 值神 is 黄道
    Weekend,         // 周末: Saturday or Sunday
};
inline constexpr std::size_t kRuleCount = 13;

// Rules 1 to 3 always hold; these switch the others.
struct FindOptions {
    bool pengZu = true;
    bool dayPillarClash = false;  // only for the people given by a birth date
    bool monthBreak = true;
    bool yearBreak = true;
    bool separationAndEnding = true;  // 四离 and 四绝 together
    bool yangGong = true;
    bool sanNiang = true;  // only ever applied to the marriage terms
    bool huangDaoOnly = false;
    bool weekendOnly = false;

    // Every strict rule (see RuleInfo) off.
    static FindOptions Loose();
};

// A rule as the summary, the window and the terminal tool name it. A new rule
// is a line here and a case of the check in DayFinder.cpp.
struct RuleInfo {
    Rule rule;
    std::string_view name;         // "月破"
    std::string_view summaryWord;  // what its removed days are called: "月破", "非黄道"
    bool FindOptions::*option;     // what switches it; nullptr: always applied
    // The window's check box for the option, on the option's first rule only.
    std::string_view boxName;  // the form name, "MonthBreakBox"
    std::string_view boxText;  // "避开月破"
    std::string_view boxTip;
    bool strict;  // one of the traditional avoidances that --loose switches off
};

inline constexpr std::array<RuleInfo, kRuleCount> kRules = {{
    {Rule::Suits, "宜", "宜", nullptr, {}, {}, {}, false},
    {Rule::Avoided, "忌", "忌", nullptr, {}, {}, {}, false},
    {Rule::PengZu, "彭祖百忌", "彭祖百忌", &FindOptions::pengZu, "PengZuBox", "避开彭祖百忌",
     "日干、日支的彭祖百忌不许所办之事的日子，如亥日不嫁娶、丁日不理发", true},
    {Rule::Clash, "冲", "冲", nullptr, {}, {}, {}, false},
    {Rule::DayPillarClash, "冲日柱", "冲日柱", &FindOptions::dayPillarClash, "DayPillarBox",
     "避开冲日柱", "日支与当事人日柱的地支相冲的日子；只看按出生日期给出的当事人", false},
    {Rule::MonthBreak, "月破", "月破", &FindOptions::monthBreak, "MonthBreakBox", "避开月破",
     "日支与月支相冲之日；破屋、坏垣是破日之事，不避月破", true},
    {Rule::YearBreak, "岁破", "岁破", &FindOptions::yearBreak, "YearBreakBox", "避开岁破",
     "日支与太岁（以立春换年）相冲之日", true},
    {Rule::Separation, "四离", "四离", &FindOptions::separationAndEnding, "SeparationBox",
     "避开四离四绝", "四离：春分、夏至、秋分、冬至的前一天；四绝：立春、立夏、立秋、立冬的前一天",
     true},
    {Rule::Ending, "四绝", "四绝", &FindOptions::separationAndEnding, {}, {}, {}, true},
    {Rule::YangGong, "杨公忌", "杨公忌", &FindOptions::yangGong, "YangGongBox", "避开杨公忌",
     "正月十三、二月十一、三月初九……每月一天，七月两天", true},
    {Rule::SanNiang, "三娘煞", "三娘煞", &FindOptions::sanNiang, "SanNiangBox", "避开三娘煞",
     "农历初三、初七、十三、十八、廿二、廿七；只用于嫁娶、纳采、订盟、纳婿、问名", true},
    {Rule::HuangDao, "黄道", "非黄道", &FindOptions::huangDaoOnly, "HuangDaoBox", "只要黄道日",
     "只留值神为黄道的日子", false},
    {Rule::Weekend, "周末", "非周末", &FindOptions::weekendOnly, "WeekendBox", "只要周末",
     "只留星期六和星期日", false},
}};

const RuleInfo& InfoOf(Rule rule);

// The rule's short name: "宜", "忌", "彭祖百忌", "冲", "冲日柱", "月破", "岁破",
// "四离", "四绝", "杨公忌", "三娘煞", "黄道", "周末".
std::string_view RuleName(Rule rule);

struct FindRequest {
    std::vector<std::string> terms;  // one or two almanac terms: a day suiting either suits
    DateRange range;
    std::vector<int> animals;  // the people's branches (子 = 0), at most two
    FindOptions options;
    std::vector<int> dayPillars = {};  // the 干支 of the day pillars of the people given by birth
};

struct FoundDay {
    Date date;
    std::string dateText;   // 2027-01-05
    std::string weekday;    // 星期二
    std::string lunarDate;  // 冬月廿七, 闰四月初五
    std::string dayCycle;   // 丙子
    std::string jianChu;    // 满
    std::string zhiShen;    // 青龙(黄道)
    std::string cong;       // 马(庚午) 煞南
    std::string hours;      // 吉时: 甲子时 乙丑时 …
    std::string term;       // the term the day suits
    // 宜嫁娶, 黄道(青龙), 不犯亥不嫁娶, 不冲猪, 不冲日柱(丙寅), 周六
    std::vector<std::string> reasons;
};

// The reasons joined: "宜嫁娶 · 黄道(青龙) · 不冲猪".
std::string ReasonsText(const FoundDay& day);

struct FindSummary {
    int days = 0;                           // in the range
    int withoutRow = 0;                     // of those, days the file has no row for
    int suitable = 0;                       // rows whose 宜 names the activity
    std::array<int, kRuleCount> removed{};  // by the first rule a row fails
    std::array<int, kRuleCount> failing{};  // by every rule a suitable row fails
    int kept = 0;
};

struct FindResult {
    std::vector<FoundDay> days;  // in date order
    FindSummary summary;
};

// "共90天，宜嫁娶28天，其中忌0、彭祖百忌3、冲2、月破0、岁破1、四离0、四绝1、杨公忌2、
// 三娘煞5，剩12天": the rules that apply, each with the days it removed, a day
// counted under the first rule it fails. 黄道 and 周末 read "非黄道" and
// "非周末". 彭祖百忌 applies to the terms a line forbids, 冲日柱 when a person
// is given by birth; switched on without one, "（冲日柱要按出生日期给出当事人）"
// follows. For 破屋 and 坏垣, which 月破 does not apply to,
// "（破屋是破日之事，不避月破）" follows.
std::string SummaryText(const FindRequest& request, const FindSummary& summary);

// "忌0、冲3、月破2、…": the same rules, each with every suitable day it fails,
// a day counted under as many rules as it fails.
std::string RuleTotalsText(const FindRequest& request, const FindSummary& summary);

// How the summary counts, for its tool tip and the terminal tool's help:
// "每个除去的日子只计入它未通过的第一条规则，次序为忌、彭祖百忌、冲、…、非周末。".
std::string FirstRuleNote();
inline constexpr std::string_view kRuleTotalsNote = "各规则分别未通过的天数（一天可计入多条）：";

// "宜嫁娶" or, for two terms, "宜移徙或入宅".
std::string SuitsText(const std::vector<std::string>& terms);

// The columns of huangdao the finder reads, for the statement that selects
// the range's rows.
inline constexpr std::string_view kFinderColumns = "gn,nn,suici,cong,yi,ji,jishi";

// Reads a field of the current row of huangdao by column name.
using RowField = std::function<std::string(std::string_view column)>;

class DayFinder {
public:
    explicit DayFinder(FindRequest request);

    // Judges one row (columns gn, nn, suici, cong, yi, ji, jishi). Rows come in
    // date order; a repeated date, a row outside the range and a row without a
    // readable date are passed over. Reads gn and yi of every row and the
    // other fields only of a day that suits the activity.
    void addRow(const RowField& field);
    FindResult finish();

    const FindRequest& request() const { return request_; }

private:
    void judge(Date date, const std::string& yi, const RowField& field);
    void remove(Rule rule) { ++result_.summary.removed[static_cast<std::size_t>(rule)]; }

    FindRequest request_;
    std::array<bool, kRuleCount> applies_{};  // by rule: on, and able to remove a day
    // What every kept day is kept for besides its own 宜 and 黄道, the same
    // for all: "不犯亥不嫁娶", "不冲猪", "不冲日柱(丙寅)"; the rules that do not
    // apply give none.
    std::vector<std::string> sharedReasons_;
    FindResult result_;
    int rows_ = 0;
    long long lastDay_ = 0;
    bool any_ = false;
};

// Runs a search over an opened query of the range's rows: anything with
// atEnd(), next() and field(column), such as the store's query object.
template <class Rows>
FindResult FindDays(FindRequest request, Rows& rows) {
    DayFinder finder(std::move(request));
    const RowField field = [&rows](std::string_view column) { return rows.field(column); };
    for (; !rows.atEnd(); rows.next()) finder.addRow(field);
    return finder.finish();
}

}  // namespace jx::almanac
