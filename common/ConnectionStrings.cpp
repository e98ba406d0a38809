#include "common/ConnectionStrings.h"

#include <filesystem>
#include <system_error>

namespace jx {

namespace {

bool holds(const std::filesystem::path& folder, std::string_view fileName) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / fileName, error);
}

std::string withTrailingSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "./";
    return withTrailingSeparator(exe.parent_path().string());
}

std::string_view InstalledDataFolder() { return JX_INSTALLED_DATA_FOLDER; }

std::string DataFolderFor(std::string_view folder, std::string_view fileName) {
    const std::filesystem::path first(folder);
    if (holds(first, fileName)) return std::string(folder);
    // The installed tree: bin/../share/jixing/ becomes share/jixing/ so that
    // messages name the folder plainly.
    const std::filesystem::path installed = (first / InstalledDataFolder()).lexically_normal();
    if (holds(installed, fileName)) return withTrailingSeparator(installed.string());
    return std::string(folder);
}

std::string MakeConnectionString(std::string_view folder, std::string_view fileName) {
    std::string text = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=";
    text += DataFolderFor(folder, fileName);
    text += '/';
    text += fileName;
    text += ";Persist Security Info=True";
    return text;
}

std::string DreamConnectionString() {
    return MakeConnectionString(ExecutableFolder(), "dream.dll");
}

std::string SanFileConnectionString() {
    return MakeConnectionString(ExecutableFolder(), "SanFile.dll");
}

std::string SanBirthConnectionString() {
    return MakeConnectionString(ExecutableFolder(), "SanBirth.dll");
}

}  // namespace jx
