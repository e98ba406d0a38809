#pragma once
// The day finder: the days of a range that suit an activity, judged by the
// almanac's rows (宜, 忌, 冲, the 值神 and the month of 岁次) and by the
// calendar (岁破, 四离, 四绝, 杨公忌, 三娘煞). No window, no database: the
// rows come from whatever query the caller opened.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/FindInput.h"

namespace jx::almanac {

// The rules in the order they are applied; a day that fails several is counted
// against the first.
enum class Rule {
    Suits,       // 宜: the activity is an item of yi
    Avoided,     // 忌: it is not an item of ji
    Clash,       // 冲: the day clashes with none of the people's animals
    MonthBreak,  // 月破: the day's branch is not opposite the month's
    YearBreak,   // 岁破: nor opposite the year's, the year beginning at 立春
    Separation,  // 四离: not the eve of 春分, 夏至, 秋分 or 冬至
    Ending,      // 四绝: not the eve of 立春, 立夏, 立秋 or 立冬
    YangGong,    // 杨公忌: not one of Yang Gong's thirteen days
    SanNiang,    // 三娘煞: for a marriage, not lunar day 3, 7, 13, 18, 22 or 27
    HuangDao,    // 黄道: the day's 值神 is 黄道
    Weekend,     // 周末: Saturday or Sunday
};
inline constexpr std::size_t kRuleCount = 11;

// The rule's short name: "宜", "忌", "冲", "月破", "岁破", "四离", "四绝",
// "杨公忌", "三娘煞", "黄道", "周末".
std::string_view RuleName(Rule rule);

// Rules 1 to 3 always hold; these switch the others.
struct FindOptions {
    bool monthBreak = true;
    bool yearBreak = true;
    bool separationAndEnding = true;  // 四离 and 四绝 together
    bool yangGong = true;
    bool sanNiang = true;  // only ever applied to the marriage terms
    bool huangDaoOnly = false;
    bool weekendOnly = false;

    // 月破, 岁破, 四离四绝, 杨公忌 and 三娘煞 off.
    static FindOptions Loose();
};

struct FindRequest {
    std::vector<std::string> terms;  // one or two almanac terms: a day suiting either suits
    DateRange range;
    std::vector<int> animals;  // the people's branches (子 = 0), at most two
    FindOptions options;
};

struct FoundDay {
    Date date;
    std::string dateText;              // 2027-01-05
    std::string weekday;               // 星期二
    std::string lunarDate;             // 冬月廿七, 闰四月初五
    std::string dayCycle;              // 丙子
    std::string jianChu;               // 满
    std::string zhiShen;               // 青龙(黄道)
    std::string cong;                  // 马(庚午) 煞南
    std::string hours;                 // 吉时: 甲子时 乙丑时 …
    std::string term;                  // the term the day suits
    std::vector<std::string> reasons;  // 宜嫁娶, 黄道(青龙), 不冲猪
};

// The reasons joined: "宜嫁娶 · 黄道(青龙) · 不冲猪".
std::string ReasonsText(const FoundDay& day);

struct FindSummary {
    int days = 0;                           // in the range
    int withoutRow = 0;                     // of those, days the file has no row for
    int suitable = 0;                       // rows whose 宜 names the activity
    std::array<int, kRuleCount> removed{};  // by the first rule a row fails
    int kept = 0;
};

struct FindResult {
    std::vector<FoundDay> days;  // in date order
    FindSummary summary;
};

// "共90天，宜嫁娶28天，其中忌0、冲2、月破0、岁破1、四离0、四绝1、杨公忌2、三娘煞5，剩15天":
// the rules that are on, each with the days it removed. 黄道 and 周末 read
// "非黄道" and "非周末", the days they removed.
std::string SummaryText(const FindRequest& request, const FindSummary& summary);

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
    bool marriage_ = false;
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
