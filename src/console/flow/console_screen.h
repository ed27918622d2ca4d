#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// What the console's sequences show and enable, and what the technician answers: the seam
// between the sequences and the form. The sequences name controls and say what each is to show;
// how that looks (widgets, colours in use, panels, places) is the form's business.
namespace console {

// The controls the sequences speak of, by their object names.
enum class Control {
    // The exposure counter screen.
    fraExposureCounters,
    lblExposureCounters,
    lblT1RAD,
    lblT2RAD,
    lblTFluoro,
    lblTube1,
    lblTube2,
    lblTube3,
    lblFluoro,
    lblT3RAD,
    cmdResetT1,
    cmdResetT2,
    cmdResetFluoro,
    cmdResetT3,
    fraResetCounterConfirm,
    lblResetRADCounter,
    cmdResetCounterYes,
    cmdResetCounterNo,
    // The splash.
    lblMendoraConsole,
    imgMendoraConsole,
    lblSoftwareVersion,
    // The generator panel: its frame and the link control in it.
    fraBrontixSerial,
    BrontixSerial,
    // The right column.
    fraPrepExp,
    cmdPrep,
    cmdExposure,
    lblError,
    cmbResetError,
    lblErrorDescription,
    lblHelp,
    fraActualExposureParameters,
    lblActKVP,
    lblActMA,
    lblActMAS,
    lblActMS,
    cmbReadExposureCounters,
    cmbConfiguration,
    cmbManualCalibration,
    cmbAutocalibration,
    cmbGoToUserMode,
    cmdVexa,
    cmdVedurEzid,
    cmbClose,
    // The positioner screens. Their contents are built when first needed: anything asked of
    // one of these builds them.
    fraVexa,
    fraRemote,
    lblURSWHCalib1lbl,
    TxtParamCalib,
    cmdUpParameter,
    cmdDownParameter,
    TxtADCValueCalib,
    cmdStoreCalibPoint,
    cmdNextCalibPoint,
    // The remote positioner's table, in reply order.
    LblParam1,
    LblValue1,
    LblParam2,
    LblValue2,
    LblParam3,
    lblValue3,
    LblParam4,
    LblValue4,
    cmdCalibrationGet,
    txtRemoteSID,
    cmdUPSid,
    cmdDownSID,
    cmdSetNewSID,
    TxtStoredSID,
    cmdRequestSID,
};
inline constexpr int ControlCount = static_cast<int>(Control::cmdRequestSID) + 1;
// The first control of the positioner screens.
inline constexpr Control FirstPositionerControl = Control::fraVexa;

// The colours a sequence paints with: the host's button colours and the two indicators' lit
// colours.
enum class Paint { Off, On, PrepLit, ExposureLit };

// The pop-up panels, by their object names.
enum class Panel { SelWSCal, SelWSAutocal, AutocalSelFocusOrParameter, AutocalWarning, Error };

// Buttons held together, each getting back what was asked of it meanwhile once let go.
enum class Hold { Closing, Positioners };

// What the focus or location panel answered.
struct AutocalChoice {
    bool SelAutocalmA = false;
    bool SelAutocalParameter = false;
    bool SmallFocus = false;
    bool LargeFocus = false;
    qint16 AutocalParameter = 1;
};

class ConsoleScreen {
public:
    virtual ~ConsoleScreen() = default;

    // Under a hold or a panel, a control keeps what is asked here and gets it when let go.
    virtual void setEnabled(Control control, bool enabled) = 0;
    virtual void setShown(Control control, bool shown) = 0;
    virtual void setText(Control control, const QString& text) = 0;
    virtual void paint(Control control, Paint paint) = 0;
    // A button's tag: "ON" or "OFF".
    virtual void setTag(Control control, bool on) = 0;
    // What the technician typed into a box. With vexaValue below, the only things read back:
    // the sequences keep what they showed.
    virtual QString typedText(Control box) const = 0;
    // The console's own border.
    virtual void setBorder(bool shown) = 0;

    virtual void hold(Hold hold, const QList<Control>& controls) = 0;
    virtual void release(Hold hold) = 0;

    // The panels, over the generator panel's area; one of each name at a time.
    virtual void openWorkstationPanel(Panel panel) = 0;
    // The focus the generator has now is offered first.
    virtual void openFocusOrParameterPanel(bool smallFocus, bool largeFocus) = 0;
    virtual void openAutocalWarning() = 0;
    // The error panel: 0 a protocol error, 1 a calibration dip switch error.
    virtual void openErrorPanel(qint32 panelCode) = 0;
    virtual void closePanel(Panel panel) = 0;

    // The autotracking screen's pages: page p's frame and its button, and row r of it (its
    // value box and ADC readout).
    virtual void setVexaPageShown(int page, bool shown) = 0;
    virtual void paintVexaPageButton(int page, Paint paint) = 0;
    // What the technician typed into the row's value box.
    virtual QString vexaValue(int page, int row) const = 0;
    virtual void setVexaValue(int page, int row, const QString& text) = 0;
    virtual void setVexaReadout(int page, int row, const QString& text) = 0;
    // A box whose content was refused, with why, until its next edit.
    virtual void markInvalid(Control box, const QString& why) = 0;
    // The positioner screens are about to be needed (a reply for them arrived).
    virtual void needPositionerScreens() = 0;
};

// What the technician does on the screen, as the form reports it.
class ConsoleInput {
public:
    virtual ~ConsoleInput() = default;

    // A button going down and the finger lifting (onPress, onRelease); a press ended, lifted or
    // taken away (onPressEnd); a click.
    virtual void pressed(Control control) = 0;
    virtual void released(Control control) = 0;
    virtual void pressEnded(Control control) = 0;
    virtual void clicked(Control control) = 0;
    virtual void vexaPagePressed(int page) = 0;
    virtual void vexaSetPressed(int page, int row) = 0;

    virtual void workstationChosen(Panel panel, qint16 workstation) = 0;
    // The answer as the panel holds it, if it can still be read.
    virtual void focusOrParameterChosen(const std::optional<AutocalChoice>& choice) = 0;
    virtual void focusOrParameterCancelled() = 0;
    virtual void autocalWarningAnswered(bool ok) = 0;
    virtual void errorPanelClosed() = 0;
};

} // namespace console
