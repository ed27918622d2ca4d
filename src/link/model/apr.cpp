#include "link/model/generator_model.h"
#include "link/model/wire_format.h"
#include "platform/numeric.h"

#include <QLocale>

#include <algorithm>

namespace {

constexpr int SlowPollMs = 10000;
// Matches the period restartStatusPoll uses in engine_host.cpp, so a refused message puts the poll
// back on its usual rhythm.
constexpr int StatusPollMs = 1000;
constexpr qint32 NormalOperation = 2;

// The parts of a transaction, already in their wire form.
struct RadParts {
    // Filled by position in radTexts and radNumbers. The members share one type, so the compiler
    // would not notice two that are swapped; a change of order here must be made there too.
    QByteArray ws, kvp, mA, ms, focus, left, center, right, filmScreen, density;
};
struct DigitalParts {
    // Also filled by position, by digitalTexts and digitalNumbers.
    QByteArray ws, kvp, mA, ms, focus, aec, brightness, roadmapping;
};
struct FluoroParts {
    // There is no ws member, because the tail follows a body or prefix that has already sent it.
    QByteArray flKvp, pps, abc, highDose, contrast, tracking;
};

// The order on the wire differs from the order of the members. For ws 1, 80 kvp, 200 mA, 100 ms,
// focus 0, fields 1, 0, 1, film screen 2 and density 4 the result is
// "WS1FO0ET0FI101FS2FN4KV080MA00200MS00100".
QByteArray radBody(const RadParts& p) {
    return "WS" + p.ws + "FO" + p.focus + "ET0" + "FI" + p.left + p.center + p.right + "FS" +
           p.filmScreen + "FN" + p.density + "KV" + p.kvp + "MA" + p.mA + "MS" + p.ms;
}

// A single "AEC" value, the brightness and the road mapping flag take the place of the fields,
// film screen and density of radBody.
QByteArray digitalBody(const DigitalParts& p) {
    return "WS" + p.ws + "FO" + p.focus + "AEC" + p.aec + "BR" + p.brightness + "RM" +
           p.roadmapping + "KV" + p.kvp + "MA" + p.mA + "MS" + p.ms;
}

// The values 75, 8, 1, 0, 2 and 0 give "FLK075FLP08ABC1FLHD0FLC2KVT0".
QByteArray fluoroTail(const FluoroParts& p) {
    return "FLK" + p.flKvp + "FLP" + p.pps + "ABC" + p.abc + "FLHD" + p.highDose + "FLC" +
           p.contrast + "KVT" + p.tracking;
}

// A text value widened on the left with zeros to the layout's digit count.
QByteArray widened(const QString& text, int digits) {
    QByteArray t = text.toLatin1();
    // Only short texts change: "80" becomes "080" and an empty text becomes "000" at three digits.
    // A longer text passes whole, and the characters are not checked.
    if (t.size() < digits)
        t.prepend(QByteArray(digits - t.size(), '0'));
    return t;
}

QByteArray text(const QString& value) {
    return value.toLatin1();
}

QByteArray number(qint64 value, int digits = 1) {
    return wire::padded(value, digits);
}

// The density of a text member: whole numbers plainly, a half with its decimal point.
QByteArray densityText(double density) {
    // Adding 0.0 turns a negative zero into a plain one, so "-0" is not sent. The shortest form
    // gives "3" for 3 and "2.5" for 2.5, and the 'f' format avoids an exponent.
    return QByteArray::number(density + 0.0, 'f', QLocale::FloatingPointShortest);
}

// The density arrives ready made, because text members keep a half step and number members round
// it. The other texts are widened or passed on as they are.
RadParts radTexts(const QString& ws, const QString& kvp, const QString& mA, const QString& ms,
                  const QString& focus, const QString& left, const QString& center,
                  const QString& right, const QString& filmScreen, const QByteArray& density) {
    return {text(ws),   widened(kvp, 3), widened(mA, 5), widened(ms, 5),   text(focus),
            text(left), text(center),    text(right),    text(filmScreen), density};
}

// The widths must stay the same as in radTexts, or the two forms of a command would differ in
// layout.
RadParts radNumbers(qint32 ws, qint32 kvp, qint32 mA, qint32 ms, qint32 focus, qint32 left,
                    qint32 center, qint32 right, qint32 filmScreen, const QByteArray& density) {
    return {number(ws),   number(kvp, 3), number(mA, 5), number(ms, 5),      number(focus),
            number(left), number(center), number(right), number(filmScreen), density};
}

DigitalParts digitalTexts(const QString& ws, const QString& kvp, const QString& mA,
                          const QString& ms, const QString& focus, const QString& aec,
                          const QString& brightness, const QString& roadmapping) {
    // Brightness is widened to three digits here and in digitalNumbers; the mode and flag texts
    // keep their own length.
    return {text(ws),    widened(kvp, 3), widened(mA, 5),         widened(ms, 5),
            text(focus), text(aec),       widened(brightness, 3), text(roadmapping)};
}

DigitalParts digitalNumbers(qint32 ws, qint32 kvp, qint32 mA, qint32 ms, qint32 focus, qint32 aec,
                            qint32 brightness, qint32 roadmapping) {
    return {number(ws),    number(kvp, 3), number(mA, 5),         number(ms, 5),
            number(focus), number(aec),    number(brightness, 3), number(roadmapping)};
}

FluoroParts fluoroTexts(const QString& flKvp, const QString& pps, const QString& abc,
                        const QString& highDose, const QString& contrast, const QString& tracking) {
    return {widened(flKvp, 3), widened(pps, 2), text(abc),
            text(highDose),    text(contrast),  text(tracking)};
}

FluoroParts fluoroNumbers(qint32 flKvp, qint32 pps, qint32 abc, qint32 highDose, qint32 contrast,
                          qint32 tracking) {
    return {number(flKvp, 3), number(pps, 2),   number(abc),
            number(highDose), number(contrast), number(tracking)};
}

} // namespace

double GeneratorModel::aprDensity(double button) const {
    return button - (8.0 - technique_.maxAecDensity) / 2.0;
}

void GeneratorModel::sendAPR(const QByteArray& message, QByteArrayView entry,
                                      bool textMember, bool longTimeout) {
    // The generator needs a while for a whole technique; the status poll waits meanwhile.
    timerStatusUpdate->restart(SlowPollMs);
    if (textMember && phase_.currentPhase != NormalOperation) {
        timerStatusUpdate->restart(StatusPollMs);
        emit events_->WrongPhase(QString::fromLatin1(entry.toByteArray()));
        return;
    }
    const MessageRecord* record = catalogue_.find(entry);
    if (!record)
        return;
    const int interval = transmit_.retriesInterval;
    const auto timeout =
        static_cast<qint16>(std::min(longTimeout ? 4 * interval : interval, 32767));
    queueMessage(record->text + message, record->mask, transmit_.handshaking, timeout, true);
}

// ---- Text members ------------------------------------------------------------------------------

void GeneratorModel::SendAPRRAD(const QString& ws, const QString& KVP, const QString& mA,
                                         const QString& ms, const QString& Focus,
                                         const QString& AECFieldLeft, const QString& AECFieldCenter,
                                         const QString& AECFieldRight, const QString& AECFilmScreen,
                                         const QString& AECDensity) {
    const QByteArray density = densityText(aprDensity(numeric::leadingNumber(AECDensity)));
    sendAPR(radBody(radTexts(ws, KVP, mA, ms, Focus, AECFieldLeft, AECFieldCenter, AECFieldRight,
                             AECFilmScreen, density)),
            "SA", true, true);
}

void GeneratorModel::SendAPRDigital(const QString& ws, const QString& KVP,
                                             const QString& mA, const QString& ms,
                                             const QString& Focus, const QString& AEC,
                                             const QString& Brightness,
                                             const QString& Roadmapping) {
    sendAPR(digitalBody(digitalTexts(ws, KVP, mA, ms, Focus, AEC, Brightness, Roadmapping)), "SC",
            true, true);
}

void GeneratorModel::SendAPRFluoro(const QString& ws, const QString& FlKVP,
                                            const QString& PPS, const QString& ABC,
                                            const QString& HighDose, const QString& Contrast,
                                            const QString& Tracking) {
    sendAPR("WS" + text(ws) +
                fluoroTail(fluoroTexts(FlKVP, PPS, ABC, HighDose, Contrast, Tracking)),
            "SB", true, true);
}

void GeneratorModel::SendAPRRADFluoro(
    const QString& ws, const QString& KVP, const QString& mA, const QString& ms,
    const QString& Focus, const QString& AECFieldLeft, const QString& AECFieldCenter,
    const QString& AECFieldRight, const QString& AECFilmScreen, const QString& AECDensity,
    const QString& FlKVP, const QString& PPS, const QString& ABC, const QString& HighDose,
    const QString& Contrast, const QString& Tracking) {
    const QByteArray density = densityText(aprDensity(numeric::leadingNumber(AECDensity)));
    sendAPR(radBody(radTexts(ws, KVP, mA, ms, Focus, AECFieldLeft, AECFieldCenter, AECFieldRight,
                             AECFilmScreen, density)) +
                fluoroTail(fluoroTexts(FlKVP, PPS, ABC, HighDose, Contrast, Tracking)),
            "SD", true, true);
}

void GeneratorModel::SendAPRDigitalFluoro(
    const QString& ws, const QString& KVP, const QString& mA, const QString& ms,
    const QString& Focus, const QString& AEC, const QString& Brightness, const QString& Roadmapping,
    const QString& FlKVP, const QString& PPS, const QString& ABC, const QString& HighDose,
    const QString& Contrast, const QString& Tracking) {
    sendAPR(digitalBody(digitalTexts(ws, KVP, mA, ms, Focus, AEC, Brightness, Roadmapping)) +
                fluoroTail(fluoroTexts(FlKVP, PPS, ABC, HighDose, Contrast, Tracking)),
            "SE", true, true);
}

// ---- Number members ----------------------------------------------------------------------------

void GeneratorModel::APRRAD(qint32 ws, qint32 KVP, qint32 mA, qint32 ms, qint32 Focus,
                                     qint32 AECFieldLeft, qint32 AECFieldCenter,
                                     qint32 AECFieldRight, qint32 AECFilmScreen,
                                     qint32 AECDensity) {
    const QByteArray density = QByteArray::number(densityStepFor(AECDensity));
    sendAPR(radBody(radNumbers(ws, KVP, mA, ms, Focus, AECFieldLeft, AECFieldCenter, AECFieldRight,
                               AECFilmScreen, density)),
            "SA", false, false);
}

void GeneratorModel::APRDigital(qint32 ws, qint32 KVP, qint32 mA, qint32 ms, qint32 Focus,
                                         qint32 AEC, qint32 Brightness, qint32 Roadmapping) {
    sendAPR(digitalBody(digitalNumbers(ws, KVP, mA, ms, Focus, AEC, Brightness, Roadmapping)), "SC",
            false, true);
}

void GeneratorModel::APRFluoro(qint32 ws, qint32 FlKVP, qint32 PPS, qint32 ABC,
                                        qint32 HighDose, qint32 Contrast, qint32 Tracking) {
    sendAPR("WS" + number(ws) +
                fluoroTail(fluoroNumbers(FlKVP, PPS, ABC, HighDose, Contrast, Tracking)),
            "SB", false, false);
}

void GeneratorModel::APRRADFluoro(qint32 ws, qint32 KVP, qint32 mA, qint32 ms,
                                           qint32 Focus, qint32 AECFieldLeft, qint32 AECFieldCenter,
                                           qint32 AECFieldRight, qint32 AECFilmScreen,
                                           qint32 AECDensity, qint32 FlKVP, qint32 PPS, qint32 ABC,
                                           qint32 HighDose, qint32 Contrast, qint32 Tracking) {
    const QByteArray density = QByteArray::number(densityStepFor(AECDensity));
    sendAPR(radBody(radNumbers(ws, KVP, mA, ms, Focus, AECFieldLeft, AECFieldCenter, AECFieldRight,
                               AECFilmScreen, density)) +
                fluoroTail(fluoroNumbers(FlKVP, PPS, ABC, HighDose, Contrast, Tracking)),
            "SD", false, false);
}

void GeneratorModel::APRRADDigitalFluoro(qint32 ws, qint32 KVP, qint32 mA, qint32 ms,
                                                  qint32 Focus, qint32 AEC, qint32 Brightness,
                                                  qint32 Roadmapping, qint32 FlKVP, qint32 PPS,
                                                  qint32 ABC, qint32 HighDose, qint32 Contrast,
                                                  qint32 Tracking) {
    sendAPR(digitalBody(digitalNumbers(ws, KVP, mA, ms, Focus, AEC, Brightness, Roadmapping)) +
                fluoroTail(fluoroNumbers(FlKVP, PPS, ABC, HighDose, Contrast, Tracking)),
            "SE", false, false);
}

// ---- Replies -----------------------------------------------------------------------------------

void GeneratorModel::fmessAcknowledgeAPRRAD(QByteArrayView) {
    emit events_->AcknowledgeAPRRAD();
}

void GeneratorModel::fmessAcknowledgeAPRDigital(QByteArrayView) {
    emit events_->AcknowledgeAPRDigital();
}

void GeneratorModel::fmessAcknowledgeAPRFluoro(QByteArrayView) {
    emit events_->AcknowledgeAPRFluoro();
}

void GeneratorModel::fmessAcknowledgeAPRRADFluoro(QByteArrayView) {
    emit events_->AcknowledgeAPRRADFluoro();
}

void GeneratorModel::fmessAcknowledgeAPRDigitalFluoro(QByteArrayView) {
    emit events_->AcknowledgeAPRDigitalFluoro();
}

void GeneratorModel::fmessAPRTechniqueWarning(QByteArrayView value) {
    if (!numeric::isNumeric(value))
        return;
    emit events_->APRTechniqueWarning(latin1(value.toByteArray()));
}
