/*
 * Reads a comma-separated settings text field by field. Each field is judged alone, so a missing,
 * malformed or out-of-range one keeps its default while the others still apply.
 */
#include "platform/serial_port.h"

#include <QStringList>

LineSettings LineSettings::parse(const QString& text) {
    LineSettings s;
    // Empty parts are kept, so "19200,,7" leaves parity at 'n' and still reads 7 as data bits.
    const QStringList parts = text.split(QLatin1Char(','));
    bool ok = false;
    if (parts.size() > 0) {
        const int baud = parts[0].trimmed().toInt(&ok);
        if (ok && baud > 0)
            s.baud = baud;
    }
    if (parts.size() > 1) {
        const QString p = parts[1].trimmed().toLower();
        if (p == QLatin1String("n") || p == QLatin1String("o") || p == QLatin1String("e"))
            s.parity = p.at(0).toLatin1();
    }
    if (parts.size() > 2) {
        const int bits = parts[2].trimmed().toInt(&ok);
        if (ok && bits >= 5 && bits <= 8)
            s.dataBits = bits;
    }
    if (parts.size() > 3) {
        const int stop = parts[3].trimmed().toInt(&ok);
        if (ok && (stop == 1 || stop == 2))
            s.stopBits = stop;
    }
    return s;
}
