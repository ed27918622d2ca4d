#include "link/model/generator_model.h"
#include "link/model/readout.h"
#include "link/model/wire_format.h"

#include "platform/numeric.h"

#include <cmath>
#include <cstdlib>

namespace {

// The calibration phase, where the counters are reset rather than read.
constexpr qint32 CalibrationMode = 6;
// A dose travels as a three-character mantissa and a three-character signed exponent.
constexpr qsizetype DoseFieldLength = 3;
// The remote positioner's reading and stored distance: four characters after the subcode.
constexpr qsizetype PositionerFieldLength = 4;
constexpr int SidDigits = 4;

// "0.0": at least one digit before the point, exactly one after, halves to the even tenth like
// every other rounding of the line's numbers.
QString formatOneDecimal(double value) {
    const double tenths = value * 10;
    double rounded = std::isfinite(tenths) ? wire::roundHalfEven(tenths) / 10 : value;
    // A reading that rounds to nothing is no negative dose.
    if (rounded == 0)
        rounded = 0;
    return QString::number(rounded, 'f', 1);
}

} // namespace

// ---- Exposure counters ----------------------------------------------------------------------

void GeneratorModel::ReadExposureCounter(qint32 counter, bool WithACK) {
    sendCommand("TC", QByteArray::number(counter), withAck(WithACK), 350);
}

void GeneratorModel::ResetExposureCounter(qint32 counter, bool WithACK) {
    sendCommand("TCR", QByteArray::number(counter), withAck(WithACK), 350);
}

void GeneratorModel::fmessExposureCounter(QByteArrayView value) {
    const QByteArrayView count = value.isEmpty() ? value : value.sliced(1);
    if (phase_.operatingMode == CalibrationMode) {
        // In calibration this reply answers a reset: the reset button stops blinking.
        items_.cmbResetExposureCounter->buttonFace();
        counters_.counterResetPending = false;
    } else {
        readout::show(items_.txtExposureCounter, count);
    }
    if (!settings_.eventEnabled || value.isEmpty())
        return;
    const auto counter = numeric::toInt32(value.first(1));
    if (counter)
        emit events_->ExposureCounter(*counter, QString::fromLatin1(count));
}

// ---- Dosemeter ------------------------------------------------------------------------------

void GeneratorModel::LastExposureDose() {
    sendCommand("DO?", {}, transmit_.handshaking, 350);
}

void GeneratorModel::AccumulatedDose() {
    sendCommand("DOA?", {}, transmit_.handshaking, 350);
}

void GeneratorModel::DosemeterReset(bool WithACK) {
    sendCommand("DOR", {}, withAck(WithACK), 350);
}

void GeneratorModel::showDose(QByteArrayView value,
                                       void (BrontixSerialEvents::*event)(const QString&)) {
    // The last and the accumulated dose share one read-out: a garbled reply must not leave the
    // other reading on show as if it were this one.
    std::optional<double> dose;
    if (value.size() >= 2 * DoseFieldLength) {
        const QByteArray text = value.first(DoseFieldLength).toByteArray() + 'E' +
                                value.last(DoseFieldLength).toByteArray();
        dose = numeric::toDouble(text);
    }
    if (!dose) {
        items_.txtDose->setText(QString());
        return;
    }
    const QString formatted = formatOneDecimal(*dose);
    items_.txtDose->setText(QLatin1Char(' ') + formatted + QLatin1Char(' '));
    if (settings_.eventEnabled)
        emit(events_.get()->*event)(formatted);
}

void GeneratorModel::fmessLastExposureDose(QByteArrayView value) {
    showDose(value, &BrontixSerialEvents::LastExposureDose);
}

void GeneratorModel::fmessAccumulatedDose(QByteArrayView value) {
    showDose(value, &BrontixSerialEvents::AccumulatedDose);
}

void GeneratorModel::fmessDosemeterReset(QByteArrayView) {
    if (!settings_.eventEnabled)
        return;
    items_.txtDose->setText(QString());
    emit events_->DoseResetAck();
}

// ---- Software version -----------------------------------------------------------------------

void GeneratorModel::GeneratorSoftwareVersionRequest() {
    sendCommand("VR?", {}, transmit_.handshaking, 350);
}

QString GeneratorModel::GeneratorSoftwareVersion() const {
    return counters_.generatorSoftwareVersion;
}

void GeneratorModel::fmessGeneratorSoftwareVersion(QByteArrayView value) {
    counters_.generatorSoftwareVersion = QString::fromLatin1(value);
    emit events_->GeneratorSoftwareVersion(counters_.generatorSoftwareVersion);
}

// ---- Remote positioner ----------------------------------------------------------------------

void GeneratorModel::sendRemotePositioner(const QByteArray& subcodeAndData) {
    // Allowed in every phase whatever the catalogue says: the positioner is not the generator.
    queueMessage(QByteArrayLiteral("URS") + subcodeAndData, AllPhases, false, 350, false);
}

void GeneratorModel::URSEnterServiceMode(qint16 status) {
    // The service mode is a state, and the positioner must end in the one asked for last. An
    // identical request still queued stands for this one only when no other request was
    // queued after it: after a quick close and reopen the queue holds on, off, and the new on
    // must follow the off.
    const QByteArray prefix = QByteArrayLiteral("URSSO");
    const QByteArray text = prefix + QByteArray::number(status);
    const QByteArray last = transmit_.queue.lastStartingWith(prefix);
    queueMessage(text, AllPhases, false, 350, false, !last.isEmpty() && last != text);
}

void GeneratorModel::URSCalibrationGet() {
    sendRemotePositioner("CG");
}

void GeneratorModel::URSADCRequest() {
    sendRemotePositioner("RQ");
}

void GeneratorModel::URSCalibrationSet(const QString& calibration) {
    sendRemotePositioner("CD" + calibration.toLatin1());
}

void GeneratorModel::URSSetNewRemoteSID(qint16 NewValue) {
    const int magnitude = std::abs(static_cast<int>(NewValue));
    QByteArray digits = QByteArray::number(magnitude).rightJustified(SidDigits, '0');
    if (NewValue < 0)
        digits.prepend('-');
    sendRemotePositioner("CF" + digits);
}

void GeneratorModel::URSGetStoredSID() {
    sendRemotePositioner("SG");
}

void GeneratorModel::fmessURS(QByteArrayView value) {
    const QByteArrayView subcode = value.first(std::min<qsizetype>(value.size(), 2));
    const QByteArrayView data = value.sliced(subcode.size());
    const QByteArrayView field = data.first(std::min(data.size(), PositionerFieldLength));
    if (subcode == "CG") {
        emit events_->URSCalibrationGet(QString::fromLatin1(data));
    } else if (subcode == "RQ") {
        emit events_->URSRequestADC(QString::fromLatin1(field));
    } else if (subcode == "SG") {
        if (const auto sid = numeric::roundToInt16(numeric::leadingNumber(field)))
            emit events_->URSSidGetResponse(*sid);
    } else if (const auto* parent = parentTable_.find("URS")) {
        // The other positioner replies are the container's to read (its calibration screens).
        if (parent->handler)
            parent->handler(QString::fromLatin1(value));
    }
}
