/*
 * Checks the options that answer with text: which arguments ask for it, what help, version, paths
 * and port lists say, and what advice goes with a port that cannot be opened. The port texts draw
 * on the arguments, the settings file in a temporary home and environment variables, so a test
 * prepares those before it asks. Device names and advice differ between Windows and other systems,
 * and the expectations are split to match. One test also reads the example settings through the
 * same start-up code as the console.
 */
#include "app/info_options.h"
#include "app/visit_record.h"
#include "app/startup_settings.h"
#include "platform/device_access.h"
#include "platform/ini_file.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPort>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

#ifdef Q_OS_WIN
// Where user data lives, as the help text prints it: the variable stays unexpanded, so the
// expectation holds for whoever runs the test.
const char* const UserData = "%LOCALAPPDATA%\\Mendora";
const char* const ThirdPortDevice = "COM3";
#else
const char* const UserData = "~/.local/share/Mendora";
// Port numbers start at 1 and these device names at 0, so port 3 is ttyS2.
const char* const ThirdPortDevice = "/dev/ttyS2";
#endif

// What one call gave back: the exit status and the text written to each stream.
struct Answer {
    int status;
    QString out;
    QString err;
};

// Runs the options in this process with both streams writing into strings. The strings are copied
// into the result only after the flushes, so it holds the whole answer.
Answer answer(const QStringList& arguments) {
    QString out;
    QString err;
    QTextStream o(&out);
    QTextStream e(&err);
    const int status = info::answer(arguments, o, e);
    o.flush();
    e.flush();
    return {status, out, err};
}

// Only the whole argument counts: anything else goes to the console's own command line, where
// it keeps its meaning.
TEST(InfoOptions, AreRecognisedOnlyAsWholeArguments) {
    struct Case {
        QStringList arguments;
        bool asked;
    };
    // Each list element is one argument. "-P2" followed by "--version" asks for information, but
    // "-P2 --help" as a single argument does not; nor does a different case, an added value or a
    // trailing space.
    const Case cases[] = {
        {{"--help"}, true},
        {{"-P2", "--version"}, true},
        {{"--paths", "-Simulate"}, true},
        {{"--list-ports"}, true},
        {{"-P2 --help"}, false},
        {{"--help=1"}, false},
        {{"--HELP"}, false},
        {{"-help"}, false},
        {{"--list-ports "}, false},
        {{"-P2", "-S9600", "-logFile"}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u'|').toStdString());
        EXPECT_EQ(info::asked(c.arguments), c.asked);
    }
}

// Help beats everything, then version; --paths and --list-ports can be combined. The first call
// names --help last and still gets the help text alone.
TEST(InfoOptions, HelpAndVersionAnswerAloneTheOthersInTurn) {
    // Lives until the end of the test, because the paths answer must name this directory as the
    // program directory.
    TempHome home;
    const Answer help = answer({"--list-ports", "--version", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, info::helpText());
    for (const char* name :
         {"-P<digit>", "-S<baud>", "-FitToScreen", "-ResetCounters", "-VEXA", "-Simulate",
          "-logFile", "-swsync", "--paths", "--list-ports", "MENDORA_HOME", "MENDORA_COM<n>",
          "Mendora.ini", "temp.ini", "error_info.txt", "log.txt", UserData})
        EXPECT_TRUE(help.out.contains(QLatin1String(name))) << name;

    const Answer version = answer({"--version", "--paths"});
    EXPECT_EQ(version.out, QStringLiteral("mendora 6.18\n"));

    // The port the console would open follows the other arguments, by the console's rules.
    const Answer both = answer({"--paths", "-P3", "--list-ports", "--paths"});
    EXPECT_EQ(both.status, 0);
    // --paths was given twice, but its text may appear only once.
    EXPECT_EQ(both.out.count(QStringLiteral("Program directory: ") +
                             QDir::toNativeSeparators(home.path()) + "\n"),
              1);
    EXPECT_LT(both.out.indexOf("Program directory"), both.out.indexOf("Serial ports"));
    // -P3 stands between two information options and still decides the port.
    EXPECT_TRUE(
        both.out.contains(QStringLiteral("Mendora opens port 3: %1\n").arg(ThirdPortDevice)));
    EXPECT_TRUE(both.err.isEmpty());
}

// A port number can get its device from the default, from section PORTS of the settings file or
// from an environment variable. The text names the source and adds a remark when the device is
// missing or of the wrong kind.
TEST(InfoOptions, ThePortNumbersShowWhereEachDeviceComesFromAndWhatIsWrongWithIt) {
    TempHome home;
#ifdef Q_OS_WIN
    // A COM port is there when the system lists it, whatever the name.
    home.write("Mendora.ini", "[CONFIG]\r\nPORT=two\r\n[PORTS]\r\nCOM2=COM250\r\n");
    // The environment belongs to the whole process, so the variable is set for this one call and
    // removed before the checks. Left behind, it would change port 4 for later tests.
    qputenv("MENDORA_COM4", "COM251");
    const QString text = info::describePortNumbers({});
    qunsetenv("MENDORA_COM4");
    const QString ini = QDir::toNativeSeparators(home.file("Mendora.ini"));
    EXPECT_TRUE(text.contains("  1  COM1, the default")) << text.toStdString();
    EXPECT_TRUE(text.contains(
        QStringLiteral("  2  COM250, from [PORTS] COM2 in %1: missing, no such port on this PC\n")
            .arg(ini)))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains("  4  COM251, from MENDORA_COM4: missing, no such port on this PC\n"));
    // PORT=two was ignored, so the default port 1 is the one opened.
    EXPECT_TRUE(text.endsWith("Mendora opens port 1: COM1\n"));
#else
    // "gone" is never created and "plain" is an ordinary file, which gives the two different
    // complaints. PORT=two adds a setting that has to be ignored.
    home.write("Mendora.ini",
               "[CONFIG]\r\nPORT=two\r\n[PORTS]\r\nCOM2=" + home.file("gone").toLocal8Bit() +
                   "\r\nCOM3=" + home.file("plain").toLocal8Bit() + "\r\n");
    home.write("plain", "not a device");
    // /dev/null exists and is a character device, so its line ends without a remark.
    qputenv("MENDORA_COM4", "/dev/null");
    const QString text = info::describePortNumbers({});
    qunsetenv("MENDORA_COM4");
    const QString ini = home.file("Mendora.ini");
    EXPECT_TRUE(text.contains("  1  /dev/ttyS0, the default")) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("  2  %1, from [PORTS] COM2 in %2: missing, no such "
                                             "device\n")
                                  .arg(home.file("gone"), ini)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("  3  %1, from [PORTS] COM3 in %2: not a serial "
                                             "device\n")
                                  .arg(home.file("plain"), ini)));
    EXPECT_TRUE(text.contains("  4  /dev/null, from MENDORA_COM4\n"));
    EXPECT_TRUE(text.endsWith("Mendora opens port 1: /dev/ttyS0\n"));
#endif
    // A bad start-up setting is named; the console opens its default port.
    EXPECT_TRUE(text.contains("Ignored: PORT=two (not a number)\n"));
    // A simulated generator needs no port, and the closing sentence says so instead of naming one.
    EXPECT_TRUE(info::describePortNumbers({"-Simulate"}).endsWith("opens no serial port.\n"));
    // A number out of range is not replaced by the default 1: the text announces a message and the
    // stored port, which is also how the main window treats such a number.
    EXPECT_TRUE(info::describePortNumbers({"-P8"}).endsWith(
        "Port 8 is not 1 to 6: Mendora says so and opens its stored port.\n"));
}

// The layout is compared in full. An unknown value prints as a dash, except for the stable path,
// whose line is left out altogether.
TEST(InfoOptions, EachSystemPortIsDescribedInFull) {
    // The USB numbers print as four hexadecimal digits with leading zeros kept: 0x0403 gives 0403.
    info::SystemPort usb{"/dev/ttyUSB0",
                         "USB Serial",
                         "Maker Ltd",
                         "A1B2",
                         0x0403,
                         quint16(0x6001),
                         "/dev/serial/by-id/usb-Maker_A1B2-if00"};
    info::SystemPort onboard{"/dev/ttyS0", {}, {}, {}, {}, {}, {}};
    EXPECT_EQ(info::describeSystemPorts({usb, onboard}),
              QStringLiteral("Serial ports of this system:\n"
                             "  /dev/ttyUSB0\n"
                             "    description:    USB Serial\n"
                             "    manufacturer:   Maker Ltd\n"
                             "    serial number:  A1B2\n"
                             "    USB vendor:     0403\n"
                             "    USB product:    6001\n"
                             "    stable path:    /dev/serial/by-id/usb-Maker_A1B2-if00\n"
                             "  /dev/ttyS0\n"
                             "    description:    -\n"
                             "    manufacturer:   -\n"
                             "    serial number:  -\n"
                             "    USB vendor:     -\n"
                             "    USB product:    -\n"));
    // With no ports the heading stays and a line says so, so the answer is never blank.
    EXPECT_EQ(info::describeSystemPorts({}),
              QStringLiteral("Serial ports of this system:\n  none found\n"));
}

// The commented example the package ships starts the console as it says: port 1 behind a
// stable adapter name, nothing else changed, nothing for the technician to be warned about.
TEST(InfoOptions, TheShippedExampleSettingsReadCleanly) {
    // The path comes from the build as a string literal, so the test reads the example file itself
    // and not a copy of its text.
    const QString file = QStringLiteral(EXAMPLE_SETTINGS);
    const IniFile ini;
    // The argument list is empty on purpose, as a command line keeps the settings file from being
    // read. A key absent from the file comes back as an empty string.
    const StartupSettings s = StartupSettings::read({}, [&](const QString& key) {
        return ini.read(file, QStringLiteral("CONFIG"), key, QString());
    });
    EXPECT_TRUE(s.ignored.isEmpty()) << s.ignored.join(u'|').toStdString();
    EXPECT_EQ(s.port, 1);
    EXPECT_FALSE(s.sizeFromSettings);
    EXPECT_TRUE(s.calls.isEmpty());
    // Copied as its header says, it names no device that is not there, and no one.
    for (const char* key : {"COM1", "COM2", "COM3"})
        EXPECT_EQ(ini.read(file, "PORTS", key, "none"), QStringLiteral("none")) << key;
    // Equal to default-constructed details, so the example brings no visit data of its own into a
    // technician's records.
    EXPECT_EQ(VisitRecord::visitDetails(ini, file), trace::VisitDetails{});
}

#ifdef Q_OS_WIN
// Windows' two common refusals in words of our own, and what to do about each; no Linux group.
TEST(PortOpenHint, SaysWhatHoldsTheComPortOrWhichPortsThereAre) {
    // The system's own sentence is kept in brackets behind the plain wording, so nothing it said
    // is lost.
    const QString inUse = portOpenReason(QSerialPort::PermissionError, "Access is denied.");
    EXPECT_EQ(inUse, QStringLiteral("in use by another program (Access is denied.)"));
    // The hint receives only the port name and the reason text, so it has to tell the cases apart
    // by that wording. A change to the words of portOpenReason must be matched in portOpenHint.
    EXPECT_TRUE(portOpenHint("COM3", inUse)
                    .startsWith("Another program holds COM3: Windows lets one program at a time "
                                "use a COM port. Close it"));

    const QString missing = portOpenReason(QSerialPort::DeviceNotFoundError,
                                           "The system cannot find the file specified.");
    EXPECT_EQ(missing, QStringLiteral("no such port (The system cannot find the file specified.)"));
    const QString hint = portOpenHint("COM250", missing);
    EXPECT_TRUE(hint.startsWith("This PC has no COM250; its COM ports: ")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("mendora --list-ports")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("[PORTS] COM<n>=COM<m>")) << hint.toStdString();

    // A refusal outside the two known kinds passes through unchanged and gets no advice.
    const QString other = portOpenReason(QSerialPort::UnknownError, "The device is not ready.");
    EXPECT_EQ(other, QStringLiteral("The device is not ready."));
    EXPECT_TRUE(portOpenHint("COM3", other).isEmpty());
}
#else

// The fix a technician can type, and where typing it would not help, what would.
TEST(PermissionHint, NamesTheOwningGroupAndTheCommand) {
    struct Case {
        const char* name;
        DeviceAccess access;
        const char* says;
        // Whether the hint must contain the usermod command. It must not where joining a group
        // would change nothing.
        bool command;
    };
    // The first flag tells whether the group may use the device. The third alone separates a user
    // who has joined but not logged in again from one who has not joined. The case of root's own
    // device has the same flags as the first one: the group's name alone turns the advice from
    // joining it to a udev rule.
    const Case cases[] = {
        {"not in the group",
         {"/dev/ttyUSB0", "dialout", true, false, false, "tech"},
         "It belongs to the group \"dialout\": add the user to it with\n"
         "    sudo usermod -aG dialout $USER\nthen log out and log in again.",
         true},
        {"another group",
         {"/dev/ttyACM0", "uucp", true, false, false, "tech"},
         "sudo usermod -aG uucp $USER",
         true},
        {"joined but not logged in again",
         {"/dev/ttyUSB0", "dialout", true, false, true, "tech"},
         "in the group \"dialout\" already, but this session started before: log out and log "
         "in again.",
         false},
        {"the group may not use it",
         {"/dev/ttyUSB0", "dialout", false, false, false, "tech"},
         "a udev rule must give it to a group such as \"dialout\"",
         false},
        {"root's own", {"/dev/ttyS0", "root", true, false, false, "tech"}, "udev rule", false},
        {"unknown owner",
         {"/dev/ttyUSB9", "", false, false, false, "tech"},
         "usually belong to the group \"dialout\"",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString hint = permissionHint(c.access);
        // The opening sentence is the same in each case, with the user and the device filled in;
        // only the advice after it varies.
        EXPECT_TRUE(hint.startsWith(QStringLiteral("The user running Mendora (tech) is not "
                                                   "allowed to use %1.")
                                        .arg(c.access.device)))
            << hint.toStdString();
        EXPECT_TRUE(hint.contains(QString::fromLatin1(c.says))) << hint.toStdString();
        // Checked both ways, so a command offered where it cannot help fails the test as well.
        EXPECT_EQ(hint.contains("sudo usermod -aG"), c.command) << hint.toStdString();
    }
}

// Stable adapter names are links, and permission depends on the device they lead to, so both the
// path and the group must be those of the target.
TEST(PermissionHint, LooksUpTheDeviceBehindALink) {
    TempHome home;
    home.write("device", "x");
    ASSERT_TRUE(QFile::link(home.file("device"), home.file("link")));
    const DeviceAccess access = deviceAccess(home.file("link"));
    // The canonical path is expected because the temporary directory may itself be reached through
    // a link.
    EXPECT_EQ(access.device, QFileInfo(home.file("device")).canonicalFilePath());
    EXPECT_EQ(access.group, QFileInfo(home.file("device")).group());
    // A file made by this process belongs to its own group.
    EXPECT_TRUE(access.processInGroup);
    EXPECT_FALSE(access.user.isEmpty());
    // A path that does not exist has no group, and the empty name is what the hint's unknown-owner
    // case starts from.
    EXPECT_TRUE(deviceAccess(home.file("absent")).group.isEmpty());
}

#endif

} // namespace
