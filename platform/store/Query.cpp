#include "platform/store/Query.h"

#include <sqlite3.h>

#include <filesystem>

#include "common/Errors.h"
#include "platform/store/SqlDialect.h"

namespace jx {

namespace {

// "no such table: huangdao" -> "缺少表 huangdao"; other SQLite texts pass through.
std::string describeFailure(std::string_view sqliteText) {
    constexpr std::string_view kTable = "no such table: ";
    constexpr std::string_view kColumn = "no such column: ";
    const auto nameAfter = [&](std::size_t at, std::size_t skip) {
        const std::string_view rest = sqliteText.substr(at + skip);
        return std::string(rest.substr(0, rest.find(' ')));
    };
    if (const auto at = sqliteText.find(kTable); at != std::string_view::npos)
        return "缺少表 " + nameAfter(at, kTable.size());
    if (const auto at = sqliteText.find(kColumn); at != std::string_view::npos)
        return "缺少列 " + nameAfter(at, kColumn.size());
    return std::string(sqliteText);
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

Query::~Query() { close(); }

void Query::setConnectionString(std::string connectionString) {
    connectionString_ = std::move(connectionString);
}

void Query::close() {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
    hasRow_ = false;
    rowsRead_ = 0;
}

void Query::clearStatement() { statementText_.clear(); }

void Query::setStatement(std::string statement) { statementText_ = std::move(statement); }

void Query::fail(const std::string& reason) {
    close();
    throw DatabaseError("数据文件 " + path_ + " " + reason);
}

void Query::open() {
    close();
    path_ = DataSourcePath(connectionString_);
    std::error_code error;
    if (path_.empty() || !std::filesystem::is_regular_file(path_, error))
        throw DatabaseError("无法打开数据文件 " + path_ + "：文件不存在");

    // Read-only and never created: the data files belong to the installation.
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        close();
        throw DatabaseError("无法打开数据文件 " + path_ + "：" + reason);
    }

    const TranslatedStatement translated = TranslateStatement(statementText_);
    if (sqlite3_prepare_v2(db_, translated.sql.c_str(), static_cast<int>(translated.sql.size()),
                           &statement_, nullptr) != SQLITE_OK)
        fail(describeFailure(sqlite3_errmsg(db_)));
    if (statement_ == nullptr) fail("没有查询语句");
    if (!sqlite3_stmt_readonly(statement_)) fail("只能读取，不能修改");
    int index = 1;
    for (const std::string& value : translated.values) {
        sqlite3_bind_text(statement_, index++, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
    }
    step();
}

void Query::step() {
    switch (sqlite3_step(statement_)) {
        case SQLITE_ROW:
            hasRow_ = true;
            ++rowsRead_;
            return;
        case SQLITE_DONE:
            hasRow_ = false;
            return;
        default:
            fail(describeFailure(sqlite3_errmsg(db_)));
    }
}

void Query::next() {
    if (hasRow_) step();
}

void Query::requireRow() const {
    if (!hasRow_) throw DatabaseError("数据文件 " + path_ + " 没有当前记录");
}

std::string Query::field(int index) const {
    requireRow();
    if (index < 0 || index >= sqlite3_column_count(statement_))
        throw DatabaseError("数据文件 " + path_ + " 缺少第 " + std::to_string(index) + " 列");
    const auto* text = sqlite3_column_text(statement_, index);
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(statement_, index)));
}

std::string Query::field(std::string_view name) const {
    requireRow();
    const int count = sqlite3_column_count(statement_);
    for (int i = 0; i < count; ++i) {
        if (sameNameIgnoringCase(sqlite3_column_name(statement_, i), name)) return field(i);
    }
    throw DatabaseError("数据文件 " + path_ + " 缺少列 " + std::string(name));
}

}  // namespace jx
