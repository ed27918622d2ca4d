#pragma once

#include "link/model/panel_items.h"
#include "link/panel/calibration_slider.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class GeneratorModel;

// The link control's own generator panel: the workstation row, the main and service menu strips,
// one page of controls at a time and the status strip (or the traffic window in its place).
//
// build() creates every control inside the owner widget (the link control), which must already
// be marked as a container of kind ui::Kind::Link (ui::setKind, ui::setContainer), at its design
// place whatever the owner's size (the owner lays them out from there). Every control carries
// its name as objectName, its ui::Kind and its design place in layout units (ui::place),
// relative to the frame or page that holds it. The elements of a
// group share the group's objectName and carry their index in the dynamic property "index";
// control() finds either kind.
//
// The members below are the controls by name (panel.txtKVp, panel.cmbWS[2]). They are owned by
// the owner widget; this object only points at them and must not be used after the owner is
// gone. What the controls show is the state of the generator model's PanelItems, item by item
// under the same names: build() shows all of it, showChanges() what changed since. The menus
// switch the items' pages; connectTo() turns the other controls' presses into the model's calls.
//
// Value displays (txt...) are bordered plain-text labels: ui::setText and ui::text read and
// write them, and a text from the generator is never read as markup.
class GeneratorPanel {
public:
    static constexpr int DesignWidth = 4920;
    static constexpr int DesignHeight = 6960;
    static constexpr int MainPageCount = PanelItems::MainPageCount;
    static constexpr int MainMenuCount = PanelItems::MainMenuCount;
    static constexpr int ServicePageCount = PanelItems::ServicePageCount;
    static constexpr const char* IndexProperty = "index";
    // The side of the small square up and down picture buttons, in layout units.
    static constexpr double PictureSide = 270;
    // The Iconized button's size, which no layout changes.
    static constexpr double IconizedWidth = 1095;
    static constexpr double IconizedHeight = 615;

    GeneratorPanel() = default;
    ~GeneratorPanel();
    GeneratorPanel(const GeneratorPanel&) = delete;
    GeneratorPanel& operator=(const GeneratorPanel&) = delete;

    // Creates the controls, wires the menus and shows what the items hold (at the model's start,
    // the RAD page under the main menu, "RAD" and "Configuration" highlighted). A second call
    // does nothing. The items must outlive the panel.
    void build(QWidget* owner, PanelItems& items);
    bool isBuilt() const { return owner_ != nullptr; }
    QWidget* owner() const { return owner_; }
    // Shows on the controls what the items changed since the last call (or the build).
    void showChanges();
    // Turns the technician's presses, holds and choices into the model's calls; the model's
    // items must be the ones the panel was built over.
    void connectTo(GeneratorModel& model);
    // The control that shows an item.
    QWidget* widgetOf(const PanelItem* item) const;

    // Page switching, by the items. Indexes out of range are ignored.
    void ShowMainMenu();
    void ShowServiceMenu();
    void SelectServicePage(int index); // 0 to 2
    void SelectMainPage(int index);    // 0 to 3: what main menu button index does

    int mainPageIndex() const { return items_ ? items_->mainPageIndex() : 0; }
    int servicePageIndex() const { return items_ ? items_->servicePageIndex() : 0; }
    bool mainMenuShown() const { return items_ ? items_->mainMenuShown() : true; }
    // Store the selected page only, for a following ShowMainMenu or ShowServiceMenu. Return false
    // and change nothing for an index out of range.
    bool setMainPageIndex(int index);
    bool setServicePageIndex(int index);

    // The pale yellow of a selected or active button, and the normal button face.
    static void highlight(QWidget* control);
    static void buttonFace(QWidget* control);

    // Every text box (value displays, status read-outs, the traffic window) and every button of
    // the panel, in control order, for the panel reset.
    const QList<QWidget*>& textBoxes() const { return textBoxes_; }
    const QList<QWidget*>& buttons() const { return buttons_; }

    // The seven warning read-outs of the status strip with the caption each shows when its
    // warning is reported, in the order door, generator overload, tube overload, rotor,
    // overheat, technique, collimator.
    struct Warning {
        QLabel* label;
        QString caption;
    };
    std::array<Warning, 7> warnings() const;
    static const std::array<QString, 7>& warningCaptions();

    // The control of that name below the owner; for a group, the element of that index.
    static QWidget* control(const QWidget* owner, const QString& name, int index = -1);

    // Workstation row, iconized form and menu strips.
    std::array<QPushButton*, 8> cmbWS{};
    QPushButton* Iconized = nullptr;
    QGroupBox* fraMainMenu = nullptr;
    std::array<QPushButton*, MainMenuCount> cmbMainMenu{};
    QPushButton* cmbGotoServiceMenu = nullptr;
    QGroupBox* fraServiceMenu = nullptr;
    std::array<QPushButton*, ServicePageCount> cmbServiceMenu{};
    QPushButton* cmbGotoMainMenu = nullptr;
    std::array<QGroupBox*, MainPageCount> fraMainMenuItem{};
    std::array<QGroupBox*, ServicePageCount> fraServiceMenuItem{};

    // RAD page.
    QLabel* lblKVP = nullptr;
    QLabel* txtKVp = nullptr;
    QPushButton* cmbKVPUp = nullptr;
    QPushButton* cmbKVPDown = nullptr;
    QLabel* lblMAS = nullptr;
    QLabel* txtMAS = nullptr;
    QPushButton* cmbMASUp = nullptr;
    QPushButton* cmbMASDown = nullptr;
    QLabel* lblMA = nullptr;
    QLabel* txtMA = nullptr;
    QPushButton* cmbMAUp = nullptr;
    QPushButton* cmbMADown = nullptr;
    QLabel* lblMS = nullptr;
    QLabel* txtMS = nullptr;
    QPushButton* cmbMSUp = nullptr;
    QPushButton* cmbMSDown = nullptr;
    QLabel* lblFocus = nullptr;
    QLabel* txtFocus = nullptr;
    QPushButton* cmbToggleFocus = nullptr;
    std::array<QPushButton*, 4> cmbTM{};
    QLabel* lblWarning = nullptr;
    QGroupBox* fraReadExposureCounter = nullptr;
    QComboBox* comboReadExposureCounter = nullptr;
    QPushButton* cmbReadExposureCounter = nullptr;
    QLabel* txtExposureCounter = nullptr;
    QGroupBox* fraDosemeter = nullptr;
    QLabel* txtDose = nullptr;
    QPushButton* cmbDoseReset = nullptr;
    QPushButton* cmbDoseLastExposure = nullptr;
    QPushButton* cmbDoseAccumulated = nullptr;
    QPushButton* cmdSWExposure = nullptr;

    // AEC page (element 0 of the AEC groups), and the AEC fields of the Configuration page
    // (element 1).
    std::array<QLabel*, 2> lblAECAreas{};
    std::array<QPushButton*, 2> cmbAECFieldLeft{};
    std::array<QPushButton*, 2> cmbAECFieldCenter{};
    std::array<QPushButton*, 2> cmbAECFieldRight{};
    QLabel* lblAECFilmScreen = nullptr;
    std::array<QPushButton*, 3> cmbAECFilmScreen{};
    std::array<QGroupBox*, 2> fraDensity{};    // 0 AEC page, 1 DAEC page
    std::array<QGroupBox*, 2> fraBrightness{}; // 0 AEC page, 1 DAEC page
    std::array<QPushButton*, 9> cmbAECDensity{};
    QPushButton* cmbAECDensityUp = nullptr;
    QPushButton* cmbAECDensityDown = nullptr;
    QLabel* txtAECBrightness = nullptr;
    QPushButton* cmbAECBrightnessUp = nullptr;
    QPushButton* cmbAECBrightnessDown = nullptr;

    // DAEC page.
    QPushButton* cmbDigitalAEC = nullptr;
    QPushButton* cmbPhotomultiplier = nullptr;
    std::array<QPushButton*, 9> cmbDAECDensity{};
    QPushButton* cmbDAECDensityUp = nullptr;
    QPushButton* cmbDAECDensityDown = nullptr;
    QLabel* txtDAECBrightness = nullptr;
    QPushButton* cmbDAECBrightnessUp = nullptr;
    QPushButton* cmbDAECBrightnessDown = nullptr;

    // Fluoro page.
    QLabel* lblPPS = nullptr;
    QLabel* txtFlPPS = nullptr;
    QPushButton* cmbFlPPSUp = nullptr;
    QPushButton* cmbFlPPSDown = nullptr;
    QPushButton* cmbFlPPSNext = nullptr;
    QPushButton* cmbFlContinuous = nullptr;
    QLabel* lblKVP_FL = nullptr;
    QLabel* txtFlKVP = nullptr;
    QPushButton* cmbFlKVPUp = nullptr;
    QPushButton* cmbFlKVPDown = nullptr;
    QLabel* lblMA_FL = nullptr;
    QLabel* txtFlMA = nullptr;
    QPushButton* cmbFlMAUp = nullptr;
    QPushButton* cmbFlMADown = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* txtFlTime = nullptr;
    QPushButton* cmdFlResetTime = nullptr;
    QLabel* lblABS = nullptr;
    QPushButton* cmbToggleABS = nullptr;
    QLabel* lblFlHighDose = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmbFlHighDose = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* cmbFluoroAlarmReset = nullptr;
    QLabel* lblFlContrast = nullptr;
    QLabel* txtFlContrast = nullptr;
    QPushButton* cmbContrastUp = nullptr;
    QPushButton* cmbContrastDown = nullptr;
    QPushButton* cmbFlKVPTracking = nullptr;
    QLabel* txtFlKVPTracking = nullptr;
    QPushButton* cmbKVPTrackingUp = nullptr;
    QPushButton* cmbKVPTrackingDown = nullptr;
    QLabel* lblFlMag = nullptr;
    std::array<QPushButton*, 4> cmbFlMag{};

    // Configuration page.
    QLabel* lblCfgTube = nullptr;
    QLabel* txtCfgTube = nullptr;
    QPushButton* cmbConfTubeUp = nullptr;
    QPushButton* cmbConfTubeDown = nullptr;
    QLabel* lblCfgWM = nullptr;
    QLabel* txtCfgWorkingMode = nullptr;
    QPushButton* cmbConfWMUp = nullptr;
    QPushButton* cmbConfWMDown = nullptr;
    QLabel* lblCfgAECIC = nullptr;
    QLabel* txtCfgAECIC = nullptr;
    QPushButton* cmbConfAECUp = nullptr;
    QPushButton* cmbConfAECDown = nullptr;
    QLabel* lblCfgWSInterlock = nullptr;
    QLabel* txtCfgWSInterlock = nullptr;
    QPushButton* cmbConfWSInterlockUp = nullptr;
    QPushButton* cmbConfWSInterlockDown = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* txtCfgFailSafe = nullptr;
    QPushButton* cmbConfFailSafeUp = nullptr;
    QPushButton* cmbConfFailSafeDown = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* txtCfgSyncType = nullptr;
    QPushButton* cmbConfSyncTypeUp = nullptr;
    QPushButton* cmbConfSyncTypeDown = nullptr;
    QLabel* lblKVTracking = nullptr;
    QLabel* txtCfgKVTracking = nullptr;
    QPushButton* cmbKVTrackingUp = nullptr;
    QPushButton* cmbKVTrackingDown = nullptr;
    QPushButton* cmbConfiguration = nullptr;
    QPushButton* cmbDfltConfig = nullptr;
    QLabel* lblRAD_RF = nullptr;
    QLabel* txtRAD_RF = nullptr;

    // Calibration page.
    QLabel* lblKVPCal = nullptr;
    QLabel* txtKVPCal = nullptr;
    QPushButton* cmbKVPCalUp = nullptr;
    QPushButton* cmbKVPCalDown = nullptr;
    QLabel* lblMASCal = nullptr;
    QLabel* txtMASCal = nullptr;
    QPushButton* cmbMASCalUp = nullptr;
    QPushButton* cmbMASCalDown = nullptr;
    QLabel* lblMACal = nullptr;
    QLabel* txtMACal = nullptr;
    QPushButton* cmbMACalUp = nullptr;
    QPushButton* cmbMACalDown = nullptr;
    QLabel* lblMSCal = nullptr;
    QLabel* txtMSCal = nullptr;
    QPushButton* cmbMSCalUp = nullptr;
    QPushButton* cmbMSCalDown = nullptr;
    QLabel* lblFocusCal = nullptr;
    QLabel* txtFocusCal = nullptr;
    QPushButton* cmbToggleFocusCal = nullptr;
    QPushButton* cmbCalFocusSet = nullptr;
    QPushButton* cmbToggleFocusConfirm = nullptr;
    QPushButton* cmbToggleFocusDismiss = nullptr;
    QPushButton* cmbAutocalConfirm = nullptr;
    QPushButton* cmbAutocalDismiss = nullptr;
    QGroupBox* fraCalValue = nullptr;
    QLabel* txtCalValue = nullptr;
    QPushButton* cmbCalValueUp = nullptr;
    QPushButton* cmbCalValueDown = nullptr;
    QPushButton* cmbSaveCalValue = nullptr;
    QPushButton* cmbStoreCalValue = nullptr;
    CalibrationSlider* sldCalValue = nullptr;
    QGroupBox* fraResetExposureCounter = nullptr;
    QComboBox* comboResetExposureCounter = nullptr;
    QPushButton* cmbResetExposureCounter = nullptr;
    QPushButton* cmbCalibration = nullptr;
    QPushButton* cmbAutocalibration = nullptr;

    // Comm page.
    QLabel* lblCommPort = nullptr;
    QComboBox* cmbCommPort = nullptr;
    QLabel* lblCommBaudRate = nullptr;
    QComboBox* cmbCommBaudRate = nullptr;
    QLabel* lblCommParity = nullptr;
    QComboBox* cmbCommParity = nullptr;
    QLabel* lblDataBits = nullptr;
    QComboBox* cmbCommDataBits = nullptr;
    QLabel* lblStopBits = nullptr;
    QComboBox* cmbCommStopBits = nullptr;
    QPushButton* cmbCommOnOff = nullptr;
    QPushButton* cmbToggleDebug = nullptr;

    // Status strip, and the traffic window shown in its place while debugging.
    QFrame* fraStatus = nullptr;
    QLabel* txtPHASE = nullptr;
    QLabel* txtHU = nullptr;
    QLabel* txtWorkingMode = nullptr;
    QLabel* txtDoorOpenWarning = nullptr;
    QLabel* txtGeneratorOverloadWarning = nullptr;
    QLabel* txtTubeOverloadWarning = nullptr;
    QLabel* txtRotorWarning = nullptr;
    QLabel* txtOverheatWarning = nullptr;
    QLabel* txtTechniqueWarning = nullptr;
    QLabel* txtCollimatorWarning = nullptr;
    QLabel* txtInfo = nullptr;
    QPushButton* cmbResetError = nullptr;
    QPushButton* cmbMinimize = nullptr;
    QGroupBox* fraDebug = nullptr;
    QPlainTextEdit* txtDebugComm = nullptr;
    // Hidden list of the slider maxima per extended memory location.
    QListWidget* lstExtendedPosition = nullptr;

private:
    struct Columns;

    void buildTopRow();
    void buildMenus();
    void buildPages();
    void buildRadPage(QWidget* page);
    void buildAecPage(QWidget* page);
    void buildDaecPage(QWidget* page);
    void buildFluoroPage(QWidget* page);
    void buildConfigurationPage(QWidget* page);
    void buildCalibrationPage(QWidget* page);
    void buildCommPage(QWidget* page);
    void buildStatus();
    void wireMenus();
    void bindItems();
    void showItem(const PanelItem& item, quint8 changes);

    // Control makers: each creates, names, kinds, colours, fonts and places one control.
    QPushButton* button(QWidget* parent, const char* name, const QString& text, double left,
                        double top, double width, double height, int index = -1);
    // A picture button has no caption to be named by: it is named by what it steps ("kVp up").
    QPushButton* upButton(QWidget* parent, const char* name, const QString& what, double left,
                          double top);
    QPushButton* downButton(QWidget* parent, const char* name, const QString& what, double left,
                            double top);
    QPushButton* addButton(QPushButton* button, const char* name, const QString& text, double left,
                           double top, double width, double height, int index);
    QLabel* caption(QWidget* parent, const char* name, const QString& text, double left, double top,
                    double width, double height, int index = -1);
    // A value display, named by what it shows ("kVp"); its text is the value.
    QLabel* display(QWidget* parent, const char* name, const QString& what, double left, double top,
                    double width, double height, const QString& text = QString());
    QGroupBox* frame(QWidget* parent, const char* name, const QString& title, double left,
                     double top, double width, double height, int index = -1);
    QComboBox* dropDown(QWidget* parent, const char* name, const QStringList& items, double left,
                        double top, double width, double height);
    // A row of caption, value display and the up and down picture buttons.
    void valueRow(QWidget* parent, const Columns& columns, double top, QLabel*& label,
                  const char* labelName, const QString& labelText, QLabel*& value,
                  const char* valueName, QPushButton*& up, const char* upName, QPushButton*& down,
                  const char* downName);

    void connectRelease(QPushButton* button, void (GeneratorPanel::*action)());
    void connectRelease(QPushButton* button, void (GeneratorPanel::*action)(int), int index);

    QWidget* owner_ = nullptr;
    PanelItems* items_ = nullptr;
    // The control of every item, by the item's id.
    std::vector<QWidget*> widgets_;
    std::vector<PanelItems::Changed> changes_;
    QList<QWidget*> textBoxes_;
    QList<QWidget*> buttons_;
    std::vector<QMetaObject::Connection> connections_;
};
