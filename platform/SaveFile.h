#pragma once
// Saving a file the user chose: all of it or nothing.
#include <QString>
#include <string_view>

namespace jx {

// Writes the bytes through a temporary beside the file and moves it into place,
// so a failed write leaves any existing file as it was. False when anything
// failed.
bool SaveFileWhole(const QString& fileName, std::string_view bytes);

}  // namespace jx
