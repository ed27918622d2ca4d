/*
 * Carries the radiographic technique values (kVp, mA, ms, mAs, focus and technique mode) between
 * the panel and the generator. Commands go out through sendCommand as short mnemonics; the fmess
 * handlers take the replies, keep text and number in technique_, and write a read-out. Which
 * read-out that is depends on phase_.operatingMode: calibration items for service work, main items
 * otherwise, where an event usually follows if settings_.eventEnabled is set. Step commands change
 * nothing locally, so the new value is known only once a reply brings it. The calibration type
 * chosen by the mA handlers also decides how the kVp handler reads its own display during auto
 * calibration.
 */
#include "link/model/generator_model.h"
#include "link/model/readout.h"

#include "platform/numeric.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace {

// The first extended-memory parameter and the number of them the options file lists.
constexpr int FirstParameter = 1;
constexpr int LastParameter = 101;
// The largest mAs the six thousandths digits of an "MX" set can carry.
constexpr qint32 MaxMasThousandths = 999999;

// Display texts are shown without the blanks the generator pads them with on the left.
QByteArrayView withoutLeadingSpaces(QByteArrayView value) {
    // The result is a view into the caller's bytes, so it lives no longer than they do. "  80"
    // gives "80", and a value of blanks only gives an empty view.
    qsizetype i = 0;
    while (i < value.size() && value[i] == ' ')
        ++i;
    return value.sliced(i);
}

QString text(const QByteArray& latin1) {
    return QString::fromLatin1(latin1);
}

// mode 6, 8 and 9 are the service modes: values go to the calibration page there.
bool inServiceMode(qint32 mode) {
    return mode == 6 || mode == 8 || mode == 9;
}

// Characters [from, from + count) of value, as many of them as there are.
QByteArrayView field(QByteArrayView value, qsizetype from, qsizetype count) {
    // A start at or past the end gives an empty view, because sliced() must not be called out of
    // range. A start inside is cut to what is left: 5 characters from position 8 of a 10-character
    // value are its last 2.
    if (from >= value.size())
        return {};
    return value.sliced(from, std::min(count, value.size() - from));
}

} // namespace

// The 'f' format never switches to an exponent, and the shortest precision adds no trailing zeros:
// 12.50 becomes "12.5" and 100000 stays "100000".
QString GeneratorModel::shortestDecimal(double value) {
    // Adding zero turns a negative zero into a plain one.
    return QString::number(value + 0.0, 'f', QLocale::FloatingPointShortest);
}

// ---- construction --------------------------------------------------------------------------

void GeneratorModel::setUpTechnique() {
    // This mode holds until fmessTM takes over one that the generator reports. An initial mode of
    // 4 also keeps TMReq from asking.
    technique_.techniqueMode = settings_.initialTechniqueMode;
}

// ---- commands ------------------------------------------------------------------------------

void GeneratorModel::MaxDensityRequest() {
    sendCommand("MD?", {}, transmit_.handshaking);
}

// Common path of the step methods below: the StepCommands table gives the mnemonic, the kind picks
// one of its entries. Ordinary steps pass on an acknowledgement only if the table says they are
// acknowledged and handshaking is on; single steps and requests follow handshaking alone.
void GeneratorModel::step(const StepCommands& c, StepKind kind) {
    const bool handshaking = transmit_.handshaking;
    const bool stepAck = c.stepsAcknowledged && handshaking;
    switch (kind) {
    case StepKind::Up:
        sendCommand(c.up, {}, stepAck);
        break;
    case StepKind::UpUp:
        sendCommand(c.upUp, {}, stepAck);
        break;
    case StepKind::Down:
        sendCommand(c.down, {}, stepAck);
        break;
    case StepKind::DownDown:
        sendCommand(c.downDown, {}, stepAck);
        break;
    // With handshaking the generator has a single-step mnemonic that it acknowledges.
    case StepKind::OneUp:
        sendCommand(handshaking ? c.oneUp : c.oneUpPlain, {}, handshaking);
        break;
    case StepKind::OneDown:
        sendCommand(handshaking ? c.oneDown : c.oneDownPlain, {}, handshaking);
        break;
    case StepKind::Request:
        sendCommand(c.request, {}, handshaking);
        break;
    }
}

// The step methods leave technique_.kvp as it is; fmessKVPValue and fmessKVPDisplay change it when
// a reply comes. The same split holds for mA, ms and mAs below.
void GeneratorModel::KVPUp() {
    step(steps::KVp, StepKind::Up);
}

void GeneratorModel::KVPUpUp() {
    step(steps::KVp, StepKind::UpUp);
}

void GeneratorModel::KVPDown() {
    step(steps::KVp, StepKind::Down);
}

void GeneratorModel::KVPDownDown() {
    step(steps::KVp, StepKind::DownDown);
}

void GeneratorModel::KVPOneUp() {
    step(steps::KVp, StepKind::OneUp);
}

void GeneratorModel::KVPOneDown() {
    step(steps::KVp, StepKind::OneDown);
}

void GeneratorModel::KVPRequest() {
    step(steps::KVp, StepKind::Request);
}

void GeneratorModel::MAUp() {
    step(steps::MA, StepKind::Up);
}

void GeneratorModel::MADown() {
    step(steps::MA, StepKind::Down);
}

void GeneratorModel::MAOneUp() {
    step(steps::MA, StepKind::OneUp);
}

void GeneratorModel::MAOneDown() {
    step(steps::MA, StepKind::OneDown);
}

void GeneratorModel::MARequest() {
    step(steps::MA, StepKind::Request);
}

void GeneratorModel::MSUp() {
    step(steps::Ms, StepKind::Up);
}

void GeneratorModel::MSDown() {
    step(steps::Ms, StepKind::Down);
}

void GeneratorModel::MSOneUp() {
    step(steps::Ms, StepKind::OneUp);
}

void GeneratorModel::MSOneDown() {
    step(steps::Ms, StepKind::OneDown);
}

void GeneratorModel::MSRequest() {
    step(steps::Ms, StepKind::Request);
}

void GeneratorModel::MASUp() {
    step(steps::MAs, StepKind::Up);
}

void GeneratorModel::MASDown() {
    step(steps::MAs, StepKind::Down);
}

void GeneratorModel::MASOneUp() {
    step(steps::MAs, StepKind::OneUp);
}

void GeneratorModel::MASOneDown() {
    step(steps::MAs, StepKind::OneDown);
}

void GeneratorModel::MASRequest() {
    step(steps::MAs, StepKind::Request);
}

void GeneratorModel::RADRefresh() {
    sendCommand("RF", {}, transmit_.handshaking);
}

void GeneratorModel::ToggleFocus() {
    sendCommand("FO");
}

// newFocus counts from 0, so 0 is sent as "1" and 1 as "2". The sum is made in 64 bits, which
// keeps the largest qint32 from overflowing.
void GeneratorModel::SetFocalSpot(qint32 newFocus, bool WithACK) {
    // The generator numbers its focal spots from 1.
    sendCommand("FOS", QByteArray::number(static_cast<qint64>(newFocus) + 1), withAck(WithACK));
}

void GeneratorModel::FocusRequest() {
    sendCommand("FO?", {}, transmit_.handshaking);
}

void GeneratorModel::TMReq() {
    // Mode 4: the generator has no technique modes and would not understand the request.
    if (technique_.techniqueMode == 4)
        return;
    sendCommand("TM?", {}, transmit_.handshaking);
}

void GeneratorModel::GetLastExposureParameters(bool WithACK) {
    sendCommand("LE", {}, withAck(WithACK));
}

// ---- properties ----------------------------------------------------------------------------

qint16 GeneratorModel::KVP() const {
    return technique_.kvp;
}

// The number is kept at once, before any reply, but the display text is not touched: KVPDisplay()
// returns the former text until a handler stores a new one.
void GeneratorModel::setKVP(qint16 value) {
    technique_.kvp = value;
    sendCommand("KV", QByteArray::number(value), transmit_.handshaking);
}

double GeneratorModel::mA() const {
    return technique_.mA;
}

void GeneratorModel::setMA(double value) {
    // Infinity or NaN has no decimal text the generator could read.
    if (!std::isfinite(value))
        return;
    technique_.mA = value;
    sendCommand("MA", shortestDecimal(value).toLatin1(), transmit_.handshaking);
}

double GeneratorModel::ms() const {
    return technique_.ms;
}

void GeneratorModel::setMs(double value) {
    // Same rule as in setMA: a value that is not finite is neither kept nor sent.
    if (!std::isfinite(value))
        return;
    technique_.ms = value;
    sendCommand("MS", shortestDecimal(value).toLatin1(), transmit_.handshaking);
}

double GeneratorModel::MAS() const {
    return technique_.mas;
}

void GeneratorModel::setMAS(double value) {
    // The generator reads exactly six digits of thousandths; a value they cannot hold is
    // neither kept nor sent, rather than sent as a different one.
    const auto thousandths = numeric::roundToInt32(value * 1000);
    // The empty result must be ruled out before it is dereferenced. 999.999 is the largest mAs
    // that passes; 1000 would need 1000000 thousandths, which is seven digits.
    if (!thousandths || *thousandths < 0 || *thousandths > MaxMasThousandths)
        return;
    technique_.mas = value;
    // 12.5 mAs becomes 12500 thousandths and goes out as "012500".
    sendCommand("MX", QByteArray::number(*thousandths).rightJustified(6, '0'),
                transmit_.handshaking);
}

QString GeneratorModel::KVPDisplay() const {
    return text(technique_.kvpDisplay);
}

QString GeneratorModel::MADisplay() const {
    return text(technique_.maDisplay);
}

QString GeneratorModel::MSDisplay() const {
    return text(technique_.msDisplay);
}

QString GeneratorModel::MASDisplay() const {
    return text(technique_.masDisplay);
}

qint32 GeneratorModel::TechniqueMode() const {
    return technique_.techniqueMode;
}

void GeneratorModel::setTechniqueMode(qint32 mode) {
    // Kept only when the generator reports it back.
    sendCommand("TM", QByteArray::number(mode), transmit_.handshaking);
}

// The flags come from fmessFocus, and a non-zero number counts as on.
bool GeneratorModel::SmallFocus() const {
    return technique_.smallFocus != 0;
}

bool GeneratorModel::LargeFocus() const {
    return technique_.largeFocus != 0;
}

// Zero asks for the small spot, any other number for the large one. Nothing is stored here; the
// flags change when the generator reports the spot.
void GeneratorModel::setFocus(qint32 newFocus) {
    const bool large = newFocus != 0;
    // A spot that is on already needs no command. Without this check the toggle used when
    // handshaking is off would switch away from the wanted spot.
    if (large ? technique_.largeFocus != 0 : technique_.smallFocus != 0)
        return;
    if (transmit_.handshaking)
        SetFocalSpot(large ? 1 : 0, false);
    else
        ToggleFocus();
}

qint32 GeneratorModel::CalibrationType() const {
    return technique_.calibrationType;
}

qint16 GeneratorModel::CalibrationParameter() const {
    return technique_.calibrationParameter;
}

// ---- kVp -----------------------------------------------------------------------------------

void GeneratorModel::fmessKVPValue(QByteArrayView value) {
    TechniqueState& t = technique_;
    // The text is stored before the number is checked, so a reply without a usable number still
    // changes KVPDisplay() while KVP() keeps the last good value.
    readout::store(t.kvpDisplay, withoutLeadingSpaces(value));
    const auto kvp = numeric::toInt16(value);
    if (!kvp)
        return;
    t.kvp = *kvp;
    const qint32 mode = phase_.operatingMode;
    // Modes 1 and 2 use the main read-out and may emit the event. The other modes use the
    // calibration read-out, which stays untouched while autocalState is 1.
    if (mode == 1 || mode == 2) {
        const QString& shown = readout::show(items_.txtKVp, t.kvpDisplay);
        if (settings_.eventEnabled)
            emit events_->KVPChangeValue(QString(shown));
    } else if (service_.autocalState != 1) {
        readout::show(items_.txtKVPCal, t.kvpDisplay);
    }
}

void GeneratorModel::fmessKVPDisplay(QByteArrayView value) {
    TechniqueState& t = technique_;
    // A reply equal to the stored text ends here, before any parsing, read-out or event.
    if (readout::same(t.kvpDisplay, value))
        return;
    readout::store(t.kvpDisplay, withoutLeadingSpaces(value));
    const std::optional<double> number = numeric::toDouble(value);
    const bool numeric = number.has_value();
    if (numeric) {
        // Three outcomes: a number that fits qint16 is rounded and kept; one that does not fit
        // ends the handler with the former kVp in place; text that is no number sets the kVp to 0
        // and carries on, so that it can still be shown.
        const auto kvp = numeric::roundToInt16(*number);
        if (!kvp)
            return;
        t.kvp = *kvp;
    } else {
        t.kvp = 0;
    }

    const qint32 mode = phase_.operatingMode;
    // Only mode 2 writes the main read-out and emits the event. Apart from mode 9, handled below,
    // the other modes keep the value without showing it.
    if (mode == 2) {
        const QString& shown = readout::show(items_.txtKVp, t.kvpDisplay);
        if (settings_.eventEnabled)
            emit events_->KVPChangeDisplay(QString(shown));
        return;
    }
    if (mode != 9)
        return;
    if (numeric) {
        const qint32 autocal = service_.autocalState;
        // State 4 is set by fmessAutocalibration when the generator reports a running auto
        // calibration, and type 0 is mA calibration.
        if (autocal == 4 && t.calibrationType == 0) {
            // The mA auto calibration reports its progress through the kVp display: the
            // exposure number up to 10, the filament current above 150.
            const qint32 phase = phase_.currentPhase;
            if (phase == 12 || phase == 13)
                return;
            // A reply of 7 shows "Exposure: 7" and one of 200 shows "Fil. Current: 200". Numbers
            // from 11 to 150 fit neither meaning and leave the info text alone.
            if (t.kvp <= 10)
                readout::show(items_.txtInfo, readout::ShortText() << "Exposure: " << t.kvp);
            else if (t.kvp > 150)
                readout::show(items_.txtInfo, readout::ShortText() << "Fil. Current: " << t.kvp);
            return;
        }
        // While a parameter of type 1 is auto calibrated, the number is kept in t.kvp but the
        // calibration read-out is not overwritten.
        if (autocal == 4 && t.calibrationType == 1)
            return;
        readout::show(items_.txtKVPCal, t.kvpDisplay);
    } else if (t.kvpDisplay.isEmpty()) {
        // Only an empty text clears the read-out. Other text that is not a number is stored but
        // leaves the read-out standing.
        items_.txtKVPCal->setText(QString());
    }
}

// ---- mA ------------------------------------------------------------------------------------

void GeneratorModel::fmessMAValue(QByteArrayView value) {
    TechniqueState& t = technique_;
    PanelItems& p = items_;
    // As with kVp, the text is kept even when no number can be read from it; the number, the
    // read-out and the calibration type then stay as they were.
    readout::store(t.maDisplay, withoutLeadingSpaces(value));
    const auto mA = numeric::toDouble(value);
    if (!mA)
        return;
    t.mA = *mA;
    const qint32 mode = phase_.operatingMode;
    // Mode 6 is kept apart from the other calibration modes because there the reply can also end
    // the work on a selected parameter.
    if (mode == 1 || mode == 8 || mode == 9) {
        readout::show(p.txtMACal, t.maDisplay);
    } else if (mode == 6) {
        // An mA value while a parameter was selected: the generator is back at mA calibration.
        if (t.calibrationType != 0) {
            t.calibrationType = 0;
            emit events_->CalibrationMA();
            // selectExtendedParameter may have hidden these four: the slider for want of a
            // maximum, the focus items for a parameter other than 1. mA calibration needs them all
            // back.
            const std::array<PanelItem*, 4> focusRow{p.sldCalValue, p.lblFocusCal, p.txtFocusCal,
                                                   p.cmbToggleFocusCal};
            for (PanelItem* w : focusRow)
                w->show();
        }
        readout::show(p.txtMACal, t.maDisplay);
    } else {
        const QString& shown = readout::show(p.txtMA, t.maDisplay);
        if (settings_.eventEnabled)
            emit events_->MAChangeValue(QString(shown));
    }
}

void GeneratorModel::fmessMADisplay(QByteArrayView value) {
    TechniqueState& t = technique_;
    PanelItems& p = items_;
    if (readout::same(t.maDisplay, value))
        return;
    readout::store(t.maDisplay, withoutLeadingSpaces(value));
    // Unlike fmessMAValue, text that is no number sets the mA to 0 here instead of keeping the
    // last value.
    t.mA = numeric::toDouble(value).value_or(0);

    const qint32 mode = phase_.operatingMode;
    // In mode 6 the same display carries either an mA value or, after an 'E', a two-digit
    // parameter: "E06" passes "06" on. An empty text skips both branches and just empties the
    // calibration read-out at the end.
    if (mode == 6 && !t.maDisplay.isEmpty()) {
        if (t.maDisplay.startsWith('E')) {
            if (!selectExtendedParameter(field(t.maDisplay, 1, 2)))
                return;
        } else {
            p.sldCalValue->show();
            t.calibrationType = 0;
            p.lblFocusCal->show();
            p.txtFocusCal->show();
            p.cmbToggleFocusCal->show();
        }
    } else if (mode != 1 && mode != 6 && mode != 8 && mode != 9) {
        // Outside modes 1, 6, 8 and 9 the full text goes to the main read-out. The return keeps it
        // from being shortened and shown as a calibration value.
        const QString& shown = readout::show(p.txtMA, t.maDisplay);
        if (settings_.eventEnabled)
            emit events_->MAChangeDisplay(QString(shown));
        return;
    }
    // Cuts the stored text itself, so MADisplay() returns the short form too. It has to follow the
    // parameter selection, which reads its digits through a view into this buffer.
    t.maDisplay.truncate(3);
    readout::show(p.txtMACal, t.maDisplay);
}

// Sets up the calibration page for the parameter named by the two digits nn. It returns false when
// nn is no number; the slider and calibrationType have been changed by then, but
// calibrationParameter has not and no event is sent.
bool GeneratorModel::selectExtendedParameter(QByteArrayView nn) {
    TechniqueState& t = technique_;
    PanelItems& p = items_;
    const auto parameter = numeric::toInt16(nn);

    // A parameter without a usable maximum in the options file gets no slider.
    qint32 maximum = 0;
    // The list comes from the settings and may be shorter than the parameter range, so both limits
    // are checked before indexing. Parameter 1 reads entry 0, parameter 21 entry 20; a missing or
    // unreadable entry leaves the maximum at 0.
    if (parameter && *parameter >= FirstParameter && *parameter <= LastParameter) {
        const QStringList& list = settings_.extendedPositions;
        const qsizetype at = *parameter - FirstParameter;
        if (at < list.size())
            maximum = numeric::toInt32(list.at(at)).value_or(0);
    }
    if (maximum > 0) {
        p.sldCalValue->setMaximum(maximum);
        p.sldCalValue->show();
    } else {
        p.sldCalValue->hide();
    }

    // The flag is only ever raised here; selecting another parameter does not lower it.
    if (nn == QByteArrayView("03") || nn == QByteArrayView("05") || nn == QByteArrayView("21"))
        t.sliderForParameter = true;
    // Parameter "06" has a calibration type of its own, 2; the rest share type 1. Type 0 is left
    // to the mA handlers. The comparison is on text, so the leading zero matters.
    t.calibrationType = nn == QByteArrayView("06") ? 2 : 1;
    if (!parameter)
        return false;
    t.calibrationParameter = *parameter;
    emit events_->CalibrationParameters(*parameter);
    p.txtKVPCal->setText(QString());
    // Only parameter 1 depends on the focal spot. For the others cmbCalFocusSet is hidden as well,
    // but selecting parameter 1 does not bring it back.
    const bool focus = *parameter == 1;
    p.lblFocusCal->setVisible(focus);
    p.txtFocusCal->setVisible(focus);
    p.cmbToggleFocusCal->setVisible(focus);
    if (!focus)
        p.cmbCalFocusSet->hide();
    return true;
}

// ---- ms ------------------------------------------------------------------------------------

namespace {

// "0000" is how the generator writes ten seconds in four digits.
bool isTenSeconds(QByteArrayView value) {
    return value == QByteArrayView("0000");
}

} // namespace

void GeneratorModel::fmessMSValue(QByteArrayView value) {
    TechniqueState& t = technique_;
    // The number is checked first here, so a reply without one leaves the stored text, the number
    // and the read-out all unchanged.
    const auto ms = numeric::toDouble(value);
    if (!ms)
        return;
    // The test looks at the reply as it came, so only four zeros mean ten seconds. Text and number
    // are replaced together: "10000" and 10000.
    if (isTenSeconds(value)) {
        t.msDisplay = QByteArrayLiteral("10000");
        t.ms = 10000;
    } else {
        readout::store(t.msDisplay, withoutLeadingSpaces(value));
        t.ms = *ms;
    }
    // Mode 1 counts as ordinary operation here and uses the main read-out, whereas fmessMSDisplay
    // sends it to the calibration read-out.
    if (inServiceMode(phase_.operatingMode)) {
        readout::show(items_.txtMSCal, t.msDisplay);
    } else {
        const QString& shown = readout::show(items_.txtMS, t.msDisplay);
        if (settings_.eventEnabled)
            emit events_->MSChangeValue(QString(shown));
    }
}

void GeneratorModel::fmessMSDisplay(QByteArrayView value) {
    TechniqueState& t = technique_;
    if (readout::same(t.msDisplay, value))
        return;
    readout::store(t.msDisplay, withoutLeadingSpaces(value));
    if (const auto ms = numeric::toDouble(value)) {
        t.ms = *ms;
        // The reply was stored as "0000" just above, so both text and number are overwritten
        // before anything is shown.
        if (isTenSeconds(value)) {
            t.msDisplay = QByteArrayLiteral("10000");
            t.ms = 10000;
        }
    } else {
        // Text that is no number is still shown below, with 0 ms behind it.
        t.ms = 0;
    }
    const qint32 mode = phase_.operatingMode;
    if (mode == 1 || inServiceMode(mode)) {
        readout::show(items_.txtMSCal, t.msDisplay);
    } else {
        const QString& shown = readout::show(items_.txtMS, t.msDisplay);
        if (settings_.eventEnabled)
            emit events_->MSChangeDisplay(QString(shown));
    }
}

// ---- mAs -----------------------------------------------------------------------------------

bool GeneratorModel::acceptMAS(QByteArrayView value, std::optional<double> mas) {
    // Stores an mAs reply for both handlers below. A false result tells them to leave read-out and
    // event alone. An empty mas is accepted: the text is stored with 0 behind it.
    TechniqueState& t = technique_;
    // Outside calibration a whole number below 100 is not an mAs value the generator means.
    if (mas && phase_.currentPhase != 6 && !value.contains('.') && *mas < 100) {
        // Outside phase 6, "50" is refused and both text and number are cleared, while "50.0" and
        // "100" pass. In phase 6 "50" is kept as well.
        t.mas = 0;
        t.masDisplay.clear();
        return false;
    }
    t.mas = mas.value_or(0);
    readout::store(t.masDisplay, withoutLeadingSpaces(value));
    return true;
}

void GeneratorModel::fmessMASValue(QByteArrayView value) {
    const auto mas = numeric::toDouble(value);
    // A reply without a number is dropped before acceptMAS can store its text; fmessMASDisplay
    // lets such text through and shows it.
    if (!mas || !acceptMAS(value, mas))
        return;
    if (inServiceMode(phase_.operatingMode)) {
        readout::show(items_.txtMASCal, technique_.masDisplay);
    } else {
        const QString& shown = readout::show(items_.txtMAS, technique_.masDisplay);
        if (settings_.eventEnabled)
            emit events_->MASChangeValue(QString(shown));
    }
}

void GeneratorModel::fmessMASDisplay(QByteArrayView value) {
    if (!acceptMAS(value, numeric::toDouble(value)))
        return;
    if (inServiceMode(phase_.operatingMode)) {
        readout::show(items_.txtMASCal, technique_.masDisplay);
    } else {
        const QString& shown = readout::show(items_.txtMAS, technique_.masDisplay);
        if (settings_.eventEnabled)
            emit events_->MASChangeDisplay(QString(shown));
    }
}

// ---- technique mode and focus --------------------------------------------------------------

void GeneratorModel::fmessTM(QByteArrayView value) {
    const auto tm = numeric::toInt16(value);
    // In the service modes the reply is ignored altogether, so the stored technique mode survives
    // a visit there.
    if (!tm || inServiceMode(phase_.operatingMode))
        return;
    // Sent before the mode is stored: a slot that runs at once and calls TechniqueMode() still
    // gets the former mode, and should use the argument.
    if (settings_.eventEnabled)
        emit events_->TMChangeValue(*tm);
    PanelItems& p = items_;
    // Tests the mode held before this reply, as the new one is stored only at the end.
    if (!phase_.tempUserMode && technique_.techniqueMode != 4) {
        // Shown already, as on every reply but the first: show() would only ask the platform
        // about window states again.
        for (PanelItem* b : p.cmbTM)
            if (b->isHidden())
                b->show();
        if (p.lblWarning->isHidden())
            p.lblWarning->show();
    }
    // Each button is set on every reply, so at most one stays highlighted. A mode without a button
    // clears them all and is stored all the same.
    for (int i = 0; i < static_cast<int>(p.cmbTM.size()); ++i) {
        if (i == *tm)
            p.cmbTM[i]->highlight();
        else
            p.cmbTM[i]->buttonFace();
    }
    technique_.techniqueMode = *tm;
}

void GeneratorModel::fmessSmallFocus(QByteArrayView value) {
    fmessFocus(value, false);
}

void GeneratorModel::fmessLargeFocus(QByteArrayView value) {
    fmessFocus(value, true);
}

void GeneratorModel::fmessFocus(QByteArrayView value, bool large) {
    const auto f = numeric::toInt32(value);
    if (!f)
        return;
    TechniqueState& t = technique_;
    (large ? t.largeFocus : t.smallFocus) = *f;
    // The two spots are reported separately, so the read-out depends on both flags. With small on,
    // "large 1" shows the large name, and the "small 0" after it changes nothing as large is on.
    // In the other order, "small 0" empties the read-out and "large 1" then fills it.
    const qint32 other = large ? t.smallFocus : t.largeFocus;
    const QString& name = large ? largeFocusName_ : smallFocusName_;

    PanelItem* shown = items_.txtFocus;
    // The service modes write the calibration read-out and send no focus event.
    if (inServiceMode(phase_.operatingMode)) {
        shown = items_.txtFocusCal;
    } else if (settings_.eventEnabled) {
        if (large)
            emit events_->LargeFocusChange(*f);
        else
            emit events_->SmallFocusChange(*f);
    }
    // A spot that goes off leaves the other spot's name standing.
    if (*f == 1)
        shown->setText(name);
    else if (other == 0)
        shown->setText(QString());
}

// ---- post display and density --------------------------------------------------------------

void GeneratorModel::fmessPostDisplay(QByteArrayView value) {
    // A field read as a number and written back in its shortest form; the generator sends
    // 12.5 as "12".
    const auto number = [](QByteArrayView digits) -> std::optional<QString> {
        const auto v = numeric::toDouble(digits);
        if (!v)
            return std::nullopt;
        const QString shown = shortestDecimal(*v);
        return shown == QLatin1String("12") ? QStringLiteral("12.5") : shown;
    };
    // Fixed columns: four characters of mA, four of mAs, five of ms. "0010.50000050" splits into
    // "0010", ".500" and "00050", giving 10 mA, 0.500 mAs and 50 ms.
    const auto mA = number(field(value, 0, 4));
    const auto ms = number(field(value, 8, 5));
    // If the mA or ms field is no number the whole reply is dropped, so the three stored values
    // come from one and the same exposure report.
    if (!mA || !ms)
        return;
    // The mAs is kept as the text received, without a check or a new format; only a leading point
    // gets its zero, ".500" becoming "0.500".
    QString mAs = QString::fromLatin1(field(value, 4, 4));
    if (mAs.startsWith(QLatin1Char('.')))
        mAs.prepend(QLatin1Char('0'));
    TechniqueState& t = technique_;
    t.postMA = *mA;
    t.postMAS = mAs;
    t.postMS = *ms;
    // The event takes mA, ms, mAs, which is not the order of the fields in the reply.
    if (settings_.eventEnabled)
        emit events_->PostDisplay(t.postMA, t.postMS, t.postMAS);
}

void GeneratorModel::fmessMaxDensity(QByteArrayView value) {
    // A reply that is no whole number keeps the last known maximum.
    if (const auto d = numeric::toInt32(value))
        technique_.maxAecDensity = *d;
}
