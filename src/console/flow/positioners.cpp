#include "console/flow/positioners.h"

#include "console/flow/console_flow.h"
#include "console/flow/positioner_design.h"
#include "console/flow/positioner_table.h"
#include "platform/clock.h"
#include "platform/numeric.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

// The two positioner calibration screens. Both cover the generator panel's area and keep the
// console's mode buttons disabled while open. The autotracking screen only sends what the
// technician sets; the remote positioner screen reads the positioner's table and SID, polls its
// ADC reading and stores points and the SID.

namespace console {

using C = Control;

namespace {

// A number for a point record: at least four digits with leading zeros, the sign in front.
QString fourDigits(int value) {
    const QString digits = QString::number(std::abs(value)).rightJustified(4, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

// The remote positioner's table field i, in reply order.
C remoteTableField(qsizetype i) {
    return static_cast<C>(static_cast<int>(C::LblParam1) + static_cast<int>(i));
}

} // namespace

Positioners::Positioners(ConsoleFlow& flow)
    : Sequence(flow), tmrRequestADC(makeTimer("tmrRequestADC", RequestADCIntervalMs)) {
    tmrRequestADC->onTick([this] { link().URSADCRequest(); });
}

Positioners::~Positioners() = default;

void Positioners::holdButtons(const QList<Control>& buttons) {
    buttonsHeld_ = true;
    screen().hold(Hold::Positioners, buttons);
}

void Positioners::showVexaButton(bool shown) {
    vexaButtonShown_ = shown;
    screen().setShown(C::cmdVexa, shown);
}

void Positioners::showRemoteButton(bool shown) {
    remoteButtonShown_ = shown;
    screen().setShown(C::cmdVedurEzid, shown);
}

void Positioners::showVexaButtonForHost(bool asked) {
    // Hidden first, as a host outside the program's window always has it, then offered again.
    showVexaButton(false);
    if (asked)
        showVexaButton(true);
}

void Positioners::stopForClosing() {
    tmrRequestADC->stop();
}

void Positioners::closeScreens() {
    if (positioners_.RemoteShown)
        closeRemote();
    if (positioners_.VexaShown)
        closeVexa();
}

void Positioners::cmdCalibrationGet_Click() {
    link().URSCalibrationGet();
}

void Positioners::cmdRequestSID_Click() {
    link().URSGetStoredSID();
}

// ---- what both screens share -------------------------------------------------------------------

void Positioners::EnableVexa(bool status) {
    showVexaButton(status);
    closeScreensOfHiddenButtons();
}

void Positioners::EnableVedurEzid(bool status) {
    showRemoteButton(status);
    closeScreensOfHiddenButtons();
}

bool Positioners::anyPositionerScreenShown() const {
    return positioners_.VexaShown || positioners_.RemoteShown;
}

void Positioners::holdModeButtons() {
    // Held, each button keeps what the console asks of it while the screen is open (a phase
    // change, a sequence ending) and gets that back when the screen closes. With both
    // positioners offered both screens can be open: the first holds them.
    if (!buttonsHeld_)
        holdButtons({C::cmbConfiguration, C::cmbManualCalibration, C::cmbAutocalibration,
                     C::cmbReadExposureCounters});
}

void Positioners::giveBackModeButtons() {
    if (anyPositionerScreenShown())
        return;
    buttonsHeld_ = false;
    screen().release(Hold::Positioners);
}

void Positioners::closeScreensOfHiddenButtons() {
    // The phase handling has taken the mode buttons over by then: they get what it asked of
    // them, whether it came before the screen opened or while it was open.
    if (positioners_.VexaShown && !vexaButtonShown_)
        closeVexa();
    if (positioners_.RemoteShown && !remoteButtonShown_)
        closeRemote();
}

// ---- autotracking analog signals ---------------------------------------------------------------

void Positioners::cmdVexa_MouseDown() {
    if (!positioners_.VexaShown) {
        positioners_.VexaShown = true;
        screen().setShown(C::fraVexa, true);
        holdModeButtons();
        selectVexaPage(0);
        return;
    }
    closeVexa();
}

void Positioners::closeVexa() {
    positioners_.VexaShown = false;
    screen().setShown(C::fraVexa, false);
    giveBackModeButtons();
    selectVexaPage(0);
}

void Positioners::selectVexaPage(int page) {
    const int pages = static_cast<int>(VexaPages.size());
    if (page < 0 || page >= pages)
        return;
    screen().paintVexaPageButton(positioners_.VexaPage, Paint::Off);
    positioners_.VexaPage = page;
    for (int i = 0; i < pages; ++i)
        screen().setVexaPageShown(i, i == page);
    screen().paintVexaPageButton(page, Paint::On);
}

void Positioners::setVexaPoint(int page, int rowIndex) {
    const VexaPageDesign& design = VexaPages.at(static_cast<size_t>(page));
    const VexaRowDesign row = vexaRows(design).at(static_cast<size_t>(rowIndex));
    const auto value = numeric::toDouble(screen().vexaValue(page, rowIndex));
    if (!value)
        return;
    QString digits;
    char sign = row.sign;
    if (row.zero) {
        sign = '+';
        digits = QStringLiteral("000");
    } else if (*value > 0 && *value <= 999) {
        // Checked before rounding: 0.4 passes and goes out as "000".
        digits =
            QString::number(*numeric::roundToInt32(*value)).rightJustified(3, QLatin1Char('0'));
    } else {
        screen().setVexaValue(page, rowIndex, QString());
        return;
    }
    link().SendMessage(QStringLiteral("URS") + QString::fromLatin1(design.code) +
                           QLatin1Char(sign) + digits,
                       AllPhasesMask, true);
}

void Positioners::fmessVexa(const QString& value) {
    // Code (2), sign (1), position (3), reading (4): "PS+000" followed by the reading is the
    // longitudinal zero point. A reply cut short carries no reading and changes nothing.
    if (value.size() < 10)
        return;
    screen().needPositionerScreens();
    const QStringView v(value);
    const QStringView code = v.first(2);
    const QChar sign = v.at(2);
    const QStringView position = v.sliced(3, 3);
    const QStringView reading = v.sliced(6, 4);
    const bool zeroPosition = position == QLatin1String("000");
    for (int p = 0; p < static_cast<int>(VexaPages.size()); ++p) {
        const VexaPageDesign& page = VexaPages[static_cast<size_t>(p)];
        if (code != QLatin1String(page.code))
            continue;
        // "+" at position 000 is the zero point where the signal has one (the SID has none).
        const std::vector<VexaRowDesign> rows = vexaRows(page);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const VexaRowDesign& row = rows[static_cast<size_t>(r)];
            const bool match = sign == QLatin1Char('+')
                                   ? row.sign == '+' && row.zero == (zeroPosition && page.hasZero)
                                   : sign == QLatin1Char('-') && row.sign == '-';
            if (match) {
                screen().setVexaReadout(p, r, reading.toString());
                break;
            }
        }
        return;
    }
}

// ---- remote positioner -------------------------------------------------------------------------

void Positioners::cmdVedurEzid_MouseDown() {
    if (!positioners_.RemoteShown)
        openRemote();
    else
        closeRemote();
}

void Positioners::openRemote() {
    screen().needPositionerScreens();
    ConsoleLink& link = this->link();
    positioners_.RemoteShown = true;
    screen().setShown(C::fraRemote, true);
    tmrRequestADC->restart(RequestADCIntervalMs);
    link.URSEnterServiceMode(1);
    holdModeButtons();
    backToFirstRemotePoint();
    link.URSCalibrationGet();
    link.URSGetStoredSID();
}

void Positioners::closeRemote() {
    positioners_.RemoteShown = false;
    screen().setShown(C::fraRemote, false);
    link().URSEnterServiceMode(0);
    tmrRequestADC->stop();
    giveBackModeButtons();
    backToFirstRemotePoint();
}

void Positioners::backToFirstRemotePoint() {
    // Editing starts again at PT1. Where another point was on screen the screen follows, so
    // that Store never writes PT1 under another point's name and parameter.
    if (positioners_.RemotePoint != 1)
        showRemotePoint(1);
}

void Positioners::showRemotePoint(int point) {
    screen().needPositionerScreens();
    positioners_.RemotePoint = point;
    const double stored =
        positioners_.RemotePoints[static_cast<size_t>(point - 1)].parameter / 10.0;
    // A stored 16-bit value divided by ten always fits.
    positioners_.RemoteParameter = numeric::roundToInt16(stored).value_or(0);
    screen().setText(C::lblURSWHCalib1lbl,
                     QCoreApplication::translate("ctrMendoraConsole", "PT%1 Parameter").arg(point));
    screen().setText(C::TxtParamCalib, QString::number(positioners_.RemoteParameter));
}

void Positioners::cmdNextCalibPoint_Click() {
    showRemotePoint(positioners_.RemotePoint % 4 + 1);
}

void Positioners::cmdUpParameter_Click() {
    const ParameterRange range =
        RemoteParameterRanges[static_cast<size_t>(positioners_.RemotePoint - 1)];
    positioners_.RemoteParameter =
        static_cast<qint16>(std::min<int>(positioners_.RemoteParameter + 1, range.highest));
    screen().setText(C::TxtParamCalib, QString::number(positioners_.RemoteParameter));
}

void Positioners::cmdDownParameter_Click() {
    // Only a value below the range is raised: one above it just steps down.
    const ParameterRange range =
        RemoteParameterRanges[static_cast<size_t>(positioners_.RemotePoint - 1)];
    positioners_.RemoteParameter =
        static_cast<qint16>(std::max<int>(positioners_.RemoteParameter - 1, range.lowest));
    screen().setText(C::TxtParamCalib, QString::number(positioners_.RemoteParameter));
}

void Positioners::cmdStoreCalibPoint_Click() {
    const int tenths = 10 * static_cast<int>(positioners_.RemoteParameter);
    // The point record carries parameter and reading as digits alone: a value with a sign
    // cannot be written in it.
    const auto parameter = numeric::roundToInt16(tenths);
    if (!parameter || *parameter < 0) {
        screen().markInvalid(
            C::TxtParamCalib,
            QCoreApplication::translate("ctrMendoraConsole",
                                        "This parameter is too large for a calibration point: "
                                        "nothing was stored."));
        return;
    }
    const auto reading = numeric::toInt16(screen().typedText(C::TxtADCValueCalib));
    if (!reading || *reading < 0) {
        screen().markInvalid(
            C::TxtADCValueCalib,
            QCoreApplication::translate("ctrMendoraConsole",
                                        "Not an ADC reading (a whole number from 0 to 32767): "
                                        "nothing was stored."));
        return;
    }
    const int point = positioners_.RemotePoint;
    positioners_.RemotePoints[static_cast<size_t>(point - 1)].parameter = *parameter;
    link().URSCalibrationSet(QString::number(point - 1) + fourDigits(*parameter) +
                             fourDigits(*reading));
}

void Positioners::cmdUPSid_Click() {
    positioners_.RemoteSID = static_cast<qint16>(std::min<int>(positioners_.RemoteSID + 10, 2000));
    screen().setText(C::txtRemoteSID, QString::number(positioners_.RemoteSID));
}

void Positioners::cmdDownSID_Click() {
    positioners_.RemoteSID = positioners_.RemoteSID >= 110
                                 ? static_cast<qint16>(positioners_.RemoteSID - 10)
                                 : qint16{100};
    screen().setText(C::txtRemoteSID, QString::number(positioners_.RemoteSID));
}

void Positioners::cmdSetNewSID_Click() {
    // What is typed is stored as typed; RemoteSID stays what the "+" and "-" buttons start from.
    // A distance has no sign, and the message carries the SID as digits alone.
    const auto sid = numeric::toInt16(screen().typedText(C::txtRemoteSID));
    if (!sid || *sid < 0) {
        screen().markInvalid(C::txtRemoteSID,
                             QCoreApplication::translate(
                                 "ctrMendoraConsole", "Not a SID (a whole number from 0 to 32767): "
                                                      "nothing was stored."));
        return;
    }
    link().URSSetNewRemoteSID(*sid);
}

void Positioners::onURSCalibrationGet(const QString& newmessage) {
    screen().needPositionerScreens();
    const QList<std::optional<qint16>> fields = parseRemoteCalibrationTable(newmessage);
    for (qsizetype i = 0; i < fields.size() && i < RemoteTableFields; ++i) {
        if (!fields[i])
            continue;
        RemotePointRecord& record = positioners_.RemotePoints[static_cast<size_t>(i / 2)];
        (i % 2 == 0 ? record.parameter : record.reading) = *fields[i];
        screen().setText(remoteTableField(i), QString::number(*fields[i]));
    }
}

void Positioners::onURSRequestADC(const QString& newmessage) {
    screen().needPositionerScreens();
    screen().setText(C::TxtADCValueCalib, newmessage);
}

void Positioners::onURSSidGetResponse(qint16 newmessage) {
    screen().needPositionerScreens();
    screen().setText(C::txtRemoteSID, QString::number(newmessage));
    screen().setText(C::TxtStoredSID, QString::number(newmessage));
    positioners_.RemoteSID = newmessage;
}

void Positioners::ShowCalibrationButton(bool status) {
    switch (state().PositionerToCalibrate) {
    case 0:
        showVexaButton(false);
        showRemoteButton(false);
        break;
    case 1:
        showVexaButton(status);
        showRemoteButton(false);
        break;
    case 2:
        showVexaButton(false);
        showRemoteButton(status);
        break;
    default:
        break;
    }
    closeScreensOfHiddenButtons();
}

} // namespace console
