// Build tool: writes the window icon the program draws as PNG files for the
// desktop's icon theme, one per size, as FOLDER/NxN/apps/NAME.png.
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

#include "app/MainWindowPictures.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: jx-render-icons FOLDER NAME SIZE...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QString file = sizeFolder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (size <= 0 || !QDir().mkpath(sizeFolder) || !jx::IconPicture(size).save(file, "PNG")) {
            std::fprintf(stderr, "jx-render-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
