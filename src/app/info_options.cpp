/*
 * Answers the command-line options that print something and exit, and spots misspelt ones
 * beforehand. answer() is the entry: help or version replies alone, otherwise the directory report
 * and the port tables come in the order asked, and the highest status is returned. isInfoOption()
 * is the one test of what belongs here; asked(), unknownOption() and answer() rely on it, so they
 * can't disagree. The port tables are built as strings from what the system lists and from the
 * program's own port numbering, while paths() writes to its streams directly. A QCoreApplication
 * has to exist first, because the folder lookup and the translations depend on it.
 */
#include "app/info_options.h"

#include "app/startup_settings.h"
#include "platform/device_access.h"
#include "platform/environment.h"
#include "platform/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSerialPortInfo>
#include <QSettings>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifndef MENDORA_VERSION
// Takes effect only when nothing has defined the macro before this point; versionText() then
// prints "mendora unknown". A definition has to be a string literal, since it is passed to
// QLatin1String.
#define MENDORA_VERSION "unknown"
#endif

namespace info {

namespace {

const QString Help = QStringLiteral("--help");
const QString Version = QStringLiteral("--version");
const QString Paths = QStringLiteral("--paths");
const QString ListPorts = QStringLiteral("--list-ports");

// Compares the whole argument and minds letter case: "--Help" and "--paths=x" are no matches, and
// unknownOption() then reports them.
bool isInfoOption(const QString& argument) {
    return argument == Help || argument == Version || argument == Paths || argument == ListPorts;
}

QString orDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// Four lower-case hex digits padded with zeros, so 0x403 prints as "0403". A missing value gives
// "-", which keeps it apart from a real zero, printed as "0000".
QString hex4(std::optional<quint16> value) {
    return value ? QStringLiteral("%1").arg(*value, 4, 16, QLatin1Char('0')) : QStringLiteral("-");
}

QString sourceOf(const ProgramDirectory& dir, const QString& executableDir) {
    switch (dir.source) {
    case ProgramDirectory::Source::Environment:
        return QStringLiteral("named by MENDORA_HOME");
    case ProgramDirectory::Source::Executable:
        return QStringLiteral("the program's own folder, which holds Mendora.ini (a portable "
                              "copy)");
    case ProgramDirectory::Source::UserData:
        return QStringLiteral("the per-user data folder: MENDORA_HOME is not set and %1 holds "
                              "no Mendora.ini")
            .arg(executableDir);
    }
    // Reached only if the source matches none of the cases. A new Source needs its own case above,
    // or --paths prints an empty reason.
    return {};
}

// What stands at a device's path, for the port table: where a link leads, and what keeps the
// console from using it.
QString deviceState(const QString& device, QString& problem) {
#ifdef Q_OS_WIN
    // A COM port is no file to look at: the system's list of ports says whether it is there.
    if (QSerialPortInfo(device).isNull())
        problem = QStringLiteral("missing, no such port on this PC");
    return {};
#endif
    // QFileInfo follows links for exists() but not for isSymLink(). A link whose target is gone
    // therefore still reports where it leads, together with "missing". The problem text is written
    // only when something is wrong, so the caller has to pass it in empty.
    const QFileInfo info(device);
    const QString leadsTo =
        info.isSymLink() ? QStringLiteral(" -> %1").arg(info.symLinkTarget()) : QString();
    if (!info.exists()) {
        problem = QStringLiteral("missing, no such device");
        return leadsTo;
    }
#ifdef Q_OS_UNIX
    struct stat st {};
    const QByteArray name = QFile::encodeName(device);
    // The type is tested before the permissions because an ordinary file may well be readable and
    // writable, and access() alone would let it pass as a port. stat() follows links, so a link to
    // a serial device counts as the device. The permission hint is flattened to one line to keep
    // the table to one row for each port number.
    if (::stat(name.constData(), &st) == 0 && !S_ISCHR(st.st_mode))
        problem = QStringLiteral("not a serial device");
    else if (::access(name.constData(), R_OK | W_OK) != 0)
        problem =
            QStringLiteral("not allowed. ") +
            permissionHint(deviceAccess(device)).replace(QLatin1Char('\n'), u' ').simplified();
#endif
    return leadsTo;
}

} // namespace

bool asked(const QStringList& arguments) {
    for (const QString& a : arguments)
        if (isInfoOption(a))
            return true;
    return false;
}

// Returns the argument as typed, so a result is never empty and an empty string means none was
// found. Switches with a single "-" pass through. main() asks this before asked(), so "--help
// --pathz" is refused rather than answered. "--language" has to be taken off the list beforehand,
// or it would be refused too.
QString unknownOption(const QStringList& arguments) {
    for (const QString& a : arguments)
        if (a.startsWith(QLatin1String("--")) && !isInfoOption(a))
            return a;
    return QString();
}

QString usageText() {
    // The help's first paragraph is its usage.
    const QString help = helpText();
    const qsizetype end = help.indexOf(QLatin1String("\n\n"));
    // Keeps the first of the two line breaks, so the hint starts on the next line: for "a\n\nb"
    // the index is 1 and left(2) gives "a\n". The cut is made in the translated text, so a
    // translation needs its blank line straight after the usage; without one the entire help is
    // printed.
    return (end < 0 ? help : help.left(end + 1)) +
           QCoreApplication::translate("mendora --help", "Try mendora --help.\n");
}

QString versionText() {
    return QStringLiteral("mendora %1\n").arg(QLatin1String(MENDORA_VERSION));
}

QString helpText() {
    // The whole text is a single translation key. Changing even one character here makes the
    // existing translations miss, and the English text appears until they are updated.
    QString text = QCoreApplication::translate(
        "mendora --help",
        "Usage: mendora [-P<digit>] [-S<baud>] [-FitToScreen] [-ResetCounters] [-VEXA]\n"
        "               [-Simulate] [-replay TRACE] [-logFile] [-swsync]\n"
        "       mendora --help | --version | --paths | --list-ports\n"
        "\n"
        "The service console for an X-ray generator on a serial line.\n"
        "\n"
        "Switches (each after a \"-\"; letter case counts; with any \"-\" on the command line\n"
        "Mendora.ini is not read):\n"
        "  -P<digit>       serial port number 1 to 6 (default 1)\n"
        "  -S<baud>        baud rate, 9600 or 19200 (default 19200)\n"
        "  -FitToScreen    fill the screen\n"
        "  -ResetCounters  offer the reset of the exposure counters\n"
        "  -VEXA           offer the autotracking calibration\n"
        "  -Simulate       talk to a generator simulator inside the program, not a serial port\n"
        "  -replay TRACE   with -Simulate: the generator's side of a recorded trace instead\n"
        "  -logFile        write the traffic to log.txt in the program directory\n"
        "  -swsync         offer the panel's Expose button for software-synchronised exposures\n"
        "\n"
        "Options (whole arguments only, answered without starting the console):\n"
        "  --help          print this text\n"
        "  --version       print the version\n"
        "  --paths         print the program directory and its files, making the folder when\n"
        "                  it is not there yet; exit status 1 when it cannot be made\n"
        "  --list-ports    print the serial ports of this system and the device of each port\n"
        "                  number\n"
        "\n"
        "Language (a whole argument too):\n"
        "  --language CODE the language of the texts: de, es, fr, it, pt_BR, or en for English\n"
        "                  (default: LANGUAGE in [CONFIG] of Mendora.ini, else the desktop's)\n"
        "\n"
        "Environment:\n"
        "  MENDORA_HOME    the program directory\n"
        "  MENDORA_COM<n>  the device of port number n (MENDORA_COM1=/dev/ttyUSB0)\n"
        "\n"
        "The program directory is MENDORA_HOME when set; else the program's own folder when it\n"
        "holds Mendora.ini; else the per-user data folder (~/.local/share/Mendora), made on first\n"
        "start. It holds Mendora.ini (start-up settings, [CONFIG] and [PORTS]), temp.ini\n"
        "(generator options), error_info.txt (error descriptions) and log.txt (traffic log).\n"
        "Without MENDORA_COM<n> the device of port n is key COM<n> of [PORTS] in Mendora.ini,\n"
        "else /dev/ttyS<n-1>.\n"
        "\n"
        "Beside it: brontix-sim, the generator simulator on a pseudo-terminal, and\n"
        "mendora-report, which writes the service report of a visit again from its trace.\n"
        "[REPORT] in Mendora.ini names the company, technician, customer, hospital, room\n"
        "and work order of the report.\n"
        "\n"
        "See mendora(1).\n");
#ifdef Q_OS_WIN
    // The same text with Windows' names in it, so that every language's text serves; Windows
    // has no manual pages.
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeIf([](const QString& line) { return line.contains(QLatin1String("mendora(1)")); });
    // The text ends in a line break, so the split leaves an empty last entry. With the manual line
    // gone, the blank line that stood before it is second to last; removing it leaves one line
    // break at the end instead of two.
    if (lines.size() > 2 && lines[lines.size() - 2].isEmpty())
        lines.removeAt(lines.size() - 2);
    text =
        lines.join(QLatin1Char('\n'))
            .replace(QLatin1String("~/.local/share/Mendora"),
                     QLatin1String("%LOCALAPPDATA%\\Mendora"))
            .replace(QLatin1String("MENDORA_COM1=/dev/ttyUSB0"), QLatin1String("MENDORA_COM1=COM7"))
            .replace(QLatin1String("/dev/ttyS<n-1>"), QLatin1String("COM<n>"));
#endif
    return text;
}

int paths(QTextStream& out, QTextStream& err) {
    const QString executableDir = QCoreApplication::applicationDirPath();
    const ProgramDirectory dir = locateProgramDirectory();
    // Paths as the platform writes them: C:\Users\... on Windows.
    const auto native = [](const QString& path) { return QDir::toNativeSeparators(path); };
    out << "Program directory: " << orDash(native(dir.path)) << '\n';
    out << "  " << sourceOf(dir, native(executableDir)) << '\n';
    // Names are looked up directly in the program directory. The last two are folders, which
    // exists() accepts just like files. The third text is shown only when nothing stands at the
    // path, and tells the user what follows from that.
    const struct {
        const char* name;
        const char* role;
        const char* whenMissing;
    } files[] = {
        {"Mendora.ini", "start-up settings", "not there: the defaults are used"},
        {"temp.ini", "generator options", "not there: the defaults are used"},
        {"error_info.txt", "error descriptions", "not there: errors show their codes only"},
        {"log.txt", "traffic log, written with -logFile", "not written yet"},
        {"traces", "a trace of every run", "made at the first run"},
        {"reports", "the service report of every visit", "made at the first close"},
    };
    for (const auto& f : files) {
        const QString path = QDir(dir.path).filePath(QLatin1String(f.name));
        const QFileInfo info(path);
        // The longest name has 14 characters, so a width of 15 keeps the paths in one column; a
        // longer name would need a wider one. All four values go into one arg() call, which fills
        // the markers in a single pass, so a "%1" inside a path is left as it is.
        out << QStringLiteral("  %1 %2 (%3; %4)\n")
                   .arg(QString::fromLatin1(f.name).leftJustified(15), native(path),
                        QLatin1String(f.role),
                        info.exists() ? QStringLiteral("present")
                                      : QString::fromLatin1(f.whenMissing));
    }
    // Opened only to learn where the per-user settings live; no value is read or written. On
    // Windows the native format is the registry, so the name printed there is a registry path.
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Mendora"),
                          QStringLiteral("Mendora"));
    out << "Per-user settings: " << store.fileName() << '\n';
#ifdef Q_OS_WIN
    const QString example = executableDir + QStringLiteral("/examples/Mendora.ini");
#else
    // Folds the ".." by text alone: a program in /usr/bin gives
    // /usr/share/doc/mendora/examples/Mendora.ini.
    const QString example = QDir::cleanPath(
        executableDir + QStringLiteral("/../share/doc/mendora/examples/Mendora.ini"));
#endif
    if (QFileInfo::exists(example))
        out << "Example Mendora.ini: " << native(example) << '\n';
    // An unusable folder doesn't cut the report short: everything above is already on out. The
    // flush puts it ahead of the message when both streams go to the same terminal.
    if (!dir.usable()) {
        out.flush();
        err << "mendora: the program directory cannot be used: " << dir.problem << '\n';
        return 1;
    }
    return 0;
}

QList<SystemPort> systemPorts() {
    // The stable names udev gives each adapter, keyed by the device they lead to.
    QHash<QString, QString> stable;
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    // The entries are links to device nodes, which QDir lists only with the System filter. Where
    // the folder doesn't exist the list is empty, and no port gets a stable path.
    for (const QFileInfo& link : byId.entryInfoList(QDir::Files | QDir::System)) {
        const QString target = link.canonicalFilePath();
        // A dangling link has an empty canonical path and is skipped. When two links lead to the
        // same device, the first one listed is kept.
        if (!target.isEmpty() && !stable.contains(target))
            stable.insert(target, link.absoluteFilePath());
    }
    QList<SystemPort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SystemPort p;
        // The name a technician gives on Windows is "COM3", not its "\\.\COM3".
#ifdef Q_OS_WIN
        p.device = info.portName();
#else
        p.device = info.systemLocation();
#endif
        p.description = info.description();
        p.manufacturer = info.manufacturer();
        p.serialNumber = info.serialNumber();
        // The identifiers are set only when the system reports them; otherwise they stay empty and
        // print as "-" instead of a misleading "0000".
        if (info.hasVendorIdentifier())
            p.vendor = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            p.product = info.productIdentifier();
        // The table is keyed by resolved paths, so the device is resolved the same way before the
        // lookup. A name that resolves to no file is looked up as it stands. No match gives an
        // empty stablePath, and describeSystemPorts() then leaves that row out.
        const QString canonical = QFileInfo(p.device).canonicalFilePath();
        p.stablePath = stable.value(canonical.isEmpty() ? p.device : canonical);
        ports.append(p);
    }
    return ports;
}

QString describeSystemPorts(const QList<SystemPort>& ports) {
    QString text = QStringLiteral("Serial ports of this system:\n");
    if (ports.isEmpty())
        text += QStringLiteral("  none found\n");
    for (const SystemPort& p : ports) {
        text += QStringLiteral("  %1\n").arg(p.device);
        text += QStringLiteral("    description:    %1\n").arg(orDash(p.description));
        text += QStringLiteral("    manufacturer:   %1\n").arg(orDash(p.manufacturer));
        text += QStringLiteral("    serial number:  %1\n").arg(orDash(p.serialNumber));
        text += QStringLiteral("    USB vendor:     %1\n").arg(hex4(p.vendor));
        text += QStringLiteral("    USB product:    %1\n").arg(hex4(p.product));
        if (!p.stablePath.isEmpty())
            text += QStringLiteral("    stable path:    %1\n").arg(p.stablePath);
    }
    return text;
}

QString describePortNumbers(const QStringList& otherArguments) {
    const QString ini = programFile(QStringLiteral("Mendora.ini"));
    QString text = QStringLiteral("Port numbers (-P<n>, or PORT=<n> in Mendora.ini):\n");
    for (int n = 1; n <= 6; ++n) {
        const PortDevice port = portDevice(n);
        QString from;
        switch (port.source) {
        case PortDevice::Source::Environment:
            from = QStringLiteral("from MENDORA_COM%1").arg(n);
            break;
        case PortDevice::Source::SettingsFile:
            // The number goes in before the path, so a "%" and digit in the folder's name can't be
            // mistaken for a marker still to be filled.
            from = QStringLiteral("from [PORTS] COM%1 in %2").arg(n).arg(ini);
            break;
        case PortDevice::Source::Default:
            from = QStringLiteral("the default");
            break;
        }
        // Declared inside the loop because deviceState() leaves it untouched for a usable port; a
        // shared one would carry the previous port's problem over.
        QString problem;
        const QString leadsTo = deviceState(port.device, problem);
        // A port that is missing reads "  1  /dev/ttyS0, the default: missing, no such device";
        // for a link, the target follows the device before the comma.
        text += QStringLiteral("  %1  %2%3, %4%5\n")
                    .arg(n)
                    .arg(port.device, leadsTo, from,
                         problem.isEmpty() ? QString() : QStringLiteral(": ") + problem);
    }

    // The port the console opens with the rest of this command line, by the same rules.
    const IniFile file;
    const StartupSettings settings =
        StartupSettings::read(otherArguments.join(QLatin1Char(' ')), [&](const QString& key) {
            return file.read(ini, QStringLiteral("CONFIG"), key, QString());
        });
    for (const QString& ignored : settings.ignored)
        text += QStringLiteral("Ignored: %1\n").arg(ignored);
    // Simulation is tested first because the port number has no bearing then. The range test comes
    // before portDevice() is called, so a port of 7 gets the last message and no device lookup.
    if (settings.simulate)
        text += QStringLiteral("With -Simulate Mendora opens no serial port.\n");
    else if (settings.port >= 1 && settings.port <= 6)
        text += QStringLiteral("Mendora opens port %1: %2\n")
                    .arg(settings.port)
                    .arg(portDevice(settings.port).device);
    else
        text +=
            QStringLiteral("Port %1 is not 1 to 6: Mendora says so and opens its stored port.\n")
                .arg(settings.port);
    return text;
}

int answer(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    // Help outranks version, and either one ends the answer: "--paths --help" prints the help
    // alone, so the program directory isn't even looked up.
    if (arguments.contains(Help)) {
        out << helpText();
        return 0;
    }
    if (arguments.contains(Version)) {
        out << versionText();
        return 0;
    }
    // What is left is the console's own command line, which describePortNumbers() evaluates. The
    // options answered here have to be out of it: any "-" on that line keeps Mendora.ini from
    // being read, so "--list-ports" itself would distort the result. "--list-ports -P2" leaves
    // just "-P2".
    QStringList others;
    for (const QString& a : arguments)
        if (!isInfoOption(a))
            others.append(a);
    int status = 0;
    QStringList answered;
    for (const QString& a : arguments) {
        // Repeats are answered once, at their first place: "--paths --list-ports --paths" gives
        // the directory, then the ports.
        if (!isInfoOption(a) || answered.contains(a))
            continue;
        answered.append(a);
        if (a == Paths) {
            // Taking the maximum keeps a failure from being overwritten by a later success. The
            // port tables don't touch the status, so a missing device still exits with 0.
            status = std::max(status, paths(out, err));
        } else if (a == ListPorts) {
            out << describeSystemPorts(systemPorts()) << describePortNumbers(others);
        }
    }
    return status;
}

} // namespace info
