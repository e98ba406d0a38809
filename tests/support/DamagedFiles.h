#pragma once
// Damaged copies of a data file, for the fault tests of the windows and the
// terminal tool, and a snapshot of a folder to show nothing was changed.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace jx::test {

enum class Damage {
    Missing,
    ZeroBytes,
    Truncated,
    RandomBytes,
    Directory,
    MissingTable,
    MissingColumn,
    Locked,
};

struct DamageCase {
    Damage damage;
    const char* name;
    // Words the message must hold besides the file name; for the missing table
    // and column the message names the table or column as well.
    const char* cause;
};

inline constexpr std::array<DamageCase, 8> kDamages{{
    {Damage::Missing, "missing", "文件不存在"},
    {Damage::ZeroBytes, "zero bytes", "文件是空的"},
    {Damage::Truncated, "truncated", "文件已损坏"},
    {Damage::RandomBytes, "random bytes", "不是数据库文件"},
    {Damage::Directory, "a directory", "文件夹"},
    {Damage::MissingTable, "missing table", "缺少表"},
    {Damage::MissingColumn, "missing column", "缺少列"},
    {Damage::Locked, "locked", "锁定"},
}};

// A lock on a data file held by another process, as a program writing the
// file holds it; released when destroyed.
class ForeignLock {
public:
    explicit ForeignLock(const std::string& path);
    ~ForeignLock();
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;

private:
    int child_ = -1;
    int release_ = -1;  // closing it lets the child go
};

// Damages the good data file at `path`, whose table is `table`, in place; a
// missing column is `column` dropped. A lock comes back to be held while the
// file is used.
std::unique_ptr<ForeignLock> DamageFile(const std::string& path, Damage damage,
                                        std::string_view table, std::string_view column);

// Every entry under a folder but `except`, with the bytes of each file
// ("<dir>" for a folder).
std::map<std::string, std::string> Snapshot(const std::string& folder,
                                            std::string_view except = {});

}  // namespace jx::test
