#pragma once

#include <QString>

class QWidget;

// Where the program's own files live ("Mendora.ini", "temp.ini", "error_info.txt", "log.txt"):
// MENDORA_HOME when set, otherwise the directory of the executable.
QString programDirectory();

// A file in the program directory, joined with the platform's separator.
QString programFile(const QString& fileName);

// The arguments after the program name, joined by single blanks, as the line-oriented start-up
// logic reads them.
QString commandLine();

// The device for serial port number n: MENDORA_COM<n> when set, else key COM<n> of section
// PORTS in "Mendora.ini" in the program directory, else the platform's own name for port n.
QString serialDeviceForPort(int portNumber);

// Keeps a window above all others (or lets it go) without moving or resizing it.
void setStayOnTop(QWidget* window, bool onTop);
