/*
 * Keeps the console's look: captions, colours, and sizes that follow the window. The caption
 * setters and colour setters store a value and put it on the controls at once, so the form must be
 * built before they are called. The constructor sets the default captions and then calls
 * recordLayout, which notes the designed places; until the layout is ready, resize events change
 * nothing. After that each resize picks an icon size if none is chosen, applies the layout and
 * sets the host-dependent parts again.
 */
#include "console/mendora_console.h"

#include "console/pictures.h"
#include "ui/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStringList>

namespace {

// The console's graphical buttons painted with the button-off colour; those of the positioner
// screens join as they are built.
const char* const GraphicalButtons[] = {
    "cmbManualCalibration",
    "cmbAutocalibration",
    "cmbConfiguration",
    "cmbReadExposureCounters",
    "cmbClose",
    "cmdPrep",
    "cmdExposure",
    "cmbResetError",
    "cmbGoToUserMode",
    "cmdVexa",
    "cmdLongPosition",
    "cmdTrayPosition",
    "cmdAlfaTubeAngle",
    "cmdBetaTubeAngle",
    "cmdSID",
    "cmdVedurEzid",
};

} // namespace

// ---- captions ----------------------------------------------------------------------------------

void ctrMendoraConsole::setCaptionDefaults() {
    // Replaces the whole set, including texts such as sCommError that are read only when a message
    // is shown. Captions set earlier by the host are lost.
    captions_ = ConsoleCaptions{};
    ui::setText(cmbClose, captions_.scmbClose);
    ui::setText(cmbReadExposureCounters, captions_.scmbReadExposureCounters);
    ui::setText(cmbConfiguration, captions_.scmbConfiguration);
    ui::setText(cmbManualCalibration, captions_.scmbManualCalibration);
    ui::setText(cmbAutocalibration, captions_.scmbAutocalibration);
    ui::setText(cmbResetError, captions_.scmbResetError);
    ui::setText(lblExposureCounters, captions_.sExposureCounters);
    ui::setText(lblT1RAD, captions_.sTube1RADCounter);
    ui::setText(lblT2RAD, captions_.sTube2RADCounter);
    ui::setText(lblTFluoro, captions_.sTubeFluoroCounter);
    // Put on the buttons once: a later change is only stored.
    ui::setText(cmdResetCounterYes, captions_.sResetCounterYes);
    ui::setText(cmdResetCounterNo, captions_.sResetCounterNo);
}

// Both halves are needed: ErrorMessage writes the stored caption back to the button, so a text put
// only on the button would not last.
void ctrMendoraConsole::setscmbClose(const QString& text) {
    captions_.scmbClose = text;
    ui::setText(cmbClose, text);
}

void ctrMendoraConsole::setscmbReadExposureCounters(const QString& text) {
    captions_.scmbReadExposureCounters = text;
    ui::setText(cmbReadExposureCounters, text);
}

void ctrMendoraConsole::setscmbConfiguration(const QString& text) {
    captions_.scmbConfiguration = text;
    ui::setText(cmbConfiguration, text);
}

void ctrMendoraConsole::setscmbManualCalibration(const QString& text) {
    captions_.scmbManualCalibration = text;
    ui::setText(cmbManualCalibration, text);
}

void ctrMendoraConsole::setscmbAutocalibration(const QString& text) {
    captions_.scmbAutocalibration = text;
    ui::setText(cmbAutocalibration, text);
}

void ctrMendoraConsole::setscmbResetError(const QString& text) {
    captions_.scmbResetError = text;
    ui::setText(cmbResetError, text);
}

void ctrMendoraConsole::setsExposureCounters(const QString& text) {
    captions_.sExposureCounters = text;
    ui::setText(lblExposureCounters, text);
}

void ctrMendoraConsole::setsTube1RADCounter(const QString& text) {
    captions_.sTube1RADCounter = text;
    ui::setText(lblT1RAD, text);
}

void ctrMendoraConsole::setsTube2RADCounter(const QString& text) {
    captions_.sTube2RADCounter = text;
    ui::setText(lblT2RAD, text);
}

void ctrMendoraConsole::setsTubeFluoroCounter(const QString& text) {
    captions_.sTubeFluoroCounter = text;
    ui::setText(lblTFluoro, text);
}

// Unlike the other captions this one is not kept in captions_; it lives on the four buttons alone.
void ctrMendoraConsole::setsResetTubeCounter(const QString& text) {
    for (QPushButton* b : {cmdResetT1, cmdResetT2, cmdResetFluoro, cmdResetT3})
        ui::setText(b, text);
}

// ---- colours -----------------------------------------------------------------------------------

void ctrMendoraConsole::setConsoleBackColor(ui::ColorValue color) {
    // Kept as well as painted because panels opened later, such as the error panel, take their
    // colour from it.
    consoleBackColor_ = color;
    ui::setBackColor(this, color);
    // The casts give the list one element type; the frames and the logo are of different classes,
    // and the loop's list could not be deduced without them.
    for (QWidget* w :
         {static_cast<QWidget*>(pctLogo), static_cast<QWidget*>(fraExposureCounters),
          static_cast<QWidget*>(fraBrontixSerial),
          static_cast<QWidget*>(fraActualExposureParameters), static_cast<QWidget*>(fraPrepExp)})
        ui::setBackColor(w, color);
}

void ctrMendoraConsole::setButtonOffColor(ui::ColorValue color) {
    buttonOffColor_ = color;
    paintGraphicalButtons();
}

// paintedOffColor_ remembers what is really on the buttons. firstShow sets buttonOffColor_ back to
// its default without repainting, so from then on the two can differ, and buttons built later must
// match those on screen. Names with no button behind them yet are skipped.
void ctrMendoraConsole::paintGraphicalButtons() {
    paintedOffColor_ = buttonOffColor_;
    for (const char* name : GraphicalButtons)
        if (auto* b = findChild<QPushButton*>(QString::fromLatin1(name)))
            ui::setBackColor(b, buttonOffColor_);
}

// Paints only the widgets handed in, and of those only push buttons whose object name is in the
// table, so a new graphical button has to be added there.
void ctrMendoraConsole::paintBuiltGraphicalButtons(const QList<QWidget*>& built) {
    for (QWidget* w : built)
        for (const char* name : GraphicalButtons)
            if (w->objectName() == QLatin1String(name) && qobject_cast<QPushButton*>(w))
                ui::setBackColor(w, paintedOffColor_);
}

// Without a parent the console keeps its present colour.
void ctrMendoraConsole::RefreshColor() {
    if (parentWidget())
        setConsoleBackColor(ui::backColor(parentWidget()));
}

// ---- layout ------------------------------------------------------------------------------------

void ctrMendoraConsole::recordLayout() {
    // Not ready while recording, so a resize arriving meanwhile cannot apply a half-recorded
    // layout.
    layout_.setReady(false);
    layout_.record(this, LayoutWidth, LayoutHeight);
    for (QWidget* w : ui::controlsOf(this))
        if (ui::kindOf(w) == ui::Kind::Button)
            ui::setTag(w, QStringLiteral("OFF"));
    setButtonOffColor(ui::ButtonFace);
}

void ctrMendoraConsole::setIconSize(qint16 size) {
    // Stored before the range check. The value -1 therefore makes the next resize choose a size,
    // while another value outside 1 to 3 leaves the icons as they are and stops the choosing.
    iconSize_ = size;
    if (size < 1 || size > 3)
        return;
    const int side = console::IndicatorSide(size);
    cmdPrep->setIcon(console::indicatorIcon(prepPicture(size)));
    cmdPrep->setIconSize(QSize(side, side));
    cmdExposure->setIcon(console::indicatorIcon(exposurePicture(size)));
    cmdExposure->setIconSize(QSize(side, side));
}

// Drawn at first use and then kept, size 1 in slot 0 and size 3 in slot 2. The range check
// protects the index: size 0 would turn into a huge unsigned number. The reference lets the drawn
// picture land in the cache itself.
QPixmap ctrMendoraConsole::prepPicture(int size) const {
    if (size < 1 || size > 3)
        return QPixmap();
    QPixmap& picture = imglstPrep[static_cast<size_t>(size - 1)];
    if (picture.isNull())
        picture = console::drawPrepPicture(console::IndicatorSide(size));
    return picture;
}

QPixmap ctrMendoraConsole::exposurePicture(int size) const {
    if (size < 1 || size > 3)
        return QPixmap();
    QPixmap& picture = imglstExp[static_cast<size_t>(size - 1)];
    if (picture.isNull())
        picture = console::drawExposurePicture(console::IndicatorSide(size));
    return picture;
}

// The tighter dimension decides, because either one is enough for a step. 1024 by 600 fails the
// first test but meets the height limit of the second and gets size 2; 1280 by 1024 meets none and
// leaves iconSize_ at -1.
void ctrMendoraConsole::chooseIconSize() {
    const int h = height();
    const int w = width();
    if (h <= 480 || w <= 640)
        setIconSize(1);
    else if (h <= 600 || w <= 800)
        setIconSize(2);
    else if (h <= 768 || w <= 1024)
        setIconSize(3);
    // Larger still: the design pictures stay, and the next size change chooses again.
}

void ctrMendoraConsole::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    if (!layout_.isReady())
        return;
    // Once a size is chosen, later resizes keep it, even if the window grows or shrinks past a
    // limit.
    if (iconSize_ == -1)
        chooseIconSize();
    layout_.apply(this);
    // Passes the present value back in, so fromGUI is unchanged, but the frame shape and, for an
    // outside host, the visibility of cmdVexa are set anew after the layout.
    setFromGUI(state_.fromGUI);
}

void ctrMendoraConsole::setFromGUI(bool on) {
    state_.fromGUI = on;
    if (on) {
        setFrameShape(QFrame::NoFrame);
        state_.GeneratorVisible = true;
        return;
    }
    // Hosted outside the program's own window: a border, and the autotracking button only for a
    // command line that asks for it.
    setFrameShape(QFrame::Box);
    cmdVexa->hide();
    // Splitting at the dashes turns "app -a -VEXA " into "app ", "a " and "VEXA ". The blank
    // before the next dash stays at the end of a piece, so only trailing blanks are cut. The match
    // is exact and case-sensitive: "-vexa" and "- VEXA" do not show the button.
    const QStringList pieces = platform_.commandLine.split(QLatin1Char('-'));
    for (const QString& piece : pieces) {
        QString p = piece;
        while (!p.isEmpty() && p.back().isSpace())
            p.chop(1);
        if (p == QLatin1String("VEXA")) {
            cmdVexa->show();
            break;
        }
    }
}
