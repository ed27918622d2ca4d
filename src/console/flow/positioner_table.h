#pragma once

#include <QList>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace console {

// The remote positioner's calibration table as it replies it: PT1 parameter, PT1 reading, PT2
// parameter, ... PT4 reading, each field ended by ",". Each field reads as the decimal number it
// begins with (0 when none), rounded half to even.
//
// The result holds one entry per complete field, in order, at most eight: a field that is not
// ended by "," (the last, cut short) and any field after the eighth are left out, so a short
// reply updates only the points it carries. An entry is empty when the field's number lies
// outside the 16-bit range; such a field is skipped and keeps the value already known.
//
// Pure and free of widgets, so that the reply can be checked with any input.
constexpr int RemoteTableFields = 8;
QList<std::optional<qint16>> parseRemoteCalibrationTable(QStringView reply);

} // namespace console
