#include "tests/support/DamagedFiles.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace jx::test {

namespace {

namespace fs = std::filesystem;

void exec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    const bool opened =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    const bool done =
        opened && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    const std::string error = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    if (!done) throw std::runtime_error(path + ": " + sql + ": " + error);
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string readBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes(fs::file_size(path), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

}  // namespace

ForeignLock::ForeignLock(const std::string& path) {
    int ready[2], release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) throw std::runtime_error("pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork");
    if (child == 0) {
        // Only async-signal-safe calls here: the test process has threads.
        close(ready[0]);
        close(release[1]);
        const int file = open(path.c_str(), O_RDWR);
        // SQLite's exclusive lock: a write lock on its pending, reserved and shared bytes.
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0x40000000;
        lock.l_len = 512;
        const char status = file >= 0 && fcntl(file, F_SETLK, &lock) == 0 ? 'y' : 'n';
        if (write(ready[1], &status, 1) != 1) _exit(1);
        char ignored;
        while (read(release[0], &ignored, 1) > 0) {
        }
        _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    child_ = child;
    release_ = release[1];
    char status = 'n';
    const bool answered = read(ready[0], &status, 1) == 1;
    close(ready[0]);
    if (!answered || status != 'y') {
        close(release_);
        waitpid(child_, nullptr, 0);
        throw std::runtime_error("cannot lock " + path);
    }
}

ForeignLock::~ForeignLock() {
    close(release_);
    waitpid(child_, nullptr, 0);
}

std::unique_ptr<ForeignLock> DamageFile(const std::string& path, Damage damage,
                                        std::string_view table, std::string_view column) {
    switch (damage) {
        case Damage::Missing:
            fs::remove(path);
            break;
        case Damage::ZeroBytes:
            writeBytes(path, {});
            break;
        case Damage::Truncated: {
            // The first page alone: the schema is there, the rows are not.
            const std::string bytes = readBytes(path);
            if (bytes.size() <= 4096) throw std::runtime_error(path + " too small to truncate");
            writeBytes(path, bytes.substr(0, 4096));
            break;
        }
        case Damage::RandomBytes: {
            std::mt19937 random(13);
            std::string bytes(4096, '\0');
            for (char& byte : bytes) byte = static_cast<char>(random());
            writeBytes(path, bytes);
            break;
        }
        case Damage::Directory:
            fs::remove(path);
            fs::create_directory(path);
            break;
        case Damage::MissingTable:
            exec(path, "ALTER TABLE " + std::string(table) + " RENAME TO other");
            break;
        case Damage::MissingColumn:
            exec(path, "ALTER TABLE " + std::string(table) + " DROP COLUMN " + std::string(column));
            break;
        case Damage::Locked:
            return std::make_unique<ForeignLock>(path);
    }
    return nullptr;
}

std::map<std::string, std::string> Snapshot(const std::string& folder, std::string_view except) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (name == except) continue;
        entries[name] = entry.is_directory() ? "<dir>" : readBytes(entry.path().string());
    }
    return entries;
}

}  // namespace jx::test
