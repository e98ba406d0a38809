#include "tests/support/Mounts.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace jx::test {

namespace {

std::string mountFailure(const char* what) {
    if (geteuid() != 0) return std::string(what) + " needs root (CI runs as root)";
    return std::string(what) + " failed: " + std::strerror(errno);
}

}  // namespace

std::unique_ptr<ScopedMount> ScopedMount::SmallTmpfs(std::size_t bytes, std::string& whyNot) {
    std::string folder = (std::filesystem::temp_directory_path() / "jx-full-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        whyNot = "cannot create a temporary folder";
        return nullptr;
    }
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (geteuid() != 0 ||
        mount("jx-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        whyNot = mountFailure("mounting a small tmpfs");
        rmdir(folder.c_str());
        return nullptr;
    }
    return std::unique_ptr<ScopedMount>(new ScopedMount(folder, true));
}

std::unique_ptr<ScopedMount> ScopedMount::ReadOnly(const std::string& folder, std::string& whyNot) {
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (geteuid() != 0 || mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        whyNot = mountFailure("a bind mount");
        return nullptr;
    }
    if (mount(nullptr, path.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        whyNot = mountFailure("making a bind mount read-only");
        umount2(path.c_str(), MNT_DETACH);
        return nullptr;
    }
    return std::unique_ptr<ScopedMount>(new ScopedMount(path, false));
}

ScopedMount::~ScopedMount() {
    umount2(folder_.c_str(), MNT_DETACH);
    if (ownsFolder_) rmdir(folder_.c_str());
}

bool FillFilesystem(const std::string& folder) {
    const std::string path = folder + "/filler";
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    const std::vector<char> block(4096, 'x');
    bool full = false;
    for (;;) {
        const ssize_t written = write(descriptor, block.data(), block.size());
        if (written < 0) {
            full = errno == ENOSPC;
            break;
        }
    }
    // The last partial block: fill it byte by byte.
    while (full && write(descriptor, block.data(), 1) == 1) {
    }
    close(descriptor);
    return full;
}

}  // namespace jx::test
