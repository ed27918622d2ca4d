/*
 * Turns the program's arguments or its settings file into start values. ReplayArgument::take lifts
 * the replay switch out and joins the other arguments with spaces; StartupSettings::read then cuts
 * that line at each dash. One dash is enough to make the command line the only source, otherwise
 * the keys come through the caller's reader. Both sources fill the same structure, and the console
 * calls they ask for are queued in calls, not made here.
 */
#include "app/startup_settings.h"

#include "platform/numeric.h"

#include <QCoreApplication>

namespace {

using Call = StartupSettings::ConsoleCall;

// The window's size from the file must leave room for its caption and a usable console.
constexpr qint32 SmallestWindowSide = 1440;
constexpr qint32 DesignWindowHeight = 6840;

// Only the end is trimmed. "-P2 -S9600" is cut into "", "P2 " and "S9600", so a switch carries the
// space before the next dash. A space right after a dash stays, and such a piece matches no
// switch.
QString rightTrimmed(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).isSpace())
        --n;
    return text.left(n);
}

} // namespace

ReplayArgument ReplayArgument::take(const QStringList& arguments) {
    ReplayArgument out;
    QStringList rest;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // Only the first "-replay" is taken. A later one stays in the rest, where its dash is
        // enough to keep the settings file from being read.
        if (arguments[i].compare(QLatin1String("-replay"), Qt::CaseInsensitive) == 0 &&
            !out.given) {
            out.given = true;
            // The next argument is the trace whatever it looks like, and the increment keeps it
            // out of the rest. With "-replay a-b" alone the rest is empty, so the settings file is
            // still consulted.
            if (i + 1 < arguments.size())
                out.trace = arguments[++i];
            continue;
        }
        rest.append(arguments[i]);
    }
    out.rest = rest.join(QLatin1Char(' '));
    return out;
}

namespace {

// Pieces are applied from left to right, so of "-P2 -P3" the port is 3. The text before the first
// dash is a piece too, usually an empty one that is skipped. Names are compared with their case.
void readCommandLine(const QStringList& pieces, StartupSettings& s) {
    for (const QString& raw : pieces) {
        const QString piece = rightTrimmed(raw);
        if (piece.isEmpty())
            continue;
        // isDigit() accepts the digits of other scripts as well; the limit of 128 leaves "0" to
        // "9".
        if (piece.at(0) == QLatin1Char('P')) {
            // One digit only: "P12" is port 1.
            if (piece.size() >= 2 && piece.at(1).isDigit() && piece.at(1).unicode() < 128)
                s.port = piece.at(1).digitValue();
            else
                s.ignored.append(QCoreApplication::translate("StartupSettings",
                                                             "-%1 (P and the port's digit, as -P2)")
                                     .arg(piece));
        } else if (piece == QLatin1String("Simulate")) {
            // Tested before the general "S" branch, which would take the word and drop it without
            // a message.
            s.simulate = true;
        } else if (piece.at(0) == QLatin1Char('S')) {
            // Other words begin with "S" too and are left alone; "S" with anything but a word
            // after it was meant as a baud rate.
            if (const auto baud = numeric::toInt32(QStringView(piece).sliced(1)))
                s.baudRate = *baud;
            else if (piece.size() == 1 || !piece.at(1).isLetter())
                s.ignored.append(QCoreApplication::translate(
                                     "StartupSettings", "-%1 (S and the baud rate, as -S19200)")
                                     .arg(piece));
        } else if (piece == QLatin1String("FitToScreen")) {
            s.fitToScreen = true;
            s.sizeFromSettings = true;
        } else if (piece == QLatin1String("ResetCounters")) {
            s.calls.append({Call::Kind::ResetCounterEnable, true});
        } else if (piece == QLatin1String("VEXA")) {
            // As "VEXA=YES" in the file: the console keeps offering the autotracking screen
            // after the service phases, which hide and show the positioner buttons by it.
            s.calls.append({Call::Kind::EnableVexa, true});
            s.positionerToCalibrate = 1;
        }
    }
}

void readSettingsFile(const StartupSettings::IniReader& readIni, StartupSettings& s) {
    // Calling an empty std::function throws, so without a reader each key counts as missing and
    // the defaults stand.
    auto read = [&](const char* key) {
        return readIni ? readIni(QString::fromLatin1(key)) : QString();
    };
    auto notANumber = [&](const char* key, const QString& value) {
        s.ignored.append(QCoreApplication::translate("StartupSettings", "%1=%2 (not a number)")
                             .arg(QLatin1String(key), value));
    };

    if (const QString v = read("PORT"); !v.isEmpty()) {
        if (const auto port = numeric::toInt32(v))
            s.port = *port;
        else
            notANumber("PORT", v);
    }
    if (read("FitToScreen") == QLatin1String("YES")) {
        s.fitToScreen = true;
        s.sizeFromSettings = true;
    }
    // Height is looked at only beside a usable Width. Width=9600 with Height=100 gives 9600 by
    // 6840 and a line in ignored; Width=1000 is refused, and both sizes stay 0 whatever Height
    // says. The limits 1440 and 32767 are themselves allowed.
    if (const QString w = read("Width"); !w.isEmpty()) {
        const auto width = numeric::toInt32(w);
        if (!width) {
            notANumber("Width", w);
        } else if (*width < SmallestWindowSide || *width > 32767) {
            s.ignored.append(
                QCoreApplication::translate("StartupSettings", "Width=%1 (outside %2 to 32767)")
                    .arg(w)
                    .arg(SmallestWindowSide));
        } else {
            s.windowWidth = *width;
            s.sizeFromSettings = true;
            // A window without a usable height would vanish: the designed height stands in.
            s.windowHeight = DesignWindowHeight;
            const QString h = read("Height");
            const auto height = numeric::toInt32(h);
            if (h.isEmpty())
                s.ignored.append(
                    QCoreApplication::translate("StartupSettings", "Height missing beside Width"));
            else if (!height)
                notANumber("Height", h);
            else if (*height < SmallestWindowSide || *height > 32767)
                s.ignored.append(QCoreApplication::translate("StartupSettings",
                                                             "Height=%1 (outside %2 to 32767)")
                                     .arg(h)
                                     .arg(SmallestWindowSide));
            else
                s.windowHeight = *height;
        }
    }
    if (const QString v = read("ICON_SIZE"); !v.isEmpty()) {
        if (const auto size = numeric::toInt16(v))
            s.iconSize = *size;
        else
            notANumber("ICON_SIZE", v);
    }
    // A value other than "YES" still queues the call, with false; a missing or empty key queues
    // none.
    if (const QString v = read("VEXA"); !v.isEmpty()) {
        const bool yes = v == QLatin1String("YES");
        s.calls.append({Call::Kind::EnableVexa, yes});
        if (yes)
            s.positionerToCalibrate = 1;
    }
    // Read after VEXA, so with both at "YES" the positioner to calibrate is 2, while calls holds
    // both requests, VEXA's first.
    if (const QString v = read("REMOTE"); !v.isEmpty()) {
        const bool yes = v == QLatin1String("YES");
        s.calls.append({Call::Kind::EnableVedurEzid, yes});
        if (yes)
            s.positionerToCalibrate = 2;
    }
}

} // namespace

StartupSettings StartupSettings::read(const QString& commandLine, const IniReader& readIni) {
    StartupSettings s;
    // split() gives one piece when there is no dash, even for an empty line, so more than one
    // piece means that a dash was present.
    const QStringList pieces = commandLine.split(QLatin1Char('-'));
    if (pieces.size() > 1) {
        readCommandLine(pieces, s);
    } else {
        s.settingsFileRead = true;
        readSettingsFile(readIni, s);
    }
    return s;
}
