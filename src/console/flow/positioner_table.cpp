/*
 * Walks the reply from comma to comma, turning each closed field into one list entry.
 */
#include "console/flow/positioner_table.h"

#include "platform/numeric.h"

namespace console {

QList<std::optional<qint16>> parseRemoteCalibrationTable(QStringView reply) {
    QList<std::optional<qint16>> fields;
    qsizetype start = 0;
    while (fields.size() < RemoteTableFields) {
        const qsizetype end = reply.indexOf(QLatin1Char(','), start);
        if (end < 0)
            break;
        // A number out of range still takes its place as an empty entry, since onURSCalibrationGet
        // tells parameter from reading by index.
        fields.append(
            numeric::roundToInt16(numeric::leadingNumber(reply.sliced(start, end - start))));
        start = end + 1;
    }
    return fields;
}

} // namespace console
