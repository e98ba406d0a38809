#include <algorithm>
#include <chrono>
#include <exception>
#include <iterator>
#include <optional>
#include <utility>

#include "almanac/Activities.h"
#include "almanac/DayFinder.h"
#include "almanac/FindInput.h"
#include "almanac/FinderExport.h"
#include "calendar/CycleNames.h"
#include "cli/CliCommand.h"
#include "common/ConnectionStrings.h"
#include "common/DateSelection.h"
#include "common/ScriptConversion.h"
#include "common/Text.h"
#include "platform/store/Lookups.h"
#include "platform/store/Query.h"

namespace jx::cli {

namespace {

using namespace almanac;

constexpr const char* kUsage =
    "用法: jixing-cli find 事项 [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--animal 生肖]... "
    "[--born YYYY-MM-DD[THH:MM]]... [--loose] [--no-pengzu] [--day-pillar] [--huangdao] "
    "[--weekend] [--format tsv|csv|ics]\n";

std::string AnimalList() {
    std::string list;
    for (std::string_view animal : kAnimalNames) {
        if (!list.empty()) list += ' ';
        list += animal;
    }
    return list;
}

struct FindArguments {
    std::optional<std::string> activity;
    std::optional<std::string> from;
    std::optional<std::string> to;
    std::vector<std::string> animals;
    std::vector<std::string> births;
    bool loose = false;
    bool noPengZu = false;
    bool dayPillar = false;
    bool huangDao = false;
    bool weekend = false;
    std::string format = "tsv";
};

// Reads the arguments; an error text when they cannot be read.
std::optional<std::string> ReadArguments(const Arguments& args, FindArguments& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (arg.starts_with("--")) {
            if (const auto equals = arg.find('='); equals != std::string::npos) {
                inlineValue = arg.substr(equals + 1);
                arg.erase(equals);
            }
        }
        const auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        const std::pair<const char*, bool FindArguments::*> switches[] = {
            {"--loose", &FindArguments::loose},          {"--no-pengzu", &FindArguments::noPengZu},
            {"--day-pillar", &FindArguments::dayPillar}, {"--huangdao", &FindArguments::huangDao},
            {"--weekend", &FindArguments::weekend},
        };
        const auto flag = std::find_if(std::begin(switches), std::end(switches),
                                       [&](const auto& each) { return arg == each.first; });
        if (flag != std::end(switches)) {
            if (inlineValue) return "选项 " + arg + " 不带取值";
            out.*flag->second = true;
        } else if (arg == "--from" || arg == "--to" || arg == "--animal" || arg == "--born" ||
                   arg == "--format") {
            const auto v = value();
            if (!v) return "选项 " + arg + " 缺少取值";
            if (arg == "--from") out.from = *v;
            if (arg == "--to") out.to = *v;
            if (arg == "--animal") out.animals.push_back(*v);
            if (arg == "--born") out.births.push_back(*v);
            if (arg == "--format") out.format = *v;
        } else if (arg.starts_with("--")) {
            return "未知选项：" + arg;
        } else if (!out.activity) {
            out.activity = arg;
        } else {
            return "只能查询一个事项，多余的参数：" + arg;
        }
    }
    if (!out.activity) return "缺少事项";
    return std::nullopt;
}

}  // namespace

std::string FindDetails() {
    return "\n事项是黄历的事项（如 嫁娶、开市、入宅）或常用的说法（如 "
           "结婚、搬家、开业、出殡、奠基）；"
           "一个说法代表一两个黄历事项，宜其一而都不在忌里的日子才算。\n"
           "日期可写作 2027-01-05、2027/1/5 或 20270105；不给 --from 时从今天起，"
           "不给 --to 时查三个月。\n"
           "--animal 给出当事人的生肖，--born 给出当事人的出生日期，可带时间（北京时间，如 "
           "1988-02-04T22:50），两者合计最多两人。出生日期的生肖按立春换年，与八字的年柱相同："
           "带时间时以立春的时刻为界，不带时间时以立春那天为界；立春当天出生要带时间。\n"
           "--loose 不避彭祖百忌、月破、岁破、四离四绝、杨公忌和三娘煞；--no-pengzu "
           "只不避彭祖百忌；"
           "--day-pillar 还避开与当事人日柱（按出生日期，23 点以后出生取次日）相冲的日子；"
           "--huangdao 只要黄道日；--weekend 只要周末。"
           "彭祖百忌如亥日不嫁娶、纳采、订盟、纳婿、问名，寅日不祭祀，巳日不出行，申日不安床，"
           "丁日不理发，丙日不作灶，乙日不栽种，己日不立券、交易，癸日不词讼。"
           "破屋、坏垣是破日之事，不避月破；三娘煞只用于嫁娶、纳采、订盟、纳婿、问名。\n"
           "\n输出每天一行。tsv（默认）以制表符分隔：日期、星期、农历、日干支、建除、值神、冲煞、"
           "理由；csv 是同样各栏的 CSV，UTF-8 编码，开头带字节顺序标记（BOM），Excel 等电子表格"
           "可直接打开；ics 是 iCalendar 日历，每天一个全天事件。\n"
           "\n标准错误上有两行统计。第一行：共查几天，宜于该事项几天，各规则除去几天，剩几天；" +
           FirstRuleNote() + "\n第二行：" + std::string(kRuleTotalsNote) +
           "忌、彭祖百忌、冲……各自的天数。\n"
           "\n退出状态：0 找到日子，1 一天也没有，2 输入有误，3 数据文件出错。\n";
}

// find ACTIVITY [options]: the days of a range that suit an activity.
int RunFind(const Arguments& args, Context& context) {
    FindArguments given;
    if (const auto error = ReadArguments(args, given)) {
        context.err << *error << "\n" << kUsage;
        return kExitBadInput;
    }
    const auto fail = [&context](const std::string& message) {
        context.err << message << "\n";
        return kExitBadInput;
    };

    const ActivityChoice activity = ParseActivity(*given.activity);
    if (activity.terms.empty()) return fail(activity.message + "\n" + KnownActivitiesText());

    FindRequest request;
    request.terms = activity.terms;
    for (const std::string& text : given.animals) {
        const auto animal = ParseAnimal(text);
        if (!animal) return fail("未知生肖：" + Trim(text) + "（可用：" + AnimalList() + "）");
        request.animals.push_back(*animal);
    }
    for (const std::string& text : given.births) {
        const PersonCheck check = PersonOfBirthText(text);
        if (!check.person) {
            if (!check.needsTime) return fail(check.message);
            const std::string date = Trim(text);
            return fail(check.message + "（如 --born " + date + "T08:30）");
        }
        request.animals.push_back(check.person->animal);
        request.dayPillars.push_back(check.person->dayPillar);
    }
    if (request.animals.size() > 2) return fail("最多只能给出两人的生肖或出生日期");
    if (given.dayPillar && given.births.empty())
        return fail("--day-pillar 要用 --born 给出当事人的出生日期");
    if (given.format != "tsv" && given.format != "csv" && given.format != "ics")
        return fail("未知格式：" + given.format + "（可用 tsv、csv、ics）");

    // Without --to the range runs three months from its start, as in the window.
    const DateRange fallback = DefaultRange(context.today);
    std::string fromText = given.from.value_or(IsoDateText(fallback.from));
    std::string toText = IsoDateText(fallback.to);
    if (given.to) {
        toText = *given.to;
    } else if (given.from) {
        if (const auto from = ParseTypedDate(*given.from))
            toText = IsoDateText(ThreeMonthsFrom(*from).to);
    }
    const RangeCheck range = ParseDateRange(fromText, toText);
    if (!range.range) return fail(range.message);
    request.range = *range.range;
    request.options = given.loose ? FindOptions::Loose() : FindOptions{};
    if (given.noPengZu) request.options.pengZu = false;
    request.options.dayPillarClash = given.dayPillar;
    request.options.huangDaoOnly = given.huangDao;
    request.options.weekendOnly = given.weekend;

    FindResult result;
    try {
        Query query;
        query.setConnectionString(MakeConnectionString(context.dataFolder, "SanBirth.dll"));
        OpenDayRange(query, kFinderColumns, IsoDateText(request.range.from),
                     IsoDateText(request.range.to));
        result = FindDays(request, query);
    } catch (const std::exception& error) {
        context.err << WithFullStop(error.what()) << "\n";
        return kExitDataError;
    }

    if (given.format == "csv") {
        context.out << FoundDaysCsv(result);
    } else if (given.format == "ics") {
        const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        // Converted before its lines are folded: the stream's conversion, a
        // line at a time, would part words at a fold.
        if (context.unconverted != nullptr)
            *context.unconverted << FoundDaysICalendar(
                result, activity.word, now,
                [&context](std::string_view text) { return ToScript(text, context.script); });
        else
            context.out << FoundDaysICalendar(result, activity.word, now);
    } else {
        context.out << FoundDaysTsv(result);
    }
    context.err << SummaryText(request, result.summary) << "\n"
                << kRuleTotalsNote << RuleTotalsText(request, result.summary) << "\n";
    return result.days.empty() ? kExitNotFound : kExitOk;
}

}  // namespace jx::cli
