/*
 * Implements the fakes that stand in for the link and the screen, and the rig that drives a
 * ConsoleFlow through them. Calls from the flow end up as timestamped text in FakeLink and as
 * per-control state in RecordingScreen, while the rig feeds in phases and clicks and collects the
 * Busy and Goodbye signals. The flow and the link's timestamps share one VirtualClock, which a
 * test moves by hand.
 */
#include "flow_rig.h"

#include "platform/clock.h"

namespace flowtest {

// ---- the link ----------------------------------------------------------------------------------

void FakeLink::record(const char* what) {
    calls_.append({clock_.now(), QString::fromLatin1(what)});
}

void FakeLink::record(const char* what, qint64 value) {
    calls_.append({clock_.now(), QStringLiteral("%1(%2)").arg(QLatin1String(what)).arg(value)});
}

void FakeLink::setPortOpen(bool open) {
    portOpen = open;
    record("PortOpen", open);
}

void FakeLink::setStatusUpdateEnable(bool on) {
    // Only a change is recorded, unlike in the setters around it, so turning the poll on twice
    // leaves one StatusUpdate(1) in the list.
    if (on != statusUpdate)
        record("StatusUpdate", on);
    statusUpdate = on;
}

void FakeLink::setTempUserMode(bool on) {
    tempUserMode = on;
    record("TempUserMode", on);
}

void FakeLink::SendMessage(const QString& message, qint16, bool) {
    calls_.append({clock_.now(), QStringLiteral("SendMessage(%1)").arg(message)});
}

void FakeLink::URSCalibrationSet(const QString& calibration) {
    calls_.append({clock_.now(), QStringLiteral("URSCalibrationSet(%1)").arg(calibration)});
}

QStringList FakeLink::calls() const {
    QStringList out;
    for (const Call& c : calls_)
        out.append(c.what);
    return out;
}

QStringList FakeLink::callsAfter(const QString& what) const {
    const QStringList all = calls();
    const qsizetype at = all.indexOf(what);
    // Empty both when the call was never made and when it was the last one.
    return at < 0 ? QStringList() : all.mid(at + 1);
}

// ---- the screen --------------------------------------------------------------------------------

RecordingScreen::RecordingScreen() {
    for (Control c : {Control::fraResetCounterConfirm, Control::fraBrontixSerial,
                      Control::fraActualExposureParameters, Control::cmdVexa, Control::cmdVedurEzid,
                      Control::fraVexa, Control::fraRemote})
        look(c).shown = false;
    look(Control::cmbGoToUserMode).enabled = false;
}

void RecordingScreen::setEnabled(Control control, bool enabled) {
    bool held = false;
    // A held control stays disabled; the new value goes into each hold that has it, to be given
    // back later.
    for (auto& [hold, controls] : holds_) {
        auto found = controls.find(control);
        if (found != controls.end()) {
            found->second = enabled;
            held = true;
        }
    }
    if (!held)
        look(control).enabled = enabled;
}

bool RecordingScreen::wanted(Control c) const {
    for (const auto& [hold, controls] : holds_) {
        auto found = controls.find(c);
        if (found != controls.end())
            return found->second;
    }
    return seen(c).enabled;
}

void RecordingScreen::hold(console::Hold hold, const QList<Control>& controls) {
    std::map<Control, bool>& held = holds_[hold];
    for (Control c : controls) {
        // The wish is read before the control is disabled, and emplace keeps a value already
        // stored, so holding twice does not turn it into false.
        held.emplace(c, wanted(c));
        look(c).enabled = false;
    }
}

void RecordingScreen::release(console::Hold hold) {
    const auto found = holds_.find(hold);
    if (found == holds_.end())
        return;
    const std::map<Control, bool> held = found->second;
    // The hold is erased first, or setEnabled would find it and write the value back into it. With
    // Close enabled and held by A and B, releasing A only updates B's true; releasing B then
    // enables the control.
    holds_.erase(found);
    for (const auto& [c, enabled] : held)
        setEnabled(c, enabled);
}

void RecordingScreen::openFocusOrParameterPanel(bool, bool) {
    panels_.insert(console::Panel::AutocalSelFocusOrParameter);
}

void RecordingScreen::openErrorPanel(qint32 panelCode) {
    panels_.insert(console::Panel::Error);
    errorPanel_ = panelCode;
}

// ---- the rig -----------------------------------------------------------------------------------

FlowRig::FlowRig() : flow_(clock_, trace_, link_, screen_) {
    QObject::connect(&flow_, &console::ConsoleFlow::Busy, &flow_,
                     [this](qint16 status) { busy_.append(status); });
    QObject::connect(&flow_, &console::ConsoleFlow::Goodbye, &flow_, [this] { ++goodbyes_; });
    flow_.counters().setUpExposureCounterScreen();
}

void FlowRig::bringUpIdle() {
    link_.portOpen = true;
    flow_.startup().PortOpen(true);
    flow_.startup().firstShow();
    phase(2);
    // No power-up seen: the refresh goes out at once and its wait gives the buttons out.
    advance(10000);
    // Drops what start-up produced, so a test's lists begin with its own first action.
    link_.clear();
    busy_.clear();
}

void FlowRig::click(Control c) {
    // The screen is not consulted, so a click is passed to the flow even when the control is
    // disabled.
    flow_.pressed(c);
    flow_.released(c);
    flow_.pressEnded(c);
    flow_.clicked(c);
}

} // namespace flowtest
