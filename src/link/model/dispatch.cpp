#include "link/model/generator_model.h"

namespace {

// Every reply handler of the control under the name the own table gives it. The
// acknowledgement is the engine's own and has no entry here.
struct HandlerEntry {
    const char* name;
    GeneratorModel::ReplyHandler method;
};

} // namespace

void GeneratorModel::bindReplyHandlers() {
    using L = GeneratorModel;
    static const HandlerEntry handlers[] = {
        {"fmessMaxDensity", &L::fmessMaxDensity},
        {"fmessKVPValue", &L::fmessKVPValue},
        {"fmessKVPDisplay", &L::fmessKVPDisplay},
        {"fmessMAValue", &L::fmessMAValue},
        {"fmessMADisplay", &L::fmessMADisplay},
        {"fmessMSValue", &L::fmessMSValue},
        {"fmessMSDisplay", &L::fmessMSDisplay},
        {"fmessMASValue", &L::fmessMASValue},
        {"fmessMASDisplay", &L::fmessMASDisplay},
        {"fmessTM", &L::fmessTM},
        {"fmessSmallFocus", &L::fmessSmallFocus},
        {"fmessLargeFocus", &L::fmessLargeFocus},
        {"fmessHU", &L::fmessHU},
        {"fmessGeneratorPhase", &L::fmessGeneratorPhase},
        {"fmessPrepSignalStatus", &L::fmessPrepSignalStatus},
        {"fmessPrepSpotFilmSignalStatus", &L::fmessPrepSpotFilmSignalStatus},
        {"fmessReadyStatus", &L::fmessReadyStatus},
        {"fmessXRaySignalStatus", &L::fmessXRaySignalStatus},
        {"fmessXRayStatus", &L::fmessXRayStatus},
        {"fmessExposureEnd", &L::fmessExposureEnd},
        {"fmessAECCommand", &L::fmessAECCommand},
        {"fmessAECField", &L::fmessAECField},
        {"fmessAECDensity", &L::fmessAECDensity},
        {"fmessAECFilmScreen", &L::fmessAECFilmScreen},
        {"fmessPhotomultiplier", &L::fmessPhotomultiplier},
        {"fmessDigitalAEC", &L::fmessDigitalAEC},
        {"fmessBrightness", &L::fmessBrightness},
        {"fmessRoadMapping", &L::fmessRoadMapping},
        {"fmessFlKVPValue", &L::fmessFlKVPValue},
        {"fmessFlKVPDisplay", &L::fmessFlKVPDisplay},
        {"fmessFlTimeValue", &L::fmessFlTimeValue},
        {"fmessFlTimeDisplay", &L::fmessFlTimeDisplay},
        {"fmessFlPPSValue", &L::fmessFlPPSValue},
        {"fmessFlPPSDisplay", &L::fmessFlPPSDisplay},
        {"fmessFlExposureStatus", &L::fmessFlExposureStatus},
        {"fmessFlABS", &L::fmessFlABS},
        {"fmessFlMAG", &L::fmessFlMAG},
        {"fmessFlHighDose", &L::fmessFlHighDose},
        {"fmessFlAlarm", &L::fmessFlAlarm},
        {"fmessFlMA", &L::fmessFlMA},
        {"fmessFlMADisplay", &L::fmessFlMADisplay},
        {"fmessFlContrast", &L::fmessFlContrast},
        {"fmessFLKVPTracking", &L::fmessFLKVPTracking},
        {"fmessFlDetected", &L::fmessFlDetected},
        {"fmessWorkstation", &L::fmessWorkstation},
        {"fmessConfTube", &L::fmessConfTube},
        {"fmessConfWM", &L::fmessConfWM},
        {"fmessConfIC", &L::fmessConfIC},
        {"fmessWorkstationInterlock", &L::fmessWorkstationInterlock},
        {"fmessWorkstationFailSafe", &L::fmessWorkstationFailSafe},
        {"fmessWorkstationDetectorSType", &L::fmessWorkstationDetectorSType},
        {"fmessCalibrationValue", &L::fmessCalibrationValue},
        {"fmessAutocalibration", &L::fmessAutocalibration},
        {"fmessAutocalRetry", &L::fmessAutocalRetry},
        {"fmessAPRTechniqueWarning", &L::fmessAPRTechniqueWarning},
        {"fmessWARNINGDoorOpen", &L::fmessWARNINGDoorOpen},
        {"fmessWARNINGGenOverload", &L::fmessWARNINGGenOverload},
        {"fmessWARNINGTubeOverload", &L::fmessWARNINGTubeOverload},
        {"fmessWARNINGRotor", &L::fmessWARNINGRotor},
        {"fmessWARNINGOverheat", &L::fmessWARNINGOverheat},
        {"fmessWARNINGTechnique", &L::fmessWARNINGTechnique},
        {"fmessWARNINGCollimator", &L::fmessWARNINGCollimator},
        {"fmessAcknowledgeAPRRAD", &L::fmessAcknowledgeAPRRAD},
        {"fmessAcknowledgeAPRDigital", &L::fmessAcknowledgeAPRDigital},
        {"fmessAcknowledgeAPRFluoro", &L::fmessAcknowledgeAPRFluoro},
        {"fmessAcknowledgeAPRRADFluoro", &L::fmessAcknowledgeAPRRADFluoro},
        {"fmessAcknowledgeAPRDigitalFluoro", &L::fmessAcknowledgeAPRDigitalFluoro},
        {"fmessWarningMessage", &L::fmessWarningMessage},
        {"fmessWarningRatingPercentage", &L::fmessWarningRatingPercentage},
        {"fmessERROR", &L::fmessERROR},
        {"fmessERRORAEC", &L::fmessERRORAEC},
        {"fmessInfo", &L::fmessInfo},
        {"fmessRXEnableRequest", &L::fmessRXEnableRequest},
        {"fmessHCFmode", &L::fmessHCFmode},
        {"fmessTomoAuto", &L::fmessTomoAuto},
        {"fmessDosemeterReset", &L::fmessDosemeterReset},
        {"fmessLastExposureDose", &L::fmessLastExposureDose},
        {"fmessAccumulatedDose", &L::fmessAccumulatedDose},
        {"fmessExposureCounter", &L::fmessExposureCounter},
        {"fmessGeneratorSoftwareVersion", &L::fmessGeneratorSoftwareVersion},
        {"fmessRXEnable", &L::fmessRXEnable},
        {"fmessPostDisplay", &L::fmessPostDisplay},
        {"fmessBeep", &L::fmessBeep},
        {"fmessURS", &L::fmessURS},
    };
    // The own table is built the same way for every model: its handlers are bound by name once.
    // A name with no member here leaves a null handler: the line still counts as handled.
    static const std::vector<ReplyHandler> bound = [this] {
        const auto& items = engine_.ownTable().items();
        std::vector<ReplyHandler> out(static_cast<std::size_t>(items.size()), nullptr);
        for (const auto& item : items) {
            if (item.handler < 0)
                continue;
            const QByteArray name = item.name.toLatin1();
            for (const HandlerEntry& h : handlers)
                if (name == h.name)
                    out[static_cast<std::size_t>(item.handler)] = h.method;
            Q_ASSERT_X(out[static_cast<std::size_t>(item.handler)], "bindReplyHandlers",
                       "a reply of the own table has no handler");
        }
        return out;
    }();
    Q_ASSERT(bound.size() == static_cast<std::size_t>(engine_.ownTable().items().size()));
    replyHandlers_ = bound;
}

void GeneratorModel::reply(LinkEngine::ReplySlot slot, QByteArrayView value) {
    if (slot >= 0 && static_cast<std::size_t>(slot) < replyHandlers_.size())
        if (const ReplyHandler handler = replyHandlers_[static_cast<std::size_t>(slot)])
            (this->*handler)(value);
}

bool GeneratorModel::AddParentMessage(QObject* ParentObject, const QString& fName,
                                               const QString& message) {
    return engine_.AddParentMessage(ParentObject, fName, message);
}

bool GeneratorModel::AddParentMessage(QObject* ParentObject, const QString& fName,
                                               const QString& message, ParentHandler handler) {
    return engine_.AddParentMessage(ParentObject, fName, message, std::move(handler));
}
