#include "console/flow/exposure_counters.h"

#include "console/flow/console_flow.h"
#include "console/flow/phases.h"
#include "platform/clock.h"

// The exposure counter screen: the counters read one by one, the screen shown with the last,
// and a counter reset after ten seconds of holding its button and a question.

namespace console {

using C = Control;
using namespace phases;

namespace {

// Exposure counter numbers on the line.
constexpr qint32 Tube1Counter = 0;
constexpr qint32 Tube2Counter = 1;
constexpr qint32 FluoroCounter = 2;
constexpr qint32 Tube3Counter = 3;

} // namespace

ExposureCounters::ExposureCounters(ConsoleFlow& flow)
    : Sequence(flow), tmrReadExposureCounters(makeTimer("tmrReadExposureCounters", 2000)),
      tmrResetTubeCounter(makeTimer("tmrResetTubeCounter", 10000)) {
    tmrReadExposureCounters->onTick([this] { onReadExposureCountersTick(); });
    tmrResetTubeCounter->onTick([this] { onResetTubeCounterTick(); });
}

ExposureCounters::~ExposureCounters() = default;

void ExposureCounters::setUpExposureCounterScreen() {
    for (C b : {C::cmdResetT1, C::cmdResetT2, C::cmdResetFluoro})
        screen().setShown(b, false);
    resetCounterEnable_ = true;
    // The tube-3 row appears when a tube-3 value arrives.
    screen().setShown(C::lblT3RAD, false);
    screen().setShown(C::lblTube3, false);
    screen().setShown(C::cmdResetT3, false);
}

void ExposureCounters::showFrame(bool shown) {
    frameShown_ = shown;
    screen().setShown(C::fraExposureCounters, shown);
}

void ExposureCounters::firstShow() {
    tmrReadExposureCounters->stop();
    CountersShown = false;
}

void ExposureCounters::stopForClosing() {
    tmrReadExposureCounters->stop();
}

void ExposureCounters::cmdResetCounter_PressEnd() {
    // Let go before the ten seconds are up, or the button taken away: no question.
    tmrResetTubeCounter->stop();
}

void ExposureCounters::cmdResetCounterNo_MouseDown() {
    screen().setShown(C::fraResetCounterConfirm, false);
}

void ExposureCounters::cmbReadExposureCounters_MouseUp() {
    if (flow_.errors().errorDisplayed())
        return;
    screen().setShown(C::fraResetCounterConfirm, false);
    state().ProtocolErrorSeen = false;
    ExposureCounterToggle();
}

void ExposureCounters::ExposureCounterToggle() {
    if (!CountersShown) {
        // The counters are read in Normal Operation: in a service mode (a leave the generator
        // did not take leaves the mode buttons to the technician) every request would be
        // refused, and the screen would stand over the mode's own way out.
        if (state().ConsoleMode != NormalOperation)
            return;
        if (resetCounterEnable_) {
            screen().setShown(C::cmdResetT1, true);
            screen().setShown(C::cmdResetT2, true);
            screen().setShown(C::cmdResetFluoro, true);
        }
        steps().setModeButtonsAndClose(false);
        CountersComplete = false;
        CountersShown = true;
        link().setStatusUpdateEnable(false);
        steps().showWaitText(captions().sReadingExpCounters);
        tmrReadExposureCounters->restart(2000);
        CounterReadStep = 1;
        screen().setText(C::cmbClose, steps().exitCaption());
        emitBusy(1);
        // The screen itself appears with the last counter.
        return;
    }
    CountersShown = false;
    steps().setModeButtons(true, false, false);
    screen().paint(C::cmbReadExposureCounters, Paint::Off);
    flow_.positioners().ShowCalibrationButton(true);
    showFrame(false);
    screen().setText(C::cmbClose, steps().idleCloseCaption());
    screen().setEnabled(C::cmbClose, true);
    for (C l : {C::lblTube1, C::lblTube2, C::lblTube3, C::lblFluoro})
        screen().setText(l, QString());
}

void ExposureCounters::onReadExposureCountersTick() {
    ConsoleLink& link = this->link();
    if (state().ProtocolErrorSeen) {
        state().ProtocolErrorSeen = false;
        steps().setModeButtons(true, false, false);
        screen().paint(C::cmbReadExposureCounters, Paint::Off);
        CountersComplete = true;
        tmrReadExposureCounters->stop();
        CountersShown = false;
        screen().setText(C::lblFluoro, fluoroCounter_);
        showFrame(false);
        steps().clearHelp();
        screen().setEnabled(C::cmbClose, true);
        // A reading that ends here has ended for the host too.
        emitBusy(0);
        flow_.errors().ErrorMessage(0);
        return;
    }
    switch (CounterReadStep) {
    case 1:
        link.ReadExposureCounter(Tube1Counter, true);
        CounterReadStep = 2;
        break;
    case 2:
        link.ReadExposureCounter(Tube2Counter, true);
        CounterReadStep = link.ThirdTube() ? 3 : 4;
        break;
    case 3:
        link.ReadExposureCounter(Tube3Counter, true);
        CounterReadStep = 4;
        break;
    case 4:
        // The last one asked for: its answer opens the screen.
        link.ReadExposureCounter(FluoroCounter, true);
        CounterReadStep = 5;
        break;
    default:
        tmrReadExposureCounters->stop();
        if (CountersShown && !CountersComplete) {
            // The fluoroscopy value never came (refused in the generator's phase, lost on the
            // line): the screen shows what did come, so that the screen left open is seen and
            // closed, and Close does not close an unseen screen instead of the program. As a
            // complete screen, it is closed with its own button or Exit before another mode.
            screen().setEnabled(C::cmbReadExposureCounters, true);
            showFrame(true);
            flow_.positioners().ShowCalibrationButton(false);
            screen().setText(C::cmbClose, steps().exitCaption());
            screen().setEnabled(C::cmbClose, true);
            steps().clearHelp();
            emitBusy(0);
        }
        link.setStatusUpdateEnable(true);
        break;
    }
}

void ExposureCounters::dropCounterScreen() {
    if (!CountersShown)
        return;
    const bool reading = tmrReadExposureCounters->isActive();
    CountersShown = false;
    tmrReadExposureCounters->stop();
    tmrResetTubeCounter->stop();
    screen().setShown(C::fraResetCounterConfirm, false);
    screen().paint(C::cmbReadExposureCounters, Paint::Off);
    for (C l : {C::lblTube1, C::lblTube2, C::lblTube3, C::lblFluoro})
        screen().setText(l, QString());
    screen().setText(C::cmbClose, steps().idleCloseCaption());
    // What the end of the reading would have done: the poll back, and the host told.
    if (reading)
        link().setStatusUpdateEnable(true);
    if (reading && !CountersComplete)
        emitBusy(0);
}

void ExposureCounters::showTube3Row() {
    screen().setShown(C::lblT3RAD, true);
    screen().setShown(C::lblTube3, true);
    if (resetCounterEnable_)
        screen().setShown(C::cmdResetT3, true);
}

void ExposureCounters::onExposureCounter(qint32 counter, const QString& value) {
    if (!CountersShown)
        return;
    switch (counter) {
    case Tube1Counter:
        tube1Counter_ = value;
        screen().setText(C::lblTube1, tube1Counter_);
        break;
    case Tube2Counter: {
        // A generator with a third tube may report both in one: "tube 2 - tube 3".
        QString compact = value;
        compact.remove(QLatin1Char(' '));
        const qsizetype dash = compact.indexOf(QLatin1Char('-'));
        if (dash < 0) {
            tube2Counter_ = compact;
            screen().setText(C::lblTube2, tube2Counter_);
            break;
        }
        tube2Counter_ = compact.left(dash);
        tube3Counter_ = compact.mid(dash + 1).section(QLatin1Char('-'), 0, 0);
        screen().setText(C::lblTube2, tube2Counter_);
        screen().setText(C::lblTube3, tube3Counter_);
        showTube3Row();
        break;
    }
    case FluoroCounter:
        fluoroCounter_ = value;
        screen().paint(C::cmbReadExposureCounters, Paint::On);
        screen().setEnabled(C::cmbReadExposureCounters, true);
        CountersComplete = true;
        screen().setText(C::lblFluoro, fluoroCounter_);
        showFrame(true);
        flow_.positioners().ShowCalibrationButton(false);
        screen().setEnabled(C::cmbClose, true);
        steps().clearHelp();
        emitBusy(0);
        break;
    case Tube3Counter:
        showTube3Row();
        tube3Counter_ = value;
        screen().setText(C::lblTube3, tube3Counter_);
        break;
    default:
        break;
    }
}

void ExposureCounters::cmdResetCounter_MouseDown(qint32 counter) {
    CounterToReset = counter;
    // A reset must be meant: the question comes only after ten seconds of holding.
    tmrResetTubeCounter->restart(10000);
}

void ExposureCounters::onResetTubeCounterTick() {
    tmrResetTubeCounter->stop();
    const QString* question = nullptr;
    switch (CounterToReset) {
    case Tube1Counter:
        question = &captions().sResetExposureCounterTube1;
        break;
    case Tube2Counter:
        question = &captions().sResetExposureCounterTube2;
        break;
    case FluoroCounter:
        question = &captions().sResetExposureCounterFluoro;
        break;
    case Tube3Counter:
        question = &captions().sResetExposureCounterTube3;
        break;
    default:
        return;
    }
    screen().setText(C::lblResetRADCounter, *question);
    screen().setShown(C::fraResetCounterConfirm, true);
}

void ExposureCounters::cmdResetCounterYes_MouseDown() {
    const qint32 counter = CounterToReset;
    if (counter >= Tube1Counter && counter <= Tube3Counter) {
        // The link's queue sends in order, each acknowledged before the next: the reset is on
        // the line before the read that shows its result.
        link().ResetExposureCounter(counter);
        link().ReadExposureCounter(counter, false);
    }
    screen().setShown(C::fraResetCounterConfirm, false);
}

} // namespace console
