#include "link/engine/link_engine.h"

#include "platform/clock.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr int WaitAfterRxMs = 400;

// The replies the control understands, in the order the table has always been built.
struct OwnEntry {
    const char* key;
    const char* handler;
};

constexpr OwnEntry OwnEntries[] = {
    {"MD", "fmessMaxDensity"},
    {"KV", "fmessKVPValue"},
    {"KVS", "fmessKVPDisplay"},
    {"MA", "fmessMAValue"},
    {"MAS", "fmessMADisplay"},
    {"MS", "fmessMSValue"},
    {"MSS", "fmessMSDisplay"},
    {"MX", "fmessMASValue"},
    {"MXS", "fmessMASDisplay"},
    {"TM", "fmessTM"},
    {"FO1", "fmessSmallFocus"},
    {"FO2", "fmessLargeFocus"},
    {"HE", "fmessHU"},
    {"ST", "fmessGeneratorPhase"},
    {"PS", "fmessPrepSignalStatus"},
    {"SF", "fmessPrepSpotFilmSignalStatus"},
    {"PR", "fmessReadyStatus"},
    {"XS", "fmessXRaySignalStatus"},
    {"XR", "fmessXRayStatus"},
    {"XE", "fmessExposureEnd"},
    {"AEC", "fmessAECCommand"},
    {"FI", "fmessAECField"},
    {"FN", "fmessAECDensity"},
    {"FS", "fmessAECFilmScreen"},
    {"PH", "fmessPhotomultiplier"},
    {"DA", "fmessDigitalAEC"},
    {"BR", "fmessBrightness"},
    {"RM", "fmessRoadMapping"},
    {"FLK", "fmessFlKVPValue"},
    {"FLKS", "fmessFlKVPDisplay"},
    {"FLT", "fmessFlTimeValue"},
    {"FLTS", "fmessFlTimeDisplay"},
    {"FLP", "fmessFlPPSValue"},
    {"FLPS", "fmessFlPPSDisplay"},
    {"FLX", "fmessFlExposureStatus"},
    {"FLA", "fmessFlABS"},
    {"FLM", "fmessFlMAG"},
    {"FLHD", "fmessFlHighDose"},
    {"FLAR", "fmessFlAlarm"},
    {"FLMA", "fmessFlMA"},
    {"FLMAS", "fmessFlMADisplay"},
    {"FLC", "fmessFlContrast"},
    {"KVT", "fmessFLKVPTracking"},
    {"FLD", "fmessFlDetected"},
    {"WS", "fmessWorkstation"},
    {"TU", "fmessConfTube"},
    {"WM", "fmessConfWM"},
    {"IC", "fmessConfIC"},
    {"WSI", "fmessWorkstationInterlock"},
    {"WSF", "fmessWorkstationFailSafe"},
    {"WSS", "fmessWorkstationDetectorSType"},
    {"CV", "fmessCalibrationValue"},
    {"CAU", "fmessAutocalibration"},
    {"CAR", "fmessAutocalRetry"},
    {"AT", "fmessAPRTechniqueWarning"},
    {"DL", "fmessWARNINGDoorOpen"},
    {"GL", "fmessWARNINGGenOverload"},
    {"TL", "fmessWARNINGTubeOverload"},
    {"RL", "fmessWARNINGRotor"},
    {"HL", "fmessWARNINGOverheat"},
    {"EL", "fmessWARNINGTechnique"},
    {"CL", "fmessWARNINGCollimator"},
    {"AK", "fmessMessageAcknowledge"},
    {"SA", "fmessAcknowledgeAPRRAD"},
    {"SC", "fmessAcknowledgeAPRDigital"},
    {"SB", "fmessAcknowledgeAPRFluoro"},
    {"SD", "fmessAcknowledgeAPRRADFluoro"},
    {"SE", "fmessAcknowledgeAPRDigitalFluoro"},
    {"WN", "fmessWarningMessage"},
    {"RP", "fmessWarningRatingPercentage"},
    {"ER", "fmessERROR"},
    {"AR", "fmessERRORAEC"},
    {"INF", "fmessInfo"},
    {"RX?", "fmessRXEnableRequest"},
    {"HCF", "fmessHCFmode"},
    {"TA", "fmessTomoAuto"},
    {"DOR", "fmessDosemeterReset"},
    {"DO", "fmessLastExposureDose"},
    {"DOA", "fmessAccumulatedDose"},
    {"TC", "fmessExposureCounter"},
    {"VR", "fmessGeneratorSoftwareVersion"},
    {"RX", "fmessRXEnable"},
    {"PD", "fmessPostDisplay"},
    {"BEEP", "fmessBeep"},
};

} // namespace

namespace {

DispatchTable<LinkEngine::ReplySlot> ownTableWithoutURS() {
    DispatchTable<LinkEngine::ReplySlot> table;
    LinkEngine::ReplySlot slot = 0;
    for (const OwnEntry& e : OwnEntries) {
        const bool ack = std::strcmp(e.key, "AK") == 0;
        table.add(QByteArray(e.key), QString::fromLatin1(e.handler),
                  ack ? LinkEngine::OwnAcknowledgement : slot);
        ++slot;
    }
    return table;
}

void addURS(DispatchTable<LinkEngine::ReplySlot>& table) {
    table.add(QByteArrayLiteral("URS"), QStringLiteral("fmessURS"),
              static_cast<LinkEngine::ReplySlot>(table.size()));
}

// Both stages of the own table are built once per program; every engine after the first shares
// their keys and names.
const DispatchTable<LinkEngine::ReplySlot>& builtWithoutURS() {
    static const DispatchTable<LinkEngine::ReplySlot> built = ownTableWithoutURS();
    return built;
}

const DispatchTable<LinkEngine::ReplySlot>& builtWithURS() {
    static const DispatchTable<LinkEngine::ReplySlot> built = [] {
        DispatchTable<LinkEngine::ReplySlot> table = builtWithoutURS();
        addURS(table);
        return table;
    }();
    return built;
}

} // namespace

void LinkEngine::buildOwnTable() {
    ownTable_ = builtWithoutURS();
}

void LinkEngine::addURSEntry() {
    if (ownTable_.sameItems(builtWithoutURS()))
        ownTable_ = builtWithURS();
    else
        addURS(ownTable_);
}

bool LinkEngine::AddParentMessage(QObject* ParentObject, const QString& fName,
                                  const QString& message) {
    // Resolve the method by name now, so a misspelt name fails here and not at the first reply.
    parentObject_ = ParentObject;
    if (!ParentObject)
        return false;
    const QMetaObject* meta = ParentObject->metaObject();
    const QByteArray signature = fName.toLatin1() + "(QString)";
    if (meta->indexOfMethod(signature.constData()) < 0)
        return false;
    QPointer<QObject> target(ParentObject);
    const QByteArray method = fName.toLatin1();
    return AddParentMessage(ParentObject, fName, message, [target, method](const QString& value) {
        if (target)
            QMetaObject::invokeMethod(target, method.constData(), Qt::DirectConnection,
                                      Q_ARG(QString, value));
    });
}

bool LinkEngine::AddParentMessage(QObject* ParentObject, const QString& fName,
                                  const QString& message, ParentHandler handler) {
    parentObject_ = ParentObject;
    if (!handler)
        return false;
    return parentTable_.add(message.toLatin1(), fName, std::move(handler));
}

void LinkEngine::dispatchLine(QByteArrayView line) {
    // Ever shorter keys: the first one found is the longest matching prefix. Only the lengths
    // that a key beginning with the line's first byte has are tried. Every line counts as a
    // sign of life, but a reply of the control's own is handled before the count goes back to
    // 0: the phase reply must still see a no-answer error that stands.
    using Own = DispatchTable<ReplySlot>;
    const qsizetype n = line.size();
    const char first = line.front();
    const quint8 own = ownTable_.lengthsStartingWith(first);
    const quint8 parent = parentTable_.lengthsStartingWith(first);
    if (((own | parent) & Own::LongKeyBit) && dispatchLongKey(line)) [[unlikely]]
        return;
    unsigned lengths = (own | parent) & ((1u << std::min<qsizetype>(n, Own::MaxPacked)) - 1);
    if (lengths) {
        const KeyPrefix prefix = KeyPrefix::of(line);
        do {
            const int len = std::bit_width(lengths);
            const unsigned bit = 1u << (len - 1);
            lengths &= ~bit;
            if (own & bit) {
                if (const auto* item = ownTable_.findPrefix(prefix, len)) {
                    handleOwnReply(item->handler, line.sliced(len));
                    return;
                }
            }
            if (parent & bit) {
                if (const auto* item = parentTable_.findPrefix(prefix, len)) {
                    handleParentReply(item->handler, line.sliced(len));
                    return;
                }
            }
        } while (lengths);
    }
    // No key of any length: the line is dropped, but it was a sign of life.
    host_.lineHeard();
}

bool LinkEngine::dispatchLongKey(QByteArrayView line) {
    // Keys of eight bytes and more: only a container registers such, if at all.
    const qsizetype longest =
        std::min(line.size(), std::max(ownTable_.maxKeyLength(), parentTable_.maxKeyLength()));
    for (qsizetype len = longest; len > DispatchTable<ReplySlot>::MaxPacked; --len) {
        const QByteArrayView key = line.first(len);
        if (const auto* item = ownTable_.find(key)) {
            handleOwnReply(item->handler, line.sliced(len));
            return true;
        }
        if (const auto* item = parentTable_.find(key)) {
            handleParentReply(item->handler, line.sliced(len));
            return true;
        }
    }
    return false;
}

void LinkEngine::handleOwnReply(ReplySlot slot, QByteArrayView value) {
    try {
        if (slot == OwnAcknowledgement)
            fmessMessageAcknowledge();
        else
            host_.reply(slot, value);
    } catch (...) {
        // A handler that fails part-way ends there; the line still counts as handled.
    }
    host_.lineHeard();
    ownReplyHandled();
}

void LinkEngine::handleParentReply(const ParentHandler& handler, QByteArrayView value) {
    host_.lineHeard();
    const QString text = QString::fromLatin1(value);
    try {
        handler(text);
    } catch (...) {
    }
}

void LinkEngine::ownReplyHandled() {
    // While a transmission waits for its acknowledgement, every reply holds the transmitter back
    // for a moment, so that the next frame never lands in the middle of a burst of replies.
    if (transmit_.awaitingAck && !transmit_.immediatePending) {
        tmrProtocolHandshaking->stop();
        receive_.rxWait = true;
        tmrWaitAfterRx->restart(WaitAfterRxMs);
    }
}
