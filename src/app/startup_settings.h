#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// "-replay TRACE" among the program's arguments (the program's name first): the trace's path is
// taken as one argument, since a file name may hold the "-" that cuts the command line, and the
// command line is what is left.
struct ReplayArgument {
    bool given = false;
    QString trace; // empty when "-replay" came without a file
    QString rest;
    static ReplayArgument take(const QStringList& arguments);
};

// What the program starts with: the command line or, when the command line holds no "-" at
// all, section CONFIG of "Mendora.ini". Reading them is kept apart from the window so that the
// rules can be checked on their own.
struct StartupSettings {
    // A console call the settings ask for, in the order they are to be made.
    struct ConsoleCall {
        enum class Kind { ResetCounterEnable, EnableVexa, EnableVedurEzid };
        Kind kind;
        bool value;
        bool operator==(const ConsoleCall&) const = default;
    };

    qint32 port = 1;
    qint32 baudRate = 19200;
    bool sizeFromSettings = false;
    bool fitToScreen = false;
    // Layout units; 0 when the file gives none.
    qint32 windowWidth = 0;
    qint32 windowHeight = 0;
    qint16 iconSize = 0;
    qint32 positionerToCalibrate = 0;
    QList<ConsoleCall> calls;
    // "-Simulate": the console talks to a generator simulator inside the program instead of a
    // serial device.
    bool simulate = false;
    // Whether the settings file was consulted (the command line held no "-").
    bool settingsFileRead = false;
    // Settings that were present but could not be used, one line each, for the technician: keys
    // of the settings file, or "P" and "S" switches without their number.
    QStringList ignored;

    // Reads the key of section CONFIG of the settings file; "" when missing.
    using IniReader = std::function<QString(const QString& key)>;
    static StartupSettings read(const QString& commandLine, const IniReader& readIni);
};
