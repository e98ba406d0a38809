#pragma once
#include <string>
#include <string_view>

namespace jx {

// The folder of the running executable with its trailing separator.
std::string ExecutableFolder();

// Where an installed tree keeps the data files, relative to the folder of its
// executables ("../share/jixing/" for bin/ and share/jixing/).
std::string_view InstalledDataFolder();

// The folder that holds fileName for an executable in folder: folder itself
// when the file is there, else the installed data folder beside it when the
// file is there, else folder, so that a missing file is reported where it was
// looked for first. Keeps a trailing separator.
std::string DataFolderFor(std::string_view folder, std::string_view fileName);

// "Provider=...;Data Source=" + data folder + separator + file + ";Persist Security Info=True",
// the data folder being DataFolderFor(folder, fileName). The folder keeps its
// own trailing separator, so the path holds two in a row; the database layer
// reads them as one.
std::string MakeConnectionString(std::string_view folder, std::string_view fileName);

std::string DreamConnectionString();
std::string SanFileConnectionString();
std::string SanBirthConnectionString();

}  // namespace jx
