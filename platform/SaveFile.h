#pragma once
// Saving a file the user chose: all of it or nothing.
#include <QString>
#include <string_view>

namespace jx {

// Writes the bytes to a temporary beside the file, checking every write, the
// flush to disk and the close, and only then moves it into place. A failure
// (a full disk, a read-only folder, a folder in the file's place) leaves any
// existing file byte for byte as it was and no new file behind. A replaced
// file keeps its permissions; a link is followed. False when anything failed.
bool SaveFileWhole(const QString& fileName, std::string_view bytes);

}  // namespace jx
