#pragma once

#include "console/console_form.h"
#include "console/flow/console_flow.h"
#include "console/flow/console_state.h"
#include "platform/platform.h"
#include "ui/colors.h"
#include "ui/proportional_layout.h"

#include <QFrame>
#include <QPixmap>
#include <QString>

#include <memory>

class BrontixSerialV3_07_MDC1;
class Timer;

namespace console {
class ConsoleLink;
class VisitTrace;
} // namespace console

// The technician's screen: follows the generator's phase as the link control reports it, shows
// the generator panel in the service phases, displays errors, and ends the program through
// Goodbye. Everything from outside (clock, serial port, files, message boxes) comes in the
// Platform bundle, which is handed on to the link control.
//
// The console is the face the host sees: the designed form (ConsoleForm) is its screen, the
// sequences behind it (console/flow) know no widget, and the console hands the link's events
// and the host's calls to them.
class ctrMendoraConsole : public QFrame {
    Q_OBJECT
public:
    static constexpr double DesignWidth = console::ConsoleForm::DesignWidth;
    static constexpr double DesignHeight = console::ConsoleForm::DesignHeight;
    static constexpr const char* Version = "V6.18";
    static constexpr ui::ColorValue PrepLitColor = console::ConsoleForm::PrepLitColor;
    static constexpr ui::ColorValue ExposureLitColor = console::ConsoleForm::ExposureLitColor;
    static constexpr int AutocalMaxMoves = console::AutoCalibration::AutocalMaxMoves;
    using PositionerState = console::Positioners::PositionerState;

    explicit ctrMendoraConsole(const Platform& platform, QWidget* parent = nullptr);
    ~ctrMendoraConsole() override;

    BrontixSerialV3_07_MDC1* BrontixSerial() const { return BrontixSerial_; }
    const ConsoleState& state() const { return flow_->state(); }
    const ConsoleCaptions& captions() const { return flow_->captions(); }
    // A timer of the console by its name, or nullptr.
    const Timer* timer(const QString& name) const { return flow_->timer(name); }

    // ---- the host's properties ----------------------------------------------------------------
    // The line settings are the link control's: the console passes them through and reads them
    // back from there, so host, console and link never disagree about the port in use.
    qint16 baudrate() const;
    void setBaudrate(qint16 baud);
    // 0 none, 1 odd, 2 even.
    void setParity(qint32 parity);
    qint16 StopBits() const;
    void setStopBits(qint16 bits);
    qint16 DataBits() const;
    void setDataBits(qint16 bits);
    qint16 port() const;
    void setPort(qint16 n);
    void setRegistryKey(const QString& key);
    void setGeneratorVisible(bool visible) { flow_->state().GeneratorVisible = visible; }
    void setTouchPanelVersion(const QString& version) {
        flow_->state().TouchPanelVersion = version;
    }
    void setProjectName(const QString& name) { flow_->state().ProjectName = name; }
    QString MendoraConsoleVersion() const { return QString::fromLatin1(Version); }
    QString BrontixSerialVersion() const { return flow_->state().BrontixSerialVersion; }
    void setPositionerToCalibrate(qint32 which) { flow_->state().PositionerToCalibrate = which; }
    bool ResetCounterEnable() const { return flow_->counters().ResetCounterEnable(); }
    void setResetCounterEnable(bool on) { flow_->counters().setResetCounterEnable(on); }

    void PortOpen(bool status) { flow_->startup().PortOpen(status); }
    // What Close does from the idle screen, from wherever the console is (the session ending
    // asks it with a signal): the generator is led out of its service mode, exposures are
    // enabled again and the port is closed within a few seconds (console::Closing); then
    // Goodbye.
    void ShutDown() { flow_->closing().shutDown(); }
    void ReadConfiguration();
    void SaveConfiguration();

    // ---- phases and errors --------------------------------------------------------------------
    void RefreshConsole() { flow_->refresh().RefreshConsole(); }
    void ShowCalibrationButton(bool status) { flow_->positioners().ShowCalibrationButton(status); }
    // The parent handler of "PDK" replies; the value means nothing here.
    Q_INVOKABLE void PostdisplayKVP(const QString& value);
    void IniErrorDescription(const QString& fileName);
    // Raises the error panel: 0 protocol error, 1 calibration dip switch error.
    void ErrorMessage(qint32 panelCode) { flow_->errors().ErrorMessage(panelCode); }
    // An error counts as displayed while its code is on screen.
    bool errorDisplayed() const { return flow_->errors().errorDisplayed(); }

    // ---- layout and colours (the form), captions (console/captions.cpp) -----------------------
    qint16 IconSize() const { return form_->IconSize(); }
    void setIconSize(qint16 size) { form_->setIconSize(size); }
    ui::ColorValue ConsoleBackColor() const { return form_->ConsoleBackColor(); }
    void setConsoleBackColor(ui::ColorValue color) { form_->setConsoleBackColor(color); }
    ui::ColorValue ButtonOnColor() const { return form_->ButtonOnColor(); }
    void setButtonOnColor(ui::ColorValue color);
    ui::ColorValue ButtonOffColor() const { return form_->ButtonOffColor(); }
    void setButtonOffColor(ui::ColorValue color);
    void RefreshColor() { form_->RefreshColor(); }
    bool fromGUI() const { return flow_->state().fromGUI; }
    void setFromGUI(bool on);
    const ui::ProportionalLayout& layoutTable() const { return form_->layoutTable(); }
    // The indicator picture of an icon size (1 to 3), for a look from outside.
    QPixmap prepPicture(int size) const { return form_->prepPicture(size); }
    QPixmap exposurePicture(int size) const { return form_->exposurePicture(size); }

    // Caption properties, write-only.
    void setsInitAutocal(const QString& text) { flow_->captions().sInitAutocal = text; }
    void setsExitAutocal(const QString& text) { flow_->captions().sExitAutocal = text; }
    void setsEnterAutocal(const QString& text) { flow_->captions().sEnterAutocal = text; }
    void setsStopAutocal(const QString& text) { flow_->captions().sStopAutocal = text; }
    void setsAutocal(const QString& text) { flow_->captions().sAutocal = text; }
    void setsAutocalOK(const QString& text) { flow_->captions().sAutocalOK = text; }
    void setsAutocalERROR(const QString& text) { flow_->captions().sAutocalERROR = text; }
    void setsExitConfiguration(const QString& text) { flow_->captions().sExitConfiguration = text; }
    void setsEnterConfiguration(const QString& text) {
        flow_->captions().sEnterConfiguration = text;
    }
    void setsExitCalibration(const QString& text) { flow_->captions().sExitCalibration = text; }
    void setsEnterCalibration(const QString& text) { flow_->captions().sEnterCalibration = text; }
    void setsReadingExpCounters(const QString& text) {
        flow_->captions().sReadingExpCounters = text;
    }
    void setsPleaseWait(const QString& text) { flow_->captions().sPleaseWait = text; }
    void setsClosing(const QString& text) { flow_->captions().sClosing = text; }
    void setsCommError(const QString& text) { flow_->captions().sCommError = text; }
    void setsGenerator(const QString& text) { flow_->captions().sGenerator = text; }
    void setsPoweringUp(const QString& text) { flow_->captions().sPoweringUp = text; }
    void setsPressConfirm(const QString& text) { flow_->captions().sPressConfirm = text; }
    void setsPressDismiss(const QString& text) { flow_->captions().sPressDismiss = text; }
    void setsNoAnswer(const QString& text) { flow_->captions().sNoAnswer = text; }
    void setsPressPrepExpose(const QString& text) { flow_->captions().sPressPrepExpose = text; }
    void setsPowerUpGenerator(const QString& text) { flow_->captions().sPowerUpGenerator = text; }
    void setsPortNotOpen(const QString& text) { flow_->captions().sPortNotOpen = text; }
    void setsTryingAgain(const QString& text) { flow_->captions().sTryingAgain = text; }
    void setscmbClose(const QString& text);
    void setscmbCancel(const QString& text) { flow_->captions().scmbCancel = text; }
    void setsAECBackUpTime(const QString& text) { flow_->captions().sAECBackUpTime = text; }
    void setsAECCompensationError(const QString& text) {
        flow_->captions().sAECCompensationError = text;
    }
    void setsWSInterlock(const QString& text) { flow_->captions().sWSInterlock = text; }
    void setscmbReadExposureCounters(const QString& text);
    void setscmbConfiguration(const QString& text);
    void setscmbManualCalibration(const QString& text);
    void setscmbAutocalibration(const QString& text);
    void setscmbResetError(const QString& text);
    void setsExposureCounters(const QString& text);
    void setsTube1RADCounter(const QString& text);
    void setsTube2RADCounter(const QString& text);
    void setsTubeFluoroCounter(const QString& text);
    void setsResetCounterYes(const QString& text) { flow_->captions().sResetCounterYes = text; }
    void setsResetCounterNo(const QString& text) { flow_->captions().sResetCounterNo = text; }
    void setsResetExposureCounterTube1(const QString& text) {
        flow_->captions().sResetExposureCounterTube1 = text;
    }
    void setsResetExposureCounterTube2(const QString& text) {
        flow_->captions().sResetExposureCounterTube2 = text;
    }
    void setsResetExposureCounterTube3(const QString& text) {
        flow_->captions().sResetExposureCounterTube3 = text;
    }
    void setsResetExposureCounterFluoro(const QString& text) {
        flow_->captions().sResetExposureCounterFluoro = text;
    }
    // The caption of the four counter Reset buttons.
    void setsResetTubeCounter(const QString& text);

    // ---- positioners --------------------------------------------------------------------------
    void EnableVexa(bool status) { flow_->positioners().EnableVexa(status); }
    void EnableVedurEzid(bool status) { flow_->positioners().EnableVedurEzid(status); }
    // The parent handler of "URS" replies of the autotracking positioner: the reading goes into
    // the readout box of its signal and point.
    Q_INVOKABLE void fmessVexa(const QString& value);
    const PositionerState& positionerState() const {
        return flow_->positioners().positionerState();
    }
    // The two positioner screens' contents are built when first needed: opened, or written by a
    // reply. Calling this builds them now (a look from outside at controls not yet needed);
    // either way they come out as if built with the console.
    void buildPositionerScreens() { form_->buildPositionerScreens(); }
    bool positionerScreensBuilt() const { return form_->positionerScreensBuilt(); }

signals:
    void Goodbye();
    void Busy(qint16 status);
    void CannotOpenPort();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ConsoleTestAccess;

    void setCaptionDefaults();
    // The host's colours changed what RESET ERROR shows.
    void resetErrorRepainted();

    const Platform platform_;
    // The designed form, the link control it holds, the link as the sequences see it, and the
    // sequences.
    std::unique_ptr<console::ConsoleForm> form_;
    BrontixSerialV3_07_MDC1* BrontixSerial_ = nullptr;
    std::unique_ptr<console::ConsoleLink> link_;
    std::unique_ptr<console::ConsoleFlow> flow_;
    bool shownOnce_ = false;
    // Screens and buttons for the trace, when there is one (console/visit_trace.cpp).
    console::VisitTrace* visitTrace_ = nullptr;
};
