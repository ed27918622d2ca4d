#pragma once

#include "console/console_form.h"
#include "console/flow/console_link.h"
#include "console/flow/console_screen.h"
#include "console/flow/console_state.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "ui/colors.h"
#include "ui/proportional_layout.h"

#include <QFrame>
#include <QPixmap>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class BrontixSerialV3_07_MDC1;

namespace console {
class VisitTrace;
} // namespace console

// The technician's screen: follows the generator's phase as the link control reports it, shows
// the generator panel in the service phases, displays errors, and ends the program through
// Goodbye. Everything from outside (clock, serial port, files, message boxes) comes in the
// Platform bundle, which is handed on to the link control.
//
// Members are defined in one file per subject, named in the section headings below.
class ctrMendoraConsole : public QFrame, private console::ConsoleInput {
    Q_OBJECT
public:
    static constexpr double DesignWidth = console::ConsoleForm::DesignWidth;
    static constexpr double DesignHeight = console::ConsoleForm::DesignHeight;
    static constexpr const char* Version = "V6.18";
    static constexpr ui::ColorValue PrepLitColor = console::ConsoleForm::PrepLitColor;
    static constexpr ui::ColorValue ExposureLitColor = console::ConsoleForm::ExposureLitColor;
    // Closing: the port closes a second after Close, later only while the link still has
    // messages to send, in steps of GoodbyeGraceMs up to GoodbyeGraceTicks steps, and more for
    // messages already queued when the closing began.
    static constexpr int GoodbyeDelayMs = 1000;
    static constexpr int InitializationWatchMs = 15000;
    static constexpr int GoodbyeGraceMs = 250;
    static constexpr int GoodbyeGraceTicks = 12;
    // Each message already queued when the closing began may take about a second more (its
    // acknowledgement and the hold after it) before the exposure enable's turn; never more than
    // GoodbyeGraceMaxTicks steps in all.
    static constexpr int GoodbyeGraceTicksPerQueued = 4;
    static constexpr int GoodbyeGraceMaxTicks = 120;
    // A line lost under the closing is waited for five seconds at most: long enough for an
    // adapter put back or a glitch, short for a technician who pulled the cable on purpose.
    static constexpr int GoodbyeLineDownMaxTicks = 20;
    // A port that cannot be opened (a device not plugged in yet, one the user may not open) is
    // tried again this often, and the screen says so until it opens.
    static constexpr int PortRetryMs = 2000;

    explicit ctrMendoraConsole(const Platform& platform, QWidget* parent = nullptr);
    ~ctrMendoraConsole() override;

    BrontixSerialV3_07_MDC1* BrontixSerial() const { return BrontixSerial_; }
    const ConsoleState& state() const { return state_; }
    const ConsoleCaptions& captions() const { return captions_; }
    // A timer of the console by its name, or nullptr.
    const Timer* timer(const QString& name) const;

    // ---- state, construction, show, port and closing (console/mendora_console.cpp) -----------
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
    void setGeneratorVisible(bool visible) { state_.GeneratorVisible = visible; }
    void setTouchPanelVersion(const QString& version) { state_.TouchPanelVersion = version; }
    void setProjectName(const QString& name) { state_.ProjectName = name; }
    QString MendoraConsoleVersion() const { return QString::fromLatin1(Version); }
    QString BrontixSerialVersion() const { return state_.BrontixSerialVersion; }
    void setPositionerToCalibrate(qint32 which) { state_.PositionerToCalibrate = which; }

    void PortOpen(bool status);
    // What Close does from the idle screen, from wherever the console is (the session ending
    // asks it with a signal): the generator is led out of its service mode, exposures are
    // enabled again and the port is closed, within ShutDownMaxMs; then Goodbye.
    void ShutDown();
    // The time given to leave a service mode before the closing starts anyway, and the bound
    // of it all.
    static constexpr int ShutDownLeaveMs = 3000;
    static constexpr int ShutDownMaxMs = 6000;
    static constexpr int ShutDownTickMs = 250;
    void ReadConfiguration();
    void SaveConfiguration();

    // ---- phase tracking (console/phase_tracking.cpp) ------------------------------------------
    void RefreshConsole();
    void ShowCalibrationButton(bool status);
    // The parent handler of "PDK" replies; the value means nothing here.
    Q_INVOKABLE void PostdisplayKVP(const QString& value);

    // ---- error display (console/error_display.cpp) --------------------------------------------
    void IniErrorDescription(const QString& fileName);
    // Raises the error panel: 0 protocol error, 1 calibration dip switch error.
    void ErrorMessage(qint32 panelCode);
    // An error counts as displayed while its code is on screen.
    bool errorDisplayed() const;

    // ---- layout and colours (the form), captions (console/captions.cpp) -----------------------
    qint16 IconSize() const { return form_->IconSize(); }
    void setIconSize(qint16 size) { form_->setIconSize(size); }
    ui::ColorValue ConsoleBackColor() const { return form_->ConsoleBackColor(); }
    void setConsoleBackColor(ui::ColorValue color) { form_->setConsoleBackColor(color); }
    ui::ColorValue ButtonOnColor() const { return form_->ButtonOnColor(); }
    void setButtonOnColor(ui::ColorValue color) { form_->setButtonOnColor(color); }
    ui::ColorValue ButtonOffColor() const { return form_->ButtonOffColor(); }
    void setButtonOffColor(ui::ColorValue color) { form_->setButtonOffColor(color); }
    void RefreshColor() { form_->RefreshColor(); }
    bool fromGUI() const { return state_.fromGUI; }
    void setFromGUI(bool on);
    const ui::ProportionalLayout& layoutTable() const { return form_->layoutTable(); }
    // The indicator picture of an icon size (1 to 3), for a look from outside.
    QPixmap prepPicture(int size) const { return form_->prepPicture(size); }
    QPixmap exposurePicture(int size) const { return form_->exposurePicture(size); }

    // Caption properties, write-only.
    void setsInitAutocal(const QString& text) { captions_.sInitAutocal = text; }
    void setsExitAutocal(const QString& text) { captions_.sExitAutocal = text; }
    void setsEnterAutocal(const QString& text) { captions_.sEnterAutocal = text; }
    void setsStopAutocal(const QString& text) { captions_.sStopAutocal = text; }
    void setsAutocal(const QString& text) { captions_.sAutocal = text; }
    void setsAutocalOK(const QString& text) { captions_.sAutocalOK = text; }
    void setsAutocalERROR(const QString& text) { captions_.sAutocalERROR = text; }
    void setsExitConfiguration(const QString& text) { captions_.sExitConfiguration = text; }
    void setsEnterConfiguration(const QString& text) { captions_.sEnterConfiguration = text; }
    void setsExitCalibration(const QString& text) { captions_.sExitCalibration = text; }
    void setsEnterCalibration(const QString& text) { captions_.sEnterCalibration = text; }
    void setsReadingExpCounters(const QString& text) { captions_.sReadingExpCounters = text; }
    void setsPleaseWait(const QString& text) { captions_.sPleaseWait = text; }
    void setsClosing(const QString& text) { captions_.sClosing = text; }
    void setsCommError(const QString& text) { captions_.sCommError = text; }
    void setsGenerator(const QString& text) { captions_.sGenerator = text; }
    void setsPoweringUp(const QString& text) { captions_.sPoweringUp = text; }
    void setsPressConfirm(const QString& text) { captions_.sPressConfirm = text; }
    void setsPressDismiss(const QString& text) { captions_.sPressDismiss = text; }
    void setsNoAnswer(const QString& text) { captions_.sNoAnswer = text; }
    void setsPressPrepExpose(const QString& text) { captions_.sPressPrepExpose = text; }
    void setsPowerUpGenerator(const QString& text) { captions_.sPowerUpGenerator = text; }
    void setsCannotOpenPort(const QString& text) { captions_.sCannotOpenPort = text; }
    void setsTryingAgain(const QString& text) { captions_.sTryingAgain = text; }
    void setscmbClose(const QString& text);
    void setscmbCancel(const QString& text) { captions_.scmbCancel = text; }
    void setsAECBackUpTime(const QString& text) { captions_.sAECBackUpTime = text; }
    void setsAECCompensationError(const QString& text) { captions_.sAECCompensationError = text; }
    void setsWSInterlock(const QString& text) { captions_.sWSInterlock = text; }
    void setscmbReadExposureCounters(const QString& text);
    void setscmbConfiguration(const QString& text);
    void setscmbManualCalibration(const QString& text);
    void setscmbAutocalibration(const QString& text);
    void setscmbResetError(const QString& text);
    void setsExposureCounters(const QString& text);
    void setsTube1RADCounter(const QString& text);
    void setsTube2RADCounter(const QString& text);
    void setsTubeFluoroCounter(const QString& text);
    void setsResetCounterYes(const QString& text) { captions_.sResetCounterYes = text; }
    void setsResetCounterNo(const QString& text) { captions_.sResetCounterNo = text; }
    void setsResetExposureCounterTube1(const QString& text) {
        captions_.sResetExposureCounterTube1 = text;
    }
    void setsResetExposureCounterTube2(const QString& text) {
        captions_.sResetExposureCounterTube2 = text;
    }
    void setsResetExposureCounterTube3(const QString& text) {
        captions_.sResetExposureCounterTube3 = text;
    }
    void setsResetExposureCounterFluoro(const QString& text) {
        captions_.sResetExposureCounterFluoro = text;
    }
    // The caption of the four counter Reset buttons.
    void setsResetTubeCounter(const QString& text);

    // ---- service modes (console/service_modes.cpp) --------------------------------------------
    bool ResetCounterEnable() const { return resetCounterEnable_; }
    void setResetCounterEnable(bool on) { resetCounterEnable_ = on; }

    // ---- auto calibration (console/autocalibration.cpp) ---------------------------------------
    // Moves of the generator's calibration display towards the choice before the entry gives
    // up: more than any display has items, so only a display that never gets there hits it.
    static constexpr int AutocalMaxMoves = 200;
    // While it steps, the entry asks the generator's phase with the first move and every few
    // moves after it (the poll is off).
    static constexpr int AutocalMovesPerPhaseRequest = 4;
    // Ticks of 5 s waiting for the Autocalibration phase (not counting Confirm/Dismiss).
    static constexpr qint16 AutocalMaxWaitTicks = 20;
    // The leave's wait for the answer when it asks the phase: a command still retried ahead of
    // the request holds the queue up to about this long.
    static constexpr int AutocalLeavePhaseAnswerMs = 5000;

    // ---- positioners (console/positioners.cpp) ------------------------------------------------
    // One calibration point of the remote positioner: its parameter in tenths and its reading.
    struct RemotePointRecord {
        qint16 parameter = 0;
        qint16 reading = 0;
    };
    struct PositionerState {
        // The autotracking screen.
        bool VexaShown = false;
        // 0 longitudinal, 1 tray, 2 alfa, 3 beta, 4 SID.
        int VexaPage = 0;
        // The remote positioner screen.
        bool RemoteShown = false;
        int RemotePoint = 1;
        qint16 RemoteParameter = 40;
        std::array<RemotePointRecord, 4> RemotePoints{{{400, 0}, {1100, 0}, {1560, 0}, {1800, 0}}};
        qint16 RemoteSID = 1000;
    };
    // The parameter range the "+" and "-" buttons keep for each remote point.
    struct ParameterRange {
        qint16 lowest;
        qint16 highest;
    };
    static constexpr std::array<ParameterRange, 4> RemoteParameterRanges{
        {{0, 50}, {50, 100}, {100, 150}, {150, 200}}};
    static constexpr int RequestADCIntervalMs = 1500;
    static constexpr qint16 AllPhasesMask = 16383;

    void EnableVexa(bool status);
    void EnableVedurEzid(bool status);
    // The parent handler of "URS" replies of the autotracking positioner: the reading goes into
    // the readout box of its signal and point.
    Q_INVOKABLE void fmessVexa(const QString& value);
    const PositionerState& positionerState() const { return positioners_; }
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

    // ---- what the technician does on the form (console/mendora_console.cpp) ------------------
    void pressed(console::Control control) override;
    void released(console::Control control) override;
    void pressEnded(console::Control control) override;
    void clicked(console::Control control) override;
    void vexaPagePressed(int page) override;
    void vexaSetPressed(int page, int row) override;
    void workstationChosen(console::Panel panel, qint16 workstation) override;
    void focusOrParameterChosen(const std::optional<console::AutocalChoice>& choice) override;
    void focusOrParameterCancelled() override;
    void autocalWarningAnswered(bool ok) override;
    void errorPanelClosed() override;

    // ---- state, construction, show, port and closing (console/mendora_console.cpp) -----------
    void createTimers();
    std::unique_ptr<Timer> makeTimer(const char* name, int interval);
    void connectLinkEvents();
    void firstShow();
    void onDelayShowTick();
    // The port is open (or a close was asked for): the phase is asked and the poll started.
    void portReady();
    void onPortRetryTick();
    // "CANNOT OPEN PORT COMn", the device and the reason, and that it is tried again.
    QString portNotOpenText() const;
    void cmbClose_MouseDown();
    void cmbClose_MouseUp();
    void startClosing();
    // Nothing more is started once the program is ending.
    void holdForClosing();
    void onGoodbyeTick();
    void onShutDownTick();
    // The port closed and Goodbye said, the end of every closing.
    void finishClosing();
    // One more step of the closing's wait, at the grace interval.
    void waitOneGoodbyeTickMore();
    // The wait goes on at least GoodbyeGraceTicks steps beyond this one, within the bound.
    void keepGoodbyeGraceAhead();

    // ---- phase tracking (console/phase_tracking.cpp) ------------------------------------------
    void onGeneratorPhaseChange(qint32 newStatus);
    void phaseInitialization();
    void phaseNormalOperation();
    void phasePreparation();
    void phaseExposure();
    void phaseCalibration();
    void phaseConfiguration();
    void phaseAutocalibration();
    void onWaitStartGeneratorTick();
    void onWaitRefreshTick();
    // A mode, the counter screen or a question holds the mode buttons (and gives them back);
    // except names the sequence that asks, which does not count.
    bool modeButtonsHeld(const Timer* except = nullptr) const;
    void onDelayTick();
    void onReadyStatusChange(bool newStatus);
    void onExposureStatusChange(bool newStatus);
    void onPostDisplay(const QString& mA, const QString& ms, const QString& MAS);
    void onGeneratorSoftwareVersion(const QString& Version);
    void cmbGoToUserMode_Click();
    void onFlRefreshTick();
    void onGotoUserModeTick();
    void light(console::Control indicator, console::Paint lit, bool tagOn);
    void unlight(console::Control indicator, bool tagOff);
    void setModeButtons(bool enabled, bool paintOff, bool makeVisible);
    void clearActualValues();
    void showSplash(bool withImage);
    void hideSplash();
    void showHelp(const QString& text);
    void clearHelp();
    // What Close reads where it does not leave a mode: "Close", or "Exit" in user mode.
    QString idleCloseCaption() const;

    // ---- error display (console/error_display.cpp) --------------------------------------------
    void onGeneratorERROR(qint16 Code, const QString& Description, qint16 ErrorType);
    void onGeneratorAECError(qint32 AECErrorCode);
    void onGeneratorWSInterlockERROR(qint16 error);
    void onGeneratorERRORResetAck();
    void onMessageProtocolError();
    void onErrorTick();
    void cmbResetError_Click();
    void onErrorPanelOK();
    void clearErrorDescription();

    // ---- captions (console/layout_captions.cpp) -----------------------------------------------
    void setCaptionDefaults();

    // ---- service modes (console/service_modes.cpp) --------------------------------------------
    // The toggles the Close button hands over to in each mode.
    void ConfigurationToggle();
    void ManualCalibrationToggle();
    void ExposureCounterToggle();
    // The counter screen is open only while it can be seen: where the phase handling takes its
    // frame away, the screen and its reading end with it (Close would otherwise close a screen
    // nobody sees instead of the program).
    void dropCounterScreen();
    void setUpExposureCounterScreen();
    void connectServiceModes();
    void cmbConfiguration_MouseUp();
    void cmbManualCalibration_MouseUp();
    void cmbReadExposureCounters_MouseUp();
    void onConfigONTick();
    void onConfigOFFTick();
    void onSelWSCalOK(qint16 WorkstationSelected);
    void onCalONTick();
    void onCalOFFTick();
    void onReadExposureCountersTick();
    void onExposureCounter(qint32 counter, const QString& value);
    void showTube3Row();
    void cmdResetCounter_MouseDown(qint32 counter);
    void onResetTubeCounterTick();
    void cmdResetCounterYes_MouseDown();
    // The mode text and "Please Wait" in the help label.
    void showWaitText(const QString& modeText);
    // The buttons that start or leave a mode and Close, all at once.
    void setModeButtonsAndClose(bool enabled);

    // ---- auto calibration (console/autocalibration.cpp) ---------------------------------------
    void AutocalibrationToggle();
    void connectAutocalibration();
    void cmbAutocalibration_MouseUp();
    void onSelWSAutocalOK(qint16 WorkstationSelected);
    void onAutocalSelFocusOrParameterOK(const std::optional<console::AutocalChoice>& choice);
    void onAutocalSelFocusOrParameterCancel();
    void onAutocalWarningOK();
    void onAutocalWarningCancel();
    void endUserMode();
    void giveBackIdleButtons();
    void onAutocalPanelAnswered();
    void onAutocalONTick();
    void stepToAutocalChoice();
    void autocalEntryFailed();
    void autocalWaitFailed();
    void onAutocalOFFTick();
    // Another leave takes over from what is left of an auto calibration leave: it ends without
    // its last words and gives nothing back (the sequence taking over does).
    void dropAutocalLeave();
    void endAutocalLeave();
    void onDelayAutocalTick();
    void onIniAutocalTick();
    void onAutocalConfirmDismiss();
    void onAutocalibrationConfirm();
    void onAutocalibrationDismiss();
    void onAutocalibrationACK(bool status);
    // Leaving: "Exiting" after a finished or a location calibration, "Aborting" otherwise.
    QString autocalLeaveText() const;
    void startAutocalLeave(qint32 step);
    // The leave's wait for the generator to reach calibration after the stop.
    int autocalLeaveWaitMs() const;
    // The instruction for the calibration exposures, once nothing else is asked of the
    // technician.
    void showPressPrepExpose();

    // ---- positioners (console/positioners.cpp) ------------------------------------------------
    // The positioner timer and the link's positioner events, at construction.
    void setUpPositioners();
    bool anyPositionerScreenShown() const;
    void holdModeButtons();
    void giveBackModeButtons();
    // A screen whose button has been hidden (a service phase took the panel's area) is closed.
    void closeScreensOfHiddenButtons();
    void cmdVexa_MouseDown();
    void closeVexa();
    void selectVexaPage(int page);
    void setVexaPoint(int page, int row);
    void cmdVedurEzid_MouseDown();
    void openRemote();
    void closeRemote();
    void backToFirstRemotePoint();
    void showRemotePoint(int point);
    void cmdNextCalibPoint_Click();
    void cmdUpParameter_Click();
    void cmdDownParameter_Click();
    void cmdStoreCalibPoint_Click();
    void cmdUPSid_Click();
    void cmdDownSID_Click();
    void cmdSetNewSID_Click();
    void onURSCalibrationGet(const QString& newmessage);
    void onURSRequestADC(const QString& newmessage);
    void onURSSidGetResponse(qint16 newmessage);

    // ==== members ================================================================================
    const Platform platform_;
    ConsoleState state_;
    ConsoleCaptions captions_;
    // The designed form, and the screen the sequences see of it.
    std::unique_ptr<console::ConsoleForm> form_;
    console::ConsoleScreen* screen_ = nullptr;
    BrontixSerialV3_07_MDC1* BrontixSerial_ = nullptr;
    // The link as the sequences see it.
    std::unique_ptr<console::ConsoleLink> link_;
    bool shownOnce_ = false;
    // The generator has to be refreshed when it is next seen in Normal Operation: since the
    // port was opened, communication came back or it powered up, and until a refresh's wait
    // has ended in Normal Operation. A phase in between (Tube Too Hot, an exposure, a service
    // mode) must not make the console forget it.
    bool refreshDue_ = false;
    // User mode ended while the generator was out of Normal Operation.
    bool userModeEndPending_ = false;
    int goodbyeGraceTicks_ = 0;
    int goodbyeGraceLimit_ = GoodbyeGraceTicks;
    // The link's queue length at the last closing tick: it shrinking means the line still moves.
    int goodbyeQueueSeen_ = 0;
    // The closing's exposure enable can be refused for the phase the generator is in (an
    // exposure begun by the generator's own switch as Close was pressed): it is asked again
    // once the generator has reported another phase, and the port waits for it.
    bool closing_ = false;
    bool goodbyeEnableRefused_ = false;
    // The line lost under the closing (an adapter pulled and put back): messages meanwhile were
    // dropped unsent, so the enable is said again once the port is back.
    quint32 portLossesAtGoodbyeEnable_ = 0;
    bool goodbyeEnableLineDown_ = false;
    quint32 phaseChangesSeen_ = 0;
    quint32 phaseChangesAtRefusal_ = 0;
    bool shuttingDown_ = false;
    bool saidGoodbye_ = false;
    // The shut-down stopped an auto calibration: the calibration it leads back to is left too.
    bool shutDownLeavesCalibration_ = false;
    qint64 shutDownSince_ = 0;

    // Timers of start-up, phase tracking and closing.
    std::unique_ptr<Timer> tmrDelayShow;
    std::unique_ptr<Timer> tmrWaitStartGenerator;
    std::unique_ptr<Timer> tmrWaitRefresh;
    std::unique_ptr<Timer> tmrDelay;
    std::unique_ptr<Timer> tmrGotoUserMode;
    std::unique_ptr<Timer> tmrFlRefresh;
    std::unique_ptr<Timer> tmrGoodbye;
    std::unique_ptr<Timer> tmrPortRetry;
    std::unique_ptr<Timer> tmrShutDown;
    // The link stops its poll while the generator initializes and waits to be told it is done:
    // a lost report of Normal Operation would leave the console powering up for good, so it asks
    // now and then.
    std::unique_ptr<Timer> tmrInitializationWatch;
    // Error display.
    std::unique_ptr<Timer> tmrError;
    // Every timer above and below, for look-up by name.
    std::vector<Timer*> timers_;

    // ==== service modes (console/service_modes.cpp) ==============================================
    bool resetCounterEnable_ = true;
    // The exposure counter screen is open.
    bool CountersShown = false;
    // The last counter (fluoroscopy) has arrived.
    bool CountersComplete = false;
    qint32 CounterReadStep = 1;
    // 0 tube 1, 1 tube 2, 2 fluoroscopy, 3 tube 3: the Reset button pressed last.
    qint32 CounterToReset = 0;
    // The values last shown for tube 1, tube 2, tube 3 and fluoroscopy.
    QString tube1Counter_;
    QString tube2Counter_;
    QString tube3Counter_;
    QString fluoroCounter_;
    bool ConfigStarting = false;
    qint32 ConfigOnStep = 0;
    qint32 ConfigOffStep = 1;
    qint32 CalOnStep = 0;
    qint32 CalOffStep = 2;
    std::unique_ptr<Timer> tmrConfigON;
    std::unique_ptr<Timer> tmrConfigOFF;
    std::unique_ptr<Timer> tmrCalON;
    std::unique_ptr<Timer> tmrCalOFF;
    std::unique_ptr<Timer> tmrReadExposureCounters;
    std::unique_ptr<Timer> tmrResetTubeCounter;

    // ==== auto calibration (console/autocalibration.cpp) =========================================
    console::AutocalChoice autocalChoice_;
    qint32 AutocalOnStep = 0;
    qint16 AutocalWaitTicks = 0;
    int autocalMoves_ = 0;
    bool autocalPhaseAsked_ = false;
    qint32 AutocalOffStep = 2;
    std::unique_ptr<Timer> tmrAutocalON;
    std::unique_ptr<Timer> tmrAutocalOFF;
    std::unique_ptr<Timer> tmrDelayAutocal;
    std::unique_ptr<Timer> tmrIniAutocal;

    // ==== positioners (console/positioners.cpp) ==================================================
    PositionerState positioners_;
    std::unique_ptr<Timer> tmrRequestADC;

    // Screens and buttons for the trace, when there is one (console/visit_trace.cpp).
    console::VisitTrace* visitTrace_ = nullptr;
};
