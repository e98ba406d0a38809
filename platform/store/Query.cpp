#include "platform/store/Query.h"

#include <sqlite3.h>

#include <cctype>
#include <filesystem>

#include "common/Errors.h"
#include "platform/store/SqlDialect.h"

namespace jx {

namespace {

// Another program writing the file holds its lock only briefly; waiting longer
// would freeze the window that asked.
constexpr int kBusyWaitMilliseconds = 200;

// SQLite's failures in the user's words. Its own texts are English and name
// no file; the table and column names are taken from them.
std::string describeFailure(sqlite3* db) {
    const std::string_view text = sqlite3_errmsg(db);
    constexpr std::string_view kTable = "no such table: ";
    constexpr std::string_view kColumn = "no such column: ";
    const auto nameAfter = [&](std::size_t at, std::size_t skip) {
        const std::string_view rest = text.substr(at + skip);
        return std::string(rest.substr(0, rest.find(' ')));
    };
    switch (sqlite3_errcode(db)) {
        case SQLITE_NOTADB:
            return "不是数据库文件";
        case SQLITE_CORRUPT:
            return "文件已损坏";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "文件正被其他程序锁定，请稍后再试";
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "没有读取文件的权限";
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
            return "读取文件时出错";
        case SQLITE_NOMEM:
            return "内存不足";
        default:
            break;
    }
    if (const auto at = text.find(kTable); at != std::string_view::npos)
        return "缺少表 " + nameAfter(at, kTable.size());
    if (const auto at = text.find(kColumn); at != std::string_view::npos)
        return "缺少列 " + nameAfter(at, kColumn.size());
    return "查询语句有误（SQLite 错误 " + std::to_string(sqlite3_extended_errcode(db)) + "）";
}

// Why path cannot be a data file before SQLite is asked, or "" when it may be one.
std::string describeUnusablePath(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty()) return "没有指定文件";
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return "文件不存在";
    if (error) return "无法读取文件";
    if (status.type() == fs::file_type::directory) return "这是一个文件夹，不是数据文件";
    if (status.type() != fs::file_type::regular) return "不是普通文件";
    // SQLite would take an empty file for an empty database and report a missing table.
    if (fs::file_size(path, error) == 0 && !error) return "文件是空的（0 字节），不是数据库文件";
    return {};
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

void Query::failToOpen(const std::string& reason) {
    close();
    throw DatabaseError("无法打开数据文件 " + path_ + "：" + reason);
}

void Query::failToRun(const std::string& reason) {
    close();
    throw DatabaseError("无法查询数据文件 " + path_ + "：" + reason);
}

void Query::failWithSqliteError() {
    const std::string reason = describeFailure(db_);
    // A missing table or column is the file's fault; other plain errors are the statement's.
    if (sqlite3_errcode(db_) != SQLITE_ERROR) failToOpen(reason);
    if (reason.starts_with("缺少")) fail(reason);
    failToRun(reason);
}

void Query::open() {
    close();
    path_ = DataSourcePath(connectionString_);
    if (const std::string reason = describeUnusablePath(path_); !reason.empty()) failToOpen(reason);

    // Read-only and never created: the data files belong to the installation.
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        failToOpen(db_ ? describeFailure(db_) : "内存不足");
    sqlite3_busy_timeout(db_, kBusyWaitMilliseconds);

    TranslatedStatement translated;
    try {
        translated = TranslateStatement(statementText_);
    } catch (const DatabaseError& error) {
        failToRun(error.what());
    }
    const char* tail = nullptr;
    // The file's header is first read here: a file that is not a database, a
    // damaged one or a locked one fails at this step.
    if (sqlite3_prepare_v2(db_, translated.sql.c_str(), static_cast<int>(translated.sql.size()),
                           &statement_, &tail) != SQLITE_OK)
        failWithSqliteError();
    if (statement_ == nullptr) failToRun("没有查询语句");
    if (!sqlite3_stmt_readonly(statement_)) failToRun("只能读取，不能修改");
    for (; tail != nullptr && *tail != '\0'; ++tail) {
        if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';')
            failToRun("一次只能执行一条查询语句");
    }
    if (sqlite3_bind_parameter_count(statement_) != static_cast<int>(translated.values.size()))
        failToRun("查询语句的参数个数不符");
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
            failWithSqliteError();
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
