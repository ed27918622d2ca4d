#pragma once

#include "console/flow/console_screen.h"
#include "platform/platform.h"
#include "ui/colors.h"
#include "ui/proportional_layout.h"

#include <QObject>
#include <QPixmap>

#include <array>
#include <vector>

class BrontixSerialV3_07_MDC1;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace console {

class DrawnPicture;

// The console as designed: every control with its name, kind, font and design place, built into
// the console's own frame, and what the sequences ask of them. The form decides how things look
// (the host's colours, icon sizes, the proportional layout, where a panel goes) and reports what
// the technician presses; what happens then is the sequences' business.
class ConsoleForm final : public QObject, public ConsoleScreen {
    Q_OBJECT
public:
    static constexpr double DesignWidth = 12000;
    static constexpr double DesignHeight = 9000;
    // The proportional layout's reference, a little larger than the designed size.
    static constexpr double LayoutWidth = 12180;
    static constexpr double LayoutHeight = 9180;
    static constexpr ui::ColorValue PrepLitColor = 0x80FF80;
    static constexpr ui::ColorValue ExposureLitColor = 0x80FFFF;

    ConsoleForm(QFrame& console, const Platform& platform);
    ~ConsoleForm() override;

    BrontixSerialV3_07_MDC1& link() const { return *BrontixSerial_; }
    // Where the technician's presses and answers go; none, and they go nowhere.
    void setInput(ConsoleInput* input) { input_ = input; }

    // ---- the screen -------------------------------------------------------------------------
    void setEnabled(Control control, bool enabled) override;
    void setShown(Control control, bool shown) override;
    void setText(Control control, const QString& text) override;
    void paint(Control control, Paint paint) override;
    void setTag(Control control, bool on) override;
    QString typedText(Control box) const override;
    void setBorder(bool shown) override;
    void hold(Hold hold, const QList<Control>& controls) override;
    void release(Hold hold) override;
    void openWorkstationPanel(Panel panel) override;
    void openFocusOrParameterPanel(bool smallFocus, bool largeFocus) override;
    void openAutocalWarning() override;
    void openErrorPanel(qint32 panelCode) override;
    void closePanel(Panel panel) override;
    void setVexaPageShown(int page, bool shown) override;
    void paintVexaPageButton(int page, Paint paint) override;
    QString vexaValue(int page, int row) const override;
    void setVexaValue(int page, int row, const QString& text) override;
    void setVexaReadout(int page, int row, const QString& text) override;
    void markInvalid(Control box, const QString& why) override;
    void needPositionerScreens() override { buildPositionerScreens(); }

    // The panels the console has, by name, for taking them away at the end.
    void removePanels();

    // ---- layout, colours and icons ----------------------------------------------------------
    // Records the designed places and marks every button "OFF", painted with the button face.
    void recordLayout();
    // The colours go back to their defaults without repainting anything.
    void resetColorsUnpainted();
    qint16 IconSize() const { return iconSize_; }
    void setIconSize(qint16 size);
    ui::ColorValue ConsoleBackColor() const { return consoleBackColor_; }
    void setConsoleBackColor(ui::ColorValue color);
    ui::ColorValue ButtonOnColor() const { return buttonOnColor_; }
    void setButtonOnColor(ui::ColorValue color) { buttonOnColor_ = color; }
    ui::ColorValue ButtonOffColor() const { return buttonOffColor_; }
    void setButtonOffColor(ui::ColorValue color);
    void RefreshColor();
    // The control shows that colour now.
    bool isPainted(Control control, Paint paint) const;
    const ui::ProportionalLayout& layoutTable() const { return layout_; }
    // Lays the controls out for the console's size (the icon size chosen on the first one);
    // false until the layout is recorded.
    bool resized();
    QPixmap prepPicture(int size) const;
    QPixmap exposurePicture(int size) const;

    // The two positioner screens' contents are built when first needed; this builds them now.
    void buildPositionerScreens();
    bool positionerScreensBuilt() const { return positionerScreensBuilt_; }

private:
    // One row of an autotracking page: value box, Set button and ADC readout.
    struct VexaRow {
        QLineEdit* value = nullptr;
        QPushButton* set = nullptr;
        QLineEdit* readout = nullptr;
    };
    struct VexaPageControls {
        QGroupBox* frame = nullptr;
        QPushButton* button = nullptr;
        std::vector<VexaRow> rows;
    };

    void buildForm();
    void connectInput();
    QPushButton* addButton(QWidget* parent, const char* name, const QString& text, double points,
                           double left, double top, double width, double height);
    QLabel* addLabel(QWidget* parent, const char* name, const QString& text, double points,
                     bool bold, double left, double top, double width, double height);
    // A value display, named for assistive tools by what it shows.
    QLabel* addReadout(QWidget* parent, const char* name, const QString& what, double points,
                       double left, double top, double width, double height);
    QGroupBox* addFrame(QWidget* parent, const char* name, const QString& title, double left,
                        double top, double width, double height);
    QLineEdit* addTextBox(QWidget* parent, const char* name, const QString& text, double points,
                          double left, double top, double width, double height);
    void buildVexaScreen();
    void buildRemoteScreen();
    void chooseIconSize();
    void paintGraphicalButtons();
    // Graphical buttons built after the others get the colour those were last painted with.
    void paintBuiltGraphicalButtons(const QList<QWidget*>& built);
    // The widget of a control; one of the positioner screens builds them first.
    QWidget* widget(Control control) const;
    void placePanel(QWidget* panel);
    ConsoleInput& input() const;
    // The answers of the panels.
    void onSelWSCalOK(qint16& workstation);
    void onSelWSAutocalOK(qint16& workstation);
    void onFocusOrParameterOK();
    void onFocusOrParameterCancel();
    void onWarningOK();
    void onWarningCancel();
    void onErrorPanelOK();

    QFrame& console_;
    const Platform platform_;
    ConsoleInput* input_ = nullptr;
    std::array<QWidget*, ControlCount> controls_{};

    // Layout and colours.
    ui::ProportionalLayout layout_;
    qint16 iconSize_ = -1;
    ui::ColorValue buttonOnColor_ = ui::PaleYellow;
    ui::ColorValue buttonOffColor_ = ui::ButtonFace;
    // The colour the graphical buttons were last painted with: the first show resets
    // buttonOffColor_ without painting, and a screen built later must match the others.
    ui::ColorValue paintedOffColor_ = ui::ButtonFace;
    ui::ColorValue consoleBackColor_ = ui::LightGrey;
    // The indicator pictures of the three icon sizes, each drawn when first wanted.
    mutable std::array<QPixmap, 3> imglstPrep;
    mutable std::array<QPixmap, 3> imglstExp;
    ui::ModalLock closingHold_;
    ui::ModalLock positionerHold_;

    // Controls, in control order.
    QGroupBox* fraExposureCounters = nullptr;
    QLabel* lblExposureCounters = nullptr;
    QLabel* lblT1RAD = nullptr;
    QLabel* lblTube1 = nullptr;
    QPushButton* cmdResetT1 = nullptr;
    QLabel* lblT2RAD = nullptr;
    QLabel* lblTube2 = nullptr;
    QPushButton* cmdResetT2 = nullptr;
    QLabel* lblTFluoro = nullptr;
    QLabel* lblFluoro = nullptr;
    QPushButton* cmdResetFluoro = nullptr;
    QLabel* lblT3RAD = nullptr;
    QLabel* lblTube3 = nullptr;
    QPushButton* cmdResetT3 = nullptr;
    QGroupBox* fraResetCounterConfirm = nullptr;
    QLabel* lblResetRADCounter = nullptr;
    QPushButton* cmdResetCounterYes = nullptr;
    QPushButton* cmdResetCounterNo = nullptr;
    DrawnPicture* pctLogo = nullptr;
    QLabel* lblMendoraConsole = nullptr;
    DrawnPicture* imgMendoraConsole = nullptr;
    QLabel* lblSoftwareVersion = nullptr;
    QGroupBox* fraBrontixSerial = nullptr;
    BrontixSerialV3_07_MDC1* BrontixSerial_ = nullptr;
    QGroupBox* fraPrepExp = nullptr;
    QPushButton* cmdPrep = nullptr;
    QPushButton* cmdExposure = nullptr;
    QLabel* lblError = nullptr;
    QPushButton* cmbResetError = nullptr;
    QLabel* lblErrorDescription = nullptr;
    QLabel* lblHelp = nullptr;
    QGroupBox* fraActualExposureParameters = nullptr;
    QLabel* lblActKVP = nullptr;
    QLabel* lblActMA = nullptr;
    QLabel* lblActMAS = nullptr;
    QLabel* lblActMS = nullptr;
    QPushButton* cmbReadExposureCounters = nullptr;
    QPushButton* cmbConfiguration = nullptr;
    QPushButton* cmbManualCalibration = nullptr;
    QPushButton* cmbAutocalibration = nullptr;
    QPushButton* cmbGoToUserMode = nullptr;
    QPushButton* cmdVexa = nullptr;
    QPushButton* cmdVedurEzid = nullptr;
    QPushButton* cmbClose = nullptr;
    QGroupBox* fraVexa = nullptr;
    QGroupBox* fraRemote = nullptr;

    // The positioner screens' contents, once built.
    bool positionerScreensBuilt_ = false;
    // The autotracking screen's five pages, in page order.
    std::vector<VexaPageControls> vexaPages_;
};

} // namespace console
