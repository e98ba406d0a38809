#include "platform/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <random>
#include <string>

namespace jx {

namespace {

// Every byte written, or false. A full disk shows here (or at fsync), and
// QSaveFile of Qt 6.4 let it pass and emptied the file it replaced.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new file beside `path`, removed again unless it was moved into place.
class Temporary {
public:
    explicit Temporary(const std::string& path) {
        const std::size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = folder + "." + name + "." + std::to_string(random() % 1000000) + ".tmp";
            // 0666 less the umask, as a file the program creates directly would be.
            descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor_ >= 0 || errno != EEXIST) break;
        }
        created_ = descriptor_ >= 0;
    }
    ~Temporary() {
        if (descriptor_ >= 0) ::close(descriptor_);
        if (created_ && !placed_) ::unlink(path_.c_str());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    bool created() const { return created_; }
    int descriptor() const { return descriptor_; }
    bool closeChecked() {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return ::close(descriptor) == 0;
    }
    bool moveTo(const std::string& path) {
        placed_ = ::rename(path_.c_str(), path.c_str()) == 0;
        return placed_;
    }

private:
    std::string path_;
    int descriptor_ = -1;
    bool created_ = false;
    bool placed_ = false;
};

}  // namespace

bool SaveFileWhole(const QString& fileName, std::string_view bytes) {
    // Through a link, the file it names is replaced and the link kept.
    const QFileInfo info(fileName);
    const QString target = info.isSymLink() ? info.symLinkTarget() : fileName;
    const std::string path = QFile::encodeName(target).toStdString();

    Temporary temporary(path);
    if (!temporary.created()) return false;
    // A replaced file keeps its permissions.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        ::fchmod(temporary.descriptor(), existing.st_mode & 07777) != 0)
        return false;
    if (!writeAll(temporary.descriptor(), bytes)) return false;
    if (::fsync(temporary.descriptor()) != 0) return false;
    if (!temporary.closeChecked()) return false;
    return temporary.moveTo(path);
}

}  // namespace jx
