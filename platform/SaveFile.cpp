#include "platform/SaveFile.h"

#include <QSaveFile>

namespace jx {

bool SaveFileWhole(const QString& fileName, std::string_view bytes) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace jx
