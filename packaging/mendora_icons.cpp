// Writes the program's icon from the console's own picture: for the hicolor theme,
// <folder>/scalable/apps/<name>.svg and <folder>/<n>x<n>/apps/<name>.png for each size; or, with
// --ico, one Windows icon file holding every size Windows shows.
#include "console/pictures.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <cstdio>

namespace {

// Qt's own ico writer keeps a single image, and Windows picks the nearest size from the file:
// each size goes in as a PNG, which Windows reads from Vista on.
bool writeIco(const QString& fileName) {
    QList<QByteArray> images;
    const QList<int> sides = {16, 20, 24, 32, 40, 48, 64, 128, 256};
    for (int side : sides) {
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !console::logoImage(side).save(&buffer, "PNG"))
            return false;
        images.append(png);
    }
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size()); // reserved, icon, count
    quint32 offset = 6 + 16 * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int side = sides[i];
        const auto byte = static_cast<quint8>(side >= 256 ? 0 : side); // 0 stands for 256
        out << byte << byte << quint8(0) << quint8(0)                  // no palette
            << quint16(1) << quint16(32)                               // planes, bits
            << quint32(images[i].size()) << offset;
        offset += images[i].size();
    }
    for (const QByteArray& png : images)
        out.writeRawData(png.constData(), static_cast<int>(png.size()));
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(ico) == ico.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QLatin1String(argv[1]) == QLatin1String("--ico")) {
        const QString file = QString::fromLocal8Bit(argv[2]);
        if (!writeIco(file)) {
            std::fprintf(stderr, "mendora-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: mendora-icons <folder> <icon name>\n"
                             "       mendora-icons --ico <file>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);

    const QString scalable = folder + QStringLiteral("/scalable/apps");
    QFile svg(scalable + QLatin1Char('/') + name + QStringLiteral(".svg"));
    if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        svg.write(console::logoSvg(256)) < 0) {
        std::fprintf(stderr, "mendora-icons: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString dir = folder + QStringLiteral("/%1x%1/apps").arg(side);
        const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!QDir().mkpath(dir) || !console::logoImage(side).save(file, "PNG")) {
            std::fprintf(stderr, "mendora-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
