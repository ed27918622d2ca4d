#include "console/mendora_console.h"

#include "console/pictures.h"
#include "link/brontix_serial.h"
#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// The console as designed: every control with its name, kind, font and design place in layout
// units. Creation order is control order, which the proportional layout records and replays and
// the modal lock walks, so nothing here is reordered later (no raise() or lower()). It is also
// the stacking order: the exposure counter frame comes first so that it lies behind everything,
// the generator panel's frame covers the splash, and the positioner screens, last of all, cover
// the frame.
//
// The left part (up to 8880) is the generator panel's area: the splash and the counter screen
// while the generator is idle, the panel itself in the service phases. The right column holds
// the indicators, the error display, the help text and the buttons, sized for a finger.

namespace {

const QString Family = QStringLiteral("Arial");

// Right column.
constexpr double ColumnLeft = 9000;
constexpr double ColumnWidth = 2940;
constexpr double ButtonHeight = 600;
constexpr double ButtonStep = 660;
constexpr double ModeButtonsTop = 4380;

// Counter rows inside the counter frame.
constexpr double RowTop = 780;
constexpr double RowStep = 600;
constexpr double RowHeight = 540;

// Pixels kept free inside the bordered text boxes: a text that would touch the border wraps
// instead ("Communications ERROR" in the help box, long error descriptions).
constexpr int TextBoxMargin = 4;

} // namespace

QPushButton* ctrMendoraConsole::addButton(QWidget* parent, const char* name, const QString& text,
                                          double points, double left, double top, double width,
                                          double height) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    ui::setKind(b, ui::Kind::Button);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    b->setFont(ui::font(Family, points, true));
    ui::setText(b, text);
    ui::setPlace(b, left, top, width, height);
    return b;
}

QLabel* ctrMendoraConsole::addLabel(QWidget* parent, const char* name, const QString& text,
                                    double points, bool bold, double left, double top, double width,
                                    double height) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    ui::setKind(l, ui::Kind::Label);
    // Texts come from the generator, files and the host: never read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setFont(ui::font(Family, points, bold));
    l->setText(text);
    ui::setPlace(l, left, top, width, height);
    return l;
}

QLabel* ctrMendoraConsole::addReadout(QWidget* parent, const char* name, const QString& what,
                                      double points, double left, double top, double width,
                                      double height) {
    QLabel* l = addLabel(parent, name, QString(), points, true, left, top, width, height);
    ui::setReadout(l, what);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    ui::setBackColor(l, ui::DarkGrey);
    ui::setForeColor(l, ui::Yellow);
    return l;
}

QGroupBox* ctrMendoraConsole::addFrame(QWidget* parent, const char* name, const QString& title,
                                       double left, double top, double width, double height) {
    auto* f = new QGroupBox(parent);
    f->setObjectName(QString::fromLatin1(name));
    ui::setKind(f, ui::Kind::Frame);
    f->setFont(ui::font(Family, 9, true));
    ui::setText(f, title);
    ui::setPlace(f, left, top, width, height);
    return f;
}

void ctrMendoraConsole::buildForm() {
    ui::setPlace(this, 0, 0, DesignWidth, DesignHeight);
    ui::setAccessible(this, QStringLiteral("Service console"));

    // ---- exposure counter screen -------------------------------------------------------------
    fraExposureCounters = addFrame(this, "fraExposureCounters", QString(), 300, 4800, 8400, 4020);
    ui::setAccessible(fraExposureCounters, QStringLiteral("Exposure counters"));
    lblExposureCounters = addLabel(fraExposureCounters, "lblExposureCounters", QString(), 12, true,
                                   240, 180, 7920, 480);
    lblExposureCounters->setAlignment(Qt::AlignCenter);
    struct Row {
        QLabel*& name;
        const char* nameId;
        QLabel*& value;
        const char* valueId;
        QPushButton*& reset;
        const char* resetId;
        const char* counter;
    };
    const Row rows[] = {
        {lblT1RAD, "lblT1RAD", lblTube1, "lblTube1", cmdResetT1, "cmdResetT1", "Tube 1 RAD"},
        {lblT2RAD, "lblT2RAD", lblTube2, "lblTube2", cmdResetT2, "cmdResetT2", "Tube 2 RAD"},
        {lblTFluoro, "lblTFluoro", lblFluoro, "lblFluoro", cmdResetFluoro, "cmdResetFluoro",
         "Fluoro time"},
        {lblT3RAD, "lblT3RAD", lblTube3, "lblTube3", cmdResetT3, "cmdResetT3", "Tube 3 RAD"},
    };
    double top = RowTop;
    for (const Row& r : rows) {
        r.name =
            addLabel(fraExposureCounters, r.nameId, QString(), 10, true, 240, top, 2640, RowHeight);
        r.name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const QString counter = QLatin1String(r.counter);
        r.value = addReadout(fraExposureCounters, r.valueId, counter + QStringLiteral(" counter"),
                             10, 3000, top, 2640, RowHeight);
        r.reset = addButton(fraExposureCounters, r.resetId, QStringLiteral("Reset"), 10, 5880, top,
                            2280, RowHeight);
        // Four buttons read "Reset"; the description tells them apart and says how they work.
        ui::describe(r.reset,
                     QStringLiteral("Hold ten seconds to reset the %1 counter").arg(counter));
        top += RowStep;
    }
    ui::setText(lblT3RAD, QStringLiteral("TUBE 3 RAD"));
    fraResetCounterConfirm =
        addFrame(fraExposureCounters, "fraResetCounterConfirm", QString(), 240, 3240, 7920, 660);
    ui::setBackColor(fraResetCounterConfirm, ui::DarkGrey);
    ui::setAccessible(fraResetCounterConfirm, QStringLiteral("Reset question"));
    // The question takes what the two short answers leave, so that it stays on one line.
    lblResetRADCounter = addLabel(fraResetCounterConfirm, "lblResetRADCounter", QString(), 9, true,
                                  120, 90, 5640, 480);
    lblResetRADCounter->setWordWrap(true);
    ui::setForeColor(lblResetRADCounter, ui::Yellow);
    cmdResetCounterYes =
        addButton(fraResetCounterConfirm, "cmdResetCounterYes", QString(), 10, 5880, 90, 900, 480);
    cmdResetCounterNo =
        addButton(fraResetCounterConfirm, "cmdResetCounterNo", QString(), 10, 6900, 90, 900, 480);
    fraResetCounterConfirm->hide();

    // ---- splash ------------------------------------------------------------------------------
    pctLogo = new console::DrawnPicture(console::DrawnPicture::Subject::Logo, this);
    pctLogo->setObjectName(QStringLiteral("pctLogo"));
    ui::setKind(pctLogo, ui::Kind::Image);
    ui::setPlace(pctLogo, 300, 300, 1440, 1080);
    ui::setAccessible(pctLogo, QStringLiteral("Logo"));
    lblMendoraConsole =
        addLabel(this, "lblMendoraConsole", QStringLiteral("Generator Service Mode"), 20, true,
                 1860, 300, 6840, 1080);
    lblMendoraConsole->setAlignment(Qt::AlignCenter);
    imgMendoraConsole = new console::DrawnPicture(console::DrawnPicture::Subject::Splash, this);
    imgMendoraConsole->setObjectName(QStringLiteral("imgMendoraConsole"));
    ui::setKind(imgMendoraConsole, ui::Kind::Image);
    ui::setPlace(imgMendoraConsole, 300, 1620, 4200, 3000);
    ui::setAccessible(imgMendoraConsole, QStringLiteral("Generator"));
    lblSoftwareVersion =
        addLabel(this, "lblSoftwareVersion", QString(), 10, true, 4680, 1620, 4020, 3000);
    lblSoftwareVersion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblSoftwareVersion->setFrameShape(QFrame::Box);
    lblSoftwareVersion->setWordWrap(true);
    lblSoftwareVersion->setMargin(TextBoxMargin);
    ui::setReadout(lblSoftwareVersion, QStringLiteral("Software versions"));
    ui::setBackColor(lblSoftwareVersion, ui::Black);
    ui::setForeColor(lblSoftwareVersion, ui::Yellow);

    // ---- generator panel ---------------------------------------------------------------------
    fraBrontixSerial = addFrame(this, "fraBrontixSerial", QString(), 45, 30, 8835, 8940);
    BrontixSerial_ = new BrontixSerialV3_07_MDC1(platform_, fraBrontixSerial);
    ui::setPlace(BrontixSerial_, 30, 30, 8775, 8880);
    fraBrontixSerial->hide();

    // ---- right column ------------------------------------------------------------------------
    fraPrepExp = addFrame(this, "fraPrepExp", QString(), ColumnLeft, 60, ColumnWidth, 840);
    ui::setAccessible(fraPrepExp, QStringLiteral("Indicators"));
    cmdPrep = addButton(fraPrepExp, "cmdPrep", QString(), 8, 60, 60, 1380, 720);
    cmdPrep->setAccessibleName(QStringLiteral("Preparation"));
    cmdPrep->setToolTip(QStringLiteral("Preparation"));
    cmdExposure = addButton(fraPrepExp, "cmdExposure", QString(), 8, 1500, 60, 1380, 720);
    cmdExposure->setAccessibleName(QStringLiteral("Exposure"));
    cmdExposure->setToolTip(QStringLiteral("Exposure"));
    // The design pictures: the large ones, until a size is chosen.
    cmdPrep->setIcon(console::indicatorIcon(prepPicture(3)));
    cmdExposure->setIcon(console::indicatorIcon(exposurePicture(3)));
    cmdPrep->setIconSize(QSize(console::IndicatorSide(3), console::IndicatorSide(3)));
    cmdExposure->setIconSize(QSize(console::IndicatorSide(3), console::IndicatorSide(3)));

    lblError = addLabel(this, "lblError", QString(), 18, true, ColumnLeft, 960, 1020, 600);
    lblError->setAlignment(Qt::AlignCenter);
    lblError->setFrameShape(QFrame::Box);
    ui::setBackColor(lblError, ui::Black);
    ui::setForeColor(lblError, ui::Yellow);
    ui::setReadout(lblError, QStringLiteral("Error code"));
    cmbResetError = addButton(this, "cmbResetError", QString(), 10, ColumnLeft + 1080, 960,
                              ColumnWidth - 1080, 600);
    lblErrorDescription = addLabel(this, "lblErrorDescription", QString(), 9.75, true, ColumnLeft,
                                   1620, ColumnWidth, 660);
    lblErrorDescription->setAlignment(Qt::AlignCenter);
    lblErrorDescription->setWordWrap(true);
    lblErrorDescription->setMargin(TextBoxMargin);
    lblErrorDescription->setFrameShape(QFrame::Box);
    ui::setBackColor(lblErrorDescription, ui::Black);
    ui::setForeColor(lblErrorDescription, ui::Yellow);
    ui::setReadout(lblErrorDescription, QStringLiteral("Error description"));
    lblHelp = addLabel(this, "lblHelp", QString(), 12, true, ColumnLeft, 2340, ColumnWidth, 1020);
    lblHelp->setAlignment(Qt::AlignCenter);
    lblHelp->setWordWrap(true);
    lblHelp->setMargin(TextBoxMargin);
    lblHelp->setFrameShape(QFrame::Box);
    ui::setBackColor(lblHelp, ui::Black);
    ui::setForeColor(lblHelp, ui::Yellow);
    ui::setReadout(lblHelp, QStringLiteral("Help"));

    fraActualExposureParameters =
        addFrame(this, "fraActualExposureParameters", QStringLiteral("Actual Exposure Parameters"),
                 ColumnLeft, 3420, ColumnWidth, 900);
    struct Value {
        QLabel*& value;
        const char* valueId;
        const char* unitId;
        const char* unit;
        double left;
        double top;
    };
    const Value values[] = {
        {lblActKVP, "lblActKVP", "lblUnitKVP", "kVp", 90, 330},
        {lblActMA, "lblActMA", "lblUnitMA", "mA", 1500, 330},
        {lblActMAS, "lblActMAS", "lblUnitMAS", "mAs", 90, 600},
        {lblActMS, "lblActMS", "lblUnitMS", "ms", 1500, 600},
    };
    for (const Value& v : values) {
        v.value = addReadout(fraActualExposureParameters, v.valueId,
                             QStringLiteral("Actual ") + QLatin1String(v.unit), 9, v.left, v.top,
                             840, 240);
        ui::setText(v.value, QString::fromLatin1(v.unit));
        addLabel(fraActualExposureParameters, v.unitId, QString::fromLatin1(v.unit), 9, true,
                 v.left + 900, v.top, 480, 240);
    }
    fraActualExposureParameters->hide();

    double y = ModeButtonsTop;
    cmbReadExposureCounters = addButton(this, "cmbReadExposureCounters", QString(), 10, ColumnLeft,
                                        y, ColumnWidth, ButtonHeight);
    y += ButtonStep;
    cmbConfiguration = addButton(this, "cmbConfiguration", QString(), 10, ColumnLeft, y,
                                 ColumnWidth, ButtonHeight);
    y += ButtonStep;
    cmbManualCalibration = addButton(this, "cmbManualCalibration", QString(), 10, ColumnLeft, y,
                                     ColumnWidth, ButtonHeight);
    y += ButtonStep;
    cmbAutocalibration = addButton(this, "cmbAutocalibration", QString(), 10, ColumnLeft, y,
                                   ColumnWidth, ButtonHeight);
    // Shares the place of Auto Calibration, which manual calibration hides.
    cmbGoToUserMode = addButton(this, "cmbGoToUserMode", QStringLiteral("Go to User Mode"), 10,
                                ColumnLeft, y, ColumnWidth, ButtonHeight);
    cmbGoToUserMode->setEnabled(false);
    y += ButtonStep;
    cmdVexa = addButton(this, "cmdVexa", QStringLiteral("Vexa Calibration"), 10, ColumnLeft, y,
                        ColumnWidth, ButtonHeight);
    y += ButtonStep;
    cmdVedurEzid = addButton(this, "cmdVedurEzid", QStringLiteral("VedurEzid Calibration"), 10,
                             ColumnLeft, y, ColumnWidth, ButtonHeight);
    // Offered only where the host says the positioner is fitted.
    cmdVexa->hide();
    cmdVedurEzid->hide();
    y += ButtonStep;
    cmbClose = addButton(this, "cmbClose", QString(), 10, ColumnLeft, y, ColumnWidth, ButtonHeight);
    ui::describe(cmbClose, QStringLiteral("Leaves the current mode; in the idle state, ends the "
                                          "program"));

    // ---- positioner screens, over the generator panel's area ----------------------------------
    // Last in control order, though they lie over the panel's frame: their contents are built
    // only when first needed (console/positioners.cpp) and then join the control order at its
    // end, where they move no other control's place in the layout table or the modal lock.
    // Nothing else overlaps them, so the stacking is the designed one.
    fraVexa = addFrame(this, "fraVexa", QString(), 45, 30, 8835, 8940);
    ui::setBackColor(fraVexa, ui::LightBlue);
    ui::setAccessible(fraVexa, QStringLiteral("Vexa calibration"));
    fraVexa->hide();
    fraRemote = addFrame(this, "fraRemote", QString(), 45, 30, 8835, 8940);
    ui::setBackColor(fraRemote, ui::LightBlue);
    ui::setAccessible(fraRemote, QStringLiteral("VedurEzid calibration"));
    fraRemote->hide();
    setUpPositioners();
}
