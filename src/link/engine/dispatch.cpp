#include "link/brontix_serial.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QPointer>

namespace {

// The replies the control understands, in the order the table has always been built. A null
// handler is a reply whose handling belongs to a part of the model not present in this build;
// the line still counts as handled.
struct OwnEntry {
    const char* key;
    const char* handler;
    BrontixSerialV3_07_MDC1::ReplyHandler method;
};

} // namespace

void BrontixSerialV3_07_MDC1::buildOwnTable() {
    using L = BrontixSerialV3_07_MDC1;
    const OwnEntry entries[] = {
        {"MD", "fmessMaxDensity", &L::fmessMaxDensity},
        {"KV", "fmessKVPValue", &L::fmessKVPValue},
        {"KVS", "fmessKVPDisplay", &L::fmessKVPDisplay},
        {"MA", "fmessMAValue", &L::fmessMAValue},
        {"MAS", "fmessMADisplay", &L::fmessMADisplay},
        {"MS", "fmessMSValue", &L::fmessMSValue},
        {"MSS", "fmessMSDisplay", &L::fmessMSDisplay},
        {"MX", "fmessMASValue", &L::fmessMASValue},
        {"MXS", "fmessMASDisplay", &L::fmessMASDisplay},
        {"TM", "fmessTM", &L::fmessTM},
        {"FO1", "fmessSmallFocus", &L::fmessSmallFocus},
        {"FO2", "fmessLargeFocus", &L::fmessLargeFocus},
        {"HE", "fmessHU", &L::fmessHU},
        {"ST", "fmessGeneratorPhase", &L::fmessGeneratorPhase},
        {"PS", "fmessPrepSignalStatus", &L::fmessPrepSignalStatus},
        {"SF", "fmessPrepSpotFilmSignalStatus", &L::fmessPrepSpotFilmSignalStatus},
        {"PR", "fmessReadyStatus", &L::fmessReadyStatus},
        {"XS", "fmessXRaySignalStatus", &L::fmessXRaySignalStatus},
        {"XR", "fmessXRayStatus", &L::fmessXRayStatus},
        {"XE", "fmessExposureEnd", &L::fmessExposureEnd},
        {"AEC", "fmessAECCommand", &L::fmessAECCommand},
        {"FI", "fmessAECField", &L::fmessAECField},
        {"FN", "fmessAECDensity", &L::fmessAECDensity},
        {"FS", "fmessAECFilmScreen", &L::fmessAECFilmScreen},
        {"PH", "fmessPhotomultiplier", &L::fmessPhotomultiplier},
        {"DA", "fmessDigitalAEC", &L::fmessDigitalAEC},
        {"BR", "fmessBrightness", &L::fmessBrightness},
        {"RM", "fmessRoadMapping", &L::fmessRoadMapping},
        {"FLK", "fmessFlKVPValue", &L::fmessFlKVPValue},
        {"FLKS", "fmessFlKVPDisplay", &L::fmessFlKVPDisplay},
        {"FLT", "fmessFlTimeValue", &L::fmessFlTimeValue},
        {"FLTS", "fmessFlTimeDisplay", &L::fmessFlTimeDisplay},
        {"FLP", "fmessFlPPSValue", &L::fmessFlPPSValue},
        {"FLPS", "fmessFlPPSDisplay", &L::fmessFlPPSDisplay},
        {"FLX", "fmessFlExposureStatus", &L::fmessFlExposureStatus},
        {"FLA", "fmessFlABS", &L::fmessFlABS},
        {"FLM", "fmessFlMAG", &L::fmessFlMAG},
        {"FLHD", "fmessFlHighDose", &L::fmessFlHighDose},
        {"FLAR", "fmessFlAlarm", &L::fmessFlAlarm},
        {"FLMA", "fmessFlMA", &L::fmessFlMA},
        {"FLMAS", "fmessFlMADisplay", &L::fmessFlMADisplay},
        {"FLC", "fmessFlContrast", &L::fmessFlContrast},
        {"KVT", "fmessFLKVPTracking", &L::fmessFLKVPTracking},
        {"FLD", "fmessFlDetected", &L::fmessFlDetected},
        {"WS", "fmessWorkstation", &L::fmessWorkstation},
        {"TU", "fmessConfTube", &L::fmessConfTube},
        {"WM", "fmessConfWM", &L::fmessConfWM},
        {"IC", "fmessConfIC", &L::fmessConfIC},
        {"WSI", "fmessWorkstationInterlock", &L::fmessWorkstationInterlock},
        {"WSF", "fmessWorkstationFailSafe", &L::fmessWorkstationFailSafe},
        {"WSS", "fmessWorkstationDetectorSType", &L::fmessWorkstationDetectorSType},
        {"CV", "fmessCalibrationValue", &L::fmessCalibrationValue},
        {"CAU", "fmessAutocalibration", &L::fmessAutocalibration},
        {"CAR", "fmessAutocalRetry", &L::fmessAutocalRetry},
        {"AT", "fmessAPRTechniqueWarning", &L::fmessAPRTechniqueWarning},
        {"DL", "fmessWARNINGDoorOpen", &L::fmessWARNINGDoorOpen},
        {"GL", "fmessWARNINGGenOverload", &L::fmessWARNINGGenOverload},
        {"TL", "fmessWARNINGTubeOverload", &L::fmessWARNINGTubeOverload},
        {"RL", "fmessWARNINGRotor", &L::fmessWARNINGRotor},
        {"HL", "fmessWARNINGOverheat", &L::fmessWARNINGOverheat},
        {"EL", "fmessWARNINGTechnique", &L::fmessWARNINGTechnique},
        {"CL", "fmessWARNINGCollimator", &L::fmessWARNINGCollimator},
        {"AK", "fmessMessageAcknowledge", &L::fmessMessageAcknowledge},
        {"SA", "fmessAcknowledgeAPRRAD", &L::fmessAcknowledgeAPRRAD},
        {"SC", "fmessAcknowledgeAPRDigital", &L::fmessAcknowledgeAPRDigital},
        {"SB", "fmessAcknowledgeAPRFluoro", &L::fmessAcknowledgeAPRFluoro},
        {"SD", "fmessAcknowledgeAPRRADFluoro", &L::fmessAcknowledgeAPRRADFluoro},
        {"SE", "fmessAcknowledgeAPRDigitalFluoro", &L::fmessAcknowledgeAPRDigitalFluoro},
        {"WN", "fmessWarningMessage", &L::fmessWarningMessage},
        {"RP", "fmessWarningRatingPercentage", &L::fmessWarningRatingPercentage},
        {"ER", "fmessERROR", &L::fmessERROR},
        {"AR", "fmessERRORAEC", &L::fmessERRORAEC},
        {"INF", "fmessInfo", &L::fmessInfo},
        {"RX?", "fmessRXEnableRequest", &L::fmessRXEnableRequest},
        {"HCF", "fmessHCFmode", &L::fmessHCFmode},
        {"TA", "fmessTomoAuto", &L::fmessTomoAuto},
        {"DOR", "fmessDosemeterReset", &L::fmessDosemeterReset},
        {"DO", "fmessLastExposureDose", &L::fmessLastExposureDose},
        {"DOA", "fmessAccumulatedDose", &L::fmessAccumulatedDose},
        {"TC", "fmessExposureCounter", &L::fmessExposureCounter},
        {"VR", "fmessGeneratorSoftwareVersion", &L::fmessGeneratorSoftwareVersion},
        {"RX", "fmessRXEnable", &L::fmessRXEnable},
        {"PD", "fmessPostDisplay", &L::fmessPostDisplay},
        {"BEEP", "fmessBeep", &L::fmessBeep},
    };
    ownTable_.clear();
    for (const OwnEntry& e : entries)
        ownTable_.add(QByteArray(e.key), QString::fromLatin1(e.handler), e.method);
}

void BrontixSerialV3_07_MDC1::addURSEntry() {
    ownTable_.add(QByteArrayLiteral("URS"), QStringLiteral("fmessURS"),
                  &BrontixSerialV3_07_MDC1::fmessURS);
}

bool BrontixSerialV3_07_MDC1::AddParentMessage(QObject* ParentObject, const QString& fName,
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

bool BrontixSerialV3_07_MDC1::AddParentMessage(QObject* ParentObject, const QString& fName,
                                               const QString& message, ParentHandler handler) {
    parentObject_ = ParentObject;
    if (!handler)
        return false;
    return parentTable_.add(message.toLatin1(), fName, std::move(handler));
}
