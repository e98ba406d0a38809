#include "platform/store/SqlDialect.h"

#include <cctype>
#include <optional>

#include "common/DateSelection.h"
#include "common/Errors.h"

namespace jx {

namespace {

bool startsWithWordIgnoringCase(std::string_view text, std::size_t at, std::string_view word) {
    if (at + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
    }
    const std::size_t end = at + word.size();
    return end == text.size() || !std::isalnum(static_cast<unsigned char>(text[end]));
}

// "2010-4-5" -> "2010-04-05", the form gn is stored in. The windows build the
// literal from the date as typed and the old engine compared it as a date, so
// the date is brought to the stored form here, where the dialect is, and the
// statement stays as built. Anything but a real date is refused: it would
// match nothing, and a statement holding it was not built by the program.
std::string normaliseDate(std::string_view literal) {
    const std::optional<std::chrono::year_month_day> date = ParseDateText(literal);
    if (!date)
        throw DatabaseError("查询语句中的日期 #" + std::string(literal) + "# 不是有效的日期");
    return YearText(*date) + "-" + MonthText(*date) + "-" + DayText(*date);
}

}  // namespace

TranslatedStatement TranslateStatement(std::string_view statement) {
    TranslatedStatement out;
    std::string limit;
    std::size_t i = 0;
    while (i < statement.size()) {
        const char c = statement[i];
        if (c == '\'') {
            std::string value;
            ++i;
            bool closed = false;
            while (i < statement.size()) {
                if (statement[i] == '\'') {
                    if (i + 1 < statement.size() && statement[i + 1] == '\'') {
                        value += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += statement[i++];
            }
            if (!closed) throw DatabaseError("查询语句中的文字缺少结尾的单引号");
            out.sql += '?';
            out.values.push_back(std::move(value));
            continue;
        }
        if (c == '#') {
            // The literal is everything up to the next "#" and must be a date
            // as a whole, so text after a date cannot slip into the statement.
            const std::size_t close = statement.find('#', i + 1);
            if (close == std::string_view::npos)
                throw DatabaseError("查询语句中的日期缺少结尾的 #");
            out.sql += '?';
            out.values.push_back(normaliseDate(statement.substr(i + 1, close - i - 1)));
            i = close + 1;
            continue;
        }
        // The program's statements hold no comments; one could hide the rest
        // of a statement, so none is passed on.
        if ((c == '-' || c == '/') && i + 1 < statement.size() &&
            statement[i + 1] == (c == '-' ? '-' : '*'))
            throw DatabaseError("查询语句中不能有注释");
        const bool wordStart =
            i == 0 || !std::isalnum(static_cast<unsigned char>(statement[i - 1]));
        if (wordStart && startsWithWordIgnoringCase(statement, i, "select")) {
            out.sql.append(statement.substr(i, 6));
            i += 6;
            // "select top N x" -> "select x ... LIMIT N"
            std::size_t j = i;
            while (j < statement.size() && statement[j] == ' ') ++j;
            if (startsWithWordIgnoringCase(statement, j, "top")) {
                std::size_t k = j + 3;
                while (k < statement.size() && statement[k] == ' ') ++k;
                std::size_t digitsEnd = k;
                while (digitsEnd < statement.size() &&
                       std::isdigit(static_cast<unsigned char>(statement[digitsEnd])))
                    ++digitsEnd;
                if (digitsEnd > k) {
                    limit = std::string(statement.substr(k, digitsEnd - k));
                    i = digitsEnd;
                }
            }
            continue;
        }
        out.sql += c;
        ++i;
    }
    if (!limit.empty()) out.sql += " LIMIT " + limit;
    return out;
}

std::string DataSourcePath(std::string_view connectionString) {
    constexpr std::string_view key = "Data Source=";
    const std::size_t at = connectionString.find(key);
    if (at == std::string_view::npos) return {};
    const std::size_t from = at + key.size();
    const std::size_t to = connectionString.find(';', from);
    const std::string_view raw = connectionString.substr(
        from, to == std::string_view::npos ? std::string_view::npos : to - from);
    std::string path;
    for (char ch : raw) {
        const bool separator = ch == '/' || ch == '\\';
        if (separator && !path.empty() && path.back() == '/') continue;
        path += separator ? '/' : ch;
    }
    return path;
}

}  // namespace jx
