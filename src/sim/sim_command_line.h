#pragma once

#include "sim/generator_simulator.h"

#include <QString>
#include <QStringList>

namespace sim {

// What brontix-sim was asked to do.
struct SimCommandLine {
    SimulatorOptions options;
    QString device; // empty: serve a new pseudo-terminal (Linux; Windows wants a COM port)
    // Play the generator's side of this trace instead of simulating one, this much faster.
    QString replay;
    double speed = 1.0;
    int baud = 19200;
    bool powered = false;
    int errorAfterMs = -1; // raise an error this long after the start; -1 never
    int errorCode = 20;
    int silentAfterMs = -1; // stop answering this long after the start; -1 never
    int silentForMs = 0;    // and answer again after this long; 0 stays silent
    int dropEveryNthAck = 0;
    int garbageEveryMs = 0;
    int garbageBytes = 16;
    bool autocalFails = false;
    // The field line's faults to play now and then (FaultPlayer), and how often one strikes.
    QString faults;
    int faultEveryMs = 5000;
    bool quiet = false;
    bool help = false;
    bool version = false;
    QString helpText;
    QString error; // not empty when the command line is wrong
};

// Reads the arguments (the program name first, as QCoreApplication::arguments() gives them).
SimCommandLine parseSimCommandLine(const QStringList& arguments);

// A byte string as a readable line: printable ASCII as it is, everything else as \xNN.
QString printable(const QByteArray& bytes);

} // namespace sim
