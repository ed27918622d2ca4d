/*
 * Checks how startup settings are read, with one table for each source. A command line with a dash
 * is taken as switches and the settings file is left alone; without a dash each value comes from a
 * lookup function that stands in for the file. A row lists the full expected result, so it also
 * proves that the fields it does not touch keep their defaults, such as port 1 and 19200 baud.
 */
#include "app/startup_settings.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

using Call = StartupSettings::ConsoleCall;
using Kind = Call::Kind;

TEST(StartupCommandLine, SwitchesAfterADashReplaceTheSettingsFile) {
    struct Case {
        const char* commandLine;
        qint32 port;
        qint32 baud;
        bool fit;
        QList<Call> calls;
        // This and the next field have defaults, so rows that neither simulate nor ignore a switch
        // can end after the calls.
        bool simulate = false;
        // "P" and "S" switches without their number, named for the technician.
        QStringList ignored = {};
    };
    // Switches are case-sensitive and matched as a whole: "-simulate", "-Simulated" and "-p3"
    // change nothing. A dash starts a new switch even without a space, so "-P2-S9600" gives port 2
    // and 9600 baud, while "- P3" gives no port. A port has one digit: "-P12" leaves port 1 and is
    // not reported, whereas "-P" and "-Px" are. In the row with "-P4" last, the unusable switches
    // before it do not stop it from setting port 4.
    const Case cases[] = {
        {"-P3 -S9600", 3, 9600, false, {}},
        {"-logFile", 1, 19200, false, {}},
        {"-P12", 1, 19200, false, {}},
        {"-P", 1, 19200, false, {}, false, {"-P (P and the port's digit, as -P2)"}},
        {"-Px -S",
         1,
         19200,
         false,
         {},
         false,
         {"-Px (P and the port's digit, as -P2)", "-S (S and the baud rate, as -S19200)"}},
        {"-P#! -S96OO -Sfast -P4",
         4,
         19200,
         false,
         {},
         false,
         {"-P#! (P and the port's digit, as -P2)", "-S96OO (S and the baud rate, as -S19200)"}},
        {"-Simulate -swsync", 1, 19200, false, {}, true},
        {"-Simulate", 1, 19200, false, {}, true},
        {"-P2 -S9600 -Simulate  ", 2, 9600, false, {}, true},
        {"-simulate", 1, 19200, false, {}, false},
        {"-Simulated", 1, 19200, false, {}, false},
        {"-S38400", 1, 38400, false, {}},
        {"-P2-S9600", 2, 9600, false, {}},
        {"- P3", 1, 19200, false, {}},
        {"-FitToScreen", 1, 19200, true, {}},
        {"-fittoscreen -vexa -p3", 1, 19200, false, {}},
        {"-ResetCounters -VEXA   ",
         1,
         19200,
         false,
         {{Kind::ResetCounterEnable, true}, {Kind::EnableVexa, true}}},
        {"-d -P5 -logFile -FitToScreen", 5, 19200, true, {}},
    };
    // The file would say otherwise; it must not be read.
    const auto ini = [](const QString& key) {
        // Answers that would show if they were used: a lookup would turn up as port 4, a fit to
        // the screen or an extra call in rows that expect none.
        return key == QLatin1String("PORT") ? QStringLiteral("4") : QStringLiteral("YES");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        const StartupSettings s = StartupSettings::read(QString::fromLatin1(c.commandLine), ini);
        EXPECT_FALSE(s.settingsFileRead);
        EXPECT_EQ(s.port, c.port);
        EXPECT_EQ(s.baudRate, c.baud);
        EXPECT_EQ(s.fitToScreen, c.fit);
        // No switch gives a width or height, so the size counts as set only when the window is to
        // fit the screen.
        EXPECT_EQ(s.sizeFromSettings, c.fit);
        EXPECT_EQ(s.calls, c.calls);
        EXPECT_EQ(s.simulate, c.simulate);
        // "VEXA" offers the autotracking calibration, as in the file.
        EXPECT_EQ(s.positionerToCalibrate, c.calls.contains(Call{Kind::EnableVexa, true}) ? 1 : 0);
        EXPECT_EQ(s.ignored, c.ignored) << s.ignored.join(u'|').toStdString();
    }
}

TEST(StartupSettingsFile, ReadWhenTheCommandLineHasNoDash) {
    struct Case {
        const char* name;
        QMap<QString, QString> file;
        qint32 port;
        bool fit;
        bool sized;
        qint32 width;
        qint32 height;
        qint16 iconSize;
        // 0 for none, 1 with VEXA and 2 with REMOTE; when both are YES, REMOTE wins, though both
        // calls are still made.
        qint32 positioner;
        QList<Call> calls;
        // Only the number of ignored entries is compared here, not their wording.
        int ignored;
    };
    // Width decides whether a size is set: a height alone is dropped without a report, and a width
    // that is no number drops the height with it. A good width with a missing height or one of 200
    // gets 6840 and one report. Only "YES" in capitals switches on, but a VEXA or REMOTE entry
    // with another value still makes its call, with false, while an absent key makes none.
    const Case cases[] = {
        {"missing", {}, 1, false, false, 0, 0, 0, 0, {}, 0},
        {"port", {{"PORT", "7"}}, 7, false, false, 0, 0, 0, 0, {}, 0},
        {"port not a number", {{"PORT", "COM2"}}, 1, false, false, 0, 0, 0, 0, {}, 1},
        {"fit", {{"FitToScreen", "YES"}}, 1, true, true, 0, 0, 0, 0, {}, 0},
        {"fit lower case", {{"FitToScreen", "yes"}}, 1, false, false, 0, 0, 0, 0, {}, 0},
        {"size", {{"Width", "9000"}, {"Height", "7000"}}, 1, false, true, 9000, 7000, 0, 0, {}, 0},
        {"height alone", {{"Height", "7000"}}, 1, false, false, 0, 0, 0, 0, {}, 0},
        {"width not a number",
         {{"Width", "wide"}, {"Height", "7000"}},
         1,
         false,
         false,
         0,
         0,
         0,
         0,
         {},
         1},
        {"width without height", {{"Width", "9000"}}, 1, false, true, 9000, 6840, 0, 0, {}, 1},
        {"height too small",
         {{"Width", "9000"}, {"Height", "200"}},
         1,
         false,
         true,
         9000,
         6840,
         0,
         0,
         {},
         1},
        {"icon size", {{"ICON_SIZE", "2"}}, 1, false, false, 0, 0, 2, 0, {}, 0},
        {"icon size not a number", {{"ICON_SIZE", "big"}}, 1, false, false, 0, 0, 0, 0, {}, 1},
        {"vexa", {{"VEXA", "YES"}}, 1, false, false, 0, 0, 0, 1, {{Kind::EnableVexa, true}}, 0},
        {"vexa no", {{"VEXA", "NO"}}, 1, false, false, 0, 0, 0, 0, {{Kind::EnableVexa, false}}, 0},
        {"remote",
         {{"REMOTE", "YES"}},
         1,
         false,
         false,
         0,
         0,
         0,
         2,
         {{Kind::EnableVedurEzid, true}},
         0},
        {"both",
         {{"REMOTE", "YES"}, {"VEXA", "YES"}},
         1,
         false,
         false,
         0,
         0,
         0,
         2,
         {{Kind::EnableVexa, true}, {Kind::EnableVedurEzid, true}},
         0},
        {"remote yes lower case",
         {{"REMOTE", "yes"}},
         1,
         false,
         false,
         0,
         0,
         0,
         0,
         {{Kind::EnableVedurEzid, false}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A key that is not in the row gives a null string, which is how these cases express an
        // absent entry.
        const auto ini = [&](const QString& key) { return c.file.value(key); };
        // Looks like switches but has no dash, so the file is read: the port comes from the row,
        // and the baud rate stays at 19200, not 9600.
        const StartupSettings s = StartupSettings::read(QStringLiteral("P3 S9600"), ini);
        EXPECT_TRUE(s.settingsFileRead);
        EXPECT_EQ(s.port, c.port);
        EXPECT_EQ(s.baudRate, 19200);
        EXPECT_EQ(s.fitToScreen, c.fit);
        EXPECT_EQ(s.sizeFromSettings, c.sized);
        EXPECT_EQ(s.windowWidth, c.width);
        EXPECT_EQ(s.windowHeight, c.height);
        EXPECT_EQ(s.iconSize, c.iconSize);
        EXPECT_EQ(s.positionerToCalibrate, c.positioner);
        EXPECT_EQ(s.calls, c.calls);
        EXPECT_EQ(s.ignored.size(), c.ignored) << s.ignored.join(u'|').toStdString();
    }
}

} // namespace
