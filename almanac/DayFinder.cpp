#include "almanac/DayFinder.h"

#include <algorithm>

#include "almanac/Activities.h"
#include "almanac/AlmanacDay.h"
#include "almanac/AlmanacRules.h"
#include "calendar/CycleNames.h"
#include "calendar/DateCn.h"
#include "common/DateSelection.h"
#include "common/Text.h"

namespace jx::almanac {

namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, kRuleCount> kRuleNames = {
    "宜", "忌", "冲", "月破", "岁破", "四离", "四绝", "杨公忌", "三娘煞", "黄道", "周末"};

// 杨公十三忌, lunar month and day; a leap month keeps its month's days.
constexpr std::array<std::pair<int, int>, 13> kYangGongDays = {{
    {1, 13},
    {2, 11},
    {3, 9},
    {4, 7},
    {5, 5},
    {6, 3},
    {7, 1},
    {7, 29},
    {8, 27},
    {9, 25},
    {10, 23},
    {11, 21},
    {12, 19},
}};

// 三娘煞: lunar days 初三, 初七, 十三, 十八, 廿二, 廿七.
constexpr std::array<int, 6> kSanNiangDays = {3, 7, 13, 18, 22, 27};

// The terms falling on the day after a 四离 day (春分 夏至 秋分 冬至) and after
// a 四绝 day (立春 立夏 立秋 立冬), numbered as the calendar numbers them.
constexpr std::array<int, 4> kSeparationTerms = {6, 12, 18, 24};
constexpr std::array<int, 4> kEndingTerms = {3, 9, 15, 21};

template <class Container, class Value>
bool Contains(const Container& container, const Value& value) {
    return std::find(container.begin(), container.end(), value) != container.end();
}

// Whether `item` is one of the blank-separated items of `list`, whole.
bool HasItem(std::string_view list, std::string_view item) {
    std::size_t i = 0;
    while (i < list.size()) {
        while (i < list.size() && static_cast<unsigned char>(list[i]) <= 32) ++i;
        std::size_t end = i;
        while (end < list.size() && static_cast<unsigned char>(list[end]) > 32) ++end;
        if (end > i && list.substr(i, end - i) == item) return true;
        i = end;
    }
    return false;
}

// The first UTF-8 character of a text.
std::string_view FirstCharacter(std::string_view text) {
    if (text.empty()) return text;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(0, std::min(length, text.size()));
}

template <std::size_t N>
int IndexOfPrefix(const std::array<std::string_view, N>& names, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (text.starts_with(names[i])) return static_cast<int>(i);
    return -1;
}

// The 干支 of a word such as "庚辰月" when it ends in `suffix`; -1 otherwise.
int CycleOfWord(std::string_view word, std::string_view suffix) {
    if (!word.ends_with(suffix)) return -1;
    const int stem = IndexOfPrefix(kStemNames, word);
    if (stem < 0) return -1;
    const std::string_view rest = word.substr(kStemNames[static_cast<std::size_t>(stem)].size());
    const int branch = IndexOfPrefix(kBranchNames, rest);
    if (branch < 0 || stem % 2 != branch % 2) return -1;
    if (rest.size() != kBranchNames[static_cast<std::size_t>(branch)].size() + suffix.size())
        return -1;
    return CycleOf(stem, branch);
}

// The month's and the day's 干支 of 岁次 ("庚寅年 庚辰月 辛亥日"), -1 where
// the text does not hold them.
struct SuiCi {
    int month = -1;
    int day = -1;
};
SuiCi ParseSuiCi(std::string_view text) {
    SuiCi suici;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && static_cast<unsigned char>(text[i]) <= 32) ++i;
        std::size_t end = i;
        while (end < text.size() && static_cast<unsigned char>(text[end]) > 32) ++end;
        const std::string_view word = text.substr(i, end - i);
        if (const int c = CycleOfWord(word, "月"); c >= 0) suici.month = c;
        if (const int c = CycleOfWord(word, "日"); c >= 0) suici.day = c;
        i = end;
    }
    return suici;
}

// The 值神 at the end of nn ("农历三月十八 星期六 玉堂(黄道)").
struct ZhiShen {
    std::string name;
    bool huangDao = false;
    bool found = false;
};
ZhiShen ParseZhiShen(std::string_view nn) {
    constexpr std::string_view kYellow = "(黄道)";
    constexpr std::string_view kBlack = "(黑道)";
    const std::size_t blank = nn.find_last_of(' ');
    const std::string_view word = blank == std::string_view::npos ? nn : nn.substr(blank + 1);
    for (std::string_view way : {kYellow, kBlack}) {
        if (word.size() > way.size() && word.ends_with(way))
            return {std::string(word.substr(0, word.size() - way.size())), way == kYellow, true};
    }
    return {};
}

// The year of 太岁: it begins at 立春, not at 正月初一 as 岁次's year does.
int TaiSuiYear(const Date& date) {
    const int y = static_cast<int>(date.year());
    const auto m = static_cast<unsigned>(date.month());
    const auto d = static_cast<int>(static_cast<unsigned>(date.day()));
    const bool beforeSpring = m == 1 || (m == 2 && d < SolarTermDay(y, 3));
    return beforeSpring ? y - 1 : y;
}

bool Opposite(int branchA, int branchB) { return (branchA - branchB + 12) % 12 == 6; }

std::string LunarDateText(const Date& date, int lunar) {
    if (lunar == 0) return {};
    std::string text = IsLeapMonthValue(lunar) ? "闰" : "";
    text += LunarMonthNumeral(LunarMonthOfValue(lunar));
    text += "月";
    text += LunarDayName(date);
    return text;
}

}  // namespace

std::string_view RuleName(Rule rule) { return kRuleNames[static_cast<std::size_t>(rule)]; }

FindOptions FindOptions::Loose() {
    FindOptions options;
    options.monthBreak = false;
    options.yearBreak = false;
    options.separationAndEnding = false;
    options.yangGong = false;
    options.sanNiang = false;
    return options;
}

std::string ReasonsText(const FoundDay& day) {
    std::string text;
    for (const std::string& reason : day.reasons) {
        if (!text.empty()) text += " · ";
        text += reason;
    }
    return text;
}

std::string SuitsText(const std::vector<std::string>& terms) {
    std::string text = "宜";
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i > 0) text += "或";
        text += terms[i];
    }
    return text;
}

std::string SummaryText(const FindRequest& request, const FindSummary& summary) {
    const FindOptions& o = request.options;
    const bool marriage = std::any_of(request.terms.begin(), request.terms.end(),
                                      [](const std::string& t) { return IsMarriageTerm(t); });
    std::string text = "共" + std::to_string(summary.days) + "天";
    if (summary.withoutRow > 0)
        text += "（其中" + std::to_string(summary.withoutRow) + "天无黄历记录）";
    text += "，" + SuitsText(request.terms) + std::to_string(summary.suitable) + "天，其中";
    bool first = true;
    const auto add = [&](Rule rule, std::string_view name) {
        if (!first) text += "、";
        first = false;
        text += name;
        text += std::to_string(summary.removed[static_cast<std::size_t>(rule)]);
    };
    add(Rule::Avoided, RuleName(Rule::Avoided));
    add(Rule::Clash, RuleName(Rule::Clash));
    if (o.monthBreak) add(Rule::MonthBreak, RuleName(Rule::MonthBreak));
    if (o.yearBreak) add(Rule::YearBreak, RuleName(Rule::YearBreak));
    if (o.separationAndEnding) {
        add(Rule::Separation, RuleName(Rule::Separation));
        add(Rule::Ending, RuleName(Rule::Ending));
    }
    if (o.yangGong) add(Rule::YangGong, RuleName(Rule::YangGong));
    if (o.sanNiang && marriage) add(Rule::SanNiang, RuleName(Rule::SanNiang));
    if (o.huangDaoOnly) add(Rule::HuangDao, "非黄道");
    if (o.weekendOnly) add(Rule::Weekend, "非周末");
    text += "，剩" + std::to_string(summary.kept) + "天";
    return text;
}

DayFinder::DayFinder(FindRequest request) : request_(std::move(request)) {
    marriage_ = std::any_of(request_.terms.begin(), request_.terms.end(),
                            [](const std::string& t) { return IsMarriageTerm(t); });
    const auto from = sys_days{request_.range.from};
    const auto to = sys_days{request_.range.to};
    result_.summary.days = to >= from ? static_cast<int>((to - from).count()) + 1 : 0;
}

void DayFinder::addRow(const RowField& field) {
    const auto date = ParseDateText(Trim(field("gn")));
    if (!date) return;
    const sys_days day{*date};
    if (day < sys_days{request_.range.from} || day > sys_days{request_.range.to}) return;
    const long long number = day.time_since_epoch().count();
    if (any_ && number <= lastDay_) return;  // the first row of a day counts
    any_ = true;
    lastDay_ = number;
    ++rows_;
    judge(*date, field("yi"), field);
}

void DayFinder::judge(Date date, const std::string& yi, const RowField& field) {
    // 1 宜: a whole item; a day of 诸事不宜 suits nothing.
    if (HasItem(yi, kNothingSuits)) return remove(Rule::Suits);
    std::vector<const std::string*> suiting;
    for (const std::string& term : request_.terms)
        if (HasItem(yi, term)) suiting.push_back(&term);
    if (suiting.empty()) return remove(Rule::Suits);
    ++result_.summary.suitable;

    // 2 忌: the day is kept for the first suiting term it does not forbid.
    const std::string ji = field("ji");
    const auto allowed = std::find_if(suiting.begin(), suiting.end(),
                                      [&](const std::string* term) { return !HasItem(ji, *term); });
    if (allowed == suiting.end()) return remove(Rule::Avoided);
    const std::string& term = **allowed;

    // 3 冲: the clashed animal is the first character of cong.
    const std::string cong = Trim(field("cong"));
    const std::string_view clashed = FirstCharacter(cong);
    for (int animal : request_.animals)
        if (AnimalName(animal) == clashed) return remove(Rule::Clash);

    // The month's and the day's branch as 岁次 gives them; the calendar's own
    // when a row lacks them.
    const SuiCi suici = ParseSuiCi(field("suici"));
    const int dayCycle = suici.day >= 0 ? suici.day : DayCycle(date);
    const int monthCycle = suici.month >= 0 ? suici.month : SolarMonthOf(date).cycle;
    const int dayBranch = BranchOf(dayCycle);
    const int monthBranch = BranchOf(monthCycle);
    const FindOptions& o = request_.options;

    if (o.monthBreak && Opposite(dayBranch, monthBranch)) return remove(Rule::MonthBreak);
    if (o.yearBreak && Opposite(dayBranch, BranchOf(YearCycle(TaiSuiYear(date)))))
        return remove(Rule::YearBreak);
    if (o.separationAndEnding) {
        const Date next{sys_days{date} + days{1}};
        const int nextTerm =
            SolarTermIndex(static_cast<int>(next.year()), static_cast<int>(unsigned(next.month())),
                           static_cast<int>(unsigned(next.day())));
        if (Contains(kSeparationTerms, nextTerm)) return remove(Rule::Separation);
        if (Contains(kEndingTerms, nextTerm)) return remove(Rule::Ending);
    }
    const int lunar = LunarDate(date);
    const int lunarMonth = LunarMonthOfValue(lunar);
    const int lunarDay = LunarDayOfValue(lunar);
    if (o.yangGong && Contains(kYangGongDays, std::pair{lunarMonth, lunarDay}))
        return remove(Rule::YangGong);
    if (o.sanNiang && IsMarriageTerm(term) && Contains(kSanNiangDays, lunarDay))
        return remove(Rule::SanNiang);

    ZhiShen zhiShen = ParseZhiShen(Trim(field("nn")));
    if (!zhiShen.found) {
        const int index = ZhiShenIndex(monthBranch, dayBranch);
        zhiShen = {std::string(ZhiShenName(index)), IsHuangDao(index), true};
    }
    if (o.huangDaoOnly && !zhiShen.huangDao) return remove(Rule::HuangDao);
    const unsigned weekday = std::chrono::weekday{sys_days{date}}.c_encoding();  // 0 = Sunday
    const bool weekend = weekday == 0 || weekday == 6;
    if (o.weekendOnly && !weekend) return remove(Rule::Weekend);

    FoundDay found;
    found.date = date;
    found.dateText = IsoDateText(date);
    found.weekday = kWeekdayNames[weekday];
    found.lunarDate = LunarDateText(date, lunar);
    found.dayCycle = CycleName(dayCycle);
    found.jianChu = JianChuName(JianChuIndex(monthBranch, dayBranch));
    found.zhiShen = zhiShen.name + (zhiShen.huangDao ? "(黄道)" : "(黑道)");
    found.cong = cong;
    found.hours = Trim(field("jishi"));
    found.term = term;
    found.reasons.push_back("宜" + term);
    if (zhiShen.huangDao) found.reasons.push_back("黄道(" + zhiShen.name + ")");
    std::string spared;
    std::vector<int> named;
    for (int animal : request_.animals) {
        if (Contains(named, animal)) continue;
        named.push_back(animal);
        if (!spared.empty()) spared += "、";
        spared += AnimalName(animal);
    }
    if (!spared.empty()) found.reasons.push_back("不冲" + spared);
    if (o.weekendOnly) found.reasons.push_back(weekday == 0 ? "周日" : "周六");
    result_.days.push_back(std::move(found));
}

FindResult DayFinder::finish() {
    result_.summary.withoutRow = result_.summary.days - rows_;
    result_.summary.kept = static_cast<int>(result_.days.size());
    return std::move(result_);
}

}  // namespace jx::almanac
