/*
 * Joins the console's sequences to each other, to the generator's link events and to the
 * technician's input. The constructor builds the sequences around this one object, and listenTo()
 * connects the link's events to their handlers. Input arrives through pressed(), released(),
 * clicked() and the panel answers, which pick a sequence by control or panel and leave the
 * decisions to it. The Sequence accessors at the end lead the other way: a sequence reaches the
 * link, screen, shared state and timers through its flow_ reference.
 */
#include "console/flow/console_flow.h"

#include "link/events.h"
#include "platform/clock.h"

namespace console {

using C = Control;

// Sequences such as Closing and Configuration call makeTimer() from their own constructors, while
// this object is still being built. So clock_ and timers_ must be declared ahead of them in the
// class: members are initialised in declaration order, whatever the order of this list.
ConsoleFlow::ConsoleFlow(Clock& clock, TraceSink& trace, ConsoleLink& link, ConsoleScreen& screen)
    : clock_(clock), trace_(trace), link_(link), screen_(screen), steps_(*this), arbiter_(*this),
      startup_(*this), refresh_(*this), phases_(*this), userMode_(*this), closing_(*this),
      errors_(*this), configuration_(*this), manualCalibration_(*this), counters_(*this),
      autocalibration_(*this), positioners_(*this) {}

ConsoleFlow::~ConsoleFlow() = default;

// Looks a timer up by the name given to makeTimer(), for example "tmrGoodbye". The first match
// wins, so a second timer of the same name would be hidden; an unknown name gives nullptr.
const Timer* ConsoleFlow::timer(const QString& name) const {
    for (const Timer* t : timers_)
        if (t->name() == name)
            return t;
    return nullptr;
}

// The timer is handed over stopped, with its interval set: it ticks only once its sequence starts
// it, as shutDown() does with tmrShutDown.
std::unique_ptr<Timer> ConsoleFlow::makeTimer(const char* name, int interval) {
    std::unique_ptr<Timer> t = clock_.createTimer(QString::fromLatin1(name));
    t->setInterval(interval);
    t->stop();
    // Only a raw pointer is kept here, the caller owns the timer. It has to live as long as
    // timer() may still be asked, since the lookup reads every entry.
    timers_.push_back(t.get());
    return t;
}

// ---- the link's events -------------------------------------------------------------------------

void ConsoleFlow::listenTo(const BrontixSerialEvents& events) {
    // The lambdas below capture these local references by reference. That stays valid after the
    // return because each one is bound to a member or to the flow itself, not to a local object.
    // Calling this twice for the same events would connect each handler twice.
    const BrontixSerialEvents* e = &events;
    ConsoleFlow& flow = *this;
    PhaseTracking& phases = phases_;
    ErrorDisplay& errors = errors_;
    Positioners& positioners = positioners_;
    AutoCalibration& autocal = autocalibration_;

    connect(e, &BrontixSerialEvents::URSCalibrationGet, this,
            [&positioners](const QString& m) { positioners.onURSCalibrationGet(m); });
    connect(e, &BrontixSerialEvents::URSRequestADC, this,
            [&positioners](const QString& m) { positioners.onURSRequestADC(m); });
    connect(e, &BrontixSerialEvents::URSSidGetResponse, this,
            [&positioners](qint16 m) { positioners.onURSSidGetResponse(m); });

    // Goes through the flow instead of straight to the phase tracking, because the closing has to
    // hear of the report too.
    connect(e, &BrontixSerialEvents::GeneratorPhaseChange, this,
            [&flow](qint32 s) { flow.onGeneratorPhaseChange(s); });
    connect(e, &BrontixSerialEvents::ReadyStatusChange, this,
            [&phases](bool s) { phases.onReadyStatusChange(s); });
    connect(e, &BrontixSerialEvents::XRayStatusChange, this,
            [&phases](bool s) { phases.onExposureStatusChange(s); });
    // Radiographic and fluoroscopic exposure status share one handler, which is not told which of
    // the two signals brought the change.
    connect(e, &BrontixSerialEvents::FlExposureStatusChange, this,
            [&phases](bool s) { phases.onExposureStatusChange(s); });
    connect(e, &BrontixSerialEvents::KVPChangeValue, this,
            [&phases](const QString& v) { phases.onKVPChangeValue(v); });
    // The displayed value is dropped here: the handler learns only that the display changed.
    connect(e, &BrontixSerialEvents::MASChangeDisplay, this,
            [&phases](const QString&) { phases.onMASChangeDisplay(); });
    connect(e, &BrontixSerialEvents::PostDisplay, this,
            [&phases](const QString& mA, const QString& ms, const QString& MAS) {
                phases.onPostDisplay(mA, ms, MAS);
            });
    connect(e, &BrontixSerialEvents::GeneratorSoftwareVersion, this,
            [&phases](const QString& v) { phases.onGeneratorSoftwareVersion(v); });
    connect(e, &BrontixSerialEvents::GeneratorERROR, this,
            [&errors](qint16 code, const QString& description, qint16 type) {
                errors.onGeneratorERROR(code, description, type);
            });
    connect(e, &BrontixSerialEvents::GeneratorAECError, this,
            [&errors](qint32 code) { errors.onGeneratorAECError(code); });
    connect(e, &BrontixSerialEvents::GeneratorWSInterlockERROR, this,
            [&errors](qint16 ws) { errors.onGeneratorWSInterlockERROR(ws); });
    connect(e, &BrontixSerialEvents::GeneratorERRORResetAck, this,
            [&errors] { errors.onGeneratorERRORResetAck(); });
    connect(e, &BrontixSerialEvents::MessageProtocolError, this,
            [&errors] { errors.onMessageProtocolError(); });
    connect(e, &BrontixSerialEvents::WrongPhase, this,
            [&flow](const QString& m) { flow.onWrongPhase(m); });

    connect(e, &BrontixSerialEvents::ExposureCounter, this,
            [&flow](qint32 counter, const QString& value) {
                flow.counters().onExposureCounter(counter, value);
            });

    connect(e, &BrontixSerialEvents::AutocalConfirmDismiss, this,
            [&autocal] { autocal.onAutocalConfirmDismiss(); });
    connect(e, &BrontixSerialEvents::AutocalibrationConfirm, this,
            [&autocal] { autocal.onAutocalibrationConfirm(); });
    connect(e, &BrontixSerialEvents::AutocalibrationDismiss, this,
            [&autocal] { autocal.onAutocalibrationDismiss(); });
    connect(e, &BrontixSerialEvents::AutocalibrationACK, this,
            [&autocal](bool s) { autocal.onAutocalibrationACK(s); });
    connect(e, &BrontixSerialEvents::AutocalRetry, this,
            [&autocal](bool asked) { autocal.onAutocalRetry(asked); });
}

// ---- host properties ---------------------------------------------------------------------------

void ConsoleFlow::onGeneratorPhaseChange(qint32 newStatus) {
    phases_.onGeneratorPhaseChange(newStatus);
    // The closing counts reports and does not look at the phase. If its exposure enable was
    // refused at count 4, the next report makes it 5, and the following goodbye tick sees the
    // difference and asks for the enable again.
    closing_.phaseReported();
}

void ConsoleFlow::onWrongPhase(const QString& message) {
    // Matters only while the closing runs and the refused message is "RX1", its exposure enable;
    // otherwise Closing ignores it.
    closing_.onWrongPhase(message);
}

// ---- the technician's input --------------------------------------------------------------------

void ConsoleFlow::pressed(Control control) {
    // Controls that act as soon as they go down; those not listed are ignored.
    switch (control) {
    case C::cmdVexa:
        positioners_.cmdVexa_MouseDown();
        break;
    case C::cmdVedurEzid:
        positioners_.cmdVedurEzid_MouseDown();
        break;
    case C::cmdResetT1:
        counters_.cmdResetCounter_MouseDown(0);
        break;
    case C::cmdResetT2:
        counters_.cmdResetCounter_MouseDown(1);
        break;
    case C::cmdResetFluoro:
        // The index follows the counters, not the button names: fluoro takes 2, so T3 is 3.
        counters_.cmdResetCounter_MouseDown(2);
        break;
    case C::cmdResetT3:
        counters_.cmdResetCounter_MouseDown(3);
        break;
    case C::cmdResetCounterYes:
        counters_.cmdResetCounterYes_MouseDown();
        break;
    case C::cmdResetCounterNo:
        counters_.cmdResetCounterNo_MouseDown();
        break;
    case C::cmbClose:
        // Close is handled in two halves: the press disables exposures at once, the release in
        // released() decides what is left or closed.
        closing_.cmbClose_MouseDown();
        break;
    default:
        break;
    }
}

// The mode buttons act on release, where the sequence itself checks the current mode and whether
// to enter or leave.
void ConsoleFlow::released(Control control) {
    switch (control) {
    case C::cmbConfiguration:
        configuration_.cmbConfiguration_MouseUp();
        break;
    case C::cmbManualCalibration:
        manualCalibration_.cmbManualCalibration_MouseUp();
        break;
    case C::cmbReadExposureCounters:
        counters_.cmbReadExposureCounters_MouseUp();
        break;
    case C::cmbAutocalibration:
        autocalibration_.cmbAutocalibration_MouseUp();
        break;
    case C::cmbClose:
        closing_.cmbClose_MouseUp();
        break;
    default:
        break;
    }
}

void ConsoleFlow::pressEnded(Control control) {
    switch (control) {
    case C::cmdResetT1:
    case C::cmdResetT2:
    case C::cmdResetFluoro:
    case C::cmdResetT3:
        // One end for all four reset buttons: the counter index was given with the press and is
        // not repeated.
        counters_.cmdResetCounter_PressEnd();
        break;
    default:
        break;
    }
}

void ConsoleFlow::clicked(Control control) {
    switch (control) {
    case C::cmbGoToUserMode:
        userMode_.cmbGoToUserMode_Click();
        break;
    case C::cmbResetError:
        errors_.cmbResetError_Click();
        break;
    case C::cmdUpParameter:
        positioners_.cmdUpParameter_Click();
        break;
    case C::cmdDownParameter:
        positioners_.cmdDownParameter_Click();
        break;
    case C::cmdStoreCalibPoint:
        positioners_.cmdStoreCalibPoint_Click();
        break;
    case C::cmdNextCalibPoint:
        positioners_.cmdNextCalibPoint_Click();
        break;
    case C::cmdCalibrationGet:
        positioners_.cmdCalibrationGet_Click();
        break;
    case C::cmdUPSid:
        positioners_.cmdUPSid_Click();
        break;
    case C::cmdDownSID:
        positioners_.cmdDownSID_Click();
        break;
    case C::cmdSetNewSID:
        positioners_.cmdSetNewSID_Click();
        break;
    case C::cmdRequestSID:
        positioners_.cmdRequestSID_Click();
        break;
    default:
        break;
    }
}

void ConsoleFlow::vexaPagePressed(int page) {
    positioners_.selectVexaPage(page);
}

void ConsoleFlow::vexaSetPressed(int page, int row) {
    positioners_.setVexaPoint(page, row);
}

void ConsoleFlow::workstationChosen(Panel panel, qint16 workstation) {
    if (panel == Panel::SelWSCal)
        manualCalibration_.onSelWSCalOK(workstation);
    else
        autocalibration_.onSelWSAutocalOK(workstation);
}

// An empty choice is passed on as it is and is not turned into a cancel, which has its own route
// below.
void ConsoleFlow::focusOrParameterChosen(const std::optional<AutocalChoice>& choice) {
    autocalibration_.onAutocalSelFocusOrParameterOK(choice);
}

void ConsoleFlow::focusOrParameterCancelled() {
    autocalibration_.onAutocalSelFocusOrParameterCancel();
}

void ConsoleFlow::autocalWarningAnswered(bool ok) {
    if (ok)
        autocalibration_.onAutocalWarningOK();
    else
        autocalibration_.onAutocalWarningCancel();
}

void ConsoleFlow::errorPanelClosed() {
    errors_.onErrorPanelOK();
}

// ---- what every sequence works with ------------------------------------------------------------

ConsoleLink& Sequence::link() const {
    return flow_.link();
}

ConsoleScreen& Sequence::screen() const {
    return flow_.screen();
}

ConsoleState& Sequence::state() const {
    return flow_.state();
}

const ConsoleCaptions& Sequence::captions() const {
    return flow_.captions();
}

ScreenSteps& Sequence::steps() const {
    return flow_.steps();
}

// Usable in a derived sequence's member initialisers, as Closing does, because the Sequence base
// with its flow_ is complete by then.
std::unique_ptr<Timer> Sequence::makeTimer(const char* name, int interval) const {
    return flow_.makeTimer(name, interval);
}

void Sequence::emitBusy(qint16 status) const {
    // The signal belongs to the flow, so listeners connect to one object whichever sequence is
    // busy. Configuration, for one, sends 1 when it starts entering or leaving and 0 when its
    // timer ticks.
    emit flow_.Busy(status);
}

} // namespace console
