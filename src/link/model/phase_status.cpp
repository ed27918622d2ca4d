/*
 * Turns the generator's phase and status replies into model state, panel appearance and events,
 * and keeps the link watched by polling. fmessGeneratorPhase is the centre: it parses a reply,
 * lets runPhaseActions do the work of a phase change, then stores the phase and the mask that
 * decides which messages may be sent in it. The poll timer asks in turn for phase and tube heat
 * and counts unanswered ticks in noAnswerCount_, which a recognised phase reply clears.
 * setUpPhaseStatus has to run first, but polling begins only when a phase action starts the timer.
 * The remaining handlers each parse one value and drop it if it is no number, or compare its text
 * directly.
 */
#include "link/model/generator_model.h"
#include "link/model/readout.h"

#include "platform/numeric.h"
#include "platform/trace_sink.h"

#include <QCoreApplication>

#include <cmath>

namespace {

using L = GeneratorModel;

// Takes over from phase_.statusUpdateInterval once a tick has run to its end, so the configured
// interval governs only the start of polling.
constexpr int PollIntervalMs = 1000;
// Silent poll ticks after which the generator counts as lost; the count stops one above.
constexpr qint32 NoAnswerLimit = 30;
// Sent with GeneratorERROR when the poll gives the link up; it comes from this side, not from a
// reply of the generator.
constexpr qint16 NoAnswerErrorCode = 33;
constexpr qint16 CommunicationErrorType = 2;

// The cases must cover the same codes as isKnownPhase, because runPhaseActions asks for a caption
// only after that check. A code added to one and not the other would either blank the phase text
// or never show its caption.
QString phaseCaption(qint32 code) {
    switch (code) {
    case 1:
        return QCoreApplication::translate("GeneratorPanel", "Initialization");
    case 2:
        return QCoreApplication::translate("GeneratorPanel", "Normal Operation");
    case 3:
        return QCoreApplication::translate("GeneratorPanel", "Preparation");
    case 4:
        return QCoreApplication::translate("GeneratorPanel", "RAD Exposure");
    case 5:
        return QCoreApplication::translate("GeneratorPanel", "FL Exposure");
    case 6:
        return QCoreApplication::translate("GeneratorPanel", "Calibration");
    case 7:
        return QCoreApplication::translate("GeneratorPanel", "ERROR");
    case 8:
        return QCoreApplication::translate("GeneratorPanel", "Configuration");
    case 9:
        return QCoreApplication::translate("GeneratorPanel", "Autocalibration");
    case 10:
        return QCoreApplication::translate("GeneratorPanel", "Tube Too Hot");
    case 11:
        return QCoreApplication::translate("GeneratorPanel", "Confirm/Dismiss");
    case 12:
        return QCoreApplication::translate("GeneratorPanel", "Autocal error");
    case 13:
        return QCoreApplication::translate("GeneratorPanel", "Autocal OK");
    default:
        return QString();
    }
}

// Decides two things: whether a reply gets a caption and whether it proves the link alive by
// clearing noAnswerCount_. Noise that parses as, say, 57 does neither.
bool isKnownPhase(qint32 code) {
    return code >= 1 && code <= 13;
}

// The phase test's mask for a phase code: one bit per code of the phase table, nothing below
// code 1 (so that every message passes). A code past the table (noise that reads as a phase
// report) has a bit that no message allows: under it every message, the status request
// included, was refused, and the link never heard the phase again. It lets every message pass
// too. A code whose bit does not fit a 32-bit mask has none.
std::optional<qint32> phaseMaskOf(qint32 code) {
    // One above the last code isKnownPhase accepts: code 14 still gets a bit of its own, 2^13 =
    // 8192, while 15 is the first to fall back to the mask that lets everything pass.
    constexpr qint32 LastTableCode = 14;
    if (code <= 0)
        return 0;
    // Code 1 gives 1, code 2 gives 2, code 6 gives 32. The power is formed as a double so that a
    // large code cannot overflow an integer shift; code 32 would need 2^31, which a signed 32-bit
    // value cannot hold, and so yields no mask.
    const auto mask = numeric::roundToInt32(std::ldexp(1.0, code - 1));
    if (mask && code > LastTableCode)
        return 0;
    return mask;
}

QByteArray flag(bool on) {
    return on ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

} // namespace

// ---- construction --------------------------------------------------------------------------

void GeneratorModel::setUpPhaseStatus() {
    // The timer is only prepared here, not started. Polling begins when runPhaseActions meets
    // phase 2, 7 or 9, and phase 1 stops it again.
    timerStatusUpdate->stop();
    timerStatusUpdate->setInterval(phase_.statusUpdateInterval);
    timerStatusUpdate->onTick([this] { onStatusPollTick(); });
    resetPanelControls();
}

// ---- commands and properties ---------------------------------------------------------------

void GeneratorModel::GeneratorPhaseRequest() {
    sendCommand("ST");
}

void GeneratorModel::HURequest() {
    sendCommand("HU");
}

void GeneratorModel::Workstation(qint32 newWS, bool WithACK) {
    sendCommand("WS", QByteArray::number(newWS), withAck(WithACK));
}

void GeneratorModel::SoftwareExposure(bool start) {
    sendCommand("XR", flag(start), transmit_.handshaking);
}

bool GeneratorModel::RXEnable() const {
    return phase_.rxEnable;
}

void GeneratorModel::setRXEnable(bool status) {
    // Stored before anything is queued, so RXEnable() and a later fmessRXEnableRequest see the new
    // wish at once, even while the message still waits or if the catalogue has no RX entry.
    phase_.rxEnable = status;
    // Exposures allowed or not is a state, and the generator must end in the one asked for
    // last. An identical request still queued stands for this one only when no other exposure
    // request was queued after it: Close's disable, then the closing's enable, behind an enable
    // still waiting, must end enabled.
    const QByteArray text = QByteArrayLiteral("RX") + flag(status);
    // With RX1 then RX0 waiting, a new RX1 finds RX0 as the last one, so the final argument
    // becomes true and the request is queued again behind it. With only RX1 waiting the texts are
    // equal, the argument is false and the waiting message serves for both.
    const QByteArray last = transmit_.queue.lastStartingWith(QByteArrayLiteral("RX"));
    const MessageRecord* entry = catalogue_.find("RX");
    if (entry)
        queueMessage(text, entry->mask, transmit_.handshaking, 350, false,
                     !last.isEmpty() && last != text);
}

bool GeneratorModel::StatusUpdateEnable() const {
    return phase_.statusUpdateEnable;
}

// Sets both flags the poll tick tests, so switching on also lifts a hold on pollRelease. The timer
// itself is left as it is: with the flags off it goes on ticking without sending or counting.
void GeneratorModel::setStatusUpdateEnable(bool on) {
    phase_.statusUpdateEnable = on;
    phase_.pollRelease = on;
}

// Only stores the value. setUpPhaseStatus hands it to the timer, so a change made after that does
// not alter a timer already running.
void GeneratorModel::setStatusUpdateInterval(qint16 ms) {
    phase_.statusUpdateInterval = ms;
}

qint32 GeneratorModel::GeneratorType() const {
    return settings_.generatorType;
}

void GeneratorModel::setGeneratorType(qint32 type) {
    settings_.generatorType = type;
}

void GeneratorModel::setHURemaining(bool on) {
    phase_.huRemaining = on;
}

bool GeneratorModel::TempUserMode() const {
    return phase_.tempUserMode;
}

// Switching on works only in phase 6 and switching off only in phase 2; in other phases the call
// returns with flag and panel unchanged. A caller that needs to know whether it took effect has to
// read TempUserMode() afterwards.
void GeneratorModel::setTempUserMode(bool on) {
    PanelItems& p = items_;
    if (on) {
        // The user view exists only on top of calibration.
        if (phase_.currentPhase != 6)
            return;
        phase_.tempUserMode = true;
        // The open page is remembered and closed before page 0 is chosen. If page 0 was already
        // open, the later highlight and show undo the buttonFace and hide, so this order must
        // stay.
        const int selected = p.mainPageIndex();
        p.cmbMainMenu[selected]->buttonFace();
        p.fraMainMenuItem[selected]->hide();
        p.setMainPageIndex(0);
        p.cmbMainMenu[0]->highlight();
        for (PanelItem* b : p.cmbTM)
            b->hide();
        p.lblWarning->hide();
        p.fraMainMenuItem[0]->show();
        p.ShowMainMenu();
        p.fraReadExposureCounter->hide();
        p.fraDosemeter->hide();
        // Closes the ways back to the service menu and to main page 2 while the user view is on;
        // the switch-off branch enables the same two buttons again.
        p.cmbGotoServiceMenu->setEnabled(false);
        p.cmbMainMenu[2]->setEnabled(false);
        return;
    }
    if (phase_.currentPhase != 2)
        return;
    phase_.tempUserMode = false;
    // In technique mode 4 the mode buttons and the warning label stay hidden when the user view
    // ends.
    if (technique_.techniqueMode != 4) {
        for (PanelItem* b : p.cmbTM)
            b->show();
        p.lblWarning->show();
    }
    p.ShowServiceMenu();
    p.SelectServicePage(1);
    p.fraReadExposureCounter->show();
    p.fraDosemeter->show();
    p.cmbGotoServiceMenu->setEnabled(true);
    p.cmbMainMenu[2]->setEnabled(true);
}

qint32 GeneratorModel::GeneratorPhase() const {
    return phase_.currentPhase;
}

qint32 GeneratorModel::OperatingMode() const {
    return phase_.operatingMode;
}

// ---- the phase reply -----------------------------------------------------------------------

void GeneratorModel::fmessGeneratorPhase(QByteArrayView value) {
    const auto number = numeric::toDouble(value);
    if (!number)
        return;
    // The fraction is cut off, not rounded, so "2.9" still means phase 2. Text that is no number,
    // or a number outside 32 bits, leaves phase, mask and counter untouched.
    const auto converted = numeric::roundToInt32(std::trunc(*number));
    if (!converted)
        return;
    const qint32 code = *converted;
    // Kept as a copy because the actions for phase 1 overwrite phase_.currentPhase, while the
    // branches below still need to know which phase was left.
    const qint32 previous = phase_.currentPhase;

    // An error phase is worked again at every report: the error code may have changed.
    if (code == previous && code != 7 && code != 12) {
        if (isKnownPhase(code))
            noAnswerCount_ = 0;
    } else {
        runPhaseActions(code, previous);
        if (isKnownPhase(code))
            noAnswerCount_ = 0;
        // Must follow runPhaseActions: for phase 1 that call resets currentPhase to -1, and a
        // value stored earlier would be lost.
        phase_.currentPhase = code;
        platform_.traceSink().phaseReported(code);
        const auto mask = phaseMaskOf(code);
        // A code too large for a mask, such as 40, is still stored as the current phase, but the
        // previous mask stays in force and neither the event nor the button refresh follows.
        if (!mask)
            return;
        currentPhaseMask_ = *mask;
        // Asked only now: under the mask of the initialisation phase the request would be
        // refused.
        if (code == 2 && previous == 1)
            MaxDensityRequest();
        if (settings_.eventEnabled)
            emit events_->GeneratorPhaseChange(code);
    }

    if (noAnswerCount_ >= NoAnswerLimit)
        emit events_->GeneratorERROR(0, QString(), CommunicationErrorType);

    showSoftwareExposureButton();
}

// Applies what entering a phase changes in the model and on the panel; previous selects the
// clean-up for the phase just left. Phases 3, 4, 5 and 10 have no branch, so they change only the
// caption and operatingMode keeps its value: an exposure made from calibration still reports mode
// 6.
void GeneratorModel::runPhaseActions(qint32 code, qint32 previous) {
    PanelItems& p = items_;
    switch (code) {
    case 1:
        // Has to come before the lines below, since the reset sets operatingMode to -1 and would
        // wipe the 1 assigned at the end of this branch.
        resetModelAndPanel();
        timerStatusUpdate->stop();
        p.setMainPageIndex(0);
        p.ShowMainMenu();
        phase_.operatingMode = 1;
        break;
    case 2:
        phase_.operatingMode = 2;
        timerStatusUpdate->start();
        // Readings and focus choices left from calibration do not apply to normal operation, so
        // they are dropped, and the technique controls that phase 6 disabled become usable again.
        if (previous == 6) {
            p.cmbCalibration->buttonFace();
            technique_.kvpDisplay.clear();
            technique_.maDisplay.clear();
            technique_.msDisplay.clear();
            technique_.masDisplay.clear();
            technique_.smallFocus = -1;
            technique_.largeFocus = -1;
            enableTechniqueControls(true);
        }
        if (previous == 8) {
            p.cmbConfiguration->buttonFace();
            for (PanelItem* t : {p.txtCfgTube, p.txtCfgWorkingMode, p.txtCfgAECIC, p.txtCfgKVTracking,
                              p.txtRAD_RF})
                t->setText(QString());
            for (PanelItem* b :
                 {p.cmbAECFieldLeft[1], p.cmbAECFieldCenter[1], p.cmbAECFieldRight[1]})
                b->buttonFace();
        }
        break;
    case 6:
        if (previous == 2) {
            p.cmbToggleFocusConfirm->show();
            p.cmbToggleFocusDismiss->show();
            p.cmbAutocalConfirm->hide();
            p.cmbAutocalDismiss->hide();
        }
        phase_.operatingMode = 6;
        p.cmbCalibration->highlight();
        p.setServicePageIndex(1);
        p.ShowServiceMenu();
        // Coming back from an exposure or a confirmation, calibration is already set up.
        if (previous != 3 && previous != 11) {
            enableCalibrationControls(true);
            enableTechniqueControls(false);
        }
        p.txtInfo->setText(QString());
        // The slider shown for phase 9 is removed on the return to calibration, and clearing the
        // flag keeps it from reappearing at the next autocalibration unless it is set anew.
        if (technique_.sliderForParameter && previous == 9) {
            p.sldCalValue->hide();
            technique_.sliderForParameter = false;
        }
        break;
    case 7:
        // Polling has to run during an error, because the phase reply it brings is what shows that
        // the error is over. The ER? query goes out again with each phase 7 report, and AllPhases
        // keeps it independent of the phase mask.
        timerStatusUpdate->start();
        queueMessage(QByteArrayLiteral("ER?"), AllPhases, false, 350, false);
        break;
    case 8:
        phase_.operatingMode = 8;
        preparePanelForConfiguration();
        p.cmbConfiguration->highlight();
        p.cmbConfiguration->setText(QCoreApplication::translate("GeneratorPanel", "OFF"));
        p.ShowServiceMenu();
        p.SelectServicePage(0);
        break;
    case 9:
        phase_.operatingMode = 9;
        p.setServicePageIndex(1);
        p.ShowServiceMenu();
        timerStatusUpdate->start();
        if (technique_.sliderForParameter)
            p.sldCalValue->show();
        break;
    case 11:
        p.cmbToggleFocusConfirm->hide();
        p.cmbToggleFocusDismiss->hide();
        emit events_->AutocalConfirmDismiss();
        for (PanelItem* b : {p.cmbAutocalConfirm, p.cmbAutocalDismiss}) {
            b->show();
            b->highlight();
        }
        if (!settings_.fromGUI)
            p.fraResetExposureCounter->hide();
        break;
    case 12:
    case 13:
        p.txtInfo->setText(QString());
        break;
    default:
        break;
    }
    // An unrecognised code leaves the last caption standing instead of blanking it.
    if (isKnownPhase(code))
        p.txtPHASE->setText(phaseCaption(code));
}

// Returns the model to "nothing reported yet": -1 where 0 could be a real reading, cleared texts
// and switched-off flags elsewhere. Settings such as rxEnable, huRemaining and statusUpdateEnable
// are not among the fields reset, so they outlast a generator restart.
void GeneratorModel::resetModelAndPanel() {
    technique_.kvpDisplay.clear();
    technique_.maDisplay.clear();
    technique_.msDisplay.clear();
    technique_.masDisplay.clear();
    fluoro_.kvpDisplay.clear();
    fluoro_.timeDisplay.clear();
    fluoro_.ppsDisplay.clear();
    technique_.smallFocus = -1;
    technique_.largeFocus = -1;
    phase_.tubeHeat = -1;
    phase_.currentPhase = -1;
    phase_.operatingMode = -1;

    aec_.fields.fill(false);
    aec_.filmScreens.fill(false);
    aec_.photomultiplier = false;
    aec_.digitalAec = false;
    aec_.brightness = 0;
    fluoro_.abs = false;
    fluoro_.magnification.fill(false);
    fluoro_.highDose = false;
    fluoro_.alarm = false;
    fluoro_.contrast = -1;
    fluoro_.trackingOn = false;
    fluoro_.trackingFormula = 0;
    // Zero matches no workstation button, so the next workstation report counts as a change and
    // highlights its button, even when it names the same one as before the restart.
    phase_.workstation = 0;
    service_.workingMode = 0;
    service_.autocalState = 0;
    errors_.currentErrorCode = 0;

    for (const PanelItems::Warning& w : items_.warnings())
        w.label->hide();

    PanelItems& p = items_;
    for (PanelItem* page : p.fraMainMenuItem)
        page->hide();
    p.setMainPageIndex(0);
    p.cmbMainMenu[0]->highlight();
    p.fraMainMenuItem[0]->show();
    p.fraMainMenu->show();
    for (PanelItem* page : p.fraServiceMenuItem)
        page->hide();
    p.setServicePageIndex(0);
    p.cmbServiceMenu[0]->highlight();
    p.fraServiceMenu->hide();

    // Comes last because it turns all buttons to their plain face and then highlights by page
    // index; both indices must already be 0, or the old pages' buttons would light up.
    resetPanelControls();
}

void GeneratorModel::resetPanelControls() {
    PanelItems& p = items_;
    for (PanelItem* t : p.textBoxes())
        t->setText(QString());
    // The plain face goes to the whole set first, then the open pages' buttons and cmbMinimize are
    // highlighted again. In the reverse order these highlights would be lost.
    for (PanelItem* b : p.buttons())
        b->buttonFace();
    p.cmbMainMenu[p.mainPageIndex()]->highlight();
    p.cmbServiceMenu[p.servicePageIndex()]->highlight();
    p.cmbMinimize->highlight();
    tmrAutoRepeat->stop();
    enableCalibrationControls(false);
    p.comboReadExposureCounter->setCurrentIndex(0);
    p.comboResetExposureCounter->setCurrentIndex(0);
}

void GeneratorModel::preparePanelForConfiguration() {
    // Embedded in the console, the panel offers only what configuration needs.
    if (!settings_.fromGUI)
        return;
    PanelItems& p = items_;
    p.cmbConfiguration->hide();
    for (PanelItem* b : p.cmbWS)
        b->setEnabled(true);
    for (PanelItem* b : p.cmbServiceMenu)
        b->setEnabled(false);
    p.cmbGotoMainMenu->setEnabled(false);
    p.fraServiceMenu->setEnabled(false);
    p.cmbResetError->hide();
}

// Shows the button only in phase 3, with working mode 1 or 2 and software synchronisation. Changes
// to the mode or the synchronisation type become visible with the next phase reply, as
// fmessGeneratorPhase calls this for repeated phases too.
void GeneratorModel::showSoftwareExposureButton() {
    if (!softwareSyncSwitch_)
        return;
    const qint32 wm = service_.workingMode;
    items_.cmdSWExposure->setVisible(phase_.currentPhase == 3 && (wm == 1 || wm == 2) &&
                                     phase_.softwareSync);
}

// ---- the status poll -----------------------------------------------------------------------

void GeneratorModel::onStatusPollTick() {
    // A fluoroscopy run may be kept free of status traffic.
    if (phase_.currentPhase == 5 && !settings_.statusRequestInFluoro)
        return;
    if (phase_.statusUpdateEnable && phase_.pollRelease) {
        // Heat and phase requests alternate, so at 1000 ms per tick the phase is asked for about
        // once in two seconds. Each tick counts as silent until a phase reply arrives; fmessHU
        // does not clear the counter.
        const bool heat = pollNextIsHU_;
        pollNextIsHU_ = !heat;
        if (heat)
            HURequest();
        else
            GeneratorPhaseRequest();
        // Ticks 1 to 30 raise the count to 30, and tick 31 reports the loss and moves it to 31,
        // where neither branch applies. The error is thus raised once per outage, while requests
        // keep going out so that a returning generator is noticed.
        if (noAnswerCount_ < NoAnswerLimit) {
            ++noAnswerCount_;
        } else if (noAnswerCount_ == NoAnswerLimit) {
            // The mask stays: the next phase reply, whatever it says, is worked in full.
            phase_.currentPhase = 7;
            ++noAnswerCount_;
            emit events_->GeneratorERROR(NoAnswerErrorCode, QString(), CommunicationErrorType);
        }
    }
    timerStatusUpdate->setInterval(PollIntervalMs);
}

// ---- status replies ------------------------------------------------------------------------

void GeneratorModel::fmessHU(QByteArrayView value) {
    const auto reported = numeric::toInt16(value);
    if (!reported)
        return;
    // With huRemaining set, a reported 30 becomes 70, the share still free. The model, the panel
    // and the event all get this converted figure. The subtraction is done in double, so an
    // extreme input is caught by the range check instead of wrapping.
    const auto heat = numeric::roundToInt16(phase_.huRemaining ? 100.0 - *reported : *reported);
    if (!heat)
        return;
    phase_.tubeHeat = *heat;
    readout::show(items_.txtHU, readout::ShortText() << "HU " << *heat << "%");
    if (settings_.eventEnabled)
        emit events_->HUUpdate(*heat);
}

namespace {

// A boolean status value: 0 is false, any other number true; no number, no status.
std::optional<bool> statusOf(QByteArrayView value) {
    const auto v = numeric::toDouble(value);
    if (!v)
        return std::nullopt;
    return *v != 0;
}

} // namespace

// This and the four handlers that follow keep no state: with events disabled, or a value that is
// no number, the report simply has no effect.
void GeneratorModel::fmessPrepSignalStatus(QByteArrayView value) {
    if (const auto s = statusOf(value); s && settings_.eventEnabled)
        emit events_->PrepSignalStatusChange(*s);
}

void GeneratorModel::fmessPrepSpotFilmSignalStatus(QByteArrayView value) {
    if (const auto s = statusOf(value); s && settings_.eventEnabled)
        emit events_->PrepSpotFilmSignalStatusChange(*s);
}

void GeneratorModel::fmessReadyStatus(QByteArrayView value) {
    if (const auto s = statusOf(value); s && settings_.eventEnabled)
        emit events_->ReadyStatusChange(*s);
}

void GeneratorModel::fmessXRaySignalStatus(QByteArrayView value) {
    if (const auto s = statusOf(value); s && settings_.eventEnabled)
        emit events_->XRaySignalStatusChange(*s);
}

void GeneratorModel::fmessXRayStatus(QByteArrayView value) {
    if (const auto s = statusOf(value); s && settings_.eventEnabled)
        emit events_->XRayStatusChange(*s);
}

void GeneratorModel::fmessExposureEnd(QByteArrayView value) {
    if (const auto status = numeric::toInt16(value); status && settings_.eventEnabled)
        emit events_->ExposureEnd(*status);
}

void GeneratorModel::fmessHCFmode(QByteArrayView value) {
    // Compares the text, not the number: anything other than exactly "0" switches the mode on,
    // including an empty value or "00", which statusOf would treat differently. fmessTomoAuto
    // follows the same rule.
    phase_.hcfMode = value != QByteArrayView("0");
    if (settings_.eventEnabled)
        emit events_->HCFmodeChange(phase_.hcfMode);
}

void GeneratorModel::fmessTomoAuto(QByteArrayView value) {
    phase_.tomoAuto = value != QByteArrayView("0");
    if (settings_.eventEnabled)
        emit events_->TomoAutoChange(phase_.tomoAuto);
}

void GeneratorModel::fmessInfo(QByteArrayView value) {
    readout::show(items_.txtInfo, value);
}

void GeneratorModel::fmessRXEnableRequest(QByteArrayView) {
    // The answer is what the console asked for last: the generator's echo of an older request
    // still on its way (Close's disable ahead of the closing's enable) must not make the answer
    // undo the request queued after it.
    const QByteArray queued = transmit_.queue.lastStartingWith(QByteArrayLiteral("RX"));
    // A queued RX0 or RX1 is three characters long and its last one is the wish. With none
    // waiting, phase_.rxEnable is used, which fmessRXEnable may already have overwritten with an
    // older echo.
    const bool wanted = queued.size() == 3 ? queued.endsWith('1') : phase_.rxEnable;
    queueMessage(QByteArrayLiteral("RX") + flag(wanted), AllPhases, transmit_.handshaking, 350,
                 false);
}

void GeneratorModel::fmessRXEnable(QByteArrayView value) {
    const auto s = statusOf(value);
    if (!s)
        return;
    // The generator's word replaces the value set by setRXEnable. The event is sent without asking
    // eventEnabled, unlike most status events here.
    phase_.rxEnable = *s;
    emit events_->RXEnable(*s);
}

void GeneratorModel::fmessWorkstation(QByteArrayView value) {
    const auto ws = numeric::toInt16(value);
    if (!ws || *ws == phase_.workstation)
        return;
    PanelItems& p = items_;
    // Workstations count from 1 and the buttons from 0, so workstation 1 is cmbWS[0]. A number
    // without a button gives nullptr; it is still stored and reported, but nothing is highlighted.
    const auto button = [&p](qint32 n) -> PanelItem* {
        return n >= 1 && n <= static_cast<qint32>(p.cmbWS.size()) ? p.cmbWS[n - 1] : nullptr;
    };
    // Must run before the new number is stored, as the old one is the only record of which button
    // is lit.
    if (PanelItem* old = button(phase_.workstation))
        old->buttonFace();
    phase_.workstation = *ws;
    if (settings_.eventEnabled)
        emit events_->WorkstationChange(*ws);
    if (PanelItem* now = button(*ws))
        now->highlight();
}

void GeneratorModel::fmessWorkstationInterlock(QByteArrayView value) {
    if (const auto v = numeric::toInt32(value))
        readout::show(items_.txtCfgWSInterlock, readout::ShortText() << *v);
}

void GeneratorModel::fmessWorkstationFailSafe(QByteArrayView value) {
    if (const auto v = numeric::toInt32(value))
        readout::show(items_.txtCfgFailSafe, readout::ShortText() << *v);
}

void GeneratorModel::fmessWorkstationDetectorSType(QByteArrayView value) {
    const auto software = statusOf(value);
    if (!software)
        return;
    // Any number but 0 means software synchronisation, which is one of the conditions
    // showSoftwareExposureButton tests.
    phase_.softwareSync = *software;
    items_.txtCfgSyncType->setText(*software ? QStringLiteral("SW") : QStringLiteral("HW"));
}
