#include "almanac/FinderExport.h"

#include <cstdio>

namespace jx::almanac {

namespace {

using namespace std::chrono;

constexpr std::string_view kCrLf = "\r\n";
constexpr std::size_t kMaxLineOctets = 75;

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CompactDate(const Date& date) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02u%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return buffer;
}

std::string StampText(sys_seconds stamp) {
    const sys_days day = floor<days>(stamp);
    const hh_mm_ss time{stamp - day};
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%sT%02d%02d%02dZ", CompactDate(Date{day}).c_str(),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return buffer;
}

std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

std::string InScript(const TextInScript& inScript, std::string text) {
    return inScript ? inScript(text) : text;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::array<std::string, 9> FoundDayCells(const FoundDay& day) {
    return {day.dateText, day.weekday, day.lunarDate,    day.dayCycle, day.jianChu,
            day.zhiShen,  day.cong,    ReasonsText(day), day.hours};
}

std::string FoundDaysTsv(const FindResult& result) {
    std::string text;
    for (const FoundDay& day : result.days) {
        for (const std::string* cell : {&day.dateText, &day.weekday, &day.lunarDate, &day.dayCycle,
                                        &day.jianChu, &day.zhiShen, &day.cong}) {
            text += *cell;
            text += '\t';
        }
        text += ReasonsText(day);
        text += '\n';
    }
    return text;
}

std::string FoundDaysCsv(const FindResult& result, const TextInScript& inScript) {
    // Each field converted before it is quoted: the quotes are for what is written.
    std::string text(kUtf8Bom);
    for (std::size_t i = 0; i < kFoundDayColumns.size(); ++i) {
        if (i > 0) text += ',';
        text += CsvField(InScript(inScript, std::string(kFoundDayColumns[i])));
    }
    text += kCrLf;
    for (const FoundDay& day : result.days) {
        const auto cells = FoundDayCells(day);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) text += ',';
            text += CsvField(InScript(inScript, cells[i]));
        }
        text += kCrLf;
    }
    return text;
}

std::string EscapeICalendarText(std::string_view text) {
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\\':
            case ';':
            case ',':
                escaped += '\\';
                escaped += c;
                break;
            case '\r':
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
                escaped += "\\n";
                break;
            case '\n':
                escaped += "\\n";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string FoldICalendarLine(std::string_view line) {
    std::string folded;
    std::size_t limit = kMaxLineOctets;  // the first line has no leading blank
    while (line.size() > limit) {
        std::size_t cut = limit;
        while (cut > 0 && IsContinuationByte(line[cut])) --cut;
        if (cut == 0) cut = limit;  // not UTF-8: cut where the octets run out
        folded.append(line.substr(0, cut));
        folded += kCrLf;
        folded += ' ';
        line.remove_prefix(cut);
        limit = kMaxLineOctets - 1;
    }
    folded.append(line);
    return folded;
}

std::string EventTitle(std::string_view activity, std::string_view term) {
    std::string title = "宜" + std::string(term);
    return activity == term ? title : std::string(activity) + " · " + title;
}

std::string FoundDaysICalendar(const FindResult& result, std::string_view activity,
                               sys_seconds stamp, const TextInScript& inScript) {
    std::string text;
    const auto add = [&text](std::string_view line) {
        text += FoldICalendarLine(line);
        text += kCrLf;
    };
    const std::string stampText = StampText(stamp);
    add("BEGIN:VCALENDAR");
    add("VERSION:2.0");
    add("PRODID:-//jixing//day finder//ZH");
    add("CALSCALE:GREGORIAN");
    for (const FoundDay& day : result.days) {
        const std::string summary = InScript(inScript, EventTitle(activity, day.term));
        const std::string description =
            InScript(inScript, ReasonsText(day) + "\n农历" + day.lunarDate + " " + day.dayCycle +
                                   "日 " + day.jianChu + "日 " + day.zhiShen + "\n冲煞：" +
                                   day.cong + "\n吉时：" + day.hours);
        add("BEGIN:VEVENT");
        add("UID:" + CompactDate(day.date) + "-" + Hex(day.term) + "@jixing");
        add("DTSTAMP:" + stampText);
        add("DTSTART;VALUE=DATE:" + CompactDate(day.date));
        add("DTEND;VALUE=DATE:" + CompactDate(Date{sys_days{day.date} + days{1}}));
        add("SUMMARY:" + EscapeICalendarText(summary));
        add("DESCRIPTION:" + EscapeICalendarText(description));
        add("TRANSP:TRANSPARENT");
        add("END:VEVENT");
    }
    add("END:VCALENDAR");
    return text;
}

std::string FoundDaysReport(const std::string& summary, const FindResult& result) {
    std::string text = summary + "\n\n";
    for (std::size_t i = 0; i < kFoundDayColumns.size(); ++i) {
        if (i > 0) text += "  ";
        text += kFoundDayColumns[i];
    }
    for (const FoundDay& day : result.days) {
        text += '\n';
        const auto cells = FoundDayCells(day);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) text += "  ";
            text += cells[i];
        }
    }
    return text;
}

}  // namespace jx::almanac
