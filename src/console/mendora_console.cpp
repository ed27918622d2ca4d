#include "console/mendora_console.h"

#include "console/link_adapter.h"
#include "console/visit_trace.h"
#include "link/brontix_serial.h"
#include "ui/controls.h"

#include <QResizeEvent>
#include <QShowEvent>

using C = console::Control;
using console::Paint;

ctrMendoraConsole::ctrMendoraConsole(const Platform& platform, QWidget* parent)
    : QFrame(parent), platform_(platform) {
    setObjectName(QStringLiteral("ctrMendoraConsole"));
    ui::setContainer(this);
    setFrameShape(QFrame::Box);

    // The designed form, the link control among its controls, then the start-up steps in the
    // order the console has always run them.
    createTimers();
    console::ConsoleInput& input = *this;
    form_ = std::make_unique<console::ConsoleForm>(*this, platform_, input);
    screen_ = form_.get();
    BrontixSerial_ = &form_->link();
    link_ = std::make_unique<console::LinkAdapter>(*BrontixSerial_);
    setUpPositioners();
    connectLinkEvents();
    connectServiceModes();
    connectAutocalibration();
    setConsoleBackColor(ui::LightGrey);

    form_->setIconSize(-1);
    state_.fromGUI = true;
    setCaptionDefaults();
    state_.BrontixSerialVersion = BrontixSerial_->SoftVersion();
    form_->recordLayout();
    state_.PowerUpSeen = false;
    screen_->setShown(C::fraBrontixSerial, false);
    tmrGoodbye->stop();
    setUpExposureCounterScreen();
    screen_->setEnabled(C::fraPrepExp, false);
    state_.TouchPanelVersion = QString::fromLatin1(Version);
    BrontixSerial_->AddParentMessage(this, QStringLiteral("PostdisplayKVP"), QStringLiteral("PDK"));
    BrontixSerial_->AddParentMessage(this, QStringLiteral("fmessVexa"), QStringLiteral("URS"));

    if (platform_.trace)
        visitTrace_ = new console::VisitTrace(this, *platform_.trace);
}

ctrMendoraConsole::~ctrMendoraConsole() {
    // Screens that go with the console are no news for the trace.
    delete visitTrace_;
    visitTrace_ = nullptr;
    // Nothing the link control still says may reach a console that is half gone.
    disconnect(BrontixSerial_->events(), nullptr, this, nullptr);
    form_->removePanels();
    BrontixSerial_->setPortOpen(false);
}

// ---- what the technician does on the form ------------------------------------------------------

void ctrMendoraConsole::pressed(console::Control control) {
    switch (control) {
    case C::cmdVexa:
        cmdVexa_MouseDown();
        break;
    case C::cmdVedurEzid:
        cmdVedurEzid_MouseDown();
        break;
    case C::cmdResetT1:
        cmdResetCounter_MouseDown(0);
        break;
    case C::cmdResetT2:
        cmdResetCounter_MouseDown(1);
        break;
    case C::cmdResetFluoro:
        cmdResetCounter_MouseDown(2);
        break;
    case C::cmdResetT3:
        cmdResetCounter_MouseDown(3);
        break;
    case C::cmdResetCounterYes:
        cmdResetCounterYes_MouseDown();
        break;
    case C::cmdResetCounterNo:
        screen_->setShown(C::fraResetCounterConfirm, false);
        break;
    case C::cmbClose:
        cmbClose_MouseDown();
        break;
    default:
        break;
    }
}

void ctrMendoraConsole::released(console::Control control) {
    switch (control) {
    case C::cmbConfiguration:
        cmbConfiguration_MouseUp();
        break;
    case C::cmbManualCalibration:
        cmbManualCalibration_MouseUp();
        break;
    case C::cmbReadExposureCounters:
        cmbReadExposureCounters_MouseUp();
        break;
    case C::cmbAutocalibration:
        cmbAutocalibration_MouseUp();
        break;
    case C::cmbClose:
        cmbClose_MouseUp();
        break;
    default:
        break;
    }
}

void ctrMendoraConsole::pressEnded(console::Control) {
    // Let go before the ten seconds are up, or the button taken away: no question.
    tmrResetTubeCounter->stop();
}

void ctrMendoraConsole::clicked(console::Control control) {
    switch (control) {
    case C::cmbGoToUserMode:
        cmbGoToUserMode_Click();
        break;
    case C::cmbResetError:
        cmbResetError_Click();
        break;
    case C::cmdUpParameter:
        cmdUpParameter_Click();
        break;
    case C::cmdDownParameter:
        cmdDownParameter_Click();
        break;
    case C::cmdStoreCalibPoint:
        cmdStoreCalibPoint_Click();
        break;
    case C::cmdNextCalibPoint:
        cmdNextCalibPoint_Click();
        break;
    case C::cmdCalibrationGet:
        link_->URSCalibrationGet();
        break;
    case C::cmdUPSid:
        cmdUPSid_Click();
        break;
    case C::cmdDownSID:
        cmdDownSID_Click();
        break;
    case C::cmdSetNewSID:
        cmdSetNewSID_Click();
        break;
    case C::cmdRequestSID:
        link_->URSGetStoredSID();
        break;
    default:
        break;
    }
}

void ctrMendoraConsole::vexaPagePressed(int page) {
    selectVexaPage(page);
}

void ctrMendoraConsole::vexaSetPressed(int page, int row) {
    setVexaPoint(page, row);
}

void ctrMendoraConsole::workstationChosen(console::Panel panel, qint16 workstation) {
    if (panel == console::Panel::SelWSCal)
        onSelWSCalOK(workstation);
    else
        onSelWSAutocalOK(workstation);
}

void ctrMendoraConsole::focusOrParameterChosen(
    const std::optional<console::AutocalChoice>& choice) {
    onAutocalSelFocusOrParameterOK(choice);
}

void ctrMendoraConsole::focusOrParameterCancelled() {
    onAutocalSelFocusOrParameterCancel();
}

void ctrMendoraConsole::autocalWarningAnswered(bool ok) {
    if (ok)
        onAutocalWarningOK();
    else
        onAutocalWarningCancel();
}

void ctrMendoraConsole::errorPanelClosed() {
    onErrorPanelOK();
}

const Timer* ctrMendoraConsole::timer(const QString& name) const {
    for (const Timer* t : timers_)
        if (t->name() == name)
            return t;
    return nullptr;
}

std::unique_ptr<Timer> ctrMendoraConsole::makeTimer(const char* name, int interval) {
    std::unique_ptr<Timer> t = platform_.clock->createTimer(QString::fromLatin1(name));
    t->setInterval(interval);
    t->stop();
    timers_.push_back(t.get());
    return t;
}

void ctrMendoraConsole::createTimers() {
    tmrDelayShow = makeTimer("tmrDelayShow", 3000);
    tmrDelayShow->onTick([this] { onDelayShowTick(); });
    tmrWaitStartGenerator = makeTimer("tmrWaitStartGenerator", 5000);
    tmrWaitStartGenerator->onTick([this] { onWaitStartGeneratorTick(); });
    // No interval until the first refresh: started before it, the timer never ticks.
    tmrWaitRefresh = makeTimer("tmrWaitRefresh", 0);
    tmrWaitRefresh->onTick([this] { onWaitRefreshTick(); });
    tmrDelay = makeTimer("tmrDelay", 500);
    tmrDelay->onTick([this] { onDelayTick(); });
    tmrGotoUserMode = makeTimer("tmrGotoUserMode", 9000);
    tmrGotoUserMode->onTick([this] { onGotoUserModeTick(); });
    tmrFlRefresh = makeTimer("tmrFlRefresh", 5000);
    tmrFlRefresh->onTick([this] { onFlRefreshTick(); });
    tmrGoodbye = makeTimer("tmrGoodbye", 1000);
    tmrGoodbye->onTick([this] { onGoodbyeTick(); });
    tmrPortRetry = makeTimer("tmrPortRetry", PortRetryMs);
    tmrPortRetry->onTick([this] { onPortRetryTick(); });
    tmrShutDown = makeTimer("tmrShutDown", ShutDownTickMs);
    tmrShutDown->onTick([this] { onShutDownTick(); });
    tmrInitializationWatch = makeTimer("tmrInitializationWatch", InitializationWatchMs);
    tmrInitializationWatch->onTick([this] {
        if (state_.LastPhase == 1)
            link_->GeneratorPhaseRequest();
        else
            tmrInitializationWatch->stop();
    });
    tmrError = makeTimer("tmrError", 500);
    tmrError->onTick([this] { onErrorTick(); });

    // The service modes' timers exist from the start, so that the phase handling can ask
    // whether they run; their sequences tick in the service mode files.
    tmrConfigON = makeTimer("tmrConfigON", 3000);
    tmrConfigOFF = makeTimer("tmrConfigOFF", 3000);
    tmrCalON = makeTimer("tmrCalON", 1000);
    tmrCalOFF = makeTimer("tmrCalOFF", 1000);
    tmrReadExposureCounters = makeTimer("tmrReadExposureCounters", 2000);
    tmrResetTubeCounter = makeTimer("tmrResetTubeCounter", 10000);
    tmrAutocalON = makeTimer("tmrAutocalON", 500);
    tmrAutocalOFF = makeTimer("tmrAutocalOFF", 1000);
    tmrDelayAutocal = makeTimer("tmrDelayAutocal", 4500);
    tmrIniAutocal = makeTimer("tmrIniAutocal", 500);
}

void ctrMendoraConsole::connectLinkEvents() {
    const BrontixSerialEvents* e = BrontixSerial_->events();
    connect(e, &BrontixSerialEvents::GeneratorPhaseChange, this,
            &ctrMendoraConsole::onGeneratorPhaseChange);
    connect(e, &BrontixSerialEvents::ReadyStatusChange, this,
            &ctrMendoraConsole::onReadyStatusChange);
    connect(e, &BrontixSerialEvents::XRayStatusChange, this,
            &ctrMendoraConsole::onExposureStatusChange);
    connect(e, &BrontixSerialEvents::FlExposureStatusChange, this,
            &ctrMendoraConsole::onExposureStatusChange);
    connect(e, &BrontixSerialEvents::KVPChangeValue, this,
            [this](const QString& NewValue) { state_.LastKVP = NewValue; });
    // A technique display arriving means the generator talks again: polling may resume.
    connect(e, &BrontixSerialEvents::MASChangeDisplay, this,
            [this](const QString&) { link_->setStatusUpdateEnable(true); });
    connect(e, &BrontixSerialEvents::PostDisplay, this, &ctrMendoraConsole::onPostDisplay);
    connect(e, &BrontixSerialEvents::GeneratorSoftwareVersion, this,
            &ctrMendoraConsole::onGeneratorSoftwareVersion);
    connect(e, &BrontixSerialEvents::GeneratorERROR, this, &ctrMendoraConsole::onGeneratorERROR);
    connect(e, &BrontixSerialEvents::GeneratorAECError, this,
            &ctrMendoraConsole::onGeneratorAECError);
    connect(e, &BrontixSerialEvents::GeneratorWSInterlockERROR, this,
            &ctrMendoraConsole::onGeneratorWSInterlockERROR);
    connect(e, &BrontixSerialEvents::GeneratorERRORResetAck, this,
            &ctrMendoraConsole::onGeneratorERRORResetAck);
    connect(e, &BrontixSerialEvents::MessageProtocolError, this,
            &ctrMendoraConsole::onMessageProtocolError);
    connect(e, &BrontixSerialEvents::GeneratorPhaseChange, this, [this] { ++phaseChangesSeen_; });
    connect(e, &BrontixSerialEvents::WrongPhase, this, [this](const QString& message) {
        if (closing_ && message == QLatin1String("RX1")) {
            goodbyeEnableRefused_ = true;
            phaseChangesAtRefusal_ = phaseChangesSeen_;
        }
    });
}

// ---- host properties ---------------------------------------------------------------------------

qint16 ctrMendoraConsole::baudrate() const {
    return BrontixSerial_->baudrate();
}

void ctrMendoraConsole::setBaudrate(qint16 baud) {
    BrontixSerial_->setBaudrate(baud);
}

void ctrMendoraConsole::setParity(qint32 parity) {
    static const char* const letters[] = {"n", "o", "e"};
    if (parity >= 0 && parity <= 2)
        state_.parityLetter = QString::fromLatin1(letters[parity]);
    BrontixSerial_->setParity(parity);
}

qint16 ctrMendoraConsole::StopBits() const {
    return BrontixSerial_->StopBits();
}

void ctrMendoraConsole::setStopBits(qint16 bits) {
    BrontixSerial_->setStopBits(bits);
}

qint16 ctrMendoraConsole::DataBits() const {
    return BrontixSerial_->DataBits();
}

void ctrMendoraConsole::setDataBits(qint16 bits) {
    BrontixSerial_->setDataBits(bits);
}

qint16 ctrMendoraConsole::port() const {
    return BrontixSerial_->port();
}

void ctrMendoraConsole::setPort(qint16 n) {
    BrontixSerial_->setPort(n);
}

void ctrMendoraConsole::setRegistryKey(const QString& key) {
    state_.RegistryKey = key;
    BrontixSerial_->setRegistryKey(key);
    BrontixSerial_->ReadConfiguration();
    BrontixSerial_->SaveConfiguration();
}

void ctrMendoraConsole::ReadConfiguration() {
    BrontixSerial_->ReadConfiguration();
}

void ctrMendoraConsole::SaveConfiguration() {
    // Nothing calls this to store; it re-reads, as it always has, so that no caller can overwrite
    // the link's stored settings by accident.
    BrontixSerial_->ReadConfiguration();
}

// ---- first show --------------------------------------------------------------------------------

void ctrMendoraConsole::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    firstShow();
}

void ctrMendoraConsole::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    if (form_->resized())
        setFromGUI(state_.fromGUI);
}

void ctrMendoraConsole::setFromGUI(bool on) {
    state_.fromGUI = on;
    if (on)
        state_.GeneratorVisible = true;
    form_->showHosted(on);
}

void ctrMendoraConsole::firstShow() {
    // The colours go back to their defaults without repainting anything.
    form_->resetColorsUnpainted();
    if (state_.LastPhase == 0)
        state_.LastPhase = 1;
    state_.ConsoleMode = 1;

    for (Timer* t : {tmrDelay.get(), tmrGoodbye.get(), tmrConfigON.get(), tmrConfigOFF.get(),
                     tmrCalON.get(), tmrCalOFF.get(), tmrAutocalON.get(), tmrAutocalOFF.get(),
                     tmrDelayAutocal.get(), tmrReadExposureCounters.get(), tmrError.get()})
        t->stop();

    setModeButtons(false, false, false);
    screen_->setEnabled(C::cmbGoToUserMode, false);
    screen_->setShown(C::cmbGoToUserMode, false);
    screen_->setBorder(false);

    link_->setEventEnabled(true);
    link_->setDebugActive(false);
    link_->setHandshaking(true);
    screen_->setShown(C::BrontixSerial, false);
    link_->setFromGUI(true);
    state_.ProtocolErrorSeen = false;

    screen_->setShown(C::fraBrontixSerial, false);
    screen_->setEnabled(C::fraBrontixSerial, false);

    AutocalOffStep = 2;
    CalOffStep = 2;
    ConfigOffStep = 1;
    state_.AutocalActive = false;
    CountersShown = false;
    screen_->setShown(C::fraExposureCounters, false);

    tmrDelayShow->start();
}

void ctrMendoraConsole::onDelayShowTick() {
    tmrDelayShow->stop();
    screen_->setShown(C::lblErrorDescription, false);
    screen_->setShown(C::lblHelp, false);
    screen_->setShown(C::cmbGoToUserMode, false);
    if (tmrPortRetry->isActive()) {
        // Asked to power up, the technician would look for the fault at the generator.
        showHelp(portNotOpenText());
    } else if (state_.LastPhase != 2) {
        // A generator already reporting its power-up is not asked to be powered up.
        if (state_.LastPhase == 1 && state_.PowerUpSeen)
            showHelp(captions_.sGenerator + QStringLiteral("\r\n") + captions_.sPoweringUp +
                     QStringLiteral("\r\n") + captions_.sPleaseWait);
        else
            showHelp(captions_.sPowerUpGenerator);
    }
    screen_->setShown(C::fraExposureCounters, false);
}

// ---- port --------------------------------------------------------------------------------------

void ctrMendoraConsole::PortOpen(bool status) {
    link_->setPortOpen(status);
    if (status && !link_->PortOpen()) {
        screen_->setShown(C::fraExposureCounters, false);
        showHelp(portNotOpenText());
        tmrPortRetry->start();
        emit CannotOpenPort();
        return;
    }
    tmrPortRetry->stop();
    portReady();
}

void ctrMendoraConsole::portReady() {
    state_.LastPhase = 1;
    refreshDue_ = true;
    link_->GeneratorPhaseRequest();
    link_->setStatusUpdateEnable(true);
}

QString ctrMendoraConsole::portNotOpenText() const {
    const QString device = link_->portDevice();
    const QString reason = link_->lastPortError();
    QString where = device;
    if (!reason.isEmpty())
        where += (where.isEmpty() ? QString() : QStringLiteral(": ")) + reason;
    return captions_.sCannotOpenPort + QString::number(port()) + QStringLiteral("\r\n") + where +
           QStringLiteral("\r\n") + captions_.sTryingAgain;
}

void ctrMendoraConsole::onPortRetryTick() {
    if (closing_) {
        // The program is ending: a port opened now would only take the closing's words.
        tmrPortRetry->stop();
        return;
    }
    const QString said = portNotOpenText();
    link_->setPortOpen(true);
    const bool onScreen = screen_->isShown(C::lblHelp) && screen_->text(C::lblHelp) == said;
    if (!link_->PortOpen()) {
        // The reason may have changed (the adapter plugged in, but not allowed).
        if (onScreen)
            showHelp(portNotOpenText());
        return;
    }
    tmrPortRetry->stop();
    portReady();
    if (onScreen)
        showHelp(captions_.sPowerUpGenerator);
}

// ---- Close and the closing sequence ------------------------------------------------------------

void ctrMendoraConsole::cmbClose_MouseDown() {
    link_->setRXEnable(false);
}

void ctrMendoraConsole::cmbClose_MouseUp() {
    if (errorDisplayed())
        return;
    switch (state_.ConsoleMode) {
    case 8:
        ConfigurationToggle();
        return;
    case 6:
        ManualCalibrationToggle();
        endUserMode();
        return;
    case 9:
        AutocalibrationToggle();
        return;
    default:
        break;
    }
    if (CountersShown) {
        ExposureCounterToggle();
        return;
    }
    if (!link_->TempUserMode()) {
        if (state_.AutocalActive)
            return;
        showHelp(captions_.sClosing);
        endUserMode();
        screen_->setShown(C::cmbReadExposureCounters, false);
        screen_->setShown(C::cmbConfiguration, true);
        screen_->setShown(C::cmbManualCalibration, true);
        screen_->setShown(C::cmbAutocalibration, true);
        screen_->setShown(C::cmbGoToUserMode, false);
        startClosing();
        return;
    }
    // From user mode, Exit goes back into manual calibration with the same workstation.
    state_.ProtocolErrorSeen = false;
    ManualCalibrationToggle();
    endUserMode();
}

void ctrMendoraConsole::startClosing() {
    // The exposure enable is the last word to the generator: a sequence still under way (the
    // last ticks of a leave, an entry, the counter reading, a refresh) would otherwise send
    // after it, and disable exposures again or start a mode, once the program has gone.
    for (Timer* t :
         {tmrConfigON.get(), tmrConfigOFF.get(), tmrCalON.get(), tmrCalOFF.get(),
          tmrAutocalON.get(), tmrAutocalOFF.get(), tmrDelayAutocal.get(), tmrIniAutocal.get(),
          tmrReadExposureCounters.get(), tmrWaitStartGenerator.get(), tmrFlRefresh.get(),
          tmrGotoUserMode.get(), tmrRequestADC.get()})
        t->stop();
    closing_ = true;
    goodbyeEnableRefused_ = false;
    // Nothing more is started once the program is ending: a mode entered or a positioner put
    // in service now would be left so when the port closes, and a second Close would only
    // draw the closing out. Held, not only disabled: a phase report meanwhile (an error and back
    // to Normal Operation) would otherwise give Close back.
    holdForClosing();
    // Requests queued ahead of the exposure enable (a refresh, the answer to a question), beyond
    // the press's own disable, go out before it: the port waits for them too.
    const int ahead = std::max(0, link_->queuedMessages() - 1);
    goodbyeGraceLimit_ =
        std::min(GoodbyeGraceMaxTicks, GoodbyeGraceTicks + GoodbyeGraceTicksPerQueued * ahead);
    portLossesAtGoodbyeEnable_ = link_->PortLosses();
    goodbyeEnableLineDown_ = link_->PortReconnecting();
    link_->setRXEnable(true);
    link_->setStatusUpdateEnable(false);
    goodbyeGraceTicks_ = 0;
    goodbyeQueueSeen_ = link_->queuedMessages();
    if (!tmrGoodbye->isActive())
        tmrGoodbye->restart(GoodbyeDelayMs);
}

void ctrMendoraConsole::holdForClosing() {
    if (!screen_->holding(console::Hold::Closing))
        screen_->hold(console::Hold::Closing,
                      {C::cmbReadExposureCounters, C::cmbConfiguration, C::cmbManualCalibration,
                       C::cmbAutocalibration, C::cmbClose, C::cmbGoToUserMode, C::cmdVexa,
                       C::cmdVedurEzid});
}

void ctrMendoraConsole::waitOneGoodbyeTickMore() {
    ++goodbyeGraceTicks_;
    if (tmrGoodbye->interval() != GoodbyeGraceMs)
        tmrGoodbye->restart(GoodbyeGraceMs);
}

void ctrMendoraConsole::keepGoodbyeGraceAhead() {
    goodbyeGraceLimit_ = std::min(
        GoodbyeGraceMaxTicks, std::max(goodbyeGraceLimit_, goodbyeGraceTicks_ + GoodbyeGraceTicks));
}

void ctrMendoraConsole::onGoodbyeTick() {
    // The exposure enable of the closing sequence must reach the generator before the port
    // closes, or the generator is left with exposures disabled. On a line with acknowledgements
    // it can still be queued after the second: give it a little longer, never for good.
    // A request ahead of it that the generator leaves unanswered (a phase the console has not
    // seen, a lost acknowledgement) takes all its tries, longer than the second counted for it:
    // while the queue still moves toward the enable, the wait goes on, within the same bound.
    const int queued = link_->queuedMessages();
    if (queued > 0 && queued < goodbyeQueueSeen_)
        keepGoodbyeGraceAhead();
    goodbyeQueueSeen_ = queued;
    if ((goodbyeEnableLineDown_ || link_->PortLosses() != portLossesAtGoodbyeEnable_) &&
        goodbyeGraceTicks_ < GoodbyeLineDownMaxTicks) {
        // The line was down when the enable was asked, or went away since: the enable may have
        // gone nowhere. The link tries the port again meanwhile; once it is back the enable is
        // said again.
        waitOneGoodbyeTickMore();
        keepGoodbyeGraceAhead();
        if (link_->PortOpen()) {
            portLossesAtGoodbyeEnable_ = link_->PortLosses();
            goodbyeEnableLineDown_ = false;
            link_->setRXEnable(true);
        }
        return;
    }
    if (goodbyeEnableRefused_ && goodbyeGraceTicks_ < GoodbyeGraceMaxTicks) {
        // Refused for the phase: asked again once the generator is in another one, and its
        // phase asked about once a second, since the status poll is off and a lost report
        // would otherwise keep the port open for the whole wait.
        waitOneGoodbyeTickMore();
        keepGoodbyeGraceAhead();
        if (phaseChangesSeen_ != phaseChangesAtRefusal_) {
            goodbyeEnableRefused_ = false;
            link_->setRXEnable(true);
        } else if (goodbyeGraceTicks_ % 4 == 0 && link_->queuedMessages() == 0) {
            link_->GeneratorPhaseRequest();
        }
        return;
    }
    if (link_->queuedMessages() > 0 && goodbyeGraceTicks_ < goodbyeGraceLimit_) {
        waitOneGoodbyeTickMore();
        return;
    }
    finishClosing();
}

void ctrMendoraConsole::finishClosing() {
    closing_ = false;
    tmrGoodbye->stop();
    tmrGoodbye->setInterval(GoodbyeDelayMs);
    tmrShutDown->stop();
    link_->setPortOpen(false);
    saidGoodbye_ = true;
    emit Goodbye();
}

// ---- the end of the session, from wherever the console is --------------------------------------

namespace {

bool inServicePhase(qint32 phase) {
    return phase == 6 || phase == 8 || phase == 9 || phase == 11 || phase == 12 || phase == 13;
}

} // namespace

void ctrMendoraConsole::ShutDown() {
    if (shuttingDown_ || saidGoodbye_)
        return;
    shuttingDown_ = true;
    shutDownSince_ = platform_.clock->now();
    tmrShutDown->restart(ShutDownTickMs);
    if (closing_)
        return;
    // Nothing the technician was in the middle of is finished: its steps would reach the
    // generator behind the way out, and a question nobody answers would hold it.
    for (Timer* t :
         {tmrDelayShow.get(), tmrDelay.get(), tmrPortRetry.get(), tmrConfigON.get(),
          tmrConfigOFF.get(), tmrCalON.get(), tmrCalOFF.get(), tmrAutocalON.get(),
          tmrAutocalOFF.get(), tmrDelayAutocal.get(), tmrIniAutocal.get(),
          tmrReadExposureCounters.get(), tmrResetTubeCounter.get(), tmrWaitStartGenerator.get(),
          tmrWaitRefresh.get(), tmrFlRefresh.get(), tmrGotoUserMode.get(), tmrRequestADC.get()})
        t->stop();
    for (const console::Panel panel :
         {console::Panel::SelWSAutocal, console::Panel::AutocalWarning,
          console::Panel::AutocalSelFocusOrParameter, console::Panel::SelWSCal,
          console::Panel::Error})
        screen_->closePanel(panel);
    if (positioners_.RemoteShown)
        closeRemote();
    if (positioners_.VexaShown)
        closeVexa();
    screen_->setShown(C::fraExposureCounters, false);
    dropCounterScreen();
    endUserMode();
    state_.AutocalActive = false;
    state_.CalibrationStarting = false;
    ConfigStarting = false;
    holdForClosing();
    showHelp(captions_.sClosing);

    console::ConsoleLink& link = *link_;
    switch (state_.LastPhase) {
    case 8:
        link.Configuration(false);
        break;
    case 6:
        link.calibration(false);
        break;
    case 9:
    case 11:
    case 12:
    case 13:
        link.Autocalibration(false);
        shutDownLeavesCalibration_ = true;
        break;
    default:
        startClosing();
        return;
    }
}

void ctrMendoraConsole::onShutDownTick() {
    const qint64 elapsed = platform_.clock->now() - shutDownSince_;
    if (closing_) {
        // The closing's own waits may take half a minute; the session will not.
        if (elapsed >= ShutDownMaxMs)
            finishClosing();
        return;
    }
    console::ConsoleLink& link = *link_;
    if (shutDownLeavesCalibration_ && state_.LastPhase == 6) {
        shutDownLeavesCalibration_ = false;
        link.calibration(false);
    }
    if (!inServicePhase(state_.LastPhase) || elapsed >= ShutDownLeaveMs) {
        startClosing();
        return;
    }
    // The poll may be off for the mode: the generator's way out is asked about once a second.
    if (elapsed % 1000 < ShutDownTickMs && link.queuedMessages() == 0)
        link.GeneratorPhaseRequest();
}
