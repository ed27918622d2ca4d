#pragma once

#include "console/flow/arbiter.h"
#include "console/flow/autocalibration.h"
#include "console/flow/closing.h"
#include "console/flow/configuration.h"
#include "console/flow/console_link.h"
#include "console/flow/console_screen.h"
#include "console/flow/console_state.h"
#include "console/flow/error_display.h"
#include "console/flow/exposure_counters.h"
#include "console/flow/manual_calibration.h"
#include "console/flow/phase_tracking.h"
#include "console/flow/positioners.h"
#include "console/flow/refresh.h"
#include "console/flow/screen_steps.h"
#include "console/flow/startup.h"
#include "console/flow/user_mode.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class BrontixSerialEvents;
class Clock;
class Timer;
class TraceSink;

namespace console {

// The console's sequences, on the console's clock, speaking to the link and showing on the
// screen through their interfaces: no widget. The console hands the link's events and the
// technician's input in here, and the host's calls.
class ConsoleFlow final : public QObject, public ConsoleInput {
    Q_OBJECT
public:
    ConsoleFlow(Clock& clock, TraceSink& trace, ConsoleLink& link, ConsoleScreen& screen);
    ~ConsoleFlow() override;

    ConsoleState& state() { return state_; }
    const ConsoleState& state() const { return state_; }
    ConsoleCaptions& captions() { return captions_; }
    const ConsoleCaptions& captions() const { return captions_; }
    // A timer of the console by its name, or nullptr.
    const Timer* timer(const QString& name) const;

    ConsoleLink& link() const { return link_; }
    ConsoleScreen& screen() const { return screen_; }
    TraceSink& trace() const { return trace_; }
    std::unique_ptr<Timer> makeTimer(const char* name, int interval);

    ScreenSteps& steps() { return steps_; }
    Startup& startup() { return startup_; }
    PhaseTracking& phases() { return phases_; }
    Refresh& refresh() { return refresh_; }
    UserMode& userMode() { return userMode_; }
    Configuration& configuration() { return configuration_; }
    ManualCalibration& manualCalibration() { return manualCalibration_; }
    ExposureCounters& counters() { return counters_; }
    AutoCalibration& autocalibration() { return autocalibration_; }
    ErrorDisplay& errors() { return errors_; }
    Positioners& positioners() { return positioners_; }
    const Configuration& configuration() const { return configuration_; }
    const ManualCalibration& manualCalibration() const { return manualCalibration_; }
    const ExposureCounters& counters() const { return counters_; }
    const AutoCalibration& autocalibration() const { return autocalibration_; }
    Closing& closing() { return closing_; }
    const ErrorDisplay& errors() const { return errors_; }
    const Positioners& positioners() const { return positioners_; }

    Arbiter& arbiter() { return arbiter_; }

    // ---- the link's events ----------------------------------------------------------------------
    // Each event of the link goes to the sequence it concerns, in the order the console has
    // always connected them.
    void listenTo(const BrontixSerialEvents& events);
    void onGeneratorPhaseChange(qint32 newStatus);
    void onWrongPhase(const QString& message);

    // ---- the technician's input -----------------------------------------------------------------
    void pressed(Control control) override;
    void released(Control control) override;
    void pressEnded(Control control) override;
    void clicked(Control control) override;
    void vexaPagePressed(int page) override;
    void vexaSetPressed(int page, int row) override;
    void workstationChosen(Panel panel, qint16 workstation) override;
    void focusOrParameterChosen(const std::optional<AutocalChoice>& choice) override;
    void focusOrParameterCancelled() override;
    void autocalWarningAnswered(bool ok) override;
    void errorPanelClosed() override;

signals:
    void Goodbye();
    void Busy(qint16 status);
    void CannotOpenPort();

private:
    Clock& clock_;
    TraceSink& trace_;
    ConsoleLink& link_;
    ConsoleScreen& screen_;
    ConsoleState state_;
    ConsoleCaptions captions_;
    // Every timer of the sequences, for look-up by name.
    std::vector<Timer*> timers_;

    ScreenSteps steps_;
    Arbiter arbiter_;
    Startup startup_;
    Refresh refresh_;
    PhaseTracking phases_;
    UserMode userMode_;
    Closing closing_;
    ErrorDisplay errors_;
    Configuration configuration_;
    ManualCalibration manualCalibration_;
    ExposureCounters counters_;
    AutoCalibration autocalibration_;
    Positioners positioners_;
};

} // namespace console
