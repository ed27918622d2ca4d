#pragma once

#include <QString>

class Clock;
class SerialPort;
class IniFile;
class SettingsStore;
class MessageBoxes;
class TraceSink;

// Everything a component needs from the outside world, handed down from main() or a test.
// Nothing here is owned: whoever builds the bundle keeps the parts alive longer than the
// components that use them.
struct Platform {
    Clock* clock = nullptr;
    SerialPort* serial = nullptr;
    IniFile* ini = nullptr;
    SettingsStore* settings = nullptr;
    MessageBoxes* messages = nullptr;
    QString programDir;
    QString commandLine;
    // Where the visit is recorded; none means nothing is.
    TraceSink* trace = nullptr;

    // A file in programDir, with the platform's separator.
    QString file(const QString& name) const;
    // The trace, or one that records nothing.
    TraceSink& traceSink() const;
};
