#pragma once

#include <QString>

// The folder where the program's files are read and written ("Mendora.ini", "temp.ini",
// "error_info.txt", "log.txt" and whatever else it keeps), and how it was chosen.
struct ProgramDirectory {
    enum class Source {
        Environment, // MENDORA_HOME
        Executable,  // the executable's folder holds "Mendora.ini": a portable copy
        UserData,    // the per-user data folder, as an installed program keeps its files
    };
    QString path;
    Source source = Source::Executable;
    // Empty when the folder is there; otherwise why it is not, in words for the technician.
    // The path is still the one the rule names: the program starts with its defaults and
    // writes nothing elsewhere.
    QString problem;

    bool usable() const { return problem.isEmpty(); }
};

// The rule: MENDORA_HOME when set; else the executable's folder when it holds "Mendora.ini";
// else the per-user data folder, made (with its parents) when it is missing. MENDORA_HOME is
// never made: a folder named by hand that is not there is more likely a slip than a wish.
ProgramDirectory locateProgramDirectory(const QString& environmentHome,
                                        const QString& executableDir, const QString& userDataDir);
// The rule on this process's environment, executable and per-user data folder.
ProgramDirectory locateProgramDirectory();

// The path of locateProgramDirectory(): callers that need to know whether the folder could be
// made ask locateProgramDirectory() instead.
QString programDirectory();

// The per-user data folder of the running program (QStandardPaths::AppLocalDataLocation:
// ~/.local/share/Mendora on Linux, %LOCALAPPDATA%\Mendora on Windows): main() names the
// application "Mendora" before anything asks.
QString userDataDirectory();

// A file in the program directory, joined with the platform's separator.
QString programFile(const QString& fileName);

// The arguments after the program name, joined by single blanks, as the line-oriented start-up
// logic reads them.
QString commandLine();

// The device for serial port number n: MENDORA_COM<n> when set, else key COM<n> of section
// PORTS in "Mendora.ini" in the program directory, else the platform's own name for port n.
struct PortDevice {
    enum class Source { Environment, SettingsFile, Default };
    QString device;
    Source source = Source::Default;
};
PortDevice portDevice(int portNumber);
QString serialDeviceForPort(int portNumber);
