// Writes the program's icon for the hicolor theme from the console's own picture:
// <folder>/scalable/apps/<name>.svg and <folder>/<n>x<n>/apps/<name>.png for each size.
#include "console/pictures.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>

// Returns 2 for a wrong argument count and 1 at the first file that cannot be written, leaving
// what was written before it in place.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mendora-icons <folder> <icon name>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);

    const QString scalable = folder + QStringLiteral("/scalable/apps");
    QFile svg(scalable + QLatin1Char('/') + name + QStringLiteral(".svg"));
    // The folder has to exist before the open, and mkpath also succeeds when it is already there,
    // so a second run simply overwrites. Only a negative result from write counts as an error.
    if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        svg.write(console::logoSvg(256)) < 0) {
        std::fprintf(stderr, "mendora-icons: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        // One arg call fills both places of %1, so side 16 gives /16x16/apps below the folder.
        const QString dir = folder + QStringLiteral("/%1x%1/apps").arg(side);
        const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!QDir().mkpath(dir) || !console::logoImage(side).save(file, "PNG")) {
            std::fprintf(stderr, "mendora-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
