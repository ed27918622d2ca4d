/*
 * Builds the simulator on the line's far end, then the window on the simulator.
 */
#include "app/simulated_generator.h"

SimulatedGenerator::SimulatedGenerator(Clock* clock, const sim::SimulatorOptions& options)
    : line_(clock), generator_(clock, line_.simulatorEnd(), options), window_(generator_) {}

void SimulatedGenerator::showBeside(const QWidget& mainWindow) {
    window_.placeBeside(mainWindow);
    window_.show();
}
