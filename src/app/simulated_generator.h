#pragma once

#include "app/frm_simulator.h"
#include "platform/memory_serial_pair.h"
#include "sim/generator_simulator.h"

class Clock;
class SerialPort;

// The generator of "-Simulate": an in-memory line whose far end is the generator simulator,
// and the simulator's own window. The console opens consoleEnd() like any serial port; no
// device is involved, so the port number does not matter.
class SimulatedGenerator {
public:
    explicit SimulatedGenerator(Clock* clock, const sim::SimulatorOptions& options = {});
    SimulatedGenerator(const SimulatedGenerator&) = delete;
    SimulatedGenerator& operator=(const SimulatedGenerator&) = delete;

    SerialPort* consoleEnd() { return line_.consoleEnd(); }
    sim::GeneratorSimulator& generator() { return generator_; }
    frmSimulator& window() { return window_; }

    // Shows the simulator's window beside the program's main window.
    void showBeside(const QWidget& mainWindow);

private:
    // In this order: the window goes first, then the simulator, then the line it talks on.
    MemorySerialPair line_;
    sim::GeneratorSimulator generator_;
    frmSimulator window_;
};
