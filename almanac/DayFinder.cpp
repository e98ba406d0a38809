#include "almanac/DayFinder.h"

#include <algorithm>

#include "almanac/Activities.h"
#include "almanac/AlmanacDay.h"
#include "almanac/AlmanacRules.h"
#include "almanac/PengZuTaboos.h"
#include "calendar/CycleNames.h"
#include "calendar/DateCn.h"
#include "common/DateSelection.h"
#include "common/Text.h"

namespace jx::almanac {

namespace {

using namespace std::chrono;

constexpr bool RulesInOrder() {
    for (std::size_t i = 0; i < kRuleCount; ++i)
        if (kRules[i].rule != static_cast<Rule>(i)) return false;
    return true;
}
static_assert(RulesInOrder(), "kRules holds each rule at the place of its number");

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

// The texts joined by "、", each once: "猪、鸡".
template <class Text>
std::string Joined(const std::vector<Text>& texts) {
    std::string joined;
    std::vector<std::string_view> named;
    for (const Text& text : texts) {
        const std::string_view view(text);
        if (Contains(named, view)) continue;
        named.push_back(view);
        if (!joined.empty()) joined += "、";
        joined += view;
    }
    return joined;
}

bool AnyTerm(const std::vector<std::string>& terms, bool (*test)(std::string_view)) {
    return std::any_of(terms.begin(), terms.end(),
                       [test](const std::string& t) { return test(t); });
}
bool IsOtherThanBreakDayTerm(std::string_view term) { return !IsBreakDayTerm(term); }
bool IsForbiddenByPengZu(std::string_view term) { return !PengZuSayingAgainst(term).empty(); }

// Whether a rule is switched on and can remove a day suiting one of the
// request's terms.
bool Applies(const RuleInfo& info, const FindRequest& request) {
    if (info.rule == Rule::Suits || (info.option != nullptr && !(request.options.*info.option)))
        return false;
    switch (info.rule) {
        case Rule::PengZu:
            return AnyTerm(request.terms, IsForbiddenByPengZu);
        case Rule::DayPillarClash:
            return !request.dayPillars.empty();
        case Rule::SanNiang:
            return AnyTerm(request.terms, IsMarriageTerm);
        case Rule::MonthBreak:
            return AnyTerm(request.terms, IsOtherThanBreakDayTerm);
        default:
            return true;
    }
}

// "忌1、冲0、…" from one of the summary's counts.
std::string CountsText(const FindRequest& request, const std::array<int, kRuleCount>& counts) {
    std::string text;
    for (const RuleInfo& info : kRules) {
        if (!Applies(info, request)) continue;
        if (!text.empty()) text += "、";
        text += info.summaryWord;
        text += std::to_string(counts[static_cast<std::size_t>(info.rule)]);
    }
    return text;
}

// What the rules look at of a day that suits the activity.
struct DayFacts {
    Date date;
    std::string ji;
    std::string_view clashed;  // the animal of cong
    int dayCycle = 0;
    int dayBranch = 0;
    int monthBranch = 0;
    int nextDayTerm = 0;  // the solar term beginning the next day, 0 for none
    int lunarMonth = 0;
    int lunarDay = 0;
    ZhiShen zhiShen;
    unsigned weekday = 0;  // 0 = Sunday
};

bool Fails(Rule rule, const DayFacts& day, const FindRequest& request) {
    switch (rule) {
        case Rule::Suits:
            return false;
        case Rule::Avoided:
            return std::any_of(request.terms.begin(), request.terms.end(),
                               [&](const std::string& term) { return ListHasItem(day.ji, term); });
        case Rule::PengZu:
            return std::any_of(
                request.terms.begin(), request.terms.end(),
                [&](const std::string& term) { return PengZuForbids(day.dayCycle, term); });
        case Rule::Clash:
            return std::any_of(request.animals.begin(), request.animals.end(),
                               [&](int animal) { return AnimalName(animal) == day.clashed; });
        case Rule::DayPillarClash:
            return std::any_of(
                request.dayPillars.begin(), request.dayPillars.end(),
                [&](int pillar) { return Opposite(day.dayBranch, BranchOf(pillar)); });
        case Rule::MonthBreak:
            return Opposite(day.dayBranch, day.monthBranch);
        case Rule::YearBreak:
            return Opposite(day.dayBranch, BranchOf(YearCycle(TaiSuiYear(day.date))));
        case Rule::Separation:
            return Contains(kSeparationTerms, day.nextDayTerm);
        case Rule::Ending:
            return Contains(kEndingTerms, day.nextDayTerm);
        case Rule::YangGong:
            return Contains(kYangGongDays, std::pair{day.lunarMonth, day.lunarDay});
        case Rule::SanNiang:
            return Contains(kSanNiangDays, day.lunarDay);
        case Rule::HuangDao:
            return !day.zhiShen.huangDao;
        case Rule::Weekend:
            return day.weekday != 0 && day.weekday != 6;
    }
    return false;
}

// Whether a rule that applies to the search applies to a day suiting `term`:
// 三娘煞 only to a marriage, 月破 not to the work of 破日.
bool AppliesToTerm(Rule rule, std::string_view term) {
    if (rule == Rule::SanNiang) return IsMarriageTerm(term);
    if (rule == Rule::MonthBreak) return !IsBreakDayTerm(term);
    return true;
}

}  // namespace

const RuleInfo& InfoOf(Rule rule) { return kRules[static_cast<std::size_t>(rule)]; }

std::string_view RuleName(Rule rule) { return InfoOf(rule).name; }

std::string FirstRuleNote() {
    std::string order;
    for (const RuleInfo& info : kRules) {
        if (info.rule == Rule::Suits) continue;
        if (!order.empty()) order += "、";
        order += info.summaryWord;
    }
    return "每个除去的日子只计入它未通过的第一条规则，次序为" + order + "。";
}

FindOptions FindOptions::Loose() {
    FindOptions options;
    for (const RuleInfo& info : kRules)
        if (info.strict) options.*info.option = false;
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
    std::string text = "共" + std::to_string(summary.days) + "天";
    if (summary.withoutRow > 0)
        text += "（其中" + std::to_string(summary.withoutRow) + "天无黄历记录）";
    text += "，" + SuitsText(request.terms) + std::to_string(summary.suitable) + "天，其中" +
            CountsText(request, summary.removed) + "，剩" + std::to_string(summary.kept) + "天";
    if (request.options.dayPillarClash && request.dayPillars.empty())
        text += "（冲日柱要按出生日期给出当事人）";
    if (request.options.monthBreak && AnyTerm(request.terms, IsBreakDayTerm)) {
        std::string terms;
        for (const std::string& term : request.terms)
            if (IsBreakDayTerm(term)) terms += (terms.empty() ? "" : "、") + term;
        text += "（" + terms + "是破日之事，不避月破）";
    }
    return text;
}

std::string RuleTotalsText(const FindRequest& request, const FindSummary& summary) {
    return CountsText(request, summary.failing);
}

DayFinder::DayFinder(FindRequest request) : request_(std::move(request)) {
    const auto from = sys_days{request_.range.from};
    const auto to = sys_days{request_.range.to};
    result_.summary.days = to >= from ? static_cast<int>((to - from).count()) + 1 : 0;
    for (const RuleInfo& info : kRules)
        applies_[static_cast<std::size_t>(info.rule)] = Applies(info, request_);

    if (applies_[static_cast<std::size_t>(Rule::PengZu)]) {
        std::vector<std::string_view> sayings;
        for (const std::string& term : request_.terms)
            if (const auto saying = PengZuSayingAgainst(term); !saying.empty())
                sayings.push_back(saying);
        sharedReasons_.push_back("不犯" + Joined(sayings));
    }
    if (!request_.animals.empty()) {
        std::vector<std::string_view> animals;
        for (int animal : request_.animals) animals.push_back(AnimalName(animal));
        sharedReasons_.push_back("不冲" + Joined(animals));
    }
    if (applies_[static_cast<std::size_t>(Rule::DayPillarClash)]) {
        std::vector<std::string> pillars;
        for (int pillar : request_.dayPillars) pillars.push_back(CycleName(pillar));
        sharedReasons_.push_back("不冲日柱(" + Joined(pillars) + ")");
    }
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
    // 宜: a whole item; a day of 诸事不宜 suits nothing. The first term the
    // day suits is the one it is kept for.
    if (ListHasItem(yi, kNothingSuits)) return remove(Rule::Suits);
    const auto suiting =
        std::find_if(request_.terms.begin(), request_.terms.end(),
                     [&](const std::string& term) { return ListHasItem(yi, term); });
    if (suiting == request_.terms.end()) return remove(Rule::Suits);
    const std::string& term = *suiting;
    ++result_.summary.suitable;

    DayFacts day;
    day.date = date;
    day.ji = field("ji");
    // The clashed animal is the first character of cong.
    const std::string cong = Trim(field("cong"));
    day.clashed = FirstCharacter(cong);
    // The month's and the day's branch as 岁次 gives them; the calendar's own
    // when a row lacks them.
    const SuiCi suici = ParseSuiCi(field("suici"));
    const int dayCycle = suici.day >= 0 ? suici.day : DayCycle(date);
    const int monthCycle = suici.month >= 0 ? suici.month : SolarMonthOf(date).cycle;
    day.dayCycle = dayCycle;
    day.dayBranch = BranchOf(dayCycle);
    day.monthBranch = BranchOf(monthCycle);
    const Date next{sys_days{date} + days{1}};
    day.nextDayTerm =
        SolarTermIndex(static_cast<int>(next.year()), static_cast<int>(unsigned(next.month())),
                       static_cast<int>(unsigned(next.day())));
    const int lunar = LunarDate(date);
    day.lunarMonth = LunarMonthOfValue(lunar);
    day.lunarDay = LunarDayOfValue(lunar);
    day.zhiShen = ParseZhiShen(Trim(field("nn")));
    if (!day.zhiShen.found) {
        const int index = ZhiShenIndex(day.monthBranch, day.dayBranch);
        day.zhiShen = {std::string(ZhiShenName(index)), IsHuangDao(index), true};
    }
    day.weekday = std::chrono::weekday{sys_days{date}}.c_encoding();

    // Every rule is tried, for the totals; the first failed removes the day.
    const Rule* first = nullptr;
    for (const RuleInfo& info : kRules) {
        if (!applies_[static_cast<std::size_t>(info.rule)] || !AppliesToTerm(info.rule, term) ||
            !Fails(info.rule, day, request_))
            continue;
        ++result_.summary.failing[static_cast<std::size_t>(info.rule)];
        if (first == nullptr) first = &info.rule;
    }
    if (first != nullptr) return remove(*first);

    FoundDay found;
    found.date = date;
    found.dateText = IsoDateText(date);
    found.weekday = kWeekdayNames[day.weekday];
    found.lunarDate = LunarDateText(date);
    found.dayCycle = CycleName(dayCycle);
    found.jianChu = JianChuName(JianChuIndex(day.monthBranch, day.dayBranch));
    found.zhiShen = day.zhiShen.name + (day.zhiShen.huangDao ? "(黄道)" : "(黑道)");
    found.cong = cong;
    found.hours = Trim(field("jishi"));
    found.term = term;
    found.reasons.push_back("宜" + term);
    if (day.zhiShen.huangDao) found.reasons.push_back("黄道(" + day.zhiShen.name + ")");
    found.reasons.insert(found.reasons.end(), sharedReasons_.begin(), sharedReasons_.end());
    if (request_.options.weekendOnly) found.reasons.push_back(day.weekday == 0 ? "周日" : "周六");
    result_.days.push_back(std::move(found));
}

FindResult DayFinder::finish() {
    result_.summary.withoutRow = result_.summary.days - rows_;
    result_.summary.kept = static_cast<int>(result_.days.size());
    return std::move(result_);
}

}  // namespace jx::almanac
