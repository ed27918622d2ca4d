#pragma once

#include "ui/color_values.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class PanelItems;

// What the generator model wants one control of the generator panel to show: its text, whether
// it is enabled and shown, its back colour and, for the slider, the drop-downs and the list,
// their values. The calls read like the widget's own, so that the model is written as it always
// was, but nothing here is a widget: the panel, once built, shows these states (link/panel).
//
// A text or colour never set stands for the control as built (its caption, its design colour).
// Enabled and shown are always known: every control is built enabled and shown, and the model
// hides at its start what the panel starts without.
class PanelItem {
public:
    enum class Kind : quint8 { Button, Label, TextBox, Frame, DropDown, Slider, List };
    // What changed since the panel last showed the item.
    enum Change : quint8 { Text = 1, Enabled = 2, Shown = 4, Color = 8, Value = 16 };

    PanelItem(PanelItems* owner, QLatin1StringView name, int index, Kind kind)
        : owner_(owner), name_(name), index_(index), kind_(kind) {}
    PanelItem(const PanelItem&) = delete;
    PanelItem& operator=(const PanelItem&) = delete;
    PanelItem(PanelItem&&) = default;

    // The item's place in PanelItems::all().
    int id() const { return id_; }
    // The control's objectName.
    QLatin1StringView name() const { return name_; }
    // The element's index in its group, -1 for a control of its own.
    int index() const { return index_; }
    Kind kind() const { return kind_; }
    quint8 changes() const { return changes_; }

    bool hasText() const { return hasText_; }
    const QString& text() const { return text_; }
    void setText(const QString& text);
    // A text from the line, Latin-1: compared as it is, and when it differs written into the
    // item's own string where nothing else shares it. An unchanged reply so costs no string,
    // a changed one on a panel not built no allocation.
    void setText(QLatin1StringView text) {
        if (!showsText(text))
            replaceText(text);
    }
    bool showsText(QLatin1StringView text) const {
        if (!hasText_ || text_.size() != text.size())
            return false;
        const QChar* shown = text_.constData();
        for (qsizetype i = 0; i < text.size(); ++i)
            if (shown[i].unicode() != static_cast<uchar>(text.data()[i]))
                return false;
        return true;
    }

    bool isHidden() const { return hidden_; }
    void setVisible(bool on) { setHidden(!on); }
    void show() { setHidden(false); }
    void hide() { setHidden(true); }
    void setHidden(bool hidden);

    // The control's own flag, whatever its frame says.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);

    bool hasBackColor() const { return hasColor_; }
    ui::ColorValue backColor() const { return color_; }
    void setBackColor(ui::ColorValue value);
    // The pale yellow of a selected or active button, and the normal button face.
    void highlight() { setBackColor(ui::PaleYellow); }
    void buttonFace() { setBackColor(ui::ButtonFace); }

    // The slider: a value within 0 to the maximum, and the selection drawn from the start of the
    // track within the same span.
    int maximum() const { return maximum_; }
    void setMaximum(int maximum);
    int value() const { return value_; }
    void setValue(int value);
    int selectionLength() const { return selection_; }
    void setSelectionLength(int length);

    // A drop-down's choices and the chosen one; a text names the choice to select (a text that
    // is none of the choices changes nothing, as on a drop-down that cannot be typed into). The
    // list's lines.
    const QStringList& entries() const { return entries_; }
    void setEntries(const QStringList& entries);
    int currentIndex() const { return currentIndex_; }
    void setCurrentIndex(int index);
    // The choice the technician made on the panel: already shown there.
    void takeChosenIndex(int index) { currentIndex_ = index; }
    void takeChosenValue(int value);

private:
    friend class PanelItems;
    void replaceText(QLatin1StringView text);
    void changed(Change what);
    void clampSliderValues();

    PanelItems* owner_;
    int id_ = 0;
    QLatin1StringView name_;
    int index_;
    Kind kind_;
    quint8 changes_ = 0;
    bool hasText_ = false;
    bool hidden_ = false;
    bool enabled_ = true;
    bool hasColor_ = false;
    ui::ColorValue color_ = 0;
    QString text_;
    int maximum_ = 255;
    int value_ = 0;
    int selection_ = 0;
    int currentIndex_ = -1;
    QStringList entries_;
};

// Every control of the generator panel that the model drives, under its name on the panel, and
// the panel's pages. The menu buttons switch pages here. What changed is noted, item by item,
// for the panel to show: the callback given to setChangeCallback is called when the first
// change after the last takeChanges() is noted, or, while changes are held, when they are let go.
class PanelItems {
public:
    // The panel's controls that the model drives, every element of a group counted.
    static constexpr std::size_t ItemCount = 242;
    static constexpr int MainPageCount = 5; // the fifth is an empty page without a menu button
    static constexpr int MainMenuCount = 4;
    static constexpr int ServicePageCount = 3;

    PanelItems();
    PanelItems(const PanelItems&) = delete;
    PanelItems& operator=(const PanelItems&) = delete;

    // Every item, in the order the panel declares its controls.
    const std::vector<PanelItem*>& all() const { return all_; }
    PanelItem* find(QStringView name, int index = -1) const;
    // The value displays and the traffic window, and every button, for the panel reset.
    const std::vector<PanelItem*>& textBoxes() const { return textBoxes_; }
    const std::vector<PanelItem*>& buttons() const { return buttons_; }

    // The items changed since the last call, each once with what changed, in the order of their
    // first change.
    struct Changed {
        const PanelItem* item;
        quint8 what;
    };
    std::vector<Changed> takeChanges();
    // The same into a list the caller keeps, so that showing them allocates nothing.
    void takeChanges(std::vector<Changed>& into);
    bool hasChanges() const { return !changed_.empty(); }
    void setChangeCallback(std::function<void()> callback) { onChange_ = std::move(callback); }
    // Between these two (nested as they may be) the changes are gathered and told once, at the
    // last release: the replies of one read of the line reach the panel together.
    void holdChanges() { ++holds_; }
    void releaseChanges();

    // ---- Pages --------------------------------------------------------------------------------
    void ShowMainMenu();
    void ShowServiceMenu();
    void SelectServicePage(int index); // 0 to 2; others are ignored
    void SelectMainPage(int index);    // 0 to 3: what main menu button index does
    int mainPageIndex() const { return mainPageIndex_; }
    int servicePageIndex() const { return servicePageIndex_; }
    bool mainMenuShown() const { return mainMenuShown_; }
    // Store the selected page only, for a following ShowMainMenu or ShowServiceMenu. Return false
    // and change nothing for an index out of range.
    bool setMainPageIndex(int index);
    bool setServicePageIndex(int index);

    // The seven warning read-outs of the status strip with the caption each shows when its
    // warning is reported, in the order door, generator overload, tube overload, rotor,
    // overheat, technique, collimator.
    struct Warning {
        PanelItem* label;
        QString caption;
    };
    std::array<Warning, 7> warnings() const;
    // The read-out of warning i in that order (0 to 6).
    PanelItem* warningLabel(int i) const { return warningLabels_.at(static_cast<std::size_t>(i)); }
    static const std::array<QString, 7>& warningCaptions();


    // Workstation row, iconized form and menu strips.
    std::array<PanelItem*, 8> cmbWS{};
    PanelItem* Iconized = nullptr;
    PanelItem* fraMainMenu = nullptr;
    std::array<PanelItem*, MainMenuCount> cmbMainMenu{};
    PanelItem* cmbGotoServiceMenu = nullptr;
    PanelItem* fraServiceMenu = nullptr;
    std::array<PanelItem*, ServicePageCount> cmbServiceMenu{};
    PanelItem* cmbGotoMainMenu = nullptr;
    std::array<PanelItem*, MainPageCount> fraMainMenuItem{};
    std::array<PanelItem*, ServicePageCount> fraServiceMenuItem{};

    // RAD page.
    PanelItem* lblKVP = nullptr;
    PanelItem* txtKVp = nullptr;
    PanelItem* cmbKVPUp = nullptr;
    PanelItem* cmbKVPDown = nullptr;
    PanelItem* lblMAS = nullptr;
    PanelItem* txtMAS = nullptr;
    PanelItem* cmbMASUp = nullptr;
    PanelItem* cmbMASDown = nullptr;
    PanelItem* lblMA = nullptr;
    PanelItem* txtMA = nullptr;
    PanelItem* cmbMAUp = nullptr;
    PanelItem* cmbMADown = nullptr;
    PanelItem* lblMS = nullptr;
    PanelItem* txtMS = nullptr;
    PanelItem* cmbMSUp = nullptr;
    PanelItem* cmbMSDown = nullptr;
    PanelItem* lblFocus = nullptr;
    PanelItem* txtFocus = nullptr;
    PanelItem* cmbToggleFocus = nullptr;
    std::array<PanelItem*, 4> cmbTM{};
    PanelItem* lblWarning = nullptr;
    PanelItem* fraReadExposureCounter = nullptr;
    PanelItem* comboReadExposureCounter = nullptr;
    PanelItem* cmbReadExposureCounter = nullptr;
    PanelItem* txtExposureCounter = nullptr;
    PanelItem* fraDosemeter = nullptr;
    PanelItem* txtDose = nullptr;
    PanelItem* cmbDoseReset = nullptr;
    PanelItem* cmbDoseLastExposure = nullptr;
    PanelItem* cmbDoseAccumulated = nullptr;
    PanelItem* cmdSWExposure = nullptr;

    // AEC page (element 0 of the AEC groups), and the AEC fields of the Configuration page
    // (element 1).
    std::array<PanelItem*, 2> lblAECAreas{};
    std::array<PanelItem*, 2> cmbAECFieldLeft{};
    std::array<PanelItem*, 2> cmbAECFieldCenter{};
    std::array<PanelItem*, 2> cmbAECFieldRight{};
    PanelItem* lblAECFilmScreen = nullptr;
    std::array<PanelItem*, 3> cmbAECFilmScreen{};
    std::array<PanelItem*, 2> fraDensity{};    // 0 AEC page, 1 DAEC page
    std::array<PanelItem*, 2> fraBrightness{}; // 0 AEC page, 1 DAEC page
    std::array<PanelItem*, 9> cmbAECDensity{};
    PanelItem* cmbAECDensityUp = nullptr;
    PanelItem* cmbAECDensityDown = nullptr;
    PanelItem* txtAECBrightness = nullptr;
    PanelItem* cmbAECBrightnessUp = nullptr;
    PanelItem* cmbAECBrightnessDown = nullptr;

    // DAEC page.
    PanelItem* cmbDigitalAEC = nullptr;
    PanelItem* cmbPhotomultiplier = nullptr;
    std::array<PanelItem*, 9> cmbDAECDensity{};
    PanelItem* cmbDAECDensityUp = nullptr;
    PanelItem* cmbDAECDensityDown = nullptr;
    PanelItem* txtDAECBrightness = nullptr;
    PanelItem* cmbDAECBrightnessUp = nullptr;
    PanelItem* cmbDAECBrightnessDown = nullptr;

    // Fluoro page.
    PanelItem* lblPPS = nullptr;
    PanelItem* txtFlPPS = nullptr;
    PanelItem* cmbFlPPSUp = nullptr;
    PanelItem* cmbFlPPSDown = nullptr;
    PanelItem* cmbFlPPSNext = nullptr;
    PanelItem* cmbFlContinuous = nullptr;
    PanelItem* lblKVP_FL = nullptr;
    PanelItem* txtFlKVP = nullptr;
    PanelItem* cmbFlKVPUp = nullptr;
    PanelItem* cmbFlKVPDown = nullptr;
    PanelItem* lblMA_FL = nullptr;
    PanelItem* txtFlMA = nullptr;
    PanelItem* cmbFlMAUp = nullptr;
    PanelItem* cmbFlMADown = nullptr;
    PanelItem* lblTime = nullptr;
    PanelItem* txtFlTime = nullptr;
    PanelItem* cmdFlResetTime = nullptr;
    PanelItem* lblABS = nullptr;
    PanelItem* cmbToggleABS = nullptr;
    PanelItem* lblFlHighDose = nullptr;
    PanelItem* Label1 = nullptr;
    PanelItem* cmbFlHighDose = nullptr;
    PanelItem* Label3 = nullptr;
    PanelItem* cmbFluoroAlarmReset = nullptr;
    PanelItem* lblFlContrast = nullptr;
    PanelItem* txtFlContrast = nullptr;
    PanelItem* cmbContrastUp = nullptr;
    PanelItem* cmbContrastDown = nullptr;
    PanelItem* cmbFlKVPTracking = nullptr;
    PanelItem* txtFlKVPTracking = nullptr;
    PanelItem* cmbKVPTrackingUp = nullptr;
    PanelItem* cmbKVPTrackingDown = nullptr;
    PanelItem* lblFlMag = nullptr;
    std::array<PanelItem*, 4> cmbFlMag{};

    // Configuration page.
    PanelItem* lblCfgTube = nullptr;
    PanelItem* txtCfgTube = nullptr;
    PanelItem* cmbConfTubeUp = nullptr;
    PanelItem* cmbConfTubeDown = nullptr;
    PanelItem* lblCfgWM = nullptr;
    PanelItem* txtCfgWorkingMode = nullptr;
    PanelItem* cmbConfWMUp = nullptr;
    PanelItem* cmbConfWMDown = nullptr;
    PanelItem* lblCfgAECIC = nullptr;
    PanelItem* txtCfgAECIC = nullptr;
    PanelItem* cmbConfAECUp = nullptr;
    PanelItem* cmbConfAECDown = nullptr;
    PanelItem* lblCfgWSInterlock = nullptr;
    PanelItem* txtCfgWSInterlock = nullptr;
    PanelItem* cmbConfWSInterlockUp = nullptr;
    PanelItem* cmbConfWSInterlockDown = nullptr;
    PanelItem* Label4 = nullptr;
    PanelItem* txtCfgFailSafe = nullptr;
    PanelItem* cmbConfFailSafeUp = nullptr;
    PanelItem* cmbConfFailSafeDown = nullptr;
    PanelItem* Label5 = nullptr;
    PanelItem* txtCfgSyncType = nullptr;
    PanelItem* cmbConfSyncTypeUp = nullptr;
    PanelItem* cmbConfSyncTypeDown = nullptr;
    PanelItem* lblKVTracking = nullptr;
    PanelItem* txtCfgKVTracking = nullptr;
    PanelItem* cmbKVTrackingUp = nullptr;
    PanelItem* cmbKVTrackingDown = nullptr;
    PanelItem* cmbConfiguration = nullptr;
    PanelItem* cmbDfltConfig = nullptr;
    PanelItem* lblRAD_RF = nullptr;
    PanelItem* txtRAD_RF = nullptr;

    // Calibration page.
    PanelItem* lblKVPCal = nullptr;
    PanelItem* txtKVPCal = nullptr;
    PanelItem* cmbKVPCalUp = nullptr;
    PanelItem* cmbKVPCalDown = nullptr;
    PanelItem* lblMASCal = nullptr;
    PanelItem* txtMASCal = nullptr;
    PanelItem* cmbMASCalUp = nullptr;
    PanelItem* cmbMASCalDown = nullptr;
    PanelItem* lblMACal = nullptr;
    PanelItem* txtMACal = nullptr;
    PanelItem* cmbMACalUp = nullptr;
    PanelItem* cmbMACalDown = nullptr;
    PanelItem* lblMSCal = nullptr;
    PanelItem* txtMSCal = nullptr;
    PanelItem* cmbMSCalUp = nullptr;
    PanelItem* cmbMSCalDown = nullptr;
    PanelItem* lblFocusCal = nullptr;
    PanelItem* txtFocusCal = nullptr;
    PanelItem* cmbToggleFocusCal = nullptr;
    PanelItem* cmbCalFocusSet = nullptr;
    PanelItem* cmbToggleFocusConfirm = nullptr;
    PanelItem* cmbToggleFocusDismiss = nullptr;
    PanelItem* cmbAutocalConfirm = nullptr;
    PanelItem* cmbAutocalDismiss = nullptr;
    PanelItem* fraCalValue = nullptr;
    PanelItem* txtCalValue = nullptr;
    PanelItem* cmbCalValueUp = nullptr;
    PanelItem* cmbCalValueDown = nullptr;
    PanelItem* cmbSaveCalValue = nullptr;
    PanelItem* cmbStoreCalValue = nullptr;
    PanelItem* sldCalValue = nullptr;
    PanelItem* fraResetExposureCounter = nullptr;
    PanelItem* comboResetExposureCounter = nullptr;
    PanelItem* cmbResetExposureCounter = nullptr;
    PanelItem* cmbCalibration = nullptr;
    PanelItem* cmbAutocalibration = nullptr;

    // Comm page.
    PanelItem* lblCommPort = nullptr;
    PanelItem* cmbCommPort = nullptr;
    PanelItem* lblCommBaudRate = nullptr;
    PanelItem* cmbCommBaudRate = nullptr;
    PanelItem* lblCommParity = nullptr;
    PanelItem* cmbCommParity = nullptr;
    PanelItem* lblDataBits = nullptr;
    PanelItem* cmbCommDataBits = nullptr;
    PanelItem* lblStopBits = nullptr;
    PanelItem* cmbCommStopBits = nullptr;
    PanelItem* cmbCommOnOff = nullptr;
    PanelItem* cmbToggleDebug = nullptr;

    // Status strip, and the traffic window shown in its place while debugging.
    PanelItem* fraStatus = nullptr;
    PanelItem* txtPHASE = nullptr;
    PanelItem* txtHU = nullptr;
    PanelItem* txtWorkingMode = nullptr;
    PanelItem* txtDoorOpenWarning = nullptr;
    PanelItem* txtGeneratorOverloadWarning = nullptr;
    PanelItem* txtTubeOverloadWarning = nullptr;
    PanelItem* txtRotorWarning = nullptr;
    PanelItem* txtOverheatWarning = nullptr;
    PanelItem* txtTechniqueWarning = nullptr;
    PanelItem* txtCollimatorWarning = nullptr;
    PanelItem* txtInfo = nullptr;
    PanelItem* cmbResetError = nullptr;
    PanelItem* cmbMinimize = nullptr;
    PanelItem* fraDebug = nullptr;
    PanelItem* txtDebugComm = nullptr;
    // Hidden list of the slider maxima per extended memory location.
    PanelItem* lstExtendedPosition = nullptr;

private:
    friend class PanelItem;
    template <std::size_t N>
    void add(std::array<PanelItem*, N>& group, const char* name, PanelItem::Kind kind);
    void add(PanelItem*& item, const char* name, PanelItem::Kind kind, int index = -1);
    void noteChange(PanelItem* item);
    void arrangeStartUp();
    // Every page of both menus hidden and every menu button back to its face.
    void hideEveryPage();

    // Reserved whole before the first item is made: the items never move.
    std::vector<PanelItem> storage_;
    std::vector<PanelItem*> all_;
    std::vector<PanelItem*> textBoxes_;
    std::vector<PanelItem*> buttons_;
    std::array<PanelItem*, 7> warningLabels_{};
    std::vector<PanelItem*> changed_;
    std::function<void()> onChange_;
    int holds_ = 0;
    bool toldWhileHeld_ = false;
    int mainPageIndex_ = 0;
    int servicePageIndex_ = 0;
    bool mainMenuShown_ = true;
};
