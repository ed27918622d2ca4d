#include "console/mendora_console.h"

#include "console/positioner_table.h"
#include "link/brontix_serial.h"
#include "link/panel/panel_button.h"
#include "platform/numeric.h"
#include "ui/accessibility.h"
#include "ui/button_hold.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include <algorithm>
#include <cstdlib>

// The two positioner calibration screens. Both cover the generator panel's area and keep the
// console's mode buttons disabled while open. The autotracking screen only sends what the
// technician sets; the remote positioner screen reads the positioner's table and SID, polls its
// ADC reading and stores points and the SID.

namespace {

const QString Family = QStringLiteral("Arial");

// Layout of the autotracking screen, in layout units inside fraVexa.
constexpr double PageButtonLeft = 240;
constexpr double PageButtonTop = 1080;
constexpr double PageButtonWidth = 2880;
constexpr double PageButtonHeight = 1080;
constexpr double PageButtonStep = 1200;
constexpr double PageLeft = 3360;
constexpr double PageWidth = 5235;
constexpr double PageHeight = 5880;
constexpr double VexaRowTop = 1740;
constexpr double VexaRowStep = 1020;
constexpr double VexaRowHeight = 720;

// Layout of the remote positioner screen, inside fraRemote.
constexpr double EditLeft = 240;
constexpr double TableLeft = 4560;
constexpr double BoxHeight = 720;

const char* const InvalidProperty = "invalid";

// A box whose content was refused: a red frame and a tooltip saying why, until its next edit.
void markInvalid(QLineEdit* box, const QString& why) {
    box->setProperty(InvalidProperty, true);
    box->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #d00000; }"));
    box->setToolTip(why);
}

void clearInvalid(QLineEdit* box) {
    if (!box->property(InvalidProperty).toBool())
        return;
    box->setProperty(InvalidProperty, false);
    box->setStyleSheet(QString());
    box->setToolTip(QString());
}

// A number for a point record: at least four digits with leading zeros, the sign in front.
QString fourDigits(int value) {
    const QString digits = QString::number(std::abs(value)).rightJustified(4, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

struct VexaPageDesign {
    const char* frame;
    const char* title;
    const char* titleLabel;
    const char* button;
    const char* buttonCaption;
    const char* code;
    // The stem of the row element names: txt<stem>Plus, cmdSet<stem>Plus, txt<stem>PlusADC.
    const char* stem;
    bool hasZero;
};

const VexaPageDesign VexaPages[] = {
    {"fraLong", "Ceiling Suspension Longitudinal Position", "lblLongTitle", "cmdLongPosition",
     "Ceiling Suspension Longitudinal Position", "PS", "OTCLong", true},
    {"fraTray", "Table Tray Position Calibration", "lblTrayTitle", "cmdTrayPosition",
     "Table Tray Position", "PB", "OTCTray", true},
    {"fraAlfa", "Tube Alfa Calibration", "lblAlfaTitle", "cmdAlfaTubeAngle", "Tube Alfa Angle",
     "AA", "TubeAlfa", true},
    {"fraBeta", "Tube Beta Calibration", "lblBetaTitle", "cmdBetaTubeAngle", "Tube Beta Angle",
     "AB", "TubeBeta", true},
    {"fraSID", "SID Calibration", "lblSIDTitle", "cmdSID", "SID", "SI", "SID", false},
};

QByteArray latin(const QString& s) {
    return s.toLatin1();
}

} // namespace

// ---- the designed screens ----------------------------------------------------------------------

QLineEdit* ctrMendoraConsole::addTextBox(QWidget* parent, const char* name, const QString& text,
                                         double points, double left, double top, double width,
                                         double height) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    ui::setKind(e, ui::Kind::TextBox);
    e->setFont(ui::font(Family, points, true));
    e->setAlignment(Qt::AlignCenter);
    e->setText(text);
    ui::setPlace(e, left, top, width, height);
    // A refused value keeps its mark only until the box changes, by hand or by a reply.
    connect(e, &QLineEdit::textChanged, e, [e] { clearInvalid(e); });
    return e;
}

void ctrMendoraConsole::setUpPositioners() {
    tmrRequestADC = makeTimer("tmrRequestADC", RequestADCIntervalMs);
    tmrRequestADC->onTick([this] { BrontixSerial_->URSADCRequest(); });

    const BrontixSerialEvents* e = BrontixSerial_->events();
    connect(e, &BrontixSerialEvents::URSCalibrationGet, this,
            &ctrMendoraConsole::onURSCalibrationGet);
    connect(e, &BrontixSerialEvents::URSRequestADC, this, &ctrMendoraConsole::onURSRequestADC);
    connect(e, &BrontixSerialEvents::URSSidGetResponse, this,
            &ctrMendoraConsole::onURSSidGetResponse);
    ui::onPress(cmdVexa, this, [this] { cmdVexa_MouseDown(); });
    ui::onPress(cmdVedurEzid, this, [this] { cmdVedurEzid_MouseDown(); });
}

void ctrMendoraConsole::buildPositionerScreens() {
    // Most consoles have no positioner to calibrate: some 80 controls nobody sees are not built
    // at start. What the screens show lives in their boxes, so everything that writes into them
    // builds them first, and what is built later matches what the console made of the rest.
    if (positionerScreensBuilt_)
        return;
    positionerScreensBuilt_ = true;
    const QList<QWidget*> before = ui::controlsOf(this);
    // In the focus chain the screens come where they lie: after the generator panel, before the
    // right column (its first control is the preparation indicator).
    QWidget* focusBefore = cmdPrep->previousInFocusChain();
    while (focusBefore != cmdPrep && focusBefore->focusPolicy() == Qt::NoFocus)
        focusBefore = focusBefore->previousInFocusChain();

    buildVexaScreen();
    buildRemoteScreen();

    QList<QWidget*> built;
    for (QWidget* w : ui::controlsOf(this))
        if (!before.contains(w))
            built.append(w);
    for (QWidget* w : built) {
        if (ui::kindOf(w) == ui::Kind::Button)
            ui::setTag(w, QStringLiteral("OFF"));
        if (focusBefore != cmdPrep && w->focusPolicy() != Qt::NoFocus) {
            QWidget::setTabOrder(focusBefore, w);
            focusBefore = w;
        }
    }
    paintBuiltGraphicalButtons(built);
    if (layout_.isReady()) {
        layout_.recordAdded(this, built);
        layout_.apply(this);
    }
}

void ctrMendoraConsole::buildVexaScreen() {
    QLabel* title = addLabel(fraVexa, "lblVexaTitle",
                             QStringLiteral("Vexa Autotracking Analog Signals Calibration"), 14,
                             true, 240, 300, 8355, 600);
    title->setAlignment(Qt::AlignCenter);

    // The page buttons first, then the pages lying on top of each other.
    vexaPages_.resize(std::size(VexaPages));
    for (size_t i = 0; i < std::size(VexaPages); ++i) {
        // Long captions wrap onto a second line instead of being cut.
        auto* b = new GeneratorPanelButton(fraVexa);
        b->setObjectName(QString::fromLatin1(VexaPages[i].button));
        ui::setKind(b, ui::Kind::Button);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        b->setFont(ui::font(Family, 10, true));
        ui::setText(b, QString::fromLatin1(VexaPages[i].buttonCaption));
        ui::setPlace(b, PageButtonLeft, PageButtonTop + PageButtonStep * static_cast<double>(i),
                     PageButtonWidth, PageButtonHeight);
        vexaPages_[i].button = b;
        vexaPages_[i].code = VexaPages[i].code;
        const int page = static_cast<int>(i);
        ui::onPress(b, this, [this, page] { selectVexaPage(page); });
    }

    for (size_t i = 0; i < std::size(VexaPages); ++i) {
        const VexaPageDesign& d = VexaPages[i];
        VexaPageControls& page = vexaPages_[i];
        page.frame =
            addFrame(fraVexa, d.frame, QString(), PageLeft, PageButtonTop, PageWidth, PageHeight);
        ui::setBackColor(page.frame, ui::LightBlue);
        ui::setAccessible(page.frame, QString::fromLatin1(d.title));
        QLabel* pageTitle = addLabel(page.frame, d.titleLabel, QString::fromLatin1(d.title), 12,
                                     true, 120, 240, PageWidth - 240, 840);
        pageTitle->setAlignment(Qt::AlignCenter);
        pageTitle->setWordWrap(true);
        const QString stem = QString::fromLatin1(d.stem);
        addLabel(page.frame,
                 (latin(QStringLiteral("lbl") + stem + QStringLiteral("ADCHeading"))).constData(),
                 QStringLiteral("ADC Readout"), 9, true, 3660, 1320, 1455, 360)
            ->setAlignment(Qt::AlignCenter);

        struct RowDesign {
            const char* suffix;
            const char* caption;
            char sign;
            bool zero;
        };
        const bool sid = !d.hasZero;
        const RowDesign plus{"Plus", sid ? "Max" : "+", '+', false};
        const RowDesign zero{"Zero", "0", '+', true};
        const RowDesign minus{"Minus", sid ? "Min" : "-", '-', false};
        std::vector<RowDesign> rows{plus};
        if (d.hasZero)
            rows.push_back(zero);
        rows.push_back(minus);

        double top = VexaRowTop;
        for (const RowDesign& r : rows) {
            const QString suffix = QString::fromLatin1(r.suffix);
            VexaRow row;
            row.sign = r.sign;
            row.zero = r.zero;
            QLabel* caption =
                addLabel(page.frame, latin(QStringLiteral("lbl") + stem + suffix).constData(),
                         QString::fromLatin1(r.caption), 14, true, 120, top, 660, VexaRowHeight);
            caption->setAlignment(Qt::AlignCenter);
            row.value = addTextBox(
                page.frame, latin(QStringLiteral("txt") + stem + suffix).constData(),
                r.zero ? QStringLiteral("000") : QString(), 12, 840, top, 1500, VexaRowHeight);
            row.value->setMaxLength(16);
            const QString point = QString::fromLatin1(r.caption);
            ui::setAccessible(row.value, point + QStringLiteral(" point"));
            if (r.zero)
                ui::setEnabled(row.value, false);
            row.set =
                addButton(page.frame, latin(QStringLiteral("cmdSet") + stem + suffix).constData(),
                          QStringLiteral("Set"), 10, 2460, top, 1080, VexaRowHeight);
            ui::describe(row.set, QStringLiteral("Sends the %1 point").arg(point));
            row.readout = addTextBox(
                page.frame,
                latin(QStringLiteral("txt") + stem + suffix + QStringLiteral("ADC")).constData(),
                QString(), 12, 3660, top, 1455, VexaRowHeight);
            ui::setEnabled(row.readout, false);
            row.readout->setReadOnly(true);
            ui::setAccessible(row.readout, point + QStringLiteral(" ADC readout"));
            page.rows.push_back(row);
            top += VexaRowStep;
        }
        // The rows stay where they are once built, so each button can keep its row's index.
        for (size_t r = 0; r < page.rows.size(); ++r)
            ui::onPress(page.rows[r].set, this,
                        [this, i, r] { setVexaPoint(vexaPages_[i], vexaPages_[i].rows[r]); });
        // Page selection shows one page and hides the others, which for these opaque frames
        // is bringing it to the front without changing the control order.
        if (i != 0)
            page.frame->hide();
    }
}

void ctrMendoraConsole::buildRemoteScreen() {
    QLabel* title =
        addLabel(fraRemote, "lblTitleWBCalib", QStringLiteral("REMOTE POSITIONER CONFIGURATION"),
                 14, true, 240, 300, 8355, 600);
    title->setAlignment(Qt::AlignCenter);

    // The point being edited.
    lblURSWHCalib1lbl = addLabel(fraRemote, "lblURSWHCalib1lbl", QStringLiteral("PT1"), 12, true,
                                 EditLeft, 1140, 3840, 480);
    TxtParamCalib = addTextBox(fraRemote, "TxtParamCalib", QStringLiteral("40"), 14, EditLeft, 1680,
                               1800, BoxHeight);
    // Only the "+" and "-" buttons change the parameter, so what Store sends is what is shown.
    TxtParamCalib->setReadOnly(true);
    ui::setAccessible(TxtParamCalib, QStringLiteral("Point parameter"));
    cmdUpParameter =
        addButton(fraRemote, "cmdUpParameter", QStringLiteral("+"), 14, 2160, 1680, 900, BoxHeight);
    cmdDownParameter = addButton(fraRemote, "cmdDownParameter", QStringLiteral("-"), 14, 3180, 1680,
                                 900, BoxHeight);
    ui::setAccessible(cmdUpParameter, QStringLiteral("Parameter up"));
    ui::setAccessible(cmdDownParameter, QStringLiteral("Parameter down"));
    addLabel(fraRemote, "lblADCValue", QStringLiteral("ADC Value"), 10, true, EditLeft, 2580, 1800,
             420);
    TxtADCValueCalib =
        addTextBox(fraRemote, "TxtADCValueCalib", QString(), 14, EditLeft, 3000, 1800, BoxHeight);
    TxtADCValueCalib->setMaxLength(16);
    ui::setAccessible(TxtADCValueCalib, QStringLiteral("ADC value"));
    cmdStoreCalibPoint = addButton(fraRemote, "cmdStoreCalibPoint", QStringLiteral("Store"), 10,
                                   2160, 3000, 1920, BoxHeight);
    cmdNextCalibPoint = addButton(fraRemote, "cmdNextCalibPoint", QStringLiteral("Next Point"), 10,
                                  2160, 3840, 1920, BoxHeight);

    // The table as last read.
    addLabel(fraRemote, "lblTableParameter", QStringLiteral("Parameter"), 10, true, 5280, 1140,
             1560, 420)
        ->setAlignment(Qt::AlignCenter);
    addLabel(fraRemote, "lblTableADC", QStringLiteral("ADC"), 10, true, 6960, 1140, 1560, 420)
        ->setAlignment(Qt::AlignCenter);
    const char* const rowNames[] = {"lblTablePT1", "lblTablePT2", "lblTablePT3", "lblTablePT4"};
    // Reply order: PT1 parameter, PT1 reading, PT2 parameter, ... (lblValue3 is PT3's reading).
    const char* const replyOrder[] = {"LblParam1", "LblValue1", "LblParam2", "LblValue2",
                                      "LblParam3", "lblValue3", "LblParam4", "LblValue4"};
    for (int p = 0; p < 4; ++p) {
        const double top = 1620 + 600.0 * p;
        addLabel(fraRemote, rowNames[p], QStringLiteral("PT%1").arg(p + 1), 10, true, TableLeft,
                 top, 660, 540)
            ->setAlignment(Qt::AlignCenter);
        const QString point = QStringLiteral("PT%1").arg(p + 1);
        remoteTableLabels_[2 * p] =
            addReadout(fraRemote, replyOrder[2 * p], point + QStringLiteral(" parameter"), 10, 5280,
                       top, 1560, 540);
        remoteTableLabels_[2 * p + 1] =
            addReadout(fraRemote, replyOrder[2 * p + 1], point + QStringLiteral(" ADC"), 10, 6960,
                       top, 1560, 540);
    }
    for (QLabel* l : remoteTableLabels_)
        ui::setText(l, QStringLiteral("---"));
    cmdCalibrationGet =
        addButton(fraRemote, "cmdCalibrationGet", QStringLiteral("Request calibration"), 10, 5280,
                  4200, 3240, BoxHeight);

    // The SID.
    addLabel(fraRemote, "lblSID", QStringLiteral("SID"), 10, true, EditLeft, 5280, 1800, 420);
    txtRemoteSID = addTextBox(fraRemote, "txtRemoteSID", QStringLiteral("1000"), 14, EditLeft, 5700,
                              1800, BoxHeight);
    txtRemoteSID->setMaxLength(16);
    ui::setAccessible(txtRemoteSID, QStringLiteral("SID"));
    cmdUPSid =
        addButton(fraRemote, "cmdUPSid", QStringLiteral("+"), 14, 2160, 5700, 900, BoxHeight);
    cmdDownSID =
        addButton(fraRemote, "cmdDownSID", QStringLiteral("-"), 14, 3180, 5700, 900, BoxHeight);
    ui::setAccessible(cmdUPSid, QStringLiteral("SID up"));
    ui::setAccessible(cmdDownSID, QStringLiteral("SID down"));
    cmdSetNewSID = addButton(fraRemote, "cmdSetNewSID", QStringLiteral("Store New SID"), 10,
                             EditLeft, 6600, 3840, BoxHeight);
    addLabel(fraRemote, "lblStoredSID", QStringLiteral("Stored SID"), 10, true, 5280, 5280, 3240,
             420)
        ->setAlignment(Qt::AlignCenter);
    TxtStoredSID =
        addTextBox(fraRemote, "TxtStoredSID", QString(), 14, 5280, 5700, 3240, BoxHeight);
    ui::setEnabled(TxtStoredSID, false);
    TxtStoredSID->setReadOnly(true);
    ui::setAccessible(TxtStoredSID, QStringLiteral("Stored SID"));
    cmdRequestSID = addButton(fraRemote, "cmdRequestSID", QStringLiteral("Request stored SID"), 10,
                              5280, 6600, 3240, BoxHeight);

    connect(cmdUpParameter, &QPushButton::clicked, this, &ctrMendoraConsole::cmdUpParameter_Click);
    connect(cmdDownParameter, &QPushButton::clicked, this,
            &ctrMendoraConsole::cmdDownParameter_Click);
    connect(cmdStoreCalibPoint, &QPushButton::clicked, this,
            &ctrMendoraConsole::cmdStoreCalibPoint_Click);
    connect(cmdNextCalibPoint, &QPushButton::clicked, this,
            &ctrMendoraConsole::cmdNextCalibPoint_Click);
    connect(cmdCalibrationGet, &QPushButton::clicked, this,
            [this] { BrontixSerial_->URSCalibrationGet(); });
    connect(cmdUPSid, &QPushButton::clicked, this, &ctrMendoraConsole::cmdUPSid_Click);
    connect(cmdDownSID, &QPushButton::clicked, this, &ctrMendoraConsole::cmdDownSID_Click);
    connect(cmdSetNewSID, &QPushButton::clicked, this, &ctrMendoraConsole::cmdSetNewSID_Click);
    connect(cmdRequestSID, &QPushButton::clicked, this,
            [this] { BrontixSerial_->URSGetStoredSID(); });
}

// ---- what both screens share -------------------------------------------------------------------

void ctrMendoraConsole::EnableVexa(bool status) {
    cmdVexa->setVisible(status);
    closeScreensOfHiddenButtons();
}

void ctrMendoraConsole::EnableVedurEzid(bool status) {
    cmdVedurEzid->setVisible(status);
    closeScreensOfHiddenButtons();
}

bool ctrMendoraConsole::anyPositionerScreenShown() const {
    return positioners_.VexaShown || positioners_.RemoteShown;
}

void ctrMendoraConsole::holdModeButtons() {
    // Held, each button keeps what the console asks of it while the screen is open (a phase
    // change, a sequence ending) and gets that back when the screen closes. With both
    // positioners offered both screens can be open: the first holds them.
    if (!positionerHold_.holding())
        positionerHold_.hold(
            {cmbConfiguration, cmbManualCalibration, cmbAutocalibration, cmbReadExposureCounters});
}

void ctrMendoraConsole::giveBackModeButtons() {
    if (anyPositionerScreenShown())
        return;
    positionerHold_.release();
}

void ctrMendoraConsole::closeScreensOfHiddenButtons() {
    // The phase handling has taken the mode buttons over by then: they get what it asked of
    // them, whether it came before the screen opened or while it was open.
    if (positioners_.VexaShown && cmdVexa->isHidden())
        closeVexa();
    if (positioners_.RemoteShown && cmdVedurEzid->isHidden())
        closeRemote();
}

// ---- autotracking analog signals ---------------------------------------------------------------

void ctrMendoraConsole::cmdVexa_MouseDown() {
    if (!positioners_.VexaShown) {
        buildPositionerScreens();
        positioners_.VexaShown = true;
        fraVexa->show();
        holdModeButtons();
        selectVexaPage(0);
        return;
    }
    closeVexa();
}

void ctrMendoraConsole::closeVexa() {
    positioners_.VexaShown = false;
    fraVexa->hide();
    giveBackModeButtons();
    selectVexaPage(0);
}

void ctrMendoraConsole::selectVexaPage(int page) {
    if (page < 0 || page >= static_cast<int>(vexaPages_.size()))
        return;
    ui::setBackColor(vexaPages_[static_cast<size_t>(positioners_.VexaPage)].button,
                     buttonOffColor_);
    positioners_.VexaPage = page;
    for (size_t i = 0; i < vexaPages_.size(); ++i)
        vexaPages_[i].frame->setVisible(static_cast<int>(i) == page);
    ui::setBackColor(vexaPages_[static_cast<size_t>(page)].button, buttonOnColor_);
}

void ctrMendoraConsole::setVexaPoint(const VexaPageControls& page, const VexaRow& row) {
    const auto value = numeric::toDouble(ui::text(row.value));
    if (!value)
        return;
    QString digits;
    char sign = row.sign;
    if (row.zero) {
        sign = '+';
        digits = QStringLiteral("000");
    } else if (*value > 0 && *value <= 999) {
        // Checked before rounding: 0.4 passes and goes out as "000".
        digits =
            QString::number(*numeric::roundToInt32(*value)).rightJustified(3, QLatin1Char('0'));
    } else {
        ui::setText(row.value, QString());
        return;
    }
    BrontixSerial_->SendMessage(QStringLiteral("URS") + QString::fromLatin1(page.code) +
                                    QLatin1Char(sign) + digits,
                                AllPhasesMask, true);
}

void ctrMendoraConsole::fmessVexa(const QString& value) {
    // Code (2), sign (1), position (3), reading (4): "PS+000" followed by the reading is the
    // longitudinal zero point. A reply cut short carries no reading and changes nothing.
    if (value.size() < 10)
        return;
    buildPositionerScreens();
    const QStringView v(value);
    const QStringView code = v.first(2);
    const QChar sign = v.at(2);
    const QStringView position = v.sliced(3, 3);
    const QStringView reading = v.sliced(6, 4);
    const bool zeroPosition = position == QLatin1String("000");
    for (const VexaPageControls& page : vexaPages_) {
        if (code != QLatin1String(page.code))
            continue;
        // "+" at position 000 is the zero point where the signal has one (the SID has none).
        const bool hasZero = std::any_of(page.rows.begin(), page.rows.end(),
                                         [](const VexaRow& r) { return r.zero; });
        for (const VexaRow& row : page.rows) {
            const bool match = sign == QLatin1Char('+')
                                   ? row.sign == '+' && row.zero == (zeroPosition && hasZero)
                                   : sign == QLatin1Char('-') && row.sign == '-';
            if (match) {
                ui::setText(row.readout, reading.toString());
                break;
            }
        }
        return;
    }
}

// ---- remote positioner -------------------------------------------------------------------------

void ctrMendoraConsole::cmdVedurEzid_MouseDown() {
    if (!positioners_.RemoteShown)
        openRemote();
    else
        closeRemote();
}

void ctrMendoraConsole::openRemote() {
    buildPositionerScreens();
    BrontixSerialV3_07_MDC1& link = *BrontixSerial_;
    positioners_.RemoteShown = true;
    fraRemote->show();
    tmrRequestADC->restart(RequestADCIntervalMs);
    link.URSEnterServiceMode(1);
    holdModeButtons();
    backToFirstRemotePoint();
    link.URSCalibrationGet();
    link.URSGetStoredSID();
}

void ctrMendoraConsole::closeRemote() {
    positioners_.RemoteShown = false;
    fraRemote->hide();
    BrontixSerial_->URSEnterServiceMode(0);
    tmrRequestADC->stop();
    giveBackModeButtons();
    backToFirstRemotePoint();
}

void ctrMendoraConsole::backToFirstRemotePoint() {
    // Editing starts again at PT1. Where another point was on screen the screen follows, so
    // that Store never writes PT1 under another point's name and parameter.
    if (positioners_.RemotePoint != 1)
        showRemotePoint(1);
}

void ctrMendoraConsole::showRemotePoint(int point) {
    buildPositionerScreens();
    positioners_.RemotePoint = point;
    const double stored =
        positioners_.RemotePoints[static_cast<size_t>(point - 1)].parameter / 10.0;
    // A stored 16-bit value divided by ten always fits.
    positioners_.RemoteParameter = numeric::roundToInt16(stored).value_or(0);
    ui::setText(lblURSWHCalib1lbl, QStringLiteral("PT%1 Parameter").arg(point));
    ui::setText(TxtParamCalib, QString::number(positioners_.RemoteParameter));
}

void ctrMendoraConsole::cmdNextCalibPoint_Click() {
    showRemotePoint(positioners_.RemotePoint % 4 + 1);
}

void ctrMendoraConsole::cmdUpParameter_Click() {
    const ParameterRange range =
        RemoteParameterRanges[static_cast<size_t>(positioners_.RemotePoint - 1)];
    positioners_.RemoteParameter =
        static_cast<qint16>(std::min<int>(positioners_.RemoteParameter + 1, range.highest));
    ui::setText(TxtParamCalib, QString::number(positioners_.RemoteParameter));
}

void ctrMendoraConsole::cmdDownParameter_Click() {
    // Only a value below the range is raised: one above it just steps down.
    const ParameterRange range =
        RemoteParameterRanges[static_cast<size_t>(positioners_.RemotePoint - 1)];
    positioners_.RemoteParameter =
        static_cast<qint16>(std::max<int>(positioners_.RemoteParameter - 1, range.lowest));
    ui::setText(TxtParamCalib, QString::number(positioners_.RemoteParameter));
}

void ctrMendoraConsole::cmdStoreCalibPoint_Click() {
    const int tenths = 10 * static_cast<int>(positioners_.RemoteParameter);
    // The point record carries parameter and reading as digits alone: a value with a sign
    // cannot be written in it.
    const auto parameter = numeric::roundToInt16(tenths);
    if (!parameter || *parameter < 0) {
        markInvalid(TxtParamCalib,
                    QStringLiteral("This parameter is too large for a calibration point: "
                                   "nothing was stored."));
        return;
    }
    const auto reading = numeric::toInt16(ui::text(TxtADCValueCalib));
    if (!reading || *reading < 0) {
        markInvalid(TxtADCValueCalib,
                    QStringLiteral("Not an ADC reading (a whole number from 0 to 32767): "
                                   "nothing was stored."));
        return;
    }
    const int point = positioners_.RemotePoint;
    positioners_.RemotePoints[static_cast<size_t>(point - 1)].parameter = *parameter;
    BrontixSerial_->URSCalibrationSet(QString::number(point - 1) + fourDigits(*parameter) +
                                      fourDigits(*reading));
}

void ctrMendoraConsole::cmdUPSid_Click() {
    positioners_.RemoteSID = static_cast<qint16>(std::min<int>(positioners_.RemoteSID + 10, 2000));
    ui::setText(txtRemoteSID, QString::number(positioners_.RemoteSID));
}

void ctrMendoraConsole::cmdDownSID_Click() {
    positioners_.RemoteSID = positioners_.RemoteSID >= 110
                                 ? static_cast<qint16>(positioners_.RemoteSID - 10)
                                 : qint16{100};
    ui::setText(txtRemoteSID, QString::number(positioners_.RemoteSID));
}

void ctrMendoraConsole::cmdSetNewSID_Click() {
    // What is typed is stored as typed; RemoteSID stays what the "+" and "-" buttons start from.
    // A distance has no sign, and the message carries the SID as digits alone.
    const auto sid = numeric::toInt16(ui::text(txtRemoteSID));
    if (!sid || *sid < 0) {
        markInvalid(txtRemoteSID, QStringLiteral("Not a SID (a whole number from 0 to 32767): "
                                                 "nothing was stored."));
        return;
    }
    BrontixSerial_->URSSetNewRemoteSID(*sid);
}

void ctrMendoraConsole::onURSCalibrationGet(const QString& newmessage) {
    buildPositionerScreens();
    const QList<std::optional<qint16>> fields = console::parseRemoteCalibrationTable(newmessage);
    for (qsizetype i = 0; i < fields.size() && i < console::RemoteTableFields; ++i) {
        if (!fields[i])
            continue;
        RemotePointRecord& record = positioners_.RemotePoints[static_cast<size_t>(i / 2)];
        (i % 2 == 0 ? record.parameter : record.reading) = *fields[i];
        ui::setText(remoteTableLabels_[static_cast<size_t>(i)], QString::number(*fields[i]));
    }
}

void ctrMendoraConsole::onURSRequestADC(const QString& newmessage) {
    buildPositionerScreens();
    ui::setText(TxtADCValueCalib, newmessage);
}

void ctrMendoraConsole::onURSSidGetResponse(qint16 newmessage) {
    buildPositionerScreens();
    ui::setText(txtRemoteSID, QString::number(newmessage));
    ui::setText(TxtStoredSID, QString::number(newmessage));
    positioners_.RemoteSID = newmessage;
}
