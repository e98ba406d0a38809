#pragma once
// Filesystems a test mounts to build a full disk or a read-only folder in a way
// that holds for root too (CI runs as root, and permissions do not bind root).
// Mounting needs root; each returns nullptr and the reason when it cannot.
#include <cstddef>
#include <memory>
#include <string>

namespace jx::test {

class ScopedMount {
public:
    // A tmpfs of `bytes` on a new temporary folder.
    static std::unique_ptr<ScopedMount> SmallTmpfs(std::size_t bytes, std::string& whyNot);
    // `folder` bound read-only onto itself: nothing can be created, changed or
    // removed in it, by root either.
    static std::unique_ptr<ScopedMount> ReadOnly(const std::string& folder, std::string& whyNot);

    ~ScopedMount();  // unmounts; removes the folder it created
    ScopedMount(const ScopedMount&) = delete;
    ScopedMount& operator=(const ScopedMount&) = delete;

    // The mounted folder, with a trailing "/".
    std::string folder() const { return folder_ + "/"; }

private:
    ScopedMount(std::string folder, bool ownsFolder)
        : folder_(std::move(folder)), ownsFolder_(ownsFolder) {}
    std::string folder_;
    bool ownsFolder_;
};

// Writes a file "filler" into `folder` until the filesystem refuses more; true
// when it ended full (a write failed with ENOSPC).
bool FillFilesystem(const std::string& folder);

}  // namespace jx::test
