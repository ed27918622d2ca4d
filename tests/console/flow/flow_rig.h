#pragma once

#include "console/flow/console_flow.h"
#include "console/flow/console_link.h"
#include "console/flow/console_screen.h"
#include "platform/testing/virtual_clock.h"
#include "platform/trace_sink.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <map>

// The console's sequences on a virtual clock with no window: a link that records every call
// with its virtual time and answers the few questions the sequences ask with what the test
// sets, and a screen that keeps what it was told per control.
namespace flowtest {

using console::Control;
using console::Paint;

class FakeLink final : public console::ConsoleLink {
public:
    struct Call {
        qint64 time;
        QString what;
        bool operator==(const Call&) const = default;
    };

    explicit FakeLink(const VirtualClock& clock) : clock_(clock) {}

    // What the sequences said, in order, without the times.
    QStringList calls() const;
    // The same, from the call after the first one equal to what.
    QStringList callsAfter(const QString& what) const;
    const QList<Call>& timedCalls() const { return calls_; }
    void clear() { calls_.clear(); }

    // States the sequences read.
    bool portOpen = false;
    quint32 portLosses = 0;
    bool portReconnecting = false;
    int queued = 0;
    bool statusUpdate = false;
    bool tempUserMode = false;
    bool smallFocus = true;
    bool largeFocus = false;
    bool solapeFocos = false;
    qint32 calibrationType = 0;
    qint16 calibrationParameter = 1;
    bool thirdTube = false;
    bool autocalibrationRetry = false;

    bool PortOpen() const override { return portOpen; }
    void setPortOpen(bool open) override;
    quint32 PortLosses() const override { return portLosses; }
    qint16 port() const override { return 1; }
    QString portDevice() const override { return QStringLiteral("fake:1"); }
    QString lastPortError() const override { return QString(); }
    bool PortReconnecting() const override { return portReconnecting; }
    int queuedMessages() const override { return queued; }
    bool StatusUpdateEnable() const override { return statusUpdate; }
    void setStatusUpdateEnable(bool on) override;
    void setRXEnable(bool status) override { record("RXEnable", status); }
    void GeneratorPhaseRequest() override { record("GeneratorPhaseRequest"); }
    void setEventEnabled(bool) override {}
    void setDebugActive(bool) override {}
    void setHandshaking(bool) override {}
    void setFromGUI(bool) override {}
    void FlRefresh() override { record("FlRefresh"); }
    void RADRefresh() override { record("RADRefresh"); }
    void TMReq() override { record("TMReq"); }
    void GeneratorSoftwareVersionRequest() override { record("SoftwareVersionRequest"); }
    bool TempUserMode() const override { return tempUserMode; }
    void setTempUserMode(bool on) override;
    void Configuration(bool status) override { record("Configuration", status); }
    void calibration(bool status) override { record("calibration", status); }
    void Autocalibration(bool status) override { record("Autocalibration", status); }
    void Workstation(qint32 workstation) override { record("Workstation", workstation); }
    void ToggleCalibrationFeature() override { record("ToggleCalibrationFeature"); }
    void ToggleAutocalibrationFeature() override { record("ToggleAutocalibrationFeature"); }
    void AutocalRetry(bool status) override { record("AutocalRetry", status); }
    bool AutocalibrationRetry() const override { return autocalibrationRetry; }
    void ResetError() override { record("ResetError"); }
    void MAUp() override { record("MAUp"); }
    void MADown() override { record("MADown"); }
    void ToggleFocus() override { record("ToggleFocus"); }
    void Flush() override { record("Flush"); }
    bool SmallFocus() const override { return smallFocus; }
    bool LargeFocus() const override { return largeFocus; }
    bool SolapeFocos() const override { return solapeFocos; }
    qint32 CalibrationType() const override { return calibrationType; }
    qint16 CalibrationParameter() const override { return calibrationParameter; }
    void ReadExposureCounter(qint32 counter, bool) override {
        record("ReadExposureCounter", counter);
    }
    void ResetExposureCounter(qint32 counter) override { record("ResetExposureCounter", counter); }
    bool ThirdTube() const override { return thirdTube; }
    void SendMessage(const QString& message, qint16, bool) override;
    void URSEnterServiceMode(qint16 status) override { record("URSEnterServiceMode", status); }
    void URSCalibrationGet() override { record("URSCalibrationGet"); }
    void URSADCRequest() override { record("URSADCRequest"); }
    void URSCalibrationSet(const QString& calibration) override;
    void URSSetNewRemoteSID(qint16 sid) override { record("URSSetNewRemoteSID", sid); }
    void URSGetStoredSID() override { record("URSGetStoredSID"); }

private:
    void record(const char* what);
    void record(const char* what, qint64 value);

    const VirtualClock& clock_;
    QList<Call> calls_;
};

// A screen that keeps, per control, what the sequences last asked of it. Controls start as the
// form builds them: shown and enabled, but for the few the form hides or disables.
class RecordingScreen final : public console::ConsoleScreen {
public:
    struct Look {
        bool enabled = true;
        bool shown = true;
        QString text;
        Paint paint = Paint::Off;
        bool tagOn = false;
    };

    RecordingScreen();

    const Look& seen(Control c) const { return looks_[static_cast<size_t>(c)]; }
    // What a held control will get back when its hold ends.
    bool wanted(Control c) const;
    const QSet<console::Panel>& panels() const { return panels_; }
    int errorPanel() const { return errorPanel_; }
    // What the technician typed into a box.
    void type(Control box, const QString& text) { look(box).text = text; }

    void setEnabled(Control control, bool enabled) override;
    void setShown(Control control, bool shown) override { look(control).shown = shown; }
    void setText(Control control, const QString& text) override { look(control).text = text; }
    void paint(Control control, Paint paint) override { look(control).paint = paint; }
    void setTag(Control control, bool on) override { look(control).tagOn = on; }
    QString typedText(Control box) const override { return seen(box).text; }
    void setBorder(bool) override {}
    void hold(console::Hold hold, const QList<Control>& controls) override;
    void release(console::Hold hold) override;
    void openWorkstationPanel(console::Panel panel) override { panels_.insert(panel); }
    void openFocusOrParameterPanel(bool, bool) override;
    void openAutocalWarning() override { panels_.insert(console::Panel::AutocalWarning); }
    void openErrorPanel(qint32 panelCode) override;
    void closePanel(console::Panel panel) override { panels_.remove(panel); }
    void setVexaPageShown(int, bool) override {}
    void paintVexaPageButton(int, Paint) override {}
    QString vexaValue(int, int) const override { return QString(); }
    void setVexaValue(int, int, const QString&) override {}
    void setVexaReadout(int, int, const QString&) override {}
    void markInvalid(Control, const QString&) override {}
    void needPositionerScreens() override {}

private:
    Look& look(Control c) { return looks_[static_cast<size_t>(c)]; }

    std::array<Look, console::ControlCount> looks_;
    // Per hold, the controls it holds and what each is to get back.
    std::map<console::Hold, std::map<Control, bool>> holds_;
    QSet<console::Panel> panels_;
    int errorPanel_ = -1;
};

// The flow with its fakes, started as the console starts: port opened, first shown.
class FlowRig {
public:
    FlowRig();

    console::ConsoleFlow& flow() { return flow_; }
    FakeLink& link() { return link_; }
    RecordingScreen& screen() { return screen_; }
    VirtualClock& clock() { return clock_; }
    const ConsoleState& state() const { return flow_.state(); }
    // Every Busy the flow raised, in order.
    const QList<qint16>& busy() const { return busy_; }
    int goodbyes() const { return goodbyes_; }

    void advance(qint64 ms) { clock_.advance(ms); }
    void phase(qint32 code) { flow_.onGeneratorPhaseChange(code); }
    // Port opened, first shown, and the generator in Normal Operation with its refresh done.
    void bringUpIdle();
    // A press and release, as a finger makes them.
    void click(Control c);

private:
    VirtualClock clock_;
    TraceSink trace_;
    FakeLink link_{clock_};
    RecordingScreen screen_;
    console::ConsoleFlow flow_;
    QList<qint16> busy_;
    int goodbyes_ = 0;
};

} // namespace flowtest
