#pragma once

#include <QtGlobal>

// The generator's phases by the numbers its "ST" reports carry, for the sequences that wait on
// them.
namespace console::phases {

constexpr qint32 NormalOperation = 2;
constexpr qint32 CalibrationMode = 6;
constexpr qint32 ErrorPhase = 7;
constexpr qint32 ConfigurationMode = 8;
constexpr qint32 AutocalibrationMode = 9;
constexpr qint32 ConfirmDismiss = 11;
constexpr qint32 AutocalError = 12;
constexpr qint32 AutocalOK = 13;

} // namespace console::phases
