/*
 * Builds the generator control panel in a Qt widget tree and checks the result: names, kinds,
 * texts, colours, places and page switching. The static table in allControls lists the expected
 * controls; the control test walks it in both directions, and the look tests count matching rows
 * in it to notice controls that their loops skipped. Tests of page switching use ShownPanel, which
 * shows the owner and turns visible strips, visible pages and highlighted buttons into ordered
 * lists. A test constructs its own panel, so no selection carries over from one test to the next.
 */
#include "link/panel/panel_button.h"
#include "link/panel/panel_fixture.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTest>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using ui::Kind;

// One row of the expectation table. Name and index together identify a control, since the members
// of a group share one object name. The texts are bare pointers, so rows must be filled from
// string literals or other static storage.
struct Expected {
    const char* name;
    int index; // -1 for a control outside a group
    Kind kind;
    const char* text;
};

// Every control of the panel with its kind and its caption at design (for lists, the first
// entry; for read-outs without a design text, empty).
const std::vector<Expected>& allControls() {
    // The immediately called lambda fills the vector once, on the first call, and later calls
    // return the same object. countInTable depends on that: it takes begin and end from two
    // separate calls, which would point into different vectors if the table were returned by
    // value.
    static const std::vector<Expected> table = [] {
        std::vector<Expected> t{
            {"Iconized", -1, Kind::Button, "Brontix Serial"},
            {"fraMainMenu", -1, Kind::Frame, " Main Menu "},
            {"cmbMainMenu", 0, Kind::Button, "RAD"},
            {"cmbMainMenu", 1, Kind::Button, "AEC"},
            {"cmbMainMenu", 2, Kind::Button, "DAEC"},
            {"cmbMainMenu", 3, Kind::Button, "Fluoro"},
            {"cmbGotoServiceMenu", -1, Kind::Button, "Service"},
            {"fraServiceMenu", -1, Kind::Frame, " Service Menu  "},
            {"cmbServiceMenu", 0, Kind::Button, "Configuration"},
            {"cmbServiceMenu", 1, Kind::Button, "Calibration"},
            {"cmbServiceMenu", 2, Kind::Button, "Comm"},
            {"cmbGotoMainMenu", -1, Kind::Button, "Main"},
            // RAD page
            {"lblKVP", -1, Kind::Label, "kVp"},
            {"txtKVp", -1, Kind::TextBox, ""},
            {"cmbKVPUp", -1, Kind::Button, ""},
            {"cmbKVPDown", -1, Kind::Button, ""},
            {"lblMAS", -1, Kind::Label, "mAs"},
            {"txtMAS", -1, Kind::TextBox, ""},
            {"cmbMASUp", -1, Kind::Button, ""},
            {"cmbMASDown", -1, Kind::Button, ""},
            {"lblMA", -1, Kind::Label, "mA"},
            {"txtMA", -1, Kind::TextBox, ""},
            {"cmbMAUp", -1, Kind::Button, ""},
            {"cmbMADown", -1, Kind::Button, ""},
            {"lblMS", -1, Kind::Label, "ms"},
            {"txtMS", -1, Kind::TextBox, ""},
            {"cmbMSUp", -1, Kind::Button, ""},
            {"cmbMSDown", -1, Kind::Button, ""},
            {"lblFocus", -1, Kind::Label, "Focus"},
            {"txtFocus", -1, Kind::TextBox, ""},
            {"cmbToggleFocus", -1, Kind::Button, "Toggle"},
            {"cmbTM", 0, Kind::Button, "0P"},
            {"cmbTM", 1, Kind::Button, "1P"},
            {"cmbTM", 2, Kind::Button, "2P"},
            {"cmbTM", 3, Kind::Button, "3P"},
            {"lblWarning", -1, Kind::Label, ""},
            {"cmdSWExposure", -1, Kind::Button, "Expose"},
            {"fraReadExposureCounter", -1, Kind::Frame, "Exposure Counters"},
            {"comboReadExposureCounter", -1, Kind::DropDown, "Tube1 RAD"},
            {"cmbReadExposureCounter", -1, Kind::Button, "Read"},
            {"txtExposureCounter", -1, Kind::TextBox, ""},
            {"fraDosemeter", -1, Kind::Frame, "Dosemeter (mGycm2)"},
            {"txtDose", -1, Kind::TextBox, ""},
            {"cmbDoseReset", -1, Kind::Button, "Reset"},
            {"cmbDoseLastExposure", -1, Kind::Button, "Last Exposure"},
            {"cmbDoseAccumulated", -1, Kind::Button, "Accumulated"},
            // AEC page
            {"lblAECAreas", 0, Kind::Label, "Areas"},
            {"cmbAECFieldLeft", 0, Kind::Button, "Left"},
            {"cmbAECFieldCenter", 0, Kind::Button, "Center"},
            {"cmbAECFieldRight", 0, Kind::Button, "Right"},
            {"lblAECFilmScreen", -1, Kind::Label, "Film Screen"},
            {"cmbAECFilmScreen", 0, Kind::Button, "Slow"},
            {"cmbAECFilmScreen", 1, Kind::Button, "Medium"},
            {"cmbAECFilmScreen", 2, Kind::Button, "Fast"},
            {"fraDensity", 0, Kind::Frame, "Density"},
            {"cmbAECDensityUp", -1, Kind::Button, ""},
            {"cmbAECDensityDown", -1, Kind::Button, ""},
            {"fraBrightness", 0, Kind::Frame, "Brightness"},
            {"txtAECBrightness", -1, Kind::TextBox, ""},
            {"cmbAECBrightnessUp", -1, Kind::Button, ""},
            {"cmbAECBrightnessDown", -1, Kind::Button, ""},
            // DAEC page
            {"cmbDigitalAEC", -1, Kind::Button, "AEC"},
            {"cmbPhotomultiplier", -1, Kind::Button, "Photomultiplier"},
            {"fraDensity", 1, Kind::Frame, "Density"},
            {"cmbDAECDensityUp", -1, Kind::Button, ""},
            {"cmbDAECDensityDown", -1, Kind::Button, ""},
            {"fraBrightness", 1, Kind::Frame, "Brightness"},
            {"txtDAECBrightness", -1, Kind::TextBox, ""},
            {"cmbDAECBrightnessUp", -1, Kind::Button, ""},
            {"cmbDAECBrightnessDown", -1, Kind::Button, ""},
            // Fluoro page
            {"lblPPS", -1, Kind::Label, "PPS"},
            {"txtFlPPS", -1, Kind::TextBox, ""},
            {"cmbFlPPSUp", -1, Kind::Button, ""},
            {"cmbFlPPSDown", -1, Kind::Button, ""},
            {"cmbFlPPSNext", -1, Kind::Button, "Next"},
            {"cmbFlContinuous", -1, Kind::Button, "Continuous"},
            {"lblKVP_FL", -1, Kind::Label, "kVp"},
            {"txtFlKVP", -1, Kind::TextBox, ""},
            {"cmbFlKVPUp", -1, Kind::Button, ""},
            {"cmbFlKVPDown", -1, Kind::Button, ""},
            {"lblMA_FL", -1, Kind::Label, "mA"},
            {"txtFlMA", -1, Kind::TextBox, ""},
            {"cmbFlMAUp", -1, Kind::Button, ""},
            {"cmbFlMADown", -1, Kind::Button, ""},
            {"lblTime", -1, Kind::Label, "Time"},
            {"txtFlTime", -1, Kind::TextBox, ""},
            {"cmdFlResetTime", -1, Kind::Button, "Reset"},
            {"lblFlContrast", -1, Kind::Label, "Contrast"},
            {"txtFlContrast", -1, Kind::TextBox, ""},
            {"cmbContrastUp", -1, Kind::Button, ""},
            {"cmbContrastDown", -1, Kind::Button, ""},
            {"cmbFlKVPTracking", -1, Kind::Button, "KVP Tracking"},
            {"txtFlKVPTracking", -1, Kind::TextBox, ""},
            {"cmbKVPTrackingUp", -1, Kind::Button, ""},
            {"cmbKVPTrackingDown", -1, Kind::Button, ""},
            {"lblFlMag", -1, Kind::Label, "Magnification"},
            {"cmbFlMag", 0, Kind::Button, "Normal"},
            {"cmbFlMag", 1, Kind::Button, "MAG1"},
            {"cmbFlMag", 2, Kind::Button, "MAG2"},
            {"cmbFlMag", 3, Kind::Button, "MAG3"},
            {"lblABS", -1, Kind::Label, "ABS"},
            {"cmbToggleABS", -1, Kind::Button, "Toggle"},
            {"lblFlHighDose", -1, Kind::Label, "High"},
            {"Label1", -1, Kind::Label, "Dose"},
            {"cmbFlHighDose", -1, Kind::Button, "Toggle"},
            {"Label3", -1, Kind::Label, "Alarm"},
            {"cmbFluoroAlarmReset", -1, Kind::Button, "Toggle"},
            // Configuration page
            {"lblCfgTube", -1, Kind::Label, "Tube"},
            {"txtCfgTube", -1, Kind::TextBox, ""},
            {"cmbConfTubeUp", -1, Kind::Button, ""},
            {"cmbConfTubeDown", -1, Kind::Button, ""},
            {"lblCfgWM", -1, Kind::Label, "WM"},
            {"txtCfgWorkingMode", -1, Kind::TextBox, ""},
            {"cmbConfWMUp", -1, Kind::Button, ""},
            {"cmbConfWMDown", -1, Kind::Button, ""},
            {"lblCfgAECIC", -1, Kind::Label, "AEC IC"},
            {"txtCfgAECIC", -1, Kind::TextBox, ""},
            {"cmbConfAECUp", -1, Kind::Button, ""},
            {"cmbConfAECDown", -1, Kind::Button, ""},
            {"lblCfgWSInterlock", -1, Kind::Label, "Positioner Interlock"},
            {"txtCfgWSInterlock", -1, Kind::TextBox, ""},
            {"cmbConfWSInterlockUp", -1, Kind::Button, ""},
            {"cmbConfWSInterlockDown", -1, Kind::Button, ""},
            {"Label4", -1, Kind::Label, "Fail Safe"},
            {"txtCfgFailSafe", -1, Kind::TextBox, ""},
            {"cmbConfFailSafeUp", -1, Kind::Button, ""},
            {"cmbConfFailSafeDown", -1, Kind::Button, ""},
            {"Label5", -1, Kind::Label, "Sync Type"},
            {"txtCfgSyncType", -1, Kind::TextBox, ""},
            {"cmbConfSyncTypeUp", -1, Kind::Button, ""},
            {"cmbConfSyncTypeDown", -1, Kind::Button, ""},
            {"lblAECAreas", 1, Kind::Label, "AEC Areas"},
            {"cmbAECFieldLeft", 1, Kind::Button, "Left"},
            {"cmbAECFieldCenter", 1, Kind::Button, "Center"},
            {"cmbAECFieldRight", 1, Kind::Button, "Right"},
            {"lblKVTracking", -1, Kind::Label, "KV Tracking"},
            {"txtCfgKVTracking", -1, Kind::TextBox, ""},
            {"cmbKVTrackingUp", -1, Kind::Button, ""},
            {"cmbKVTrackingDown", -1, Kind::Button, ""},
            {"cmbConfiguration", -1, Kind::Button, "ON"},
            {"cmbDfltConfig", -1, Kind::Button, "Default Configuration"},
            {"lblRAD_RF", -1, Kind::Label, "RAD/RF"},
            {"txtRAD_RF", -1, Kind::TextBox, ""},
            // Calibration page
            {"lblKVPCal", -1, Kind::Label, "kVp"},
            {"txtKVPCal", -1, Kind::TextBox, ""},
            {"cmbKVPCalUp", -1, Kind::Button, ""},
            {"cmbKVPCalDown", -1, Kind::Button, ""},
            {"lblMASCal", -1, Kind::Label, "mAs"},
            {"txtMASCal", -1, Kind::TextBox, ""},
            {"cmbMASCalUp", -1, Kind::Button, ""},
            {"cmbMASCalDown", -1, Kind::Button, ""},
            {"lblMACal", -1, Kind::Label, "mA"},
            {"txtMACal", -1, Kind::TextBox, ""},
            {"cmbMACalUp", -1, Kind::Button, ""},
            {"cmbMACalDown", -1, Kind::Button, ""},
            {"lblMSCal", -1, Kind::Label, "ms"},
            {"txtMSCal", -1, Kind::TextBox, ""},
            {"cmbMSCalUp", -1, Kind::Button, ""},
            {"cmbMSCalDown", -1, Kind::Button, ""},
            {"lblFocusCal", -1, Kind::Label, "Focus"},
            {"txtFocusCal", -1, Kind::TextBox, ""},
            {"cmbToggleFocusCal", -1, Kind::Button, "Toggle"},
            {"cmbCalFocusSet", -1, Kind::Button, "Set SFul"},
            {"cmbToggleFocusConfirm", -1, Kind::Button, "Confirm"},
            {"cmbToggleFocusDismiss", -1, Kind::Button, "Dismiss"},
            {"cmbAutocalConfirm", -1, Kind::Button, "Confirm"},
            {"cmbAutocalDismiss", -1, Kind::Button, "Dismiss"},
            {"cmbCalibration", -1, Kind::Button, "Calibration"},
            {"cmbAutocalibration", -1, Kind::Button, "AutoCalibration"},
            {"fraCalValue", -1, Kind::Frame, "Calibration Value"},
            {"txtCalValue", -1, Kind::TextBox, ""},
            {"cmbCalValueUp", -1, Kind::Button, ""},
            {"cmbCalValueDown", -1, Kind::Button, ""},
            {"cmbSaveCalValue", -1, Kind::Button, "Read"},
            {"cmbStoreCalValue", -1, Kind::Button, "Store"},
            {"sldCalValue", -1, Kind::Slider, ""},
            {"fraResetExposureCounter", -1, Kind::Frame, "Exposure Counters"},
            {"comboResetExposureCounter", -1, Kind::DropDown, "Tube1 RAD"},
            {"cmbResetExposureCounter", -1, Kind::Button, "Reset"},
            // Comm page
            {"lblCommPort", -1, Kind::Label, "Port"},
            {"cmbCommPort", -1, Kind::DropDown, "1"},
            {"lblCommBaudRate", -1, Kind::Label, "Baud Rate"},
            {"cmbCommBaudRate", -1, Kind::DropDown, "9600"},
            {"lblCommParity", -1, Kind::Label, "Parity"},
            {"cmbCommParity", -1, Kind::DropDown, "e"},
            {"lblDataBits", -1, Kind::Label, "Data Bits"},
            {"cmbCommDataBits", -1, Kind::DropDown, "7"},
            {"lblStopBits", -1, Kind::Label, "Stop Bits"},
            {"cmbCommStopBits", -1, Kind::DropDown, "1"},
            {"cmbCommOnOff", -1, Kind::Button, "ON"},
            {"cmbToggleDebug", -1, Kind::Button, "Debug Window"},
            // Status strip and traffic window
            {"fraStatus", -1, Kind::Frame, ""},
            {"txtPHASE", -1, Kind::TextBox, ""},
            {"txtHU", -1, Kind::TextBox, "HU 0%"},
            {"txtWorkingMode", -1, Kind::TextBox, ""},
            {"txtDoorOpenWarning", -1, Kind::TextBox, "Door"},
            {"txtGeneratorOverloadWarning", -1, Kind::TextBox, "Gen. Over."},
            {"txtTubeOverloadWarning", -1, Kind::TextBox, "Tube Over."},
            {"txtRotorWarning", -1, Kind::TextBox, "Rotor"},
            {"txtOverheatWarning", -1, Kind::TextBox, "Overheat"},
            {"txtTechniqueWarning", -1, Kind::TextBox, "Technique"},
            {"txtCollimatorWarning", -1, Kind::TextBox, "Collimator"},
            {"txtInfo", -1, Kind::TextBox, ""},
            {"cmbResetError", -1, Kind::Button, "Reset Error"},
            {"cmbMinimize", -1, Kind::Button, "Brontix Serial"},
            {"fraDebug", -1, Kind::Frame, ""},
            {"txtDebugComm", -1, Kind::TextBox, ""},
            {"lstExtendedPosition", -1, Kind::List, ""},
        };
        static const char* ws[] = {"WS1", "WS2", "WS3", "WS4", "WS5", "WS6", "WS7", "WS8"};
        for (int i = 0; i < 8; ++i)
            t.push_back({"cmbWS", i, Kind::Button, ws[i]});
        // The page frames have no caption, and their number comes from the panel's own constants,
        // so the table follows a changed page count by itself. The tests further down address
        // pages by fixed numbers and would need adapting.
        for (int i = 0; i < GeneratorPanel::MainPageCount; ++i)
            t.push_back({"fraMainMenuItem", i, Kind::Frame, ""});
        for (int i = 0; i < GeneratorPanel::ServicePageCount; ++i)
            t.push_back({"fraServiceMenuItem", i, Kind::Frame, ""});
        // The caption is the index minus four, with a plus sign above zero: index 0 reads -4,
        // index 4 reads 0 and index 8 reads +4. The AEC and DAEC stacks share these captions, so
        // one pass of the loop adds two rows.
        static const char* density[] = {"-4", "-3", "-2", "-1", "0", "+1", "+2", "+3", "+4"};
        for (int i = 0; i < 9; ++i) {
            t.push_back({"cmbAECDensity", i, Kind::Button, density[i]});
            t.push_back({"cmbDAECDensity", i, Kind::Button, density[i]});
        }
        return t;
    }();
    return table;
}

// Gives a control a name that is unique within a group as well: the third cmbTM button becomes
// cmbTM[2], while txtKVp stays txtKVp. The condition asks whether the property exists and not what
// it holds, so element 0 still gets its [0].
QString key(const QWidget* w) {
    const QVariant i = w->property(GeneratorPanel::IndexProperty);
    return i.isValid() ? QStringLiteral("%1[%2]").arg(w->objectName()).arg(i.toInt())
                       : w->objectName();
}

// Compares table and widget tree in both directions. The loop over the table finds a missing or
// altered control and collects the keys of what it found; the loop over the tree then finds a
// control that no row mentions. A new control on the panel therefore needs a row in allControls.
TEST(PanelControls, EveryControlExistsWithItsNameKindAndTextAndNothingElse) {
    DesignPanel d;
    QSet<QString> expected;
    for (const Expected& e : allControls()) {
        // Passes -1 on as the index of an ungrouped control. The result is dereferenced right away
        // by key, so a null has to end the test here and not merely be recorded.
        QWidget* w = GeneratorPanel::control(&d.owner, QLatin1String(e.name), e.index);
        ASSERT_NE(w, nullptr) << e.name << " " << e.index;
        // The key comes from the widget that was found and not from the row, so two rows that lead
        // to the same widget collapse into one entry and show up in the size check after the loop.
        expected.insert(key(w));
        EXPECT_EQ(ui::kindOf(w), e.kind) << e.name;
        EXPECT_EQ(ui::text(w), QLatin1String(e.text)) << e.name << " " << e.index;
        // findChild returns one match for a name, which is unambiguous for ungrouped controls. The
        // four cmbTM buttons share a name, so the comparison would fail for three of them; groups
        // are left out for that reason.
        if (e.index < 0) {
            EXPECT_EQ(d.owner.findChild<QWidget*>(QLatin1String(e.name)), w) << e.name;
        }
    }
    EXPECT_EQ(expected.size(), static_cast<qsizetype>(allControls().size())) << "duplicates";
    for (QWidget* w : ui::controlsOf(&d.owner))
        EXPECT_TRUE(expected.contains(key(w))) << "unexpected control " << qPrintable(key(w));
}

TEST(PanelControls, ListsHoldTheirDesignEntries) {
    DesignPanel d;
    // Reads a combo box into a list of texts, so that one comparison covers number, order and
    // wording of the entries. The list widget further down has a different interface and gets its
    // own loop.
    const auto entries = [](const QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    };
    const QStringList counters{QStringLiteral("Tube1 RAD"), QStringLiteral("Tube2 RAD"),
                               QStringLiteral("Fluoro")};
    EXPECT_EQ(entries(d.panel.comboReadExposureCounter), counters);
    EXPECT_EQ(entries(d.panel.comboResetExposureCounter), counters);
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas of the list would otherwise split the macro's arguments.
    EXPECT_EQ(entries(d.panel.cmbCommPort), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(entries(d.panel.cmbCommBaudRate), (QStringList{"9600", "19200"}));
    EXPECT_EQ(entries(d.panel.cmbCommParity), (QStringList{"e", "n", "o"}));
    EXPECT_EQ(entries(d.panel.cmbCommDataBits), (QStringList{"7", "8"}));
    EXPECT_EQ(entries(d.panel.cmbCommStopBits), (QStringList{"1", "2"}));
    QStringList extended;
    for (int i = 0; i < d.panel.lstExtendedPosition->count(); ++i)
        extended << d.panel.lstExtendedPosition->item(i)->text();
    EXPECT_EQ(extended, (QStringList{"100", "200", "500", "1000"}));
}

// Checks one group from two sides: the array in the panel and the lookup by name and index must
// give the same widgets. N comes from the array type, so a group that grows is checked to its new
// end without a change here.
template <typename W, std::size_t N>
void expectGroup(const DesignPanel& d, const char* name, const std::array<W*, N>& group) {
    QSet<const QWidget*> seen;
    for (std::size_t i = 0; i < N; ++i) {
        const int index = static_cast<int>(i);
        // A failed ASSERT in a helper returns from the helper and not from the calling test, so
        // the remaining groups are still checked after a null element. It also requires the helper
        // to return void.
        ASSERT_NE(group[i], nullptr) << name << " " << i;
        EXPECT_EQ(group[i]->objectName(), QLatin1String(name));
        EXPECT_EQ(group[i]->property(GeneratorPanel::IndexProperty).toInt(), index);
        EXPECT_EQ(GeneratorPanel::control(&d.owner, QLatin1String(name), index), group[i]);
        seen.insert(group[i]);
    }
    EXPECT_EQ(seen.size(), static_cast<qsizetype>(N)) << name;
    // The index one past the end must find nothing. For cmbTM with its four buttons N is 4, so a
    // fifth button that carries index 4 but was left out of the array would be noticed.
    EXPECT_EQ(GeneratorPanel::control(&d.owner, QLatin1String(name), static_cast<int>(N)), nullptr);
}

TEST(PanelControls, GroupsAreCompleteAndIndexedInOrder) {
    DesignPanel d;
    const GeneratorPanel& p = d.panel;
    expectGroup(d, "cmbWS", p.cmbWS);
    expectGroup(d, "cmbMainMenu", p.cmbMainMenu);
    expectGroup(d, "cmbServiceMenu", p.cmbServiceMenu);
    expectGroup(d, "fraMainMenuItem", p.fraMainMenuItem);
    expectGroup(d, "fraServiceMenuItem", p.fraServiceMenuItem);
    expectGroup(d, "cmbTM", p.cmbTM);
    expectGroup(d, "cmbAECDensity", p.cmbAECDensity);
    expectGroup(d, "cmbDAECDensity", p.cmbDAECDensity);
    expectGroup(d, "cmbAECFieldLeft", p.cmbAECFieldLeft);
    expectGroup(d, "cmbAECFieldCenter", p.cmbAECFieldCenter);
    expectGroup(d, "cmbAECFieldRight", p.cmbAECFieldRight);
    expectGroup(d, "cmbAECFilmScreen", p.cmbAECFilmScreen);
    expectGroup(d, "cmbFlMag", p.cmbFlMag);
    expectGroup(d, "fraDensity", p.fraDensity);
    expectGroup(d, "fraBrightness", p.fraBrightness);
    expectGroup(d, "lblAECAreas", p.lblAECAreas);
}

// Where a group is spread over two pages, the index decides the page: element 1 of the area
// controls lies on the configuration page, element 1 of density and brightness on the DAEC page.
// Swapping the two cmbAECFieldLeft buttons would leave names and captions intact, so the parentage
// has to be tested.
TEST(PanelControls, GroupElementsLieOnTheirPages) {
    DesignPanel d;
    const GeneratorPanel& p = d.panel;
    const auto onPage = [](const QWidget* w, const QWidget* page) { return page->isAncestorOf(w); };
    QWidget* aec = p.fraMainMenuItem[1];
    QWidget* daec = p.fraMainMenuItem[2];
    QWidget* configuration = p.fraServiceMenuItem[0];
    EXPECT_TRUE(onPage(p.lblAECAreas[0], aec));
    EXPECT_TRUE(onPage(p.lblAECAreas[1], configuration));
    for (const auto* group : {&p.cmbAECFieldLeft, &p.cmbAECFieldCenter, &p.cmbAECFieldRight}) {
        EXPECT_TRUE(onPage((*group)[0], aec));
        EXPECT_TRUE(onPage((*group)[1], configuration));
    }
    EXPECT_TRUE(onPage(p.fraDensity[0], aec));
    EXPECT_TRUE(onPage(p.fraDensity[1], daec));
    EXPECT_TRUE(onPage(p.fraBrightness[0], aec));
    EXPECT_TRUE(onPage(p.fraBrightness[1], daec));
    for (int i = 0; i < 9; ++i) {
        // The direct parent is compared here, which is stricter than lying somewhere on the page.
        // The buttons must sit in the density frame itself, because their places are counted from
        // its corner.
        EXPECT_EQ(p.cmbAECDensity[i]->parentWidget(), p.fraDensity[0]);
        EXPECT_EQ(p.cmbDAECDensity[i]->parentWidget(), p.fraDensity[1]);
    }
    // "+4" on top of the stack, "-4" at the bottom.
    for (int i = 1; i < 9; ++i)
        EXPECT_LT(ui::place(p.cmbAECDensity[i]).top(), ui::place(p.cmbAECDensity[i - 1]).top());
    // The fifth main page exists as a frame but holds no controls. A page test further down checks
    // that it stays hidden.
    EXPECT_TRUE(ui::controlsOf(p.fraMainMenuItem[4]).isEmpty());
}

// ---- appearance --------------------------------------------------------------------------

template <typename Pred> int countInTable(Pred pred) {
    // The look tests compare this number with the number of widgets their loops really examined,
    // so a loop that skipped a control by mistake does not pass unnoticed.
    return static_cast<int>(std::count_if(allControls().begin(), allControls().end(), pred));
}

TEST(PanelLook, ValueDisplaysAreYellowBoldArialOnDarkGreyAndShowPlainText) {
    DesignPanel d;
    int displays = 0;
    for (QWidget* w : d.panel.textBoxes()) {
        // Read-outs are labels and the traffic window is not, so the cast separates them. A
        // read-out that turned into another widget class would be skipped here as well, which the
        // count after the loop catches.
        auto* l = qobject_cast<QLabel*>(w);
        if (!l)
            continue; // the traffic window
        ++displays;
        EXPECT_EQ(ui::backColor(l), ui::DarkGrey) << qPrintable(key(l));
        EXPECT_EQ(ui::foreColor(l), ui::Yellow) << qPrintable(key(l));
        // Asks Qt's palette directly as well, so that the check of the text colour does not rest
        // on the colour helper alone.
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        EXPECT_EQ(l->font().family(), QStringLiteral("Arial"));
        EXPECT_DOUBLE_EQ(l->font().pointSizeF(), 8.25);
        EXPECT_TRUE(l->font().bold());
        // The mask drops the vertical bits of the alignment, so the comparison holds whatever the
        // vertical placement is.
        EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_NE(l->frameShape(), QFrame::NoFrame) << "read-outs are bordered";
        EXPECT_EQ(l->textFormat(), Qt::PlainText);
    }
    // Ties the loop to the table: the number of labels examined must equal the number of TextBox
    // rows without txtDebugComm. Going through QLatin1String compares the characters of the name,
    // where comparing two char pointers would compare addresses.
    EXPECT_EQ(displays, countInTable([](const Expected& e) {
                  return e.kind == Kind::TextBox && QLatin1String(e.name) != "txtDebugComm";
              }));
    // A text from the generator that looks like markup is shown as it came.
    ui::setText(d.panel.txtInfo, QStringLiteral("<b>Tube & Rotor</b>"));
    EXPECT_EQ(ui::text(d.panel.txtInfo), QStringLiteral("<b>Tube & Rotor</b>"));
}

TEST(PanelLook, CaptionsButtonsAndPagesHaveTheirColours) {
    DesignPanel d;
    const GeneratorPanel& p = d.panel;
    EXPECT_EQ(ui::backColor(&d.owner), ui::LightGrey);
    for (QWidget* w : ui::controlsOf(&d.owner)) {
        // lblWarning is left out because its text is yellow, which is checked separately below.
        if (ui::kindOf(w) == Kind::Label && w != p.lblWarning) {
            EXPECT_EQ(ui::backColor(w), ui::LightGrey) << qPrintable(key(w));
            EXPECT_EQ(ui::foreColor(w), ui::WindowText) << qPrintable(key(w));
        }
        if (ui::kindOf(w) == Kind::Button) {
            // No button is exempt, so the menu buttons start with the tag OFF as well. The page
            // tests read the selected one from its background colour and not from this tag.
            EXPECT_EQ(ui::tag(w), QStringLiteral("OFF")) << qPrintable(key(w));
        }
    }
    for (QWidget* page : p.fraMainMenuItem)
        EXPECT_EQ(ui::backColor(page), ui::LightGrey);
    for (QWidget* page : p.fraServiceMenuItem)
        EXPECT_EQ(ui::backColor(page), ui::LightGrey);
    EXPECT_EQ(ui::backColor(p.fraStatus), ui::DarkGrey);
    EXPECT_EQ(p.fraStatus->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(ui::foreColor(p.lblWarning), ui::Yellow);
    EXPECT_EQ(p.Iconized->font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(p.Iconized->font().pointSizeF(), 9.75);
    EXPECT_TRUE(p.Iconized->font().bold());
}

TEST(PanelLook, UpAndDownButtonsAreSquareArrowPictures) {
    DesignPanel d;
    int pictures = 0;
    for (QWidget* w : d.panel.buttons()) {
        auto* b = qobject_cast<GeneratorPanelButton*>(w);
        // The cast gives null for a button of another class, and the lines below use b, so the
        // test has to stop here.
        ASSERT_NE(b, nullptr);
        const QString n = b->objectName();
        // The expected arrow follows from the end of the object name, case included: cmbKVPUp must
        // give Up, cmbKVPDown gives Down and cmbTM gives None. A new button whose name happens to
        // end in Up or Down is therefore expected to be an arrow picture too.
        const bool up = n.endsWith(QLatin1String("Up"));
        const bool down = n.endsWith(QLatin1String("Down"));
        EXPECT_EQ(b->arrow(), up     ? GeneratorPanelButton::Arrow::Up
                              : down ? GeneratorPanelButton::Arrow::Down
                                     : GeneratorPanelButton::Arrow::None)
            << qPrintable(n);
        if (!up && !down)
            continue;
        ++pictures;
        EXPECT_FALSE(b->icon().isNull()) << qPrintable(n);
        EXPECT_TRUE(b->text().isEmpty()) << qPrintable(n);
        EXPECT_EQ(ui::place(b).size(),
                  QSizeF(GeneratorPanel::PictureSide, GeneratorPanel::PictureSide));
    }
    // Applies the same suffix rule to the table, so an arrow button that is missing from buttons()
    // makes the two counts differ.
    EXPECT_EQ(pictures, countInTable([](const Expected& e) {
                  const QString n = QLatin1String(e.name);
                  return e.kind == Kind::Button &&
                         (n.endsWith(QLatin1String("Up")) || n.endsWith(QLatin1String("Down")));
              }));
}

// The lists are rebuilt from the widget tree and compared as wholes. QList compares element by
// element, so textBoxes() and buttons() must also keep the order in which ui::controlsOf delivers
// the controls, not just the same members.
TEST(PanelLook, GroupListsHoldEveryTextBoxAndEveryButton) {
    DesignPanel d;
    QList<QWidget*> textBoxes;
    QList<QWidget*> buttons;
    for (QWidget* w : ui::controlsOf(&d.owner)) {
        if (ui::kindOf(w) == Kind::TextBox)
            textBoxes.append(w);
        if (ui::kindOf(w) == Kind::Button)
            buttons.append(w);
    }
    EXPECT_EQ(d.panel.textBoxes(), textBoxes);
    EXPECT_EQ(d.panel.buttons(), buttons);
    // Two members are named outright, so the test does not rest on the comparison alone:
    // txtDebugComm is the text box that is no label, and cmbMinimize is a button nested in the
    // status frame.
    EXPECT_TRUE(d.panel.textBoxes().contains(d.panel.txtDebugComm));
    EXPECT_TRUE(d.panel.buttons().contains(d.panel.cmbMinimize));
}

TEST(PanelLook, HighlightAndButtonFacePaintAControl) {
    DesignPanel d;
    GeneratorPanel::highlight(d.panel.cmbDoseReset);
    EXPECT_EQ(ui::backColor(d.panel.cmbDoseReset), ui::PaleYellow);
    EXPECT_EQ(d.panel.cmbDoseReset->palette().color(QPalette::Button), QColor(255, 255, 192));
    GeneratorPanel::buttonFace(d.panel.cmbDoseReset);
    EXPECT_EQ(ui::backColor(d.panel.cmbDoseReset), ui::ButtonFace);
    // A null control must be accepted. There is nothing to compare afterwards, so the test passes
    // if both calls return.
    GeneratorPanel::highlight(nullptr);
    GeneratorPanel::buttonFace(nullptr);
}

// The position in warnings() counts: entry 0 is the door and entry 6 the collimator. The caption
// stored beside a label must equal the text the label carries at design, so the two cannot drift
// apart.
TEST(PanelLook, WarningsPairEachStatusLabelWithItsCaption) {
    DesignPanel d;
    const GeneratorPanel& p = d.panel;
    const std::array<QLabel*, 7> labels{p.txtDoorOpenWarning,     p.txtGeneratorOverloadWarning,
                                        p.txtTubeOverloadWarning, p.txtRotorWarning,
                                        p.txtOverheatWarning,     p.txtTechniqueWarning,
                                        p.txtCollimatorWarning};
    const auto warnings = p.warnings();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(warnings[i].label, labels[i]);
        EXPECT_EQ(warnings[i].caption, ui::text(labels[i]));
        EXPECT_EQ(labels[i]->parentWidget(), p.fraStatus);
    }
}

// ---- design places -----------------------------------------------------------------------

TEST(PanelPlaces, TheGivenElementsSitAtTheirDesignPlaces) {
    DesignPanel d;
    const GeneratorPanel& p = d.panel;
    // A place is measured in design units from the corner of the control's parent, so rectangle
    // and parent belong together and are checked as a pair. The same numbers under another parent
    // would put the control somewhere else.
    struct Place {
        const QWidget* control;
        const QWidget* parent;
        QRectF units;
    };
    // The rectangles give left, top, width and height. The page frames cover nearly the same area,
    // so hiding and stacking decide which page is seen.
    std::vector<Place> places{
        {p.Iconized, &d.owner, {720, 0, 1095, 615}},
        {p.fraMainMenu, &d.owner, {38, 480, 4815, 800}},
        {p.fraServiceMenu, &d.owner, {38, 450, 4815, 800}},
        {p.fraMainMenuItem[0], &d.owner, {50, 1200, 4815, 3495}},
        {p.fraMainMenuItem[1], &d.owner, {38, 1250, 4815, 3420}},
        {p.fraMainMenuItem[2], &d.owner, {38, 1200, 4815, 3420}},
        {p.fraMainMenuItem[3], &d.owner, {38, 1250, 4815, 3420}},
        {p.fraMainMenuItem[4], &d.owner, {38, 1250, 4815, 3420}},
        {p.fraServiceMenuItem[0], &d.owner, {38, 1250, 4815, 3420}},
        {p.fraServiceMenuItem[1], &d.owner, {38, 1250, 4815, 3420}},
        {p.fraServiceMenuItem[2], &d.owner, {38, 1250, 4815, 3420}},
        {p.fraStatus, &d.owner, {0, 4800, 4815, 2115}},
        {p.fraDebug, &d.owner, {0, 4680, 4815, 2115}},
        {p.cmbMinimize, p.fraStatus, {3780, 720, 975, 495}},
    };
    // The eight buttons stand 596 units apart: 71, 667, 1263 and so on up to 4243. A width of 550
    // leaves a gap of 46 between neighbours, and the last button ends at 4793, within the 4815
    // units that the status frame spans.
    const std::array<double, 8> lefts{71, 667, 1263, 1859, 2455, 3051, 3647, 4243};
    for (int i = 0; i < 8; ++i)
        places.push_back({p.cmbWS[i], &d.owner, {lefts[i], 0, 550, 400}});
    for (const Place& e : places) {
        EXPECT_EQ(ui::place(e.control), e.units) << qPrintable(key(e.control));
        EXPECT_EQ(e.control->parentWidget(), e.parent) << qPrintable(key(e.control));
    }
    EXPECT_EQ(ui::place(p.lstExtendedPosition).topLeft(), QPointF(1800, 7080));
    // The list has to start below the design area, so DesignHeight may be at most 7080. The status
    // frame ends at 4800 + 2115 = 6915 and must fit inside that area, as the layout test at the
    // end checks, which gives the lower limit.
    EXPECT_GE(ui::place(p.lstExtendedPosition).top(), GeneratorPanel::DesignHeight);
    EXPECT_EQ(p.txtDebugComm->parentWidget(), p.fraDebug);
}

// ---- start-up arrangement and page switching ---------------------------------------------

struct ShownPanel : DesignPanel {
    // The base class has built the panel by the time this body runs, so the owner is shown with
    // its controls in place and the tests send their mouse events to a shown window.
    ShownPanel() { owner.show(); }

    // isVisibleTo asks whether a widget would be seen if owner is, so a control inside a hidden
    // strip or page counts as hidden even without a hide of its own. The result keeps the order of
    // the candidates, and the tests compare it as an ordered list.
    QList<QWidget*> visible(const std::initializer_list<QWidget*>& candidates) const {
        QList<QWidget*> out;
        for (QWidget* w : candidates)
            if (w->isVisibleTo(&owner))
                out.append(w);
        return out;
    }
    QList<QWidget*> visibleStrips() const {
        return visible({panel.fraMainMenu, panel.fraServiceMenu});
    }
    // Collects the pages of both menus in one list, so a comparison with a single page also proves
    // that no page of the other menu is still showing.
    QList<QWidget*> visiblePages() const {
        QList<QWidget*> out;
        for (QWidget* page : panel.fraMainMenuItem)
            if (page->isVisibleTo(&owner))
                out.append(page);
        for (QWidget* page : panel.fraServiceMenuItem)
            if (page->isVisibleTo(&owner))
                out.append(page);
        return out;
    }
    // Recognises a selected button by its background colour and looks at both strips, shown or
    // not. A button on a hidden strip is therefore part of the result, main buttons before service
    // buttons.
    QList<QWidget*> highlighted() const {
        QList<QWidget*> out;
        for (QWidget* b : panel.cmbMainMenu)
            if (ui::backColor(b) == ui::PaleYellow)
                out.append(b);
        for (QWidget* b : panel.cmbServiceMenu)
            if (ui::backColor(b) == ui::PaleYellow)
                out.append(b);
        return out;
    }
    // mouseClick sends a press and then a release, so the button's own signals drive the panel, in
    // contrast to the tests that call the panel's methods directly.
    void release(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

TEST(PanelPages, StartUpShowsTheRadPageUnderTheMainMenu) {
    ShownPanel s;
    const GeneratorPanel& p = s.panel;
    EXPECT_EQ(s.visibleStrips(), QList<QWidget*>{p.fraMainMenu});
    EXPECT_EQ(s.visiblePages(), QList<QWidget*>{p.fraMainMenuItem[0]});
    // Both strips have their first button highlighted at this point, although the service strip is
    // hidden. After a change of menu just the shown strip keeps a highlight, as the next test
    // expects.
    EXPECT_EQ(s.highlighted(), (QList<QWidget*>{p.cmbMainMenu[0], p.cmbServiceMenu[0]}));
    EXPECT_EQ(p.mainPageIndex(), 0);
    EXPECT_EQ(p.servicePageIndex(), 0);
    EXPECT_TRUE(p.mainMenuShown());
    // isHidden looks at the control's own flag and not at the containers around it. It is the
    // right question for controls that must stay hidden even while their page is showing.
    for (QWidget* tm : p.cmbTM)
        EXPECT_TRUE(tm->isHidden());
    EXPECT_TRUE(p.lblWarning->isHidden());
    for (const GeneratorPanel::Warning& w : p.warnings())
        EXPECT_TRUE(w.label->isHidden()) << qPrintable(w.caption);
    EXPECT_TRUE(p.fraStatus->isVisibleTo(&s.owner));
    EXPECT_TRUE(p.fraDebug->isHidden());
    EXPECT_TRUE(p.Iconized->isHidden());
    EXPECT_TRUE(p.cmdSWExposure->isHidden());
    EXPECT_TRUE(p.lstExtendedPosition->isHidden());
    EXPECT_TRUE(p.cmbCalFocusSet->isHidden());
    EXPECT_TRUE(p.lblKVTracking->isHidden());
    EXPECT_TRUE(p.txtCfgKVTracking->isHidden());
    // Unlike the KV tracking label and read-out checked just above, this button carries no hidden
    // flag of its own. Whether it is seen depends on the containers around it, so the three cannot
    // be treated as one unit at start-up.
    EXPECT_FALSE(p.cmbKVTrackingUp->isHidden());
    EXPECT_TRUE(p.cmbMinimize->isVisibleTo(&s.owner));
}

// Walks from main page 3 to service page 0, then service page 2, back to main page 3 and again to
// service page 2. The two menus keep separate indexes, so changing the menu must not reset the
// selection of the other one.
TEST(PanelPages, ServiceThenMainComesBackToTheSelectedPagesOfBothMenus) {
    ShownPanel s;
    const GeneratorPanel& p = s.panel;
    s.release(p.cmbMainMenu[3]);
    s.release(p.cmbGotoServiceMenu);
    EXPECT_EQ(s.visibleStrips(), QList<QWidget*>{p.fraServiceMenu});
    EXPECT_EQ(s.visiblePages(), QList<QWidget*>{p.fraServiceMenuItem[0]});
    EXPECT_FALSE(p.mainMenuShown());
    s.release(p.cmbServiceMenu[2]);
    EXPECT_EQ(s.visiblePages(), QList<QWidget*>{p.fraServiceMenuItem[2]});
    // Main button 3 was selected before the menu changed and is missing from this list: showing a
    // menu clears the highlight of the other strip, while the index behind it is kept for the way
    // back.
    EXPECT_EQ(s.highlighted(), QList<QWidget*>{p.cmbServiceMenu[2]});

    s.release(p.cmbGotoMainMenu);
    EXPECT_EQ(s.visibleStrips(), QList<QWidget*>{p.fraMainMenu});
    EXPECT_EQ(s.visiblePages(), QList<QWidget*>{p.fraMainMenuItem[3]});
    EXPECT_EQ(s.highlighted(), QList<QWidget*>{p.cmbMainMenu[3]});
    EXPECT_EQ(p.mainPageIndex(), 3);
    EXPECT_EQ(p.servicePageIndex(), 2);
    EXPECT_TRUE(p.mainMenuShown());

    s.release(p.cmbGotoServiceMenu);
    EXPECT_EQ(s.visiblePages(), QList<QWidget*>{p.fraServiceMenuItem[2]});
    EXPECT_EQ(s.highlighted(), QList<QWidget*>{p.cmbServiceMenu[2]});
}

// A second press must not act as a toggle. If it did, the page or the highlight would go away and
// no longer agree with the stored index.
TEST(PanelPages, PressingTheSelectedMainButtonKeepsItsPage) {
    ShownPanel s;
    const GeneratorPanel& p = s.panel;
    s.release(p.cmbMainMenu[1]);
    s.release(p.cmbMainMenu[1]);
    EXPECT_EQ(s.visiblePages(), QList<QWidget*>{p.fraMainMenuItem[1]});
    EXPECT_EQ(ui::backColor(p.cmbMainMenu[1]), ui::PaleYellow);
    EXPECT_EQ(ui::backColor(p.cmbMainMenu[0]), ui::ButtonFace);
    EXPECT_EQ(p.mainPageIndex(), 1);
}

// SelectServicePage shows its page and moves the highlight without touching the strips or the main
// page. A caller that wants the whole service menu has to call ShowServiceMenu too; otherwise two
// pages count as visible at once, as here.
TEST(PanelPages, SelectingAServicePageDoesNotLookAtTheVisibleStrip) {
    ShownPanel s;
    GeneratorPanel& p = s.panel;
    p.SelectServicePage(1);
    EXPECT_TRUE(p.fraServiceMenuItem[1]->isVisibleTo(&s.owner));
    EXPECT_TRUE(p.fraMainMenuItem[0]->isVisibleTo(&s.owner));
    EXPECT_EQ(s.visibleStrips(), QList<QWidget*>{p.fraMainMenu});
    EXPECT_EQ(p.servicePageIndex(), 1);
    EXPECT_EQ(ui::backColor(p.cmbServiceMenu[1]), ui::PaleYellow);
    EXPECT_EQ(ui::backColor(p.cmbServiceMenu[0]), ui::ButtonFace);
    // The service page lies over the page area, above the main page.
    const QWidget* atCentre = s.owner.childAt(p.fraServiceMenuItem[1]->geometry().center());
    // childAt returns the deepest visible child under the point, so the centre may hit the page
    // itself or one of its controls, and both are accepted. A null result fails both conditions.
    EXPECT_TRUE(atCentre == p.fraServiceMenuItem[1] ||
                p.fraServiceMenuItem[1]->isAncestorOf(atCentre));
}

// Storing and showing are separate steps: the setter keeps the index and reports whether it was
// accepted, and the Show call brings page, strip and highlight in line with it. The order matters,
// since the Show call opens the page stored at that moment.
TEST(PanelPages, TheModelSetsAPageIndexAndThenShowsItsMenu) {
    ShownPanel s;
    GeneratorPanel& p = s.panel;
    EXPECT_TRUE(p.setServicePageIndex(1));
    EXPECT_EQ(s.visiblePages(), QList<QWidget*>{p.fraMainMenuItem[0]}) << "storing shows nothing";
    p.ShowServiceMenu();
    EXPECT_EQ(s.visiblePages(), QList<QWidget*>{p.fraServiceMenuItem[1]});
    EXPECT_EQ(s.highlighted(), QList<QWidget*>{p.cmbServiceMenu[1]});
    EXPECT_TRUE(p.setMainPageIndex(2));
    p.ShowMainMenu();
    EXPECT_EQ(s.visiblePages(), QList<QWidget*>{p.fraMainMenuItem[2]});
    EXPECT_EQ(s.highlighted(), QList<QWidget*>{p.cmbMainMenu[2]});
}

TEST(PanelPages, IndexesOutOfRangeChangeNothingAndTheFifthPageIsNeverShown) {
    ShownPanel s;
    GeneratorPanel& p = s.panel;
    p.SelectMainPage(2);
    // The values lie on both sides of the valid range. Main pages accept 0 to 3, so 4 is the first
    // index refused at the upper end, although a fifth frame exists.
    for (int bad : {-1, 4, 5, 1000, std::numeric_limits<int>::min()}) {
        p.SelectMainPage(bad);
        p.SelectServicePage(bad);
        EXPECT_FALSE(p.setMainPageIndex(bad));
        // Service pages accept 0 to 2, so their first index past the end is 3. It replaces the 4
        // that tests the edge of the main menu; the other values are passed on unchanged.
        EXPECT_FALSE(p.setServicePageIndex(bad == 4 ? 3 : bad));
    }
    EXPECT_EQ(p.mainPageIndex(), 2);
    EXPECT_EQ(p.servicePageIndex(), 0);
    EXPECT_EQ(s.visiblePages(), QList<QWidget*>{p.fraMainMenuItem[2]});
    // Service button 0 is still highlighted beside main button 2 because no Show call has changed
    // the menu in this test so far.
    EXPECT_EQ(s.highlighted(), (QList<QWidget*>{p.cmbMainMenu[2], p.cmbServiceMenu[0]}));

    // Every way through the menus leaves the fifth page hidden.
    for (int i = 0; i < 4; ++i) {
        p.SelectMainPage(i);
        p.ShowServiceMenu();
        // The remainder keeps the service index in range: i runs 0, 1, 2, 3 and gives the pages 0,
        // 1, 2, 0.
        p.SelectServicePage(i % 3);
        p.ShowMainMenu();
        EXPECT_TRUE(p.fraMainMenuItem[4]->isHidden());
    }
}

// Splits the click into its halves to see at which one the panel reacts. The steps build on one
// another: the service strip opened in the second step carries the button used in the third, and
// the last step returns to the main menu, so they cannot be reordered.
TEST(PanelPages, MenuButtonsActOnReleaseNotOnPress) {
    ShownPanel s;
    const GeneratorPanel& p = s.panel;
    QTest::mousePress(p.cmbMainMenu[2], Qt::LeftButton);
    EXPECT_EQ(p.mainPageIndex(), 0);
    EXPECT_EQ(s.visiblePages(), QList<QWidget*>{p.fraMainMenuItem[0]});
    QTest::mouseRelease(p.cmbMainMenu[2], Qt::LeftButton);
    EXPECT_EQ(p.mainPageIndex(), 2);
    EXPECT_EQ(s.visiblePages(), QList<QWidget*>{p.fraMainMenuItem[2]});

    QTest::mousePress(p.cmbGotoServiceMenu, Qt::LeftButton);
    EXPECT_TRUE(p.mainMenuShown());
    QTest::mouseRelease(p.cmbGotoServiceMenu, Qt::LeftButton);
    EXPECT_FALSE(p.mainMenuShown());

    QTest::mousePress(p.cmbServiceMenu[1], Qt::LeftButton);
    EXPECT_EQ(p.servicePageIndex(), 0);
    QTest::mouseRelease(p.cmbServiceMenu[1], Qt::LeftButton);
    EXPECT_EQ(p.servicePageIndex(), 1);

    QTest::mousePress(p.cmbGotoMainMenu, Qt::LeftButton);
    EXPECT_FALSE(p.mainMenuShown());
    QTest::mouseRelease(p.cmbGotoMainMenu, Qt::LeftButton);
    EXPECT_TRUE(p.mainMenuShown());
}

TEST(PanelPages, BuildingTwiceOrWithoutAnOwnerDoesNothing) {
    // Before build there are no controls to switch, so the four page calls must return without
    // using one. A null owner leaves the panel unbuilt, which isBuilt reports.
    GeneratorPanel unbuilt;
    unbuilt.ShowMainMenu();
    unbuilt.ShowServiceMenu();
    unbuilt.SelectMainPage(1);
    unbuilt.SelectServicePage(1);
    PanelItems items;
    unbuilt.build(nullptr, items);
    EXPECT_FALSE(unbuilt.isBuilt());

    DesignPanel d;
    // The count is taken before the repeated calls, because a second build on the same owner would
    // show up as extra controls. A different owner is tried as well and must stay empty; the panel
    // keeps the owner of its first build.
    const qsizetype controls = ui::controlsOf(&d.owner).size();
    QWidget other;
    d.panel.build(&other, d.items);
    d.panel.build(&d.owner, d.items);
    EXPECT_EQ(ui::controlsOf(&d.owner).size(), controls);
    EXPECT_TRUE(ui::controlsOf(&other).isEmpty());
    EXPECT_EQ(d.panel.owner(), &d.owner);
}

TEST(PanelPages, APanelDestroyedBeforeItsOwnerLeavesTheButtonsHarmless) {
    // The owner is prepared by hand and not through DesignPanel, because here the panel has to be
    // destroyed while its owner lives on.
    QWidget owner;
    ui::setKind(&owner, Kind::Link);
    ui::setContainer(&owner);
    QPushButton* service = nullptr;
    PanelItems items;
    {
        GeneratorPanel panel;
        panel.build(&owner, items);
        // The pointer stays usable after the block because the button belongs to the owner's
        // widget tree and not to the panel object.
        service = panel.cmbGotoServiceMenu;
    }
    // Sends the signal that a click ends in. The panel is gone by now, so its handler must no
    // longer be reached; one that still ran would use a destroyed object. Returning from the emit
    // is the whole check, and SUCCEED merely records that.
    emit service->released();
    SUCCEED();
}

// Nothing drawn at design reaches past its container, nor onto a frame's border: a control that
// does loses an edge or a line of its caption once the panel is scaled.
TEST(GeneratorPanelLayout, EveryControlClearsTheBordersOfItsContainer) {
    DesignPanel d;
    constexpr double FrameBorder = 30;
    for (QWidget* w : ui::controlsOf(&d.owner)) {
        // The list of slider maxima is kept below the visible area on purpose.
        if (w->objectName() == QLatin1String("lstExtendedPosition"))
            continue;
        QWidget* parent = w->parentWidget();
        // Places count from the parent's corner, so the container's area starts at 0, 0 and takes
        // just the size of its place. For direct children of the owner the design size is used.
        const QRectF area = parent == &d.owner ? QRectF(0, 0, GeneratorPanel::DesignWidth,
                                                        GeneratorPanel::DesignHeight)
                                               : QRectF(QPointF(0, 0), ui::place(parent).size());
        // The margin applies inside frames alone. Direct children of the owner may touch its edge,
        // as the status frame does with its left side at 0.
        const double edge = ui::kindOf(parent) == Kind::Frame ? FrameBorder : 0;
        const QRectF r = ui::place(w);
        // Shrinks the area by the margin on its four sides and requires the control to fit inside.
        // For cmbMinimize in the 4815 by 2115 status frame, 30 to 4785 and 30 to 2085 remain; the
        // button spans 3780 to 4755 and 720 to 1215, so it fits.
        EXPECT_TRUE(area.adjusted(edge, edge, -edge, -edge).contains(r))
            << w->objectName().toStdString() << " " << w->property("index").toInt() << " in "
            << parent->objectName().toStdString() << ": " << r.left() << ", " << r.top() << ", "
            << r.width() << " x " << r.height();
    }
}

} // namespace
