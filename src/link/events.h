/*
 * Declares the signals by which the link control reports to its container; the class adds no state
 * or behaviour of its own. The control's code raises them through one object, events_, after it
 * has checked a reply or when a call is refused. Whether a signal depends on
 * settings_.eventEnabled is decided where it is raised: the AEC replies test it, while WrongPhase
 * and the APR acknowledgements go out regardless.
 */
#pragma once

#include <QObject>
#include <QString>

// The events of the generator link control, in their declaration order. They live on an
// object of their own because several events share their name with a command or property of
// the control (an "AutocalRetry" event beside the AutocalRetry command, "RXEnable" beside the
// property). Every event is delivered synchronously, from inside the reply, tick or call that
// causes it.
class BrontixSerialEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Carries the configured port number, and is raised only when the engine asks for the failure
    // to be reported.
    void CannotOpenPort(qint16 port);
    void KVPChangeValue(const QString& NewValue);
    void KVPChangeDisplay(const QString& NewValue);
    void MAChangeValue(const QString& NewValue);
    void MAChangeDisplay(const QString& NewValue);
    void MASChangeValue(const QString& NewValue);
    void MASChangeDisplay(const QString& NewValue);
    void MSChangeValue(const QString& NewValue);
    void MSChangeDisplay(const QString& NewValue);
    void TMChangeValue(qint32 NewValue);
    // The reply's value is passed on as text once it has proved numeric; other replies raise
    // nothing.
    void APRTechniqueWarning(const QString& status);
    void NoDigitalWarning(bool status);
    // The text comes from a whole number, as does that of MSDSIChangeValue.
    void KVPCINEChangeValue(const QString& NewValue);
    void MSDSIChangeValue(const QString& NewValue);
    void SmallFocusChange(qint32 NewValue);
    void LargeFocusChange(qint32 NewValue);
    void HUUpdate(qint16 NewValue);
    void GeneratorPhaseChange(qint32 newStatus);
    void PrepSignalStatusChange(bool newStatus);
    void PrepSpotFilmSignalStatusChange(bool newStatus);
    void ReadyStatusChange(bool newStatus);
    void XRaySignalStatusChange(bool newStatus);
    void XRayStatusChange(bool newStatus);
    void FlExposureStatusChange(bool newStatus);
    void ExposureEnd(qint16 status);
    void HCFmodeChange(bool status);
    // Field 0 is left, 1 is center and 2 is right. A reply that carries all three raises this
    // three times, even for fields that did not change.
    void AECFieldChange(qint32 field, bool status);
    // Density is a button position and not the generator's step: with a maximum of 4, step 3 is
    // reported as 5. With a maximum above 8 it can fall outside 0 to 8.
    void AECDensityChange(qint32 Density, bool status);
    // Only the screen named in the reply is reported; the others are not announced as off.
    void AECFilmScreenChange(qint32 FilmScreen, bool status);
    // Raised only when the state changes, as is DigitalAEC.
    void Photomultiplier(bool status);
    void DigitalAEC(bool status);
    // Raised for each reply that holds a valid number, even if the value is the same as before.
    // Roadmapping behaves likewise.
    void Brightness(qint16 newBrightness);
    void Roadmapping(bool newStatus);
    void FlKVPChangeValue(const QString& NewValue);
    void FlKVPChangeDisplay(const QString& NewValue);
    void FlTimeChangeValue(const QString& NewValue);
    void FlTimeChangeDisplay(const QString& NewValue);
    void FLPPSChangeValue(const QString& NewValue);
    void FlPPSChangeDisplay(const QString& NewValue);
    void FlABSChange(bool status);
    void FlMagChange(qint32 Mag, bool status);
    void FlHighDoseChange(bool status);
    void FlAlarmChange(bool status);
    void FlMAChangeValue(const QString& NewValue);
    void FlMAChangeDisplay(const QString& NewValue);
    void FlKVPTracking(qint32 Tracking);
    void FlContrastChange(qint32 Contrast);
    void GeneratorTypeChange(qint32 GeneratorType);
    void WorkstationChange(qint32 Workstation);
    void WorkingModeChange(qint32 WM);
    void WARNINGDoorOpen(bool status);
    void WARNINGGenOverload(bool status);
    void WARNINGTubeOverload(bool status);
    void WARNINGRotor(bool status);
    void WARNINGOverheat(bool status);
    void WARNINGTechnique(bool status);
    void WARNINGCollimator(bool status);
    // The five APR acknowledgements carry no data, because the value of the reply is ignored.
    void AcknowledgeAPRRAD();
    void AcknowledgeAPRDigital();
    void AcknowledgeAPRFluoro();
    void AcknowledgeAPRRADFluoro();
    void AcknowledgeAPRDigitalFluoro();
    void GeneratorERROR(qint16 Code, const QString& Description, qint16 ErrorType);
    void GeneratorWSInterlockERROR(qint16 error);
    // Declared for containers that handle it; the control never raises it.
    void MessageProtocolError();
    void WarningMessage(qint32 warning, qint16 sblinkKVp, qint16 sblinkmAs, qint16 sblinkmA,
                        qint16 sblinkms, qint16 sblink3P);
    void WarningMessageRP(qint16 warning);
    void WarningMessageReset();
    void GeneratorAECError(qint32 AECErrorCode);
    void GeneratorERRORResetAck();
    void LastExposureDose(const QString& dose);
    void AccumulatedDose(const QString& dose);
    void DoseResetAck();
    void ExposureCounter(qint32 counter, const QString& value);
    void AutocalibrationDismiss();
    void GeneratorSoftwareVersion(const QString& Version);
    void RXEnable(bool status);
    void AutocalibrationConfirm();
    void AutocalibrationACK(bool status);
    void AutocalRetry(bool status);
    void CalibrationMA();
    void CalibrationParameters(qint16 Parameter);
    void AutocalConfirmDismiss();
    void PostDisplay(const QString& mA, const QString& ms, const QString& MAS);
    // The message is the refused text, or just the catalogue entry, such as "SA", when a text APR
    // member is refused before it is queued. It can arrive inside the sending call or later from a
    // transmit tick, if the phase changed while the message waited.
    void WrongPhase(const QString& message);
    void TomoAutoChange(bool status);
    void Beep(const QString& newStatus);
    void URSCalibrationGet(const QString& newmessage);
    void URSRequestADC(const QString& newmessage);
    void URSSidGetResponse(qint16 newmessage);
};
