#pragma once
// The query object the windows, the terminal tool and the tests read the data
// files with: one SELECT against one read-only file, its rows read one at a
// time by position or column name.
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace jx {

class Query {
public:
    Query() = default;
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void setConnectionString(std::string connectionString);
    // Releases the result and the connection; nothing happens when not open.
    void close();
    void clearStatement();
    void setStatement(std::string statement);
    // Connects to the file read-only and runs the statement, standing on its
    // first row. Throws jx::DatabaseError with a Chinese message naming the
    // file and the cause: missing, a folder, empty, not a database, damaged,
    // locked by another program (after a wait of at most 200 ms), a missing
    // table or column, or a statement that is not one SELECT. A missing file
    // is never created and no file is ever written.
    void open();
    bool isOpen() const { return statement_ != nullptr; }
    // True when the result has no row at all.
    bool isEmpty() const { return isOpen() && rowsRead_ == 0; }
    // True when there is no current row: an empty result, or past the last row.
    bool atEnd() const { return !hasRow_; }
    // Moves to the next row of the result.
    void next();
    // Fields of the current row as UTF-8 text; a null reads as "". Reading a
    // column the result lacks throws jx::DatabaseError.
    std::string field(int index) const;
    std::string field(std::string_view name) const;

private:
    void step();
    [[noreturn]] void fail(const std::string& reason);
    [[noreturn]] void failToOpen(const std::string& reason);
    [[noreturn]] void failToRun(const std::string& reason);
    [[noreturn]] void failWithSqliteError();
    void requireRow() const;

    std::string connectionString_;
    std::string statementText_;
    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    bool hasRow_ = false;
    long long rowsRead_ = 0;
};

}  // namespace jx
