#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

// The options every Linux program answers: "--help", "--version", "--paths" and "--list-ports".
// They are answered before the console starts, without a display, and only as whole arguments;
// every other argument goes to the console's own command line as it stands.
namespace info {

// Whether the arguments (without the program's name) ask for one of them.
bool asked(const QStringList& arguments);
// The first whole argument that looks like one of them ("--" and a word) but is none: a
// misspelt option, which the console's own command line would take for a switch and ignore.
QString unknownOption(const QStringList& arguments);
// The usage lines of --help, for a command line that is refused.
QString usageText();

// Answers them on out (problems on err) and returns the exit status. "--help" and "--version"
// answer alone; "--paths" and "--list-ports" answer in the order given.
int answer(const QStringList& arguments, QTextStream& out, QTextStream& err);

QString helpText();
QString versionText();

// "--paths": the program directory, why it is the one, and the files in it. Non-zero when the
// folder cannot be used.
int paths(QTextStream& out, QTextStream& err);

// One serial port of the system as the system describes it.
struct SystemPort {
    QString device;
    QString description;
    QString manufacturer;
    QString serialNumber;
    std::optional<quint16> vendor;
    std::optional<quint16> product;
    QString stablePath; // its /dev/serial/by-id/ name, when it has one
};
QList<SystemPort> systemPorts();
QString describeSystemPorts(const QList<SystemPort>& ports);

// The device behind each port number, where that comes from and whether it can be used, and
// the port the console opens with the other arguments.
QString describePortNumbers(const QStringList& otherArguments);

} // namespace info
