// The controls of the panel, page by page, at their design places (layout units, relative to
// the frame or page that holds them; the panel is 4920 by 6960). A row is caption, value display
// and a pair of square picture buttons; every row of a page shares the page's columns.

#include "link/panel/calibration_slider.h"
#include "link/panel/generator_panel.h"
#include "link/panel/panel_button.h"
#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// Height in layout units of the captions, value displays and most of the Toggle and Reset buttons
// that sit in a row. The picture buttons take no size at the call, so changing this value alone
// does not show here what happens to them.
constexpr double RowHeight = 270;

// What the picture buttons beside a frame step, and the displays named like them.
const char* const Density = QT_TRANSLATE_NOOP("GeneratorPanel", "Density");
// QT_TRANSLATE_NOOP hands the literal back unchanged and merely marks it for lupdate, which cannot
// extract text from a variable. The translation itself happens where the constant is used, through
// translate() with the same "GeneratorPanel" context; a different context there would miss the
// entry.
const char* const Brightness = QT_TRANSLATE_NOOP("GeneratorPanel", "Brightness");
// Spelled with a small t, unlike the "KVP Tracking" button on the Fluoro page. Qt looks texts up
// by their exact source string, so the two are separate entries for the translators.
const char* const KVPTracking = QT_TRANSLATE_NOOP("GeneratorPanel", "KVP tracking");
const char* const CalibrationValue = QT_TRANSLATE_NOOP("GeneratorPanel", "Calibration value");

} // namespace

// Horizontal layout of a value row, in layout units from the left edge of the page. The builders
// fill it by position, as in {105, 660, 825, 975, 1860, 2175}, so reordering the fields would
// silently move controls on the pages that use it.
struct GeneratorPanel::Columns {
    double captionLeft;
    double captionWidth;
    double valueLeft;
    double valueWidth;
    // The picture buttons get a left edge and no width, because upButton and downButton take just
    // a position. Rows with one wide Toggle or Reset button in place of the pair start that button
    // here too.
    double upLeft;
    // Lies 315 units right of upLeft in all the column sets of these pages, for example 1860 and
    // 2175 on the RAD page.
    double downLeft;
};

// Builds one row at the given top and stores the four new widgets through the references, so the
// caller's members are set when it returns. labelText goes to all four helpers, which ties the
// display and the wordless picture buttons to the caption they belong to. It suits rows with a
// plain caption and both step buttons; the other rows are assembled by hand from the same columns.
void GeneratorPanel::valueRow(QWidget* parent, const Columns& c, double top, QLabel*& label,
                              const char* labelName, const QString& labelText, QLabel*& value,
                              const char* valueName, QPushButton*& up, const char* upName,
                              QPushButton*& down, const char* downName) {
    label = caption(parent, labelName, labelText, c.captionLeft, top, c.captionWidth, RowHeight);
    value = display(parent, valueName, labelText, c.valueLeft, top, c.valueWidth, RowHeight);
    up = upButton(parent, upName, labelText, c.upLeft, top);
    down = downButton(parent, downName, labelText, c.downLeft, top);
}

// Places the eight WS buttons directly on the panel, above the menus. They share one object name,
// and the last argument carries the array index that tells them apart.
void GeneratorPanel::buildTopRow() {
    // The lefts advance by 596 with buttons 550 wide, which leaves gaps of 46. The last button
    // runs from 4243 to 4793, inside the panel's width of 4920.
    static constexpr std::array<double, 8> lefts{71, 667, 1263, 1859, 2455, 3051, 3647, 4243};
    // The caption counts from 1 and the index from 0, so "WS1" is cmbWS[0] and "WS8" is cmbWS[7].
    for (int i = 0; i < 8; ++i)
        cmbWS[i] =
            button(owner_, "cmbWS", QStringLiteral("WS%1").arg(i + 1), lefts[i], 0, 550, 400, i);
}

// Builds both menu bars as overlapping frames on the panel. The service menu is created second, so
// Qt stacks it above the main menu when both are visible. Each bar ends in a button that leads to
// the other one.
void GeneratorPanel::buildMenus() {
    // Function-local statics are filled on the first call and then kept, so a translator has to be
    // installed before the first panel is built. The order of the texts is the button index, and
    // the first four pages in buildPages follow the same order.
    static const std::array<QString, MainMenuCount> mainTexts{
        QStringLiteral("RAD"), QStringLiteral("AEC"), QStringLiteral("DAEC"),
        QCoreApplication::translate("GeneratorPanel", "Fluoro")};
    // The order matches the service pages in buildPages: index 0 is Configuration, 1 is
    // Calibration and 2 is Comm. A new entry has to go to the same position in both places.
    static const std::array<QString, ServicePageCount> serviceTexts{
        QCoreApplication::translate("GeneratorPanel", "Configuration"),
        QCoreApplication::translate("GeneratorPanel", "Calibration"),
        QCoreApplication::translate("GeneratorPanel", "Comm")};

    // Over the pages like the service menu: further right it would run past the panel's edge
    // and lose its right border.
    fraMainMenu =
        frame(owner_, "fraMainMenu", QCoreApplication::translate("GeneratorPanel", " Main Menu "),
              38, 480, 4815, 800);
    // Steps of 900 with buttons 840 wide: index 3 starts at 105 + 2700 = 2805 and ends at 3645,
    // clear of the Service button at 3870.
    for (int i = 0; i < MainMenuCount; ++i)
        cmbMainMenu[i] =
            button(fraMainMenu, "cmbMainMenu", mainTexts[i], 105 + i * 900, 270, 840, 420, i);
    // Kept outside the cmbMainMenu array because it has no page of its own; it stands at the right
    // end, apart from the page buttons.
    cmbGotoServiceMenu =
        button(fraMainMenu, "cmbGotoServiceMenu",
               QCoreApplication::translate("GeneratorPanel", "Service"), 3870, 270, 840, 420);

    fraServiceMenu =
        frame(owner_, "fraServiceMenu",
              QCoreApplication::translate("GeneratorPanel", " Service Menu  "), 38, 450, 4815, 800);
    // Fewer buttons than in the main menu, so they are wider: index 2 starts at 105 + 2340 = 2445
    // and ends at 3555, again short of the button at 3870.
    for (int i = 0; i < ServicePageCount; ++i)
        cmbServiceMenu[i] = button(fraServiceMenu, "cmbServiceMenu", serviceTexts[i],
                                   105 + i * 1170, 270, 1110, 420, i);
    // Has the same place within its frame as the Service button in the other menu. The frames
    // start at 450 and 480, so on the panel the two buttons differ by just 30 units in height, and
    // the way back is found almost where the way in was.
    cmbGotoMainMenu =
        button(fraServiceMenu, "cmbGotoMainMenu",
               QCoreApplication::translate("GeneratorPanel", "Main"), 3870, 270, 840, 420);
}

// Creates all page frames first and fills them afterwards. The pages overlap on purpose, since one
// area of the panel serves them all. items_ must be set before this runs, because the RAD,
// Calibration and Comm builders read their list entries from it.
void GeneratorPanel::buildPages() {
    // Service pages come after the main pages, so a service page shown while a main page still
    // is lies over it.
    for (int i = 0; i < MainPageCount; ++i) {
        // Index 0 is the RAD page and index 2 the DAEC page; both start 50 units higher than the
        // others. The RAD page is also taller and ends at 1200 + 3495 = 4695, where the DAEC page
        // ends at 4620 and the remaining ones at 4670. All stay above the status area, which
        // starts at 4800.
        const double left = i == 0 ? 50 : 38;
        const double top = i == 0 || i == 2 ? 1200 : 1250;
        const double height = i == 0 ? 3495 : 3420;
        fraMainMenuItem[i] =
            frame(owner_, "fraMainMenuItem", QString(), left, top, 4815, height, i);
    }
    for (int i = 0; i < ServicePageCount; ++i)
        fraServiceMenuItem[i] =
            frame(owner_, "fraServiceMenuItem", QString(), 38, 1250, 4815, 3420, i);
    // The pages have no title of their own; they are named after their menu buttons.
    static constexpr std::array<const char*, MainPageCount> mainPageNames{
        "RAD page", "AEC page", "DAEC page", "Fluoro page", "Empty page"};
    // Indexed like fraServiceMenuItem, so the order here must follow the service menu texts and
    // the builder calls below.
    static constexpr std::array<const char*, ServicePageCount> servicePageNames{
        "Configuration page", "Calibration page", "Comm page"};
    // An untitled frame gives assistive tools nothing to announce, so the name is set separately
    // and does not appear on the screen.
    for (int i = 0; i < MainPageCount; ++i)
        ui::setAccessible(fraMainMenuItem[i], QLatin1String(mainPageNames[i]));
    for (int i = 0; i < ServicePageCount; ++i)
        ui::setAccessible(fraServiceMenuItem[i], QLatin1String(servicePageNames[i]));

    // The index ties a frame to its builder, and the builders use positions relative to that
    // frame. The frame at index 4 gets no builder and stays the empty page.
    buildRadPage(fraMainMenuItem[0]);
    buildAecPage(fraMainMenuItem[1]);
    buildDaecPage(fraMainMenuItem[2]);
    buildFluoroPage(fraMainMenuItem[3]);
    buildConfigurationPage(fraServiceMenuItem[0]);
    buildCalibrationPage(fraServiceMenuItem[1]);
    buildCommPage(fraServiceMenuItem[2]);
}

// Fills the RAD page: technique values on the left, then the TM buttons, warning and exposure
// button on the right, with the exposure counter and dosemeter frames side by side below.
void GeneratorPanel::buildRadPage(QWidget* page) {
    // The columns leave gaps of 60: the caption ends at 765 before the value at 825, and the value
    // ends at 1800 before the up button at 1860. The rows follow at steps of 330, from 150 down to
    // 1470.
    const Columns c{105, 660, 825, 975, 1860, 2175};
    valueRow(page, c, 150, lblKVP, "lblKVP", QStringLiteral("kVp"), txtKVp, "txtKVp", cmbKVPUp,
             "cmbKVPUp", cmbKVPDown, "cmbKVPDown");
    valueRow(page, c, 480, lblMAS, "lblMAS", QStringLiteral("mAs"), txtMAS, "txtMAS", cmbMASUp,
             "cmbMASUp", cmbMASDown, "cmbMASDown");
    valueRow(page, c, 810, lblMA, "lblMA", QStringLiteral("mA"), txtMA, "txtMA", cmbMAUp, "cmbMAUp",
             cmbMADown, "cmbMADown");
    valueRow(page, c, 1140, lblMS, "lblMS", QStringLiteral("ms"), txtMS, "txtMS", cmbMSUp,
             "cmbMSUp", cmbMSDown, "cmbMSDown");
    // The focus row is assembled by hand because it has one Toggle button where valueRow would
    // make an up and down pair.
    lblFocus = caption(page, "lblFocus", QCoreApplication::translate("GeneratorPanel", "Focus"),
                       c.captionLeft, 1470, c.captionWidth, RowHeight);
    txtFocus = display(page, "txtFocus", QCoreApplication::translate("GeneratorPanel", "Focus"),
                       c.valueLeft, 1470, c.valueWidth, RowHeight);
    // The width of 585 is the 315 step between the picture buttons plus RowHeight, so the button
    // fills the place of a pair, from 1860 to 2445.
    cmbToggleFocus =
        button(page, "cmbToggleFocus", QCoreApplication::translate("GeneratorPanel", "Toggle"),
               c.upLeft, 1470, 585, RowHeight);
    // Several buttons on the panel read "Toggle", so the description says what this one acts on.
    ui::describe(cmbToggleFocus,
                 QCoreApplication::translate("GeneratorPanel", "Toggles the focal spot"));

    // Captions run from "0P" to "3P", the number being the array index. With a step of 525 the
    // last button starts at 4215 and ends at 4695, which is also the right edge of the warning
    // below.
    for (int i = 0; i < 4; ++i)
        cmbTM[i] =
            button(page, "cmbTM", QStringLiteral("%1P").arg(i), 2640 + i * 525, 150, 480, 330, i);
    // Yellow on the page's light grey would be unreadable; the warning reads like a display.
    lblWarning = caption(page, "lblWarning", QString(), 2640, 570, 2055, 630);
    lblWarning->setAlignment(Qt::AlignCenter);
    // A warning longer than the 2055 units of width breaks into further lines, for which the
    // height of 630 leaves room.
    lblWarning->setWordWrap(true);
    // The label starts with empty text, so its name for assistive tools is given here and not
    // taken from what it shows.
    ui::setReadout(lblWarning, QCoreApplication::translate("GeneratorPanel", "Warning"));
    // Set after caption() has built the label, so this bold font is the one that stays.
    lblWarning->setFont(ui::font(QStringLiteral("Arial"), 8.25, true));
    ui::setBackColor(lblWarning, ui::DarkGrey);
    ui::setForeColor(lblWarning, ui::Yellow);
    cmdSWExposure =
        button(page, "cmdSWExposure", QCoreApplication::translate("GeneratorPanel", "Expose"), 2640,
               1380, 1050, 360);

    fraReadExposureCounter = frame(
        page, "fraReadExposureCounter",
        QCoreApplication::translate("GeneratorPanel", "Exposure Counters"), 105, 1950, 2070, 1200);
    // The position is relative to the group frame, not to the page. The entries come from the item
    // description in items_, so the choices are changed there and not here.
    comboReadExposureCounter =
        dropDown(fraReadExposureCounter, "comboReadExposureCounter",
                 items_->comboReadExposureCounter->entries(), 90, 300, 1290, 300);
    ui::setAccessible(
        comboReadExposureCounter, QCoreApplication::translate("GeneratorPanel", "Counter to read"),
        QCoreApplication::translate("GeneratorPanel", "The counter that Read asks for"));
    cmbReadExposureCounter =
        button(fraReadExposureCounter, "cmbReadExposureCounter",
               QCoreApplication::translate("GeneratorPanel", "Read"), 1440, 300, 540, 300);
    ui::describe(cmbReadExposureCounter,
                 QCoreApplication::translate("GeneratorPanel", "Reads the chosen counter"));
    // Spans from 90 to 1980, the left edge of the list to the right edge of the Read button above
    // it.
    txtExposureCounter = display(fraReadExposureCounter, "txtExposureCounter",
                                 QCoreApplication::translate("GeneratorPanel", "Exposure counter"),
                                 90, 720, 1890, 330);

    // Starts at 2250, 75 units after the counter frame ends at 105 + 2070 = 2175, with the same
    // top and height so the two frames line up.
    fraDosemeter = frame(page, "fraDosemeter",
                         QCoreApplication::translate("GeneratorPanel", "Dosemeter (mGycm2)"), 2250,
                         1950, 2475, 1200);
    txtDose = display(fraDosemeter, "txtDose",
                      QCoreApplication::translate("GeneratorPanel", "Dose"), 90, 300, 1560, 300);
    // Ends at 1710 + 675 = 2385, the same right edge as the Accumulated button below, which runs
    // from 1305 for 1080.
    cmbDoseReset =
        button(fraDosemeter, "cmbDoseReset", QCoreApplication::translate("GeneratorPanel", "Reset"),
               1710, 300, 675, 300);
    ui::describe(cmbDoseReset,
                 QCoreApplication::translate("GeneratorPanel", "Resets the dosemeter"));
    cmbDoseLastExposure =
        button(fraDosemeter, "cmbDoseLastExposure",
               QCoreApplication::translate("GeneratorPanel", "Last Exposure"), 90, 720, 1170, 330);
    cmbDoseAccumulated =
        button(fraDosemeter, "cmbDoseAccumulated",
               QCoreApplication::translate("GeneratorPanel", "Accumulated"), 1305, 720, 1080, 330);
}

namespace {

// Shared by the AEC and DAEC pages. The index is the density plus 4, so "-4" is 0, "0" is 4 and
// "+4" is 8. As a global it is filled before main() runs, when no translator is installed yet;
// signed numbers need none, but a word added here would stay untranslated.
const std::array<QString, 9> DensityTexts{
    QStringLiteral("-4"), QStringLiteral("-3"), QStringLiteral("-2"),
    QStringLiteral("-1"), QStringLiteral("0"),  QStringLiteral("+1"),
    QStringLiteral("+2"), QStringLiteral("+3"), QStringLiteral("+4")};

// Density element i, stacked with "+4" on top.
constexpr double densityTop(int i) {
    // For i = 8 this gives 255, the top place; for i = 0 it gives 255 + 8 * 240 = 2175. Buttons
    // 225 high leave gaps of 15, and the lowest one ends at 2400, inside both density frames,
    // which are 2430 and 2490 high.
    return 255 + (8 - i) * 240;
}

} // namespace

// Fills the AEC page. Several members here are arrays whose element 0 belongs to this page.
// Element 1 of the area caption and field buttons is made by buildConfigurationPage, and element 1
// of the density and brightness frames by buildDaecPage. The last argument of each call repeats
// the array index, so the two have to be changed together.
void GeneratorPanel::buildAecPage(QWidget* page) {
    lblAECAreas[0] =
        caption(page, "lblAECAreas", QCoreApplication::translate("GeneratorPanel", "Areas"), 105,
                150, 945, 330, 0);
    cmbAECFieldLeft[0] =
        button(page, "cmbAECFieldLeft", QCoreApplication::translate("GeneratorPanel", "Left"), 1110,
               150, 900, 330, 0);
    cmbAECFieldCenter[0] =
        button(page, "cmbAECFieldCenter", QCoreApplication::translate("GeneratorPanel", "Center"),
               2070, 150, 900, 330, 0);
    cmbAECFieldRight[0] =
        button(page, "cmbAECFieldRight", QCoreApplication::translate("GeneratorPanel", "Right"),
               3030, 150, 900, 330, 0);

    // The film screen row has no array twin on another page, so its caption is passed without an
    // index.
    lblAECFilmScreen =
        caption(page, "lblAECFilmScreen",
                QCoreApplication::translate("GeneratorPanel", "Film Screen"), 105, 540, 945, 330);
    static const std::array<QString, 3> filmTexts{
        QCoreApplication::translate("GeneratorPanel", "Slow"),
        QCoreApplication::translate("GeneratorPanel", "Medium"),
        QCoreApplication::translate("GeneratorPanel", "Fast")};
    // Lefts of 1110, 2070 and 3030 put these buttons exactly under Left, Center and Right in the
    // row above.
    for (int i = 0; i < 3; ++i)
        cmbAECFilmScreen[i] =
            button(page, "cmbAECFilmScreen", filmTexts[i], 1110 + i * 960, 540, 900, 330, i);

    // Tall enough that the lowest density button clears the frame's bottom border, and short
    // enough to clear the page's.
    fraDensity[0] =
        frame(page, "fraDensity", QCoreApplication::translate("GeneratorPanel", "Density"), 105,
              960, 1380, 2430, 0);
    // Created from "-4" up to "+4" so that the index matches DensityTexts, while densityTop places
    // them from the bottom upwards.
    for (int i = 0; i < 9; ++i)
        cmbAECDensity[i] = button(fraDensity[0], "cmbAECDensity", DensityTexts[i], 105,
                                  densityTop(i), 750, 225, i);
    // Up and down stand one above the other here, at 975 and 1335, to the right of the density
    // buttons, which end at 855. They are children of the density frame, so hiding or disabling
    // the frame takes them along.
    cmbAECDensityUp = upButton(fraDensity[0], "cmbAECDensityUp",
                               QCoreApplication::translate("GeneratorPanel", Density), 1005, 975);
    cmbAECDensityDown =
        downButton(fraDensity[0], "cmbAECDensityDown",
                   QCoreApplication::translate("GeneratorPanel", Density), 1005, 1335);

    fraBrightness[0] =
        frame(page, "fraBrightness", QCoreApplication::translate("GeneratorPanel", "Brightness"),
              1620, 960, 1830, 750, 0);
    // The frame title already shows the word on the screen, so the row has no caption; the display
    // and both buttons still get it as their name.
    txtAECBrightness = display(fraBrightness[0], "txtAECBrightness",
                               QCoreApplication::translate("GeneratorPanel", Brightness), 105, 300,
                               975, RowHeight);
    cmbAECBrightnessUp =
        upButton(fraBrightness[0], "cmbAECBrightnessUp",
                 QCoreApplication::translate("GeneratorPanel", Brightness), 1155, 300);
    cmbAECBrightnessDown =
        downButton(fraBrightness[0], "cmbAECBrightnessDown",
                   QCoreApplication::translate("GeneratorPanel", Brightness), 1470, 300);
}

// Fills the DAEC page, a close relative of the AEC page with its own density and brightness
// controls. The difference to keep in mind is that the step buttons here are children of the page
// and not of the frames they stand beside.
void GeneratorPanel::buildDaecPage(QWidget* page) {
    cmbDigitalAEC = button(page, "cmbDigitalAEC", QStringLiteral("AEC"), 105, 120, 1200, 390);
    cmbPhotomultiplier = button(page, "cmbPhotomultiplier",
                                QCoreApplication::translate("GeneratorPanel", "Photomultiplier"),
                                1380, 120, 1380, 390);

    fraDensity[1] =
        frame(page, "fraDensity", QCoreApplication::translate("GeneratorPanel", "Density"), 105,
              660, 960, 2490, 1);
    // Uses the same texts and places as the AEC page, so a change to DensityTexts or densityTop
    // moves both stacks.
    for (int i = 0; i < 9; ++i)
        cmbDAECDensity[i] = button(fraDensity[1], "cmbDAECDensity", DensityTexts[i], 105,
                                   densityTop(i), 750, 225, i);
    // Page coordinates: the density frame starts at 660, so 1635 and 1995 are the same heights as
    // 975 and 1335 inside the AEC frame. Hiding or disabling fraDensity[1] does not reach these
    // two buttons; they have to be handled on their own.
    cmbDAECDensityUp = upButton(page, "cmbDAECDensityUp",
                                QCoreApplication::translate("GeneratorPanel", Density), 1140, 1635);
    cmbDAECDensityDown =
        downButton(page, "cmbDAECDensityDown",
                   QCoreApplication::translate("GeneratorPanel", Density), 1140, 1995);

    fraBrightness[1] =
        frame(page, "fraBrightness", QCoreApplication::translate("GeneratorPanel", "Brightness"),
              1620, 660, 1290, 750, 1);
    txtDAECBrightness = display(fraBrightness[1], "txtDAECBrightness",
                                QCoreApplication::translate("GeneratorPanel", Brightness), 105, 300,
                                1080, RowHeight);
    // The frame ends at 1620 + 1290 = 2910, and the buttons follow at 2985 and 3300. Their top of
    // 960 is the frame's 660 plus the display's 300, which keeps them level with the value they
    // step.
    cmbDAECBrightnessUp =
        upButton(page, "cmbDAECBrightnessUp",
                 QCoreApplication::translate("GeneratorPanel", Brightness), 2985, 960);
    cmbDAECBrightnessDown =
        downButton(page, "cmbDAECBrightnessDown",
                   QCoreApplication::translate("GeneratorPanel", Brightness), 3300, 960);
}

// Fills the Fluoro page. Value rows run down the left at steps of 360, from 120 to 1920, with the
// magnification buttons beneath them. The switches and the Continuous button use the space from
// 3570 to the right.
void GeneratorPanel::buildFluoroPage(QWidget* page) {
    const Columns c{105, 1110, 1275, 870, 2205, 2520};
    valueRow(page, c, 120, lblPPS, "lblPPS", QStringLiteral("PPS"), txtFlPPS, "txtFlPPS",
             cmbFlPPSUp, "cmbFlPPSUp", cmbFlPPSDown, "cmbFlPPSDown");
    cmbFlPPSNext =
        button(page, "cmbFlPPSNext", QCoreApplication::translate("GeneratorPanel", "Next"), 2850,
               120, 540, RowHeight);
    ui::describe(cmbFlPPSNext, QCoreApplication::translate("GeneratorPanel", "Next pulse rate"));
    // Taller than the row but centred on it: 90 + 165 and 120 + 135 both give 255.
    cmbFlContinuous =
        button(page, "cmbFlContinuous", QCoreApplication::translate("GeneratorPanel", "Continuous"),
               3570, 90, 1155, 330);
    valueRow(page, c, 480, lblKVP_FL, "lblKVP_FL", QStringLiteral("kVp"), txtFlKVP, "txtFlKVP",
             cmbFlKVPUp, "cmbFlKVPUp", cmbFlKVPDown, "cmbFlKVPDown");
    valueRow(page, c, 840, lblMA_FL, "lblMA_FL", QStringLiteral("mA"), txtFlMA, "txtFlMA",
             cmbFlMAUp, "cmbFlMAUp", cmbFlMADown, "cmbFlMADown");
    // Built by hand like the focus row of the RAD page, since the time can be reset but has no up
    // and down buttons.
    lblTime = caption(page, "lblTime", QCoreApplication::translate("GeneratorPanel", "Time"),
                      c.captionLeft, 1200, c.captionWidth, RowHeight);
    txtFlTime = display(page, "txtFlTime", QCoreApplication::translate("GeneratorPanel", "Time"),
                        c.valueLeft, 1200, c.valueWidth, RowHeight);
    cmdFlResetTime =
        button(page, "cmdFlResetTime", QCoreApplication::translate("GeneratorPanel", "Reset"),
               c.upLeft, 1200, 585, RowHeight);
    ui::describe(cmdFlResetTime,
                 QCoreApplication::translate("GeneratorPanel", "Resets the fluoroscopy time"));
    valueRow(page, c, 1560, lblFlContrast, "lblFlContrast",
             QCoreApplication::translate("GeneratorPanel", "Contrast"), txtFlContrast,
             "txtFlContrast", cmbContrastUp, "cmbContrastUp", cmbContrastDown, "cmbContrastDown");
    // A button takes the place of the caption in this row, which is why valueRow cannot build it.
    // It uses the same columns, so it still lines up with the rows above.
    cmbFlKVPTracking = button(page, "cmbFlKVPTracking",
                              QCoreApplication::translate("GeneratorPanel", "KVP Tracking"),
                              c.captionLeft, 1920, c.captionWidth, RowHeight);
    txtFlKVPTracking = display(page, "txtFlKVPTracking",
                               QCoreApplication::translate("GeneratorPanel", KVPTracking),
                               c.valueLeft, 1920, c.valueWidth, RowHeight);
    cmbKVPTrackingUp =
        upButton(page, "cmbKVPTrackingUp",
                 QCoreApplication::translate("GeneratorPanel", KVPTracking), c.upLeft, 1920);
    cmbKVPTrackingDown =
        downButton(page, "cmbKVPTrackingDown",
                   QCoreApplication::translate("GeneratorPanel", KVPTracking), c.downLeft, 1920);
    // Set 30 units lower than the buttons beside it, so that the caption of 270 and the buttons of
    // 330 share the centre line at 2445.
    lblFlMag =
        caption(page, "lblFlMag", QCoreApplication::translate("GeneratorPanel", "Magnification"),
                c.captionLeft, 2310, c.captionWidth, RowHeight);
    static const std::array<QString, 4> magTexts{
        QCoreApplication::translate("GeneratorPanel", "Normal"), QStringLiteral("MAG1"),
        QStringLiteral("MAG2"), QStringLiteral("MAG3")};
    // Starts in the value column and steps by 660: 1275, 1935, 2595 and 3255. The row ends at
    // 3870, past the start of the switch column, which is free at this height because the last
    // switch ends at 1650.
    for (int i = 0; i < 4; ++i)
        cmbFlMag[i] =
            button(page, "cmbFlMag", magTexts[i], c.valueLeft + i * 660, 2280, 615, 330, i);

    // Switches on the right: a caption and its "Toggle" button.
    lblABS = caption(page, "lblABS", QStringLiteral("ABS"), 3570, 480, 540, RowHeight);
    cmbToggleABS =
        button(page, "cmbToggleABS", QCoreApplication::translate("GeneratorPanel", "Toggle"), 4125,
               480, 600, RowHeight);
    // The three switches in this column all read "Toggle"; without a description a screen reader
    // could not tell them apart.
    ui::describe(cmbToggleABS, QCoreApplication::translate(
                                   "GeneratorPanel", "Toggles the automatic brightness system"));
    lblFlHighDose =
        caption(page, "lblFlHighDose", QCoreApplication::translate("GeneratorPanel", "High"), 3570,
                840, 540, 210);
    // Second line of the "High Dose" caption, kept as a label of its own. The two halves cover 840
    // to 1260, and the button beside them is centred on the same line, 915 + 135 = 1050.
    Label1 = caption(page, "Label1", QCoreApplication::translate("GeneratorPanel", "Dose"), 3570,
                     1050, 540, 210);
    cmbFlHighDose =
        button(page, "cmbFlHighDose", QCoreApplication::translate("GeneratorPanel", "Toggle"), 4125,
               915, 600, RowHeight);
    ui::describe(cmbFlHighDose, QCoreApplication::translate("GeneratorPanel", "Toggles high dose"));
    Label3 = caption(page, "Label3", QCoreApplication::translate("GeneratorPanel", "Alarm"), 3570,
                     1380, 540, RowHeight);
    cmbFluoroAlarmReset =
        button(page, "cmbFluoroAlarmReset", QCoreApplication::translate("GeneratorPanel", "Toggle"),
               4125, 1380, 600, RowHeight);
    ui::describe(cmbFluoroAlarmReset,
                 QCoreApplication::translate("GeneratorPanel", "Resets the fluoroscopy alarm"));
}

// Fills the Configuration page, mostly with value rows. The AEC area row in between has its own
// shape, and the buttons and the RAD/RF display stand in a separate column at 3600.
void GeneratorPanel::buildConfigurationPage(QWidget* page) {
    // The caption column is the widest of all the pages, 1470 units, which gives long captions
    // such as "Positioner Interlock" room on one line.
    const Columns c{105, 1470, 1635, 1080, 2775, 3090};
    valueRow(page, c, 120, lblCfgTube, "lblCfgTube",
             QCoreApplication::translate("GeneratorPanel", "Tube"), txtCfgTube, "txtCfgTube",
             cmbConfTubeUp, "cmbConfTubeUp", cmbConfTubeDown, "cmbConfTubeDown");
    valueRow(page, c, 480, lblCfgWM, "lblCfgWM", QStringLiteral("WM"), txtCfgWorkingMode,
             "txtCfgWorkingMode", cmbConfWMUp, "cmbConfWMUp", cmbConfWMDown, "cmbConfWMDown");
    valueRow(page, c, 840, lblCfgAECIC, "lblCfgAECIC", QStringLiteral("AEC IC"), txtCfgAECIC,
             "txtCfgAECIC", cmbConfAECUp, "cmbConfAECUp", cmbConfAECDown, "cmbConfAECDown");
    valueRow(page, c, 1200, lblCfgWSInterlock, "lblCfgWSInterlock",
             QCoreApplication::translate("GeneratorPanel", "Positioner Interlock"),
             txtCfgWSInterlock, "txtCfgWSInterlock", cmbConfWSInterlockUp, "cmbConfWSInterlockUp",
             cmbConfWSInterlockDown, "cmbConfWSInterlockDown");
    // The member name tells nothing here: Label4 is the caption of the Fail Safe row, and Label5
    // below is that of the Sync Type row.
    valueRow(page, c, 1560, Label4, "Label4",
             QCoreApplication::translate("GeneratorPanel", "Fail Safe"), txtCfgFailSafe,
             "txtCfgFailSafe", cmbConfFailSafeUp, "cmbConfFailSafeUp", cmbConfFailSafeDown,
             "cmbConfFailSafeDown");
    valueRow(page, c, 1920, Label5, "Label5",
             QCoreApplication::translate("GeneratorPanel", "Sync Type"), txtCfgSyncType,
             "txtCfgSyncType", cmbConfSyncTypeUp, "cmbConfSyncTypeUp", cmbConfSyncTypeDown,
             "cmbConfSyncTypeDown");
    // Element 1 of the arrays begun in buildAecPage. The captions differ, "AEC Areas" here and
    // "Areas" there, as this page is not about AEC alone.
    lblAECAreas[1] =
        caption(page, "lblAECAreas", QCoreApplication::translate("GeneratorPanel", "AEC Areas"),
                c.captionLeft, 2280, c.captionWidth, 330, 1);
    cmbAECFieldLeft[1] =
        button(page, "cmbAECFieldLeft", QCoreApplication::translate("GeneratorPanel", "Left"), 1635,
               2280, 600, 330, 1);
    cmbAECFieldCenter[1] =
        button(page, "cmbAECFieldCenter", QCoreApplication::translate("GeneratorPanel", "Center"),
               2295, 2280, 600, 330, 1);
    cmbAECFieldRight[1] =
        button(page, "cmbAECFieldRight", QCoreApplication::translate("GeneratorPanel", "Right"),
               2955, 2280, 600, 330, 1);
    // The area row above is 330 high instead of 270 and ends at 2610, so this row starts at 2700
    // to keep the usual gap of 90.
    valueRow(page, c, 2700, lblKVTracking, "lblKVTracking",
             QCoreApplication::translate("GeneratorPanel", "KV Tracking"), txtCfgKVTracking,
             "txtCfgKVTracking", cmbKVTrackingUp, "cmbKVTrackingUp", cmbKVTrackingDown,
             "cmbKVTrackingDown");

    cmbConfiguration =
        button(page, "cmbConfiguration", QCoreApplication::translate("GeneratorPanel", "ON"), 3600,
               120, 1125, 450);
    // One button serves both directions and its caption "ON" does not say for what, so the
    // description does.
    ui::describe(cmbConfiguration,
                 QCoreApplication::translate("GeneratorPanel", "Enters or leaves configuration"));
    cmbDfltConfig = button(page, "cmbDfltConfig",
                           QCoreApplication::translate("GeneratorPanel", "Default Configuration"),
                           3600, 690, 1125, 510);
    lblRAD_RF = caption(page, "lblRAD_RF", QStringLiteral("RAD/RF"), 3600, 1380, 1125, RowHeight);
    // Stands under its caption and not beside it, at 1380 + 270 + 30 = 1680, because this column
    // is just 1125 wide.
    txtRAD_RF = display(page, "txtRAD_RF", QStringLiteral("RAD/RF"), 3600, 1680, 1125, RowHeight);
}

// Fills the Calibration page. Its left half repeats the columns of the RAD page for a separate set
// of controls whose names end in Cal. Some controls deliberately share one place, so which of them
// is visible decides what the user can press.
void GeneratorPanel::buildCalibrationPage(QWidget* page) {
    const Columns c{105, 660, 825, 975, 1860, 2175};
    valueRow(page, c, 120, lblKVPCal, "lblKVPCal", QStringLiteral("kVp"), txtKVPCal, "txtKVPCal",
             cmbKVPCalUp, "cmbKVPCalUp", cmbKVPCalDown, "cmbKVPCalDown");
    valueRow(page, c, 465, lblMASCal, "lblMASCal", QStringLiteral("mAs"), txtMASCal, "txtMASCal",
             cmbMASCalUp, "cmbMASCalUp", cmbMASCalDown, "cmbMASCalDown");
    valueRow(page, c, 810, lblMACal, "lblMACal", QStringLiteral("mA"), txtMACal, "txtMACal",
             cmbMACalUp, "cmbMACalUp", cmbMACalDown, "cmbMACalDown");
    valueRow(page, c, 1155, lblMSCal, "lblMSCal", QStringLiteral("ms"), txtMSCal, "txtMSCal",
             cmbMSCalUp, "cmbMSCalUp", cmbMSCalDown, "cmbMSCalDown");
    lblFocusCal =
        caption(page, "lblFocusCal", QCoreApplication::translate("GeneratorPanel", "Focus"),
                c.captionLeft, 1500, c.captionWidth, RowHeight);
    txtFocusCal =
        display(page, "txtFocusCal", QCoreApplication::translate("GeneratorPanel", "Focus"),
                c.valueLeft, 1500, c.valueWidth, RowHeight);
    // Wider than the Toggle on the RAD page, 720 instead of 585, because the Set button on the
    // same place needs the same size. It ends at 2580, short of the value frame at 2640.
    cmbToggleFocusCal =
        button(page, "cmbToggleFocusCal", QCoreApplication::translate("GeneratorPanel", "Toggle"),
               c.upLeft, 1500, 720, RowHeight);
    ui::describe(cmbToggleFocusCal,
                 QCoreApplication::translate("GeneratorPanel", "Starts a focus change"));
    // Shown instead of the toggle for some calibrations, on the same place.
    cmbCalFocusSet =
        button(page, "cmbCalFocusSet", QStringLiteral("Set SFul"), c.upLeft, 1500, 720, RowHeight);

    // The focus pair and the auto calibration pair below have identical places. If both were
    // visible, the pair created later would cover this one and take its clicks.
    cmbToggleFocusConfirm =
        button(page, "cmbToggleFocusConfirm",
               QCoreApplication::translate("GeneratorPanel", "Confirm"), 105, 1905, 1050, 375);
    ui::describe(cmbToggleFocusConfirm,
                 QCoreApplication::translate("GeneratorPanel", "Confirms the focus change"));
    cmbToggleFocusDismiss =
        button(page, "cmbToggleFocusDismiss",
               QCoreApplication::translate("GeneratorPanel", "Dismiss"), 1245, 1905, 1050, 375);
    ui::describe(cmbToggleFocusDismiss,
                 QCoreApplication::translate("GeneratorPanel", "Dismisses the focus change"));
    // The auto calibration pair shares the places of the focus pair; only one pair is ever
    // shown, and the calibration controls start with both hidden.
    cmbAutocalConfirm =
        button(page, "cmbAutocalConfirm", QCoreApplication::translate("GeneratorPanel", "Confirm"),
               105, 1905, 1050, 375);
    // Both pairs read "Confirm" and "Dismiss", so the descriptions are what tells a starting
    // calibration from a focus change.
    ui::describe(cmbAutocalConfirm,
                 QCoreApplication::translate("GeneratorPanel", "Starts the auto calibration"));
    cmbAutocalDismiss =
        button(page, "cmbAutocalDismiss", QCoreApplication::translate("GeneratorPanel", "Dismiss"),
               1245, 1905, 1050, 375);
    ui::describe(cmbAutocalDismiss,
                 QCoreApplication::translate("GeneratorPanel", "Ends the auto calibration"));

    cmbCalibration =
        button(page, "cmbCalibration", QCoreApplication::translate("GeneratorPanel", "Calibration"),
               105, 2520, 1140, 450);
    cmbAutocalibration = button(page, "cmbAutocalibration",
                                QCoreApplication::translate("GeneratorPanel", "AutoCalibration"),
                                1305, 2520, 1275, 450);

    fraCalValue = frame(page, "fraCalValue",
                        QCoreApplication::translate("GeneratorPanel", "Calibration Value"), 2640,
                        120, 2085, 1650);
    // Positions in this group are relative to fraCalValue. Its title shows the name on the screen,
    // so the row needs no caption.
    txtCalValue = display(fraCalValue, "txtCalValue",
                          QCoreApplication::translate("GeneratorPanel", CalibrationValue), 90, 300,
                          1035, RowHeight);
    cmbCalValueUp =
        upButton(fraCalValue, "cmbCalValueUp",
                 QCoreApplication::translate("GeneratorPanel", CalibrationValue), 1185, 300);
    cmbCalValueDown =
        downButton(fraCalValue, "cmbCalValueDown",
                   QCoreApplication::translate("GeneratorPanel", CalibrationValue), 1500, 300);
    // Despite Save in the member name, the caption and description say that this button reads the
    // value. Storing belongs to cmbStoreCalValue next to it.
    cmbSaveCalValue =
        button(fraCalValue, "cmbSaveCalValue",
               QCoreApplication::translate("GeneratorPanel", "Read"), 90, 690, 900, 330);
    ui::describe(cmbSaveCalValue,
                 QCoreApplication::translate("GeneratorPanel", "Reads the calibration value"));
    cmbStoreCalValue =
        button(fraCalValue, "cmbStoreCalValue",
               QCoreApplication::translate("GeneratorPanel", "Store"), 1050, 690, 900, 330);
    ui::describe(cmbStoreCalValue,
                 QCoreApplication::translate("GeneratorPanel", "Stores the calibration value"));
    // Made directly and not through a helper, so the object name, kind and place that follow have
    // to be set by hand. The frame is its Qt parent and deletes it.
    sldCalValue = new CalibrationSlider(fraCalValue);
    sldCalValue->setObjectName(QStringLiteral("sldCalValue"));
    ui::setKind(sldCalValue, ui::Kind::Slider);
    ui::setPlace(sldCalValue, 90, 1140, 1905, 360);

    fraResetExposureCounter = frame(
        page, "fraResetExposureCounter",
        QCoreApplication::translate("GeneratorPanel", "Exposure Counters"), 2640, 1890, 2085, 780);
    // Filled from its own item, separate from the list on the RAD page, so the counters offered
    // for reset need not be those offered for reading.
    comboResetExposureCounter =
        dropDown(fraResetExposureCounter, "comboResetExposureCounter",
                 items_->comboResetExposureCounter->entries(), 90, 300, 1290, 300);
    ui::setAccessible(
        comboResetExposureCounter,
        QCoreApplication::translate("GeneratorPanel", "Counter to reset"),
        QCoreApplication::translate("GeneratorPanel", "The counter that Reset resets"));
    cmbResetExposureCounter =
        button(fraResetExposureCounter, "cmbResetExposureCounter",
               QCoreApplication::translate("GeneratorPanel", "Reset"), 1440, 300, 555, 300);
    ui::describe(cmbResetExposureCounter,
                 QCoreApplication::translate("GeneratorPanel", "Resets the chosen counter"));
}

// Fills the Comm page. The five serial settings have the same shape, a caption and a list, so they
// are described in a table and built in one loop.
void GeneratorPanel::buildCommPage(QWidget* page) {
    // One row of the table. The references are bound to the panel's member pointers, so assigning
    // through them sets the members themselves, even though the table and its elements are const.
    struct Setting {
        QLabel*& label;
        const char* labelName;
        // Marked for translation in the table but still the source text; the loop translates it.
        const char* labelText;
        QComboBox*& list;
        const char* listName;
        // Supplies the list entries. The loop dereferences it without a check, so it must not be
        // null.
        const PanelItem* item;
    };
    // The order of the entries is the order on the page from top to bottom. The braces fill
    // Setting by position, so its fields and these rows have to be changed together.
    const std::array<Setting, 5> settings{{
        {lblCommPort, "lblCommPort", QT_TRANSLATE_NOOP("GeneratorPanel", "Port"), cmbCommPort,
         "cmbCommPort", items_->cmbCommPort},
        {lblCommBaudRate, "lblCommBaudRate", QT_TRANSLATE_NOOP("GeneratorPanel", "Baud Rate"),
         cmbCommBaudRate, "cmbCommBaudRate", items_->cmbCommBaudRate},
        {lblCommParity, "lblCommParity", QT_TRANSLATE_NOOP("GeneratorPanel", "Parity"),
         cmbCommParity, "cmbCommParity", items_->cmbCommParity},
        {lblDataBits, "lblDataBits", QT_TRANSLATE_NOOP("GeneratorPanel", "Data Bits"),
         cmbCommDataBits, "cmbCommDataBits", items_->cmbCommDataBits},
        {lblStopBits, "lblStopBits", QT_TRANSLATE_NOOP("GeneratorPanel", "Stop Bits"),
         cmbCommStopBits, "cmbCommStopBits", items_->cmbCommStopBits},
    }};
    for (std::size_t i = 0; i < settings.size(); ++i) {
        // Rows are 420 apart and 300 high: Port is at 150, Parity at 990 and Stop Bits at 150 + 4
        // * 420 = 1830.
        const double top = 150 + static_cast<double>(i) * 420;
        const Setting& s = settings[i];
        const QString text = QCoreApplication::translate("GeneratorPanel", s.labelText);
        s.label = caption(page, s.labelName, text, 105, top, 1050, 300);
        s.list = dropDown(page, s.listName, s.item->entries(), 1215, top, 1050, 300);
        // The caption labels the list for assistive tools, as it does on the screen.
        s.label->setBuddy(s.list);
        // The list shows a chosen value and not its purpose, so it also gets the caption's
        // translated text as its own name.
        ui::setAccessible(s.list, text);
    }
    cmbCommOnOff = button(page, "cmbCommOnOff", QCoreApplication::translate("GeneratorPanel", "ON"),
                          2700, 150, 1260, 450);
    ui::describe(cmbCommOnOff,
                 QCoreApplication::translate("GeneratorPanel", "Opens or closes the serial port"));
    cmbToggleDebug =
        button(page, "cmbToggleDebug",
               QCoreApplication::translate("GeneratorPanel", "Debug Window"), 2700, 780, 1260, 450);
}

// Builds the status area, the debug window, the list of slider maxima and the button of the
// iconized form, all on the panel itself. It has to run after the other builders, because Qt
// stacks later siblings higher and the Iconized button must end on top. It also needs items_ to be
// set.
void GeneratorPanel::buildStatus() {
    // Built by hand and not with frame(), since it has neither title nor border and uses its own
    // dark background.
    fraStatus = new QFrame(owner_);
    fraStatus->setObjectName(QStringLiteral("fraStatus"));
    ui::setKind(fraStatus, ui::Kind::Frame);
    fraStatus->setFrameShape(QFrame::NoFrame);
    fraStatus->setFont(ui::font(QStringLiteral("Arial"), 8.25));
    ui::setBackColor(fraStatus, ui::DarkGrey);
    // Ends at 4800 + 2115 = 6915, just inside the panel's height of 6960.
    ui::setPlace(fraStatus, 0, 4800, 4815, 2115);
    ui::setAccessible(fraStatus, QCoreApplication::translate("GeneratorPanel", "Status"));

    txtPHASE = display(fraStatus, "txtPHASE",
                       QCoreApplication::translate("GeneratorPanel", "Phase"), 60, 60, 1860, 330);
    // The last argument is the text shown at the start, so the display reads "HU 0%" until another
    // value is set.
    txtHU = display(fraStatus, "txtHU", QCoreApplication::translate("GeneratorPanel", "Tube heat"),
                    1980, 60, 810, 330, QStringLiteral("HU 0%"));
    txtWorkingMode =
        display(fraStatus, "txtWorkingMode",
                QCoreApplication::translate("GeneratorPanel", "Working mode"), 2850, 60, 885, 330);
    // Addresses of the member pointers, so that the loop can store each new display in its member.
    // This array, warningNames, warningWhat and the result of warningCaptions() are all read with
    // the same index; a warning added or moved in one has to follow in the others.
    const std::array<QLabel**, 7> warningSlots{
        &txtDoorOpenWarning,  &txtGeneratorOverloadWarning, &txtTubeOverloadWarning,
        &txtRotorWarning,     &txtOverheatWarning,          &txtTechniqueWarning,
        &txtCollimatorWarning};
    static constexpr std::array<const char*, 7> warningNames{
        "txtDoorOpenWarning",  "txtGeneratorOverloadWarning", "txtTubeOverloadWarning",
        "txtRotorWarning",     "txtOverheatWarning",          "txtTechniqueWarning",
        "txtCollimatorWarning"};
    // Each warning shows its caption while it stands; the name says which warning it is.
    static constexpr std::array<const char*, 7> warningWhat{
        QT_TRANSLATE_NOOP("GeneratorPanel", "Door open warning"),
        QT_TRANSLATE_NOOP("GeneratorPanel", "Generator overload warning"),
        QT_TRANSLATE_NOOP("GeneratorPanel", "Tube overload warning"),
        QT_TRANSLATE_NOOP("GeneratorPanel", "Rotor warning"),
        QT_TRANSLATE_NOOP("GeneratorPanel", "Overheat warning"),
        QT_TRANSLATE_NOOP("GeneratorPanel", "Technique warning"),
        QT_TRANSLATE_NOOP("GeneratorPanel", "Collimator warning")};
    // Four warnings to a line: index 3 is at 60 + 3 * 930 = 2850 and top 450, index 4 wraps to 60
    // and top 780, and index 6 ends the second line at 1920.
    for (int i = 0; i < 7; ++i)
        *warningSlots[i] =
            display(fraStatus, warningNames[i],
                    QCoreApplication::translate("GeneratorPanel", warningWhat[i]),
                    60 + (i % 4) * 930, 450 + (i / 4) * 330, 885, RowHeight, warningCaptions()[i]);
    // Ends at 60 + 3675 = 3735, level with the right edge of the fourth warning above, and leaves
    // the column from 3780 to the two buttons.
    txtInfo =
        display(fraStatus, "txtInfo", QCoreApplication::translate("GeneratorPanel", "Information"),
                60, 1140, 3675, 855);
    txtInfo->setWordWrap(true);
    cmbResetError =
        button(fraStatus, "cmbResetError",
               QCoreApplication::translate("GeneratorPanel", "Reset Error"), 3780, 60, 975, 495);
    cmbMinimize =
        button(fraStatus, "cmbMinimize", QStringLiteral("Brontix Serial"), 3780, 720, 975, 495);
    // The caption is a plain title and gives no hint of the action, so the description explains
    // it.
    ui::describe(cmbMinimize,
                 QCoreApplication::translate("GeneratorPanel", "Minimizes or restores the panel"));

    // Covers most of the status area: it starts at 4680, above the status frame, and ends at 6795.
    // As it is created later, it lies on top whenever both are visible.
    fraDebug = frame(owner_, "fraDebug", QString(), 0, 4680, 4815, 2115);
    ui::setAccessible(fraDebug, QCoreApplication::translate("GeneratorPanel", "Debug window"));
    txtDebugComm = new QPlainTextEdit(fraDebug);
    txtDebugComm->setObjectName(QStringLiteral("txtDebugComm"));
    ui::setKind(txtDebugComm, ui::Kind::TextBox);
    txtDebugComm->setReadOnly(true);
    // Each line of traffic stays on one row instead of being folded, so long ones are reached with
    // the horizontal scroll bar.
    txtDebugComm->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Both bars are kept on, so the visible text area does not change size when the content
    // outgrows it.
    txtDebugComm->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDebugComm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDebugComm->setFont(ui::font(QStringLiteral("Arial"), 8.25));
    ui::setAccessible(txtDebugComm, QCoreApplication::translate("GeneratorPanel", "Traffic"));
    ui::setPlace(txtDebugComm, 75, 75, 4665, 1965);
    // The frame owns the box as its Qt parent; the panel also keeps it in its list of text boxes.
    textBoxes_.append(txtDebugComm);

    // Placed at 7080, below the panel's height of 6960, so it lies outside the visible design
    // area. It holds the slider maxima as entries taken from items_.
    lstExtendedPosition = new QListWidget(owner_);
    lstExtendedPosition->setObjectName(QStringLiteral("lstExtendedPosition"));
    ui::setKind(lstExtendedPosition, ui::Kind::List);
    lstExtendedPosition->setFont(ui::font(QStringLiteral("Arial"), 8.25));
    lstExtendedPosition->addItems(items_->lstExtendedPosition->entries());
    ui::setPlace(lstExtendedPosition, 1800, 7080, 1215, 450);
    ui::setAccessible(lstExtendedPosition,
                      QCoreApplication::translate("GeneratorPanel", "Slider maxima"));

    // Last, so that in the iconized form it lies over everything else.
    Iconized = button(owner_, "Iconized", QStringLiteral("Brontix Serial"), 720, 0, IconizedWidth,
                      IconizedHeight);
    // Replaces the font the button was built with by a larger bold one.
    Iconized->setFont(ui::font(QStringLiteral("Arial"), 9.75, true));
}
