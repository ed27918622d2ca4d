/*
 * Builds the service console's widgets in layout units, hands them out by Control value and turns
 * their signals into calls on the current ConsoleInput. Construction has a fixed order: buildForm
 * creates the widgets, controls_ takes their pointers, and connectInput wires the buttons last.
 * Popup panels are found again by object name and answer through the on... slots. The contents of
 * the two positioner screens are built on first use by buildPositionerScreens, which fits them
 * into the tab order, colours and layout already in force. recordLayout stores the design places
 * and resized() replays them.
 */
#include "console/console_form.h"

#include "console/flow/positioner_design.h"
#include "console/pictures.h"
#include "dialogs/autocal_warning.h"
#include "dialogs/mendora_error.h"
#include "dialogs/popup_panel.h"
#include "dialogs/sel_focus_or_param.h"
#include "dialogs/sel_ws.h"
#include "link/brontix_serial.h"
#include "link/panel/panel_button.h"
#include "platform/trace_sink.h"
#include "ui/accessibility.h"
#include "ui/button_hold.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVariant>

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

namespace console {

namespace {

const QString Family = QStringLiteral("Arial");

// Right column.
constexpr double ColumnLeft = 9000;
constexpr double ColumnWidth = 2940;
constexpr double ButtonHeight = 600;
// Buttons 600 high on a step of 660 leave a gap of 60. Counting from ModeButtonsTop, the seven
// places start at 4380, 5040, 5700, 6360, 7020, 7680 and 8340, and the last ends at 8940, just
// above the bottom of the generator panel's frame at 8970. An eighth place would start at 9000,
// below that frame.
constexpr double ButtonStep = 660;
constexpr double ModeButtonsTop = 4380;

// Counter rows inside the counter frame.
constexpr double RowTop = 780;
// Four rows start at 780, 1380, 1980 and 2580. The last one ends at 3120, which leaves 120 units
// before the confirmation frame at 3240; a fifth row would run into it.
constexpr double RowStep = 600;
constexpr double RowHeight = 540;

// Pixels kept free inside the bordered text boxes: a text that would touch the border wraps
// instead ("Communications ERROR" in the help box, long error descriptions).
constexpr int TextBoxMargin = 4;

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
// A page has room for four rows at this step: they start at 1740, 2760, 3780 and 4800, and the
// fourth ends at 5520 inside a page 5880 high. A fifth would end at 6540 and be cut off.
constexpr double VexaRowStep = 1020;
constexpr double VexaRowHeight = 720;

// Layout of the remote positioner screen, inside fraRemote.
constexpr double EditLeft = 240;
constexpr double TableLeft = 4560;
constexpr double BoxHeight = 720;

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

// Dynamic property that marks a box whose value was refused. markInvalid sets it and clearInvalid
// tests it, so both must use this one name.
const char* const InvalidProperty = "invalid";

// Takes the mark off a refused box: property, border and tooltip go together. It runs on each text
// change through the connection made in addTextBox, so the early return matters: an unmarked box,
// whose property is unset and reads as false, is not restyled at each keystroke.
void clearInvalid(QLineEdit* box) {
    if (!box->property(InvalidProperty).toBool())
        return;
    box->setProperty(InvalidProperty, false);
    box->setStyleSheet(QString());
    box->setToolTip(QString());
}

// Supplies the char pointer that addLabel, addTextBox and addButton expect for a composed name.
// Callers take constData() from the temporary within the same call expression; a pointer stored
// for later would dangle, since the array is destroyed at the end of that expression.
QByteArray latin(const QString& s) {
    return s.toLatin1();
}

// Object name under which a panel hangs below the console. Opening, reading and removing a panel
// go through this name, so it serves as the panel's identity: the two workstation panels are of
// the same class and are told apart by it.
QString panelName(Panel panel) {
    switch (panel) {
    case Panel::SelWSCal:
        return QStringLiteral("SelWSCal");
    case Panel::SelWSAutocal:
        return QStringLiteral("SelWSAutocal");
    case Panel::AutocalSelFocusOrParameter:
        return QStringLiteral("AutocalSelFocusOrParameter");
    case Panel::AutocalWarning:
        return QStringLiteral("AutocalWarning");
    case Panel::Error:
        return QStringLiteral("Error");
    }
    return QString();
}

// Where presses go while no sequence listens (the console being taken down).
class NoInput final : public ConsoleInput {
public:
    void pressed(Control) override {}
    void released(Control) override {}
    void pressEnded(Control) override {}
    void clicked(Control) override {}
    void vexaPagePressed(int) override {}
    void vexaSetPressed(int, int) override {}
    void workstationChosen(Panel, qint16) override {}
    void focusOrParameterChosen(const std::optional<AutocalChoice>&) override {}
    void focusOrParameterCancelled() override {}
    void autocalWarningAnswered(bool) override {}
    void errorPanelClosed() override {}
};

// The list removePanels walks. A new Panel value needs an entry here as well as a name in
// panelName, or the panel stays on the console when the others are cleared.
constexpr Panel AllPanels[] = {Panel::SelWSAutocal, Panel::AutocalWarning,
                               Panel::AutocalSelFocusOrParameter, Panel::SelWSCal, Panel::Error};

} // namespace

// The order of the three steps matters. The table below copies pointer values out of the members,
// so buildForm must have filled them, and connectInput needs the finished buttons. The frame is
// only referred to, so it has to live as long as the form is used.
ConsoleForm::ConsoleForm(QFrame& console, const Platform& platform)
    : console_(console), platform_(platform) {
    buildForm();
    // Gives the widgets created by buildForm their entries in controls_. A control that is missing
    // from this table would leave widget() with nothing to return for it. The contents of the
    // remote positioner screen do not exist yet at this point; buildRemoteScreen enters them
    // through its own helper.
    const std::pair<Control, QWidget*> built[] = {
        {Control::fraExposureCounters, fraExposureCounters},
        {Control::lblExposureCounters, lblExposureCounters},
        {Control::lblT1RAD, lblT1RAD},
        {Control::lblT2RAD, lblT2RAD},
        {Control::lblTFluoro, lblTFluoro},
        {Control::lblTube1, lblTube1},
        {Control::lblTube2, lblTube2},
        {Control::lblTube3, lblTube3},
        {Control::lblFluoro, lblFluoro},
        {Control::lblT3RAD, lblT3RAD},
        {Control::cmdResetT1, cmdResetT1},
        {Control::cmdResetT2, cmdResetT2},
        {Control::cmdResetFluoro, cmdResetFluoro},
        {Control::cmdResetT3, cmdResetT3},
        {Control::fraResetCounterConfirm, fraResetCounterConfirm},
        {Control::lblResetRADCounter, lblResetRADCounter},
        {Control::cmdResetCounterYes, cmdResetCounterYes},
        {Control::cmdResetCounterNo, cmdResetCounterNo},
        {Control::lblMendoraConsole, lblMendoraConsole},
        {Control::imgMendoraConsole, imgMendoraConsole},
        {Control::lblSoftwareVersion, lblSoftwareVersion},
        {Control::fraBrontixSerial, fraBrontixSerial},
        {Control::BrontixSerial, BrontixSerial_},
        {Control::fraPrepExp, fraPrepExp},
        {Control::cmdPrep, cmdPrep},
        {Control::cmdExposure, cmdExposure},
        {Control::lblError, lblError},
        {Control::cmbResetError, cmbResetError},
        {Control::lblErrorDescription, lblErrorDescription},
        {Control::lblHelp, lblHelp},
        {Control::fraActualExposureParameters, fraActualExposureParameters},
        {Control::lblActKVP, lblActKVP},
        {Control::lblActMA, lblActMA},
        {Control::lblActMAS, lblActMAS},
        {Control::lblActMS, lblActMS},
        {Control::cmbReadExposureCounters, cmbReadExposureCounters},
        {Control::cmbConfiguration, cmbConfiguration},
        {Control::cmbManualCalibration, cmbManualCalibration},
        {Control::cmbAutocalibration, cmbAutocalibration},
        {Control::cmbGoToUserMode, cmbGoToUserMode},
        {Control::cmdVexa, cmdVexa},
        {Control::cmdVedurEzid, cmdVedurEzid},
        {Control::cmbClose, cmbClose},
        {Control::fraVexa, fraVexa},
        {Control::fraRemote, fraRemote},
    };
    for (const auto& [control, w] : built)
        controls_[static_cast<size_t>(control)] = w;
    connectInput();
}

ConsoleForm::~ConsoleForm() = default;

// Looks up the receiver at the moment of the event. The handlers made in connectInput call this
// instead of keeping a pointer, so a change of input_ redirects the connections already made, and
// a null input_ sends events to one shared receiver that drops them.
ConsoleInput& ConsoleForm::input() const {
    static NoInput none;
    return input_ ? *input_ : none;
}

// Decides per button which moment counts. The mode buttons report on release, the positioner
// buttons and the answers to the reset question on press. The reset buttons report the press and
// its end, which lets the receiver time a hold; no time is measured here. Moving a button to
// another group changes which ConsoleInput method is called for it, so the receiver has to change
// with it.
void ConsoleForm::connectInput() {
    // Presses are reported from the button's own watcher, so that a finger sliding off and back
    // presses nothing twice.
    QObject* context = &console_;
    const auto onPress = [this, context](QPushButton* b, Control c) {
        ui::onPress(b, context, [this, c] { input().pressed(c); });
    };
    const auto onRelease = [this, context](QPushButton* b, Control c) {
        ui::onRelease(b, context, [this, c] { input().released(c); });
    };
    onPress(cmdVexa, Control::cmdVexa);
    onPress(cmdVedurEzid, Control::cmdVedurEzid);
    onRelease(cmbConfiguration, Control::cmbConfiguration);
    onRelease(cmbManualCalibration, Control::cmbManualCalibration);
    onRelease(cmbReadExposureCounters, Control::cmbReadExposureCounters);
    const std::pair<QPushButton*, Control> resets[] = {{cmdResetT1, Control::cmdResetT1},
                                                       {cmdResetT2, Control::cmdResetT2},
                                                       {cmdResetFluoro, Control::cmdResetFluoro},
                                                       {cmdResetT3, Control::cmdResetT3}};
    for (const auto& [button, control] : resets) {
        onPress(button, control);
        // A copy of its own: clang 14 (the fuzz build) cannot capture a structured binding.
        ui::onPressEnd(button, context, [this, c = control] { input().pressEnded(c); });
    }
    onPress(cmdResetCounterYes, Control::cmdResetCounterYes);
    onPress(cmdResetCounterNo, Control::cmdResetCounterNo);
    onRelease(cmbAutocalibration, Control::cmbAutocalibration);
    // Close is wired for both press and release, so one touch gives the receiver two calls, which
    // it tells apart by the method.
    onPress(cmbClose, Control::cmbClose);
    onRelease(cmbClose, Control::cmbClose);
    // Qt emits clicked when the button is released with the pointer still over it, and also when
    // it is activated from the keyboard. The console is the context object, so the connection ends
    // with the frame.
    connect(cmbGoToUserMode, &QPushButton::clicked, context,
            [this] { input().clicked(Control::cmbGoToUserMode); });
    connect(cmbResetError, &QPushButton::clicked, context,
            [this] { input().clicked(Control::cmbResetError); });
}

// ---- the screen --------------------------------------------------------------------------------

QWidget* ConsoleForm::widget(Control control) const {
    // A request for a positioner control builds both screens first, even from a const reader such
    // as typedText, hence the const_cast. The comparison relies on the enumeration: controls
    // created by the late build must stand at or after FirstPositionerControl, otherwise the
    // lookup would return an entry that is not filled yet.
    if (control >= FirstPositionerControl && !positionerScreensBuilt_)
        const_cast<ConsoleForm*>(this)->buildPositionerScreens();
    return controls_[static_cast<size_t>(control)];
}

void ConsoleForm::setEnabled(Control control, bool enabled) {
    ui::setEnabled(widget(control), enabled);
}

void ConsoleForm::setShown(Control control, bool shown) {
    widget(control)->setVisible(shown);
}

void ConsoleForm::setText(Control control, const QString& text) {
    ui::setText(widget(control), text);
}

QString ConsoleForm::typedText(Control box) const {
    return ui::text(widget(box));
}

void ConsoleForm::paint(Control control, Paint paint) {
    // Starts from the off colour, so Paint::Off needs no assignment of its own. On and Off follow
    // the form's current colours, the two lit states use constants.
    ui::ColorValue color = buttonOffColor_;
    switch (paint) {
    case Paint::Off:
        break;
    case Paint::On:
        color = buttonOnColor_;
        break;
    case Paint::PrepLit:
        color = PrepLitColor;
        break;
    case Paint::ExposureLit:
        color = ExposureLitColor;
        break;
    }
    ui::setBackColor(widget(control), color);
}

bool ConsoleForm::isPainted(Control control, Paint paint) const {
    // No painted state is stored: the answer comes from comparing the widget's background with the
    // colours now in force. If two of them are equal, more than one Paint value matches the same
    // button, and a button painted before buttonOnColor_ changed does not match Paint::On until it
    // is painted again.
    const ui::ColorValue color = ui::backColor(widget(control));
    switch (paint) {
    case Paint::Off:
        return color == buttonOffColor_;
    case Paint::On:
        return color == buttonOnColor_;
    case Paint::PrepLit:
        return color == PrepLitColor;
    case Paint::ExposureLit:
        return color == ExposureLitColor;
    }
    return false;
}

void ConsoleForm::setTag(Control control, bool on) {
    // recordLayout and buildPositionerScreens start buttons with the same OFF text, so the
    // spelling in the three places has to agree.
    ui::setTag(widget(control), on ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

void ConsoleForm::setBorder(bool shown) {
    console_.setFrameShape(shown ? QFrame::Box : QFrame::NoFrame);
}

// The closing hold and the positioner hold are two separate objects, so a release of one kind is
// not passed to the other. Listing a positioner control here builds the screens through widget().
void ConsoleForm::hold(Hold hold, const QList<Control>& controls) {
    QList<QWidget*> widgets;
    for (Control c : controls)
        widgets.append(widget(c));
    (hold == Hold::Closing ? closingHold_ : positionerHold_).hold(widgets);
}

void ConsoleForm::release(Hold hold) {
    (hold == Hold::Closing ? closingHold_ : positionerHold_).release();
}

// ---- the panels --------------------------------------------------------------------------------

void ConsoleForm::placePanel(QWidget* panel) {
    // A panel takes over the area of the generator panel's frame, by design 45, 30 and 8835 by
    // 8940. The place is read at each opening, whether or not the frame is shown at that moment.
    ui::setPlace(panel, ui::place(fraBrontixSerial));
}

void ConsoleForm::openWorkstationPanel(Panel which) {
    // Finds the panel by its name or makes it, so a second opening can meet the same object. The
    // connection therefore has to be unique: a plain one would report a single OK twice after a
    // second opening. Qt recognises duplicates for member functions but not for lambdas, so the
    // slots have to stay named methods.
    auto* panel = dialogs::findOrCreatePanel<dialogs::ctrSelWS>(&console_, panelName(which));
    if (!panel)
        return;
    connect(panel, &dialogs::ctrSelWS::OK, this,
            which == Panel::SelWSCal ? &ConsoleForm::onSelWSCalOK : &ConsoleForm::onSelWSAutocalOK,
            Qt::UniqueConnection);
    panel->setConsoleBackColor(consoleBackColor_);
    panel->setButtonOffColor(buttonOffColor_);
    panel->setButtonOnColor(buttonOnColor_);
    placePanel(panel);
    panel->show();
}

void ConsoleForm::openFocusOrParameterPanel(bool smallFocus, bool largeFocus) {
    auto* panel = dialogs::findOrCreatePanel<dialogs::ctrASelFocusOrParam>(
        &console_, panelName(Panel::AutocalSelFocusOrParameter));
    if (!panel)
        return;
    connect(panel, &dialogs::ctrASelFocusOrParam::OK, this, &ConsoleForm::onFocusOrParameterOK,
            Qt::UniqueConnection);
    connect(panel, &dialogs::ctrASelFocusOrParam::Cancel, this,
            &ConsoleForm::onFocusOrParameterCancel, Qt::UniqueConnection);
    panel->setConsoleBackColor(consoleBackColor_);
    panel->setButtonOffColor(buttonOffColor_);
    panel->setButtonOnColor(buttonOnColor_);
    placePanel(panel);
    // The focus flags are passed on at each opening, also to a reused panel, so those of an
    // earlier opening do not carry over.
    panel->setSmallFocus(smallFocus);
    panel->setLargeFocus(largeFocus);
    panel->show();
}

// Both buttons lead to the same ConsoleInput method: onWarningOK answers true and onWarningCancel
// answers false. Neither slot removes the panel; that takes a separate call of closePanel.
void ConsoleForm::openAutocalWarning() {
    auto* warning = dialogs::findOrCreatePanel<dialogs::ctrAWarning>(
        &console_, panelName(Panel::AutocalWarning));
    if (!warning)
        return;
    connect(warning, &dialogs::ctrAWarning::OK, this, &ConsoleForm::onWarningOK,
            Qt::UniqueConnection);
    connect(warning, &dialogs::ctrAWarning::Cancel, this, &ConsoleForm::onWarningCancel,
            Qt::UniqueConnection);
    warning->setBackColor(consoleBackColor_);
    warning->setButtonOffColor(buttonOffColor_);
    placePanel(warning);
    warning->show();
}

// Code 0 shows the protocol error and code 1 the dip switch error. Another code leaves caption and
// message as the panel already has them, which on a reused panel are those of the message before.
void ConsoleForm::openErrorPanel(qint32 panelCode) {
    // One panel of that name at a time: a second message reuses the one on screen.
    auto* panel =
        dialogs::findOrCreatePanel<dialogs::ctrMendoraError>(&console_, panelName(Panel::Error));
    if (!panel)
        return;
    connect(panel, &dialogs::ctrMendoraError::OK, this, &ConsoleForm::onErrorPanelOK,
            Qt::UniqueConnection);

    // Centres the panel over the generator panel's frame and, unlike placePanel, keeps the panel's
    // own size. With the frame at its design place and a panel 4000 wide and 2000 high, top is 30
    // + 4470 - 1000 = 3500 and left is 45 + 4417.5 - 2000 = 2462.5.
    const QRectF frame = ui::place(fraBrontixSerial);
    const QRectF own = ui::place(panel);
    const float top = static_cast<float>(frame.top()) + static_cast<float>(frame.height()) / 2.0f -
                      static_cast<float>(own.height()) / 2.0f;
    const float left = static_cast<float>(frame.left()) + static_cast<float>(frame.width()) / 2.0f -
                       static_cast<float>(own.width()) / 2.0f;
    ui::movePlace(panel, left, top);

    panel->setBackColor(consoleBackColor_);
    panel->setButtonOffColor(buttonOffColor_);
    if (panelCode == 0) {
        panel->setCaption(QCoreApplication::translate("ctrMendoraConsole", "Protocol Error"));
        panel->setsMessage(QCoreApplication::translate("ctrMendoraConsole",
                                                       "Please check comunication\r\n"
                                                       "between console and generator"));
    } else if (panelCode == 1) {
        panel->setCaption(
            QCoreApplication::translate("ctrMendoraConsole", "ATP Calibration Dip Switch Error"));
        panel->setsMessage(QCoreApplication::translate("ctrMendoraConsole",
                                                       "Please check calibration dip switch \r\n"
                                                       "and toggle with power off"));
    }
    panel->show();
    // The trace takes its text from the panel's own labels, after the code has been turned into
    // words, so it records what is on screen. The labels are found by object name, so renaming
    // them in the panel has to be followed here.
    platform_.traceSink().errorPanelShown(
        ui::text(panel->findChild<QLabel*>(QStringLiteral("myCaption"))) + QStringLiteral(": ") +
        ui::text(panel->findChild<QLabel*>(QStringLiteral("lblError"))));
}

void ConsoleForm::closePanel(Panel panel) {
    dialogs::removePanel(&console_, panelName(panel));
}

void ConsoleForm::removePanels() {
    for (Panel panel : AllPanels)
        closePanel(panel);
}

// The signal passes the number by reference, but workstationChosen takes it by value, so nothing
// the receiver does reaches back into the panel's variable.
void ConsoleForm::onSelWSCalOK(qint16& workstation) {
    input().workstationChosen(Panel::SelWSCal, workstation);
}

void ConsoleForm::onSelWSAutocalOK(qint16& workstation) {
    input().workstationChosen(Panel::SelWSAutocal, workstation);
}

void ConsoleForm::onFocusOrParameterOK() {
    // Copies the panel's selections into a value of its own, so the receiver can close the panel
    // and still use them. The panel is looked up by name among the console's direct children. If
    // it is not there, the OK is still reported, with nullopt, so that a waiting sequence gets an
    // answer.
    AutocalChoice choice;
    if (auto* panel = console_.findChild<dialogs::ctrASelFocusOrParam*>(
            panelName(Panel::AutocalSelFocusOrParameter), Qt::FindDirectChildrenOnly)) {
        choice.SelAutocalmA = panel->SelAutocalmA();
        choice.SelAutocalParameter = panel->SelAutocalParameter();
        choice.SmallFocus = panel->SmallFocus();
        choice.LargeFocus = panel->LargeFocus();
        choice.AutocalParameter = panel->AutocalParameter();
        input().focusOrParameterChosen(choice);
        return;
    }
    input().focusOrParameterChosen(std::nullopt);
}

void ConsoleForm::onFocusOrParameterCancel() {
    input().focusOrParameterCancelled();
}

void ConsoleForm::onWarningOK() {
    input().autocalWarningAnswered(true);
}

void ConsoleForm::onWarningCancel() {
    input().autocalWarningAnswered(false);
}

void ConsoleForm::onErrorPanelOK() {
    input().errorPanelClosed();
}

// ---- the autotracking screen's pages -----------------------------------------------------------

void ConsoleForm::setVexaPageShown(int page, bool shown) {
    // Changes this one page and leaves the others as they are, so switching pages takes a second
    // call for the page to hide. A page number outside the list is ignored.
    buildPositionerScreens();
    if (page >= 0 && page < static_cast<int>(vexaPages_.size()))
        vexaPages_[static_cast<size_t>(page)].frame->setVisible(shown);
}

// Knows two states: Paint::On gives the on colour, and any other value, the lit ones included,
// gives the off colour.
void ConsoleForm::paintVexaPageButton(int page, Paint paint) {
    buildPositionerScreens();
    if (page >= 0 && page < static_cast<int>(vexaPages_.size()))
        ui::setBackColor(vexaPages_[static_cast<size_t>(page)].button,
                         paint == Paint::On ? buttonOnColor_ : buttonOffColor_);
}

// Reads the row's entry, not the ADC readout beside it. Unlike the two methods above, this one and
// the two that follow do not skip a wrong index, so page and row must be valid; rows count from 0
// in the order vexaRows() gives them.
QString ConsoleForm::vexaValue(int page, int row) const {
    const_cast<ConsoleForm*>(this)->buildPositionerScreens();
    return ui::text(
        vexaPages_.at(static_cast<size_t>(page)).rows.at(static_cast<size_t>(row)).value);
}

void ConsoleForm::setVexaValue(int page, int row, const QString& text) {
    buildPositionerScreens();
    ui::setText(vexaPages_.at(static_cast<size_t>(page)).rows.at(static_cast<size_t>(row)).value,
                text);
}

void ConsoleForm::setVexaReadout(int page, int row, const QString& text) {
    buildPositionerScreens();
    ui::setText(vexaPages_.at(static_cast<size_t>(page)).rows.at(static_cast<size_t>(row)).readout,
                text);
}

// Marks a refused entry; a control that is not a QLineEdit is ignored. A corrected or restored
// text has to be written before this call, not after it: textChanged also fires on changes made by
// the program, so a later setText with a different text takes the mark off again.
void ConsoleForm::markInvalid(Control control, const QString& why) {
    auto* box = qobject_cast<QLineEdit*>(widget(control));
    if (!box)
        return;
    box->setProperty(InvalidProperty, true);
    box->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #d00000; }"));
    box->setToolTip(why);
}

// ---- the designed form ----------------------------------------------------------------------

QPushButton* ConsoleForm::addButton(QWidget* parent, const char* name, const QString& text,
                                    double points, double left, double top, double width,
                                    double height) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    ui::setKind(b, ui::Kind::Button);
    // Without autoDefault, Enter in a dialog does not press the button. TabFocus keeps it
    // reachable with the Tab key, while a click does not take the focus away from the text box
    // being edited.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    b->setFont(ui::font(Family, points, true));
    ui::setText(b, text);
    ui::setPlace(b, left, top, width, height);
    return b;
}

QLabel* ConsoleForm::addLabel(QWidget* parent, const char* name, const QString& text, double points,
                              bool bold, double left, double top, double width, double height) {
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

QLabel* ConsoleForm::addReadout(QWidget* parent, const char* name, const QString& what,
                                double points, double left, double top, double width,
                                double height) {
    // Builds on addLabel, so the plain-text rule holds here too. The box starts without text, and
    // whoever creates it writes the first one, as buildForm does with the units and
    // buildRemoteScreen with the dashes.
    QLabel* l = addLabel(parent, name, QString(), points, true, left, top, width, height);
    ui::setReadout(l, what);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    ui::setBackColor(l, ui::DarkGrey);
    ui::setForeColor(l, ui::Yellow);
    return l;
}

QGroupBox* ConsoleForm::addFrame(QWidget* parent, const char* name, const QString& title,
                                 double left, double top, double width, double height) {
    auto* f = new QGroupBox(parent);
    f->setObjectName(QString::fromLatin1(name));
    ui::setKind(f, ui::Kind::Frame);
    f->setFont(ui::font(Family, 9, true));
    ui::setText(f, title);
    ui::setPlace(f, left, top, width, height);
    return f;
}

// Runs once, from the constructor. A control added in the middle moves the position of those
// created after it in the layout table and in the modal lock's walk. A frame has to be created
// before its contents, which take it as their parent and are placed relative to it.
void ConsoleForm::buildForm() {
    ui::setPlace(&console_, 0, 0, DesignWidth, DesignHeight);
    ui::setAccessible(&console_,
                      QCoreApplication::translate("ctrMendoraConsole", "Service console"));

    // ---- exposure counter screen -------------------------------------------------------------
    fraExposureCounters =
        addFrame(&console_, "fraExposureCounters", QString(), 300, 4800, 8400, 4020);
    ui::setAccessible(fraExposureCounters,
                      QCoreApplication::translate("ctrMendoraConsole", "Exposure counters"));
    lblExposureCounters = addLabel(fraExposureCounters, "lblExposureCounters", QString(), 12, true,
                                   240, 180, 7920, 480);
    lblExposureCounters->setAlignment(Qt::AlignCenter);
    // The pointer fields are references to the form's members, so assigning r.name, r.value and
    // r.reset in the loop fills lblT1RAD, lblTube1, cmdResetT1 and the rest directly. The order of
    // the table is both the order on screen and the order of creation.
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
        r.value =
            addReadout(fraExposureCounters, r.valueId,
                       QCoreApplication::translate("ctrMendoraConsole", "%1 counter").arg(counter),
                       10, 3000, top, 2640, RowHeight);
        r.reset = addButton(fraExposureCounters, r.resetId,
                            QCoreApplication::translate("ctrMendoraConsole", "Reset"), 10, 5880,
                            top, 2280, RowHeight);
        // Four buttons read "Reset"; the description tells them apart and says how they work.
        ui::describe(r.reset, QCoreApplication::translate(
                                  "ctrMendoraConsole", "Hold ten seconds to reset the %1 counter")
                                  .arg(counter));
        top += RowStep;
    }
    // The third tube's heading gets its text here because setCaptionDefaults supplies one for the
    // other three headings and none for this one.
    ui::setText(lblT3RAD, QCoreApplication::translate("ctrMendoraConsole", "TUBE 3 RAD"));
    fraResetCounterConfirm =
        addFrame(fraExposureCounters, "fraResetCounterConfirm", QString(), 240, 3240, 7920, 660);
    ui::setBackColor(fraResetCounterConfirm, ui::DarkGrey);
    ui::setAccessible(fraResetCounterConfirm,
                      QCoreApplication::translate("ctrMendoraConsole", "Reset question"));
    // The question takes what the two short answers leave, so that it stays on one line.
    lblResetRADCounter = addLabel(fraResetCounterConfirm, "lblResetRADCounter", QString(), 9, true,
                                  120, 90, 5640, 480);
    // Wrapping catches a question longer than its 5640 units. The label ends at 5760, Yes starts
    // at 5880, and No ends at 7800 in a frame 7920 wide, so there is no room to widen it without
    // moving the answers.
    lblResetRADCounter->setWordWrap(true);
    ui::setForeColor(lblResetRADCounter, ui::Yellow);
    // The answers are put on once, here: a host's sResetCounterYes/No set later is only stored.
    cmdResetCounterYes =
        addButton(fraResetCounterConfirm, "cmdResetCounterYes",
                  QCoreApplication::translate("ctrMendoraConsole", "Yes"), 10, 5880, 90, 900, 480);
    cmdResetCounterNo =
        addButton(fraResetCounterConfirm, "cmdResetCounterNo",
                  QCoreApplication::translate("ctrMendoraConsole", "No"), 10, 6900, 90, 900, 480);
    fraResetCounterConfirm->hide();

    // ---- splash ------------------------------------------------------------------------------
    pctLogo = new DrawnPicture(DrawnPicture::Subject::Logo, &console_);
    pctLogo->setObjectName(QStringLiteral("pctLogo"));
    ui::setKind(pctLogo, ui::Kind::Image);
    ui::setPlace(pctLogo, 300, 300, 1440, 1080);
    ui::setAccessible(pctLogo, QCoreApplication::translate("ctrMendoraConsole", "Logo"));
    lblMendoraConsole =
        addLabel(&console_, "lblMendoraConsole",
                 QCoreApplication::translate("ctrMendoraConsole", "Generator Service Mode"), 20,
                 true, 1860, 300, 6840, 1080);
    lblMendoraConsole->setAlignment(Qt::AlignCenter);
    imgMendoraConsole = new DrawnPicture(DrawnPicture::Subject::Splash, &console_);
    imgMendoraConsole->setObjectName(QStringLiteral("imgMendoraConsole"));
    ui::setKind(imgMendoraConsole, ui::Kind::Image);
    ui::setPlace(imgMendoraConsole, 300, 1620, 4200, 3000);
    ui::setAccessible(imgMendoraConsole,
                      QCoreApplication::translate("ctrMendoraConsole", "Generator"));
    lblSoftwareVersion =
        addLabel(&console_, "lblSoftwareVersion", QString(), 10, true, 4680, 1620, 4020, 3000);
    lblSoftwareVersion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblSoftwareVersion->setFrameShape(QFrame::Box);
    lblSoftwareVersion->setWordWrap(true);
    lblSoftwareVersion->setMargin(TextBoxMargin);
    ui::setReadout(lblSoftwareVersion,
                   QCoreApplication::translate("ctrMendoraConsole", "Software versions"));
    ui::setBackColor(lblSoftwareVersion, ui::Black);
    ui::setForeColor(lblSoftwareVersion, ui::Yellow);

    // ---- generator panel ---------------------------------------------------------------------
    fraBrontixSerial = addFrame(&console_, "fraBrontixSerial", QString(), 45, 30, 8835, 8940);
    // The panel lies 30 units inside its frame: 30 + 8775 = 8805 of 8835 across and 30 + 8880 =
    // 8910 of 8940 down. The frame's own place also serves placePanel and openErrorPanel, so
    // moving it moves the popup panels too.
    BrontixSerial_ = new BrontixSerialV3_07_MDC1(platform_, fraBrontixSerial);
    ui::setPlace(BrontixSerial_, 30, 30, 8775, 8880);
    fraBrontixSerial->hide();

    // ---- right column ------------------------------------------------------------------------
    fraPrepExp = addFrame(&console_, "fraPrepExp", QString(), ColumnLeft, 60, ColumnWidth, 840);
    ui::setAccessible(fraPrepExp, QCoreApplication::translate("ctrMendoraConsole", "Indicators"));
    cmdPrep = addButton(fraPrepExp, "cmdPrep", QString(), 8, 60, 60, 1380, 720);
    cmdPrep->setAccessibleName(QCoreApplication::translate("ctrMendoraConsole", "Preparation"));
    cmdPrep->setToolTip(QCoreApplication::translate("ctrMendoraConsole", "Preparation"));
    cmdExposure = addButton(fraPrepExp, "cmdExposure", QString(), 8, 1500, 60, 1380, 720);
    cmdExposure->setAccessibleName(QCoreApplication::translate("ctrMendoraConsole", "Exposure"));
    cmdExposure->setToolTip(QCoreApplication::translate("ctrMendoraConsole", "Exposure"));
    // The design pictures: the large ones, until a size is chosen.
    cmdPrep->setIcon(indicatorIcon(prepPicture(3)));
    cmdExposure->setIcon(indicatorIcon(exposurePicture(3)));
    cmdPrep->setIconSize(QSize(IndicatorSide(3), IndicatorSide(3)));
    cmdExposure->setIconSize(QSize(IndicatorSide(3), IndicatorSide(3)));

    lblError = addLabel(&console_, "lblError", QString(), 18, true, ColumnLeft, 960, 1020, 600);
    lblError->setAlignment(Qt::AlignCenter);
    lblError->setFrameShape(QFrame::Box);
    ui::setBackColor(lblError, ui::Black);
    ui::setForeColor(lblError, ui::Yellow);
    ui::setReadout(lblError, QCoreApplication::translate("ctrMendoraConsole", "Error code"));
    cmbResetError = addButton(&console_, "cmbResetError", QString(), 10, ColumnLeft + 1080, 960,
                              ColumnWidth - 1080, 600);
    lblErrorDescription = addLabel(&console_, "lblErrorDescription", QString(), 9.75, true,
                                   ColumnLeft, 1620, ColumnWidth, 660);
    lblErrorDescription->setAlignment(Qt::AlignCenter);
    lblErrorDescription->setWordWrap(true);
    lblErrorDescription->setMargin(TextBoxMargin);
    lblErrorDescription->setFrameShape(QFrame::Box);
    ui::setBackColor(lblErrorDescription, ui::Black);
    ui::setForeColor(lblErrorDescription, ui::Yellow);
    ui::setReadout(lblErrorDescription,
                   QCoreApplication::translate("ctrMendoraConsole", "Error description"));
    lblHelp =
        addLabel(&console_, "lblHelp", QString(), 12, true, ColumnLeft, 2340, ColumnWidth, 1020);
    lblHelp->setAlignment(Qt::AlignCenter);
    lblHelp->setWordWrap(true);
    lblHelp->setMargin(TextBoxMargin);
    lblHelp->setFrameShape(QFrame::Box);
    ui::setBackColor(lblHelp, ui::Black);
    ui::setForeColor(lblHelp, ui::Yellow);
    ui::setReadout(lblHelp, QCoreApplication::translate("ctrMendoraConsole", "Help"));

    fraActualExposureParameters =
        addFrame(&console_, "fraActualExposureParameters",
                 QCoreApplication::translate("ctrMendoraConsole", "Actual Exposure Parameters"),
                 ColumnLeft, 3420, ColumnWidth, 900);
    // As in the counter rows, value refers to a form member. Across the frame of 2940, the left
    // pair takes 90 to 930 for the value and 990 to 1470 for the unit, the right pair 1500 to 2340
    // and 2400 to 2880.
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
                             QCoreApplication::translate("ctrMendoraConsole", "Actual %1")
                                 .arg(QLatin1String(v.unit)),
                             9, v.left, v.top, 840, 240);
        // The box shows its own unit until a value is written into it, so at first it reads the
        // same as the unit label beside it.
        ui::setText(v.value, QString::fromLatin1(v.unit));
        addLabel(fraActualExposureParameters, v.unitId, QString::fromLatin1(v.unit), 9, true,
                 v.left + 900, v.top, 480, 240);
    }
    fraActualExposureParameters->hide();

    double y = ModeButtonsTop;
    cmbReadExposureCounters = addButton(&console_, "cmbReadExposureCounters", QString(), 10,
                                        ColumnLeft, y, ColumnWidth, ButtonHeight);
    y += ButtonStep;
    cmbConfiguration = addButton(&console_, "cmbConfiguration", QString(), 10, ColumnLeft, y,
                                 ColumnWidth, ButtonHeight);
    y += ButtonStep;
    cmbManualCalibration = addButton(&console_, "cmbManualCalibration", QString(), 10, ColumnLeft,
                                     y, ColumnWidth, ButtonHeight);
    y += ButtonStep;
    cmbAutocalibration = addButton(&console_, "cmbAutocalibration", QString(), 10, ColumnLeft, y,
                                   ColumnWidth, ButtonHeight);
    // Shares the place of Auto Calibration, which manual calibration hides.
    cmbGoToUserMode = addButton(&console_, "cmbGoToUserMode",
                                QCoreApplication::translate("ctrMendoraConsole", "Go to User Mode"),
                                10, ColumnLeft, y, ColumnWidth, ButtonHeight);
    // Created later at the same y of 6360, this button lies on top of Auto Calibration when both
    // are visible, so whoever shows one of the two has to hide the other. It does nothing until it
    // is enabled.
    cmbGoToUserMode->setEnabled(false);
    y += ButtonStep;
    cmdVexa = addButton(&console_, "cmdVexa",
                        QCoreApplication::translate("ctrMendoraConsole", "Vexa Calibration"), 10,
                        ColumnLeft, y, ColumnWidth, ButtonHeight);
    y += ButtonStep;
    cmdVedurEzid =
        addButton(&console_, "cmdVedurEzid",
                  QCoreApplication::translate("ctrMendoraConsole", "VedurEzid Calibration"), 10,
                  ColumnLeft, y, ColumnWidth, ButtonHeight);
    // Offered only where the host says the positioner is fitted.
    cmdVexa->hide();
    cmdVedurEzid->hide();
    y += ButtonStep;
    cmbClose =
        addButton(&console_, "cmbClose", QString(), 10, ColumnLeft, y, ColumnWidth, ButtonHeight);
    ui::describe(cmbClose, QCoreApplication::translate(
                               "ctrMendoraConsole",
                               "Leaves the current mode; in the idle state, ends the program"));

    // ---- positioner screens, over the generator panel's area ----------------------------------
    // Last in control order, though they lie over the panel's frame: their contents are built
    // only when first needed (buildPositionerScreens) and then join the control order at its
    // end, where they move no other control's place in the layout table or the modal lock.
    // Nothing else overlaps them, so the stacking is the designed one.
    fraVexa = addFrame(&console_, "fraVexa", QString(), 45, 30, 8835, 8940);
    ui::setBackColor(fraVexa, ui::LightBlue);
    ui::setAccessible(fraVexa,
                      QCoreApplication::translate("ctrMendoraConsole", "Vexa calibration"));
    fraVexa->hide();
    fraRemote = addFrame(&console_, "fraRemote", QString(), 45, 30, 8835, 8940);
    ui::setBackColor(fraRemote, ui::LightBlue);
    ui::setAccessible(fraRemote,
                      QCoreApplication::translate("ctrMendoraConsole", "VedurEzid calibration"));
    fraRemote->hide();
}

// ---- colours -----------------------------------------------------------------------------------

void ConsoleForm::resetColorsUnpainted() {
    // Changes the stored colours and touches no widget, so the screen keeps what was painted
    // before. paintedOffColor_ is left alone for that reason: it still names the off colour last
    // put on the graphical buttons.
    buttonOnColor_ = ui::PaleYellow;
    buttonOffColor_ = ui::ButtonFace;
    consoleBackColor_ = ui::LightGrey;
}

void ConsoleForm::setConsoleBackColor(ui::ColorValue color) {
    // Paints the console and those of its children that share its background. The reset question
    // keeps its dark grey and the positioner screens their light blue, so they are not in the
    // list. The casts give the list one element type, as the pointers are of different classes.
    consoleBackColor_ = color;
    ui::setBackColor(&console_, color);
    for (QWidget* w :
         {static_cast<QWidget*>(pctLogo), static_cast<QWidget*>(fraExposureCounters),
          static_cast<QWidget*>(fraBrontixSerial),
          static_cast<QWidget*>(fraActualExposureParameters), static_cast<QWidget*>(fraPrepExp)})
        ui::setBackColor(w, color);
}

void ConsoleForm::setButtonOffColor(ui::ColorValue color) {
    // Repaints at once and without regard to state: a listed button that shows the on colour, or a
    // lit indicator, goes back to the off colour as well.
    buttonOffColor_ = color;
    paintGraphicalButtons();
}

void ConsoleForm::paintGraphicalButtons() {
    // Remembers what was really painted, for the screens built later. Buttons are found by object
    // name, so an entry in the list must match the name given at creation; an entry whose button
    // does not exist yet is skipped.
    paintedOffColor_ = buttonOffColor_;
    for (const char* name : GraphicalButtons)
        if (auto* b = console_.findChild<QPushButton*>(QString::fromLatin1(name)))
            ui::setBackColor(b, buttonOffColor_);
}

// Gives late buttons the colour the existing ones show. If colour A was painted and
// resetColorsUnpainted then stored ButtonFace, the older buttons still show A; using
// buttonOffColor_ here would make the new ones stand out.
void ConsoleForm::paintBuiltGraphicalButtons(const QList<QWidget*>& built) {
    for (QWidget* w : built)
        for (const char* name : GraphicalButtons)
            if (w->objectName() == QLatin1String(name) && qobject_cast<QPushButton*>(w))
                ui::setBackColor(w, paintedOffColor_);
}

void ConsoleForm::RefreshColor() {
    // Takes over the background of the widget around the console. Without a parent the colours
    // stay as they are.
    if (console_.parentWidget())
        setConsoleBackColor(ui::backColor(console_.parentWidget()));
}

// ---- layout ------------------------------------------------------------------------------------

void ConsoleForm::recordLayout() {
    // Ready goes off first, so that a size change arriving meanwhile makes resized() return false
    // instead of applying an unfinished table. What is recorded here is what apply() later works
    // from, so the controls must stand at their design places when this runs.
    layout_.setReady(false);
    layout_.record(&console_, LayoutWidth, LayoutHeight);
    for (QWidget* w : ui::controlsOf(&console_))
        if (ui::kindOf(w) == ui::Kind::Button)
            ui::setTag(w, QStringLiteral("OFF"));
    // This also stores ButtonFace as the off colour, so a host's own off colour has to be set
    // after recordLayout or it is lost.
    setButtonOffColor(ui::ButtonFace);
}

void ConsoleForm::setIconSize(qint16 size) {
    // The value is stored before the range check. -1 stands for not chosen yet and lets resized()
    // choose; with a value such as 0 or 7 the pictures stay unchanged and resized() no longer
    // chooses.
    iconSize_ = size;
    if (size < 1 || size > 3)
        return;
    const int side = IndicatorSide(size);
    cmdPrep->setIcon(indicatorIcon(prepPicture(size)));
    cmdPrep->setIconSize(QSize(side, side));
    cmdExposure->setIcon(indicatorIcon(exposurePicture(size)));
    cmdExposure->setIconSize(QSize(side, side));
}

// Sizes 1 to 3 select entries 0 to 2 of a cache. A picture is drawn on the first request and
// reused after that; other sizes give a null pixmap. exposurePicture works the same way with a
// cache of its own.
QPixmap ConsoleForm::prepPicture(int size) const {
    if (size < 1 || size > 3)
        return QPixmap();
    QPixmap& picture = imglstPrep[static_cast<size_t>(size - 1)];
    if (picture.isNull())
        picture = drawPrepPicture(IndicatorSide(size));
    return picture;
}

QPixmap ConsoleForm::exposurePicture(int size) const {
    if (size < 1 || size > 3)
        return QPixmap();
    QPixmap& picture = imglstExp[static_cast<size_t>(size - 1)];
    if (picture.isNull())
        picture = drawExposurePicture(IndicatorSide(size));
    return picture;
}

// One small dimension is enough for the smaller icons. A console 1024 wide and 600 high gets size
// 2, because the height meets h <= 600, and 1920 by 768 gets size 3. At 1280 by 1024 no branch
// applies and iconSize_ stays -1.
void ConsoleForm::chooseIconSize() {
    const int h = console_.height();
    const int w = console_.width();
    if (h <= 480 || w <= 640)
        setIconSize(1);
    else if (h <= 600 || w <= 800)
        setIconSize(2);
    else if (h <= 768 || w <= 1024)
        setIconSize(3);
    // Larger still: the design pictures stay, and the next size change chooses again.
}

// The result tells the caller whether the layout was applied; while none is ready, nothing is
// done, not even the choice of icons. The icon size is chosen from the console's present size as
// long as it is -1, so one set through setIconSize stays.
bool ConsoleForm::resized() {
    if (!layout_.isReady())
        return false;
    if (iconSize_ == -1)
        chooseIconSize();
    layout_.apply(&console_);
    return true;
}

// ---- the positioner screens --------------------------------------------------------------------

QLineEdit* ConsoleForm::addTextBox(QWidget* parent, const char* name, const QString& text,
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

// Runs once and brings the new controls to the state the older ones already have: tag, tab order,
// off colour and scaled place. It finds them by comparison with the snapshot taken before
// building: whatever is on the console afterwards and was not in it is new.
void ConsoleForm::buildPositionerScreens() {
    // Most consoles have no positioner to calibrate: some 80 controls nobody sees are not built
    // at start. What the screens show lives in their boxes, so everything that writes into them
    // builds them first, and what is built later matches what the console made of the rest.
    if (positionerScreensBuilt_)
        return;
    // Set before the building starts, so that a call that comes back here from within, for example
    // through widget(), returns at once and does not build a second set.
    positionerScreensBuilt_ = true;
    const QList<QWidget*> before = ui::controlsOf(&console_);
    // In the focus chain the screens come where they lie: after the generator panel, before the
    // right column (its first control is the preparation indicator).
    QWidget* focusBefore = cmdPrep->previousInFocusChain();
    // Walks backwards from the preparation button to the nearest widget that takes focus. The
    // chain is a ring, so arriving at cmdPrep again means that no other widget in it does; the
    // loop stops there, and the tab order below is then left as Qt made it.
    while (focusBefore != cmdPrep && focusBefore->focusPolicy() == Qt::NoFocus)
        focusBefore = focusBefore->previousInFocusChain();

    buildVexaScreen();
    buildRemoteScreen();

    QList<QWidget*> built;
    for (QWidget* w : ui::controlsOf(&console_))
        if (!before.contains(w))
            built.append(w);
    for (QWidget* w : built) {
        if (ui::kindOf(w) == ui::Kind::Button)
            ui::setTag(w, QStringLiteral("OFF"));
        // Each new control goes behind the one before it, so focusBefore has to move along. If it
        // stayed fixed, each would be inserted directly after it and Tab would run through the
        // screens backwards.
        if (focusBefore != cmdPrep && w->focusPolicy() != Qt::NoFocus) {
            QWidget::setTabOrder(focusBefore, w);
            focusBefore = w;
        }
    }
    paintBuiltGraphicalButtons(built);
    // With a layout already recorded, the new controls still stand at their design places; they
    // are added to the table, and applying it fits them to the present size. Otherwise nothing is
    // needed here, as recordLayout takes them in with the rest.
    if (layout_.isReady()) {
        layout_.recordAdded(&console_, built);
        layout_.apply(&console_);
    }
}

void ConsoleForm::buildVexaScreen() {
    QLabel* title =
        addLabel(fraVexa, "lblVexaTitle",
                 QCoreApplication::translate("ctrMendoraConsole",
                                             "Vexa Autotracking Analog Signals Calibration"),
                 14, true, 240, 300, 8355, 600);
    title->setAlignment(Qt::AlignCenter);

    // The page buttons first, then the pages lying on top of each other.
    vexaPages_.resize(std::size(VexaPages));
    // The list has its full size before the loops, so the reference taken for each page further
    // down stays valid. The buttons are set up by hand because addButton creates a plain
    // QPushButton; a change to the settings made there has to be repeated here. They start at
    // 1080, 2280, 3480 and so on.
    for (size_t i = 0; i < std::size(VexaPages); ++i) {
        // Long captions wrap onto a second line instead of being cut.
        auto* b = new GeneratorPanelButton(fraVexa);
        b->setObjectName(QString::fromLatin1(VexaPages[i].button));
        ui::setKind(b, ui::Kind::Button);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        b->setFont(ui::font(Family, 10, true));
        ui::setText(b,
                    QCoreApplication::translate("ctrMendoraConsole", VexaPages[i].buttonCaption));
        ui::setPlace(b, PageButtonLeft, PageButtonTop + PageButtonStep * static_cast<double>(i),
                     PageButtonWidth, PageButtonHeight);
        vexaPages_[i].button = b;
        const int page = static_cast<int>(i);
        ui::onPress(b, &console_, [this, page] { input().vexaPagePressed(page); });
    }

    for (size_t i = 0; i < std::size(VexaPages); ++i) {
        const VexaPageDesign& d = VexaPages[i];
        VexaPageControls& page = vexaPages_[i];
        page.frame =
            addFrame(fraVexa, d.frame, QString(), PageLeft, PageButtonTop, PageWidth, PageHeight);
        ui::setBackColor(page.frame, ui::LightBlue);
        const QString title = QCoreApplication::translate("ctrMendoraConsole", d.title);
        ui::setAccessible(page.frame, title);
        QLabel* pageTitle =
            addLabel(page.frame, d.titleLabel, title, 12, true, 120, 240, PageWidth - 240, 840);
        pageTitle->setAlignment(Qt::AlignCenter);
        pageTitle->setWordWrap(true);
        // The stem ties the object names of a page together: with stem X and suffix Y, a row gets
        // lblXY, txtXY, cmdSetXY and txtXYADC.
        const QString stem = QString::fromLatin1(d.stem);
        addLabel(page.frame,
                 (latin(QStringLiteral("lbl") + stem + QStringLiteral("ADCHeading"))).constData(),
                 QCoreApplication::translate("ctrMendoraConsole", "ADC Readout"), 9, true, 3660,
                 1320, 1455, 360)
            ->setAlignment(Qt::AlignCenter);

        // Columns inside the page: caption 120 to 780, entry 840 to 2340, Set 2460 to 3540,
        // readout 3660 to 5115. That leaves 120 units at the right of the 5235, and the ADC
        // heading above shares the readout's left edge and width.
        double top = VexaRowTop;
        for (const VexaRowDesign& r : vexaRows(d)) {
            const QString suffix = QString::fromLatin1(r.suffix);
            VexaRow row;
            QLabel* caption =
                addLabel(page.frame, latin(QStringLiteral("lbl") + stem + suffix).constData(),
                         QCoreApplication::translate("ctrMendoraConsole", r.caption), 14, true, 120,
                         top, 660, VexaRowHeight);
            caption->setAlignment(Qt::AlignCenter);
            row.value = addTextBox(
                page.frame, latin(QStringLiteral("txt") + stem + suffix).constData(),
                r.zero ? QStringLiteral("000") : QString(), 12, 840, top, 1500, VexaRowHeight);
            row.value->setMaxLength(16);
            const QString point = QCoreApplication::translate("ctrMendoraConsole", r.caption);
            ui::setAccessible(
                row.value, QCoreApplication::translate("ctrMendoraConsole", "%1 point").arg(point));
            // The zero point is fixed at 000, so its entry takes no typing, while its Set button
            // stays usable like those of the other rows.
            if (r.zero)
                ui::setEnabled(row.value, false);
            row.set =
                addButton(page.frame, latin(QStringLiteral("cmdSet") + stem + suffix).constData(),
                          QCoreApplication::translate("ctrMendoraConsole", "Set"), 10, 2460, top,
                          1080, VexaRowHeight);
            ui::describe(
                row.set,
                QCoreApplication::translate("ctrMendoraConsole", "Sends the %1 point").arg(point));
            row.readout = addTextBox(
                page.frame,
                latin(QStringLiteral("txt") + stem + suffix + QStringLiteral("ADC")).constData(),
                QString(), 12, 3660, top, 1455, VexaRowHeight);
            ui::setEnabled(row.readout, false);
            row.readout->setReadOnly(true);
            ui::setAccessible(
                row.readout,
                QCoreApplication::translate("ctrMendoraConsole", "%1 ADC readout").arg(point));
            page.rows.push_back(row);
            top += VexaRowStep;
        }
        // The rows stay where they are once built, so each button can keep its row's index.
        for (size_t r = 0; r < page.rows.size(); ++r)
            ui::onPress(page.rows[r].set, &console_,
                        [this, p = static_cast<int>(i), row = static_cast<int>(r)] {
                            input().vexaSetPressed(p, row);
                        });
        // Page selection shows one page and hides the others, which for these opaque frames
        // is bringing it to the front without changing the control order.
        if (i != 0)
            page.frame->hide();
    }
}

void ConsoleForm::buildRemoteScreen() {
    // Enters a new control in controls_ and hands back the same pointer with its own type. A
    // control of this screen that widget() is to find has to pass through here; the plain
    // headings, which are not looked up by Control, do not.
    const auto keep = [this](Control control, auto* w) {
        controls_[static_cast<size_t>(control)] = w;
        return w;
    };
    QLabel* title = addLabel(
        fraRemote, "lblTitleWBCalib",
        QCoreApplication::translate("ctrMendoraConsole", "REMOTE POSITIONER CONFIGURATION"), 14,
        true, 240, 300, 8355, 600);
    title->setAlignment(Qt::AlignCenter);

    // The point being edited.
    keep(Control::lblURSWHCalib1lbl, addLabel(fraRemote, "lblURSWHCalib1lbl", QStringLiteral("PT1"),
                                              12, true, EditLeft, 1140, 3840, 480));
    QLineEdit* TxtParamCalib =
        keep(Control::TxtParamCalib, addTextBox(fraRemote, "TxtParamCalib", QStringLiteral("40"),
                                                14, EditLeft, 1680, 1800, BoxHeight));
    // Only the "+" and "-" buttons change the parameter, so what Store sends is what is shown.
    TxtParamCalib->setReadOnly(true);
    ui::setAccessible(TxtParamCalib,
                      QCoreApplication::translate("ctrMendoraConsole", "Point parameter"));
    // The two buttons do not count by themselves: a click is reported to input(), and the receiver
    // has to write the new number back through setText.
    QPushButton* cmdUpParameter =
        keep(Control::cmdUpParameter, addButton(fraRemote, "cmdUpParameter", QStringLiteral("+"),
                                                14, 2160, 1680, 900, BoxHeight));
    QPushButton* cmdDownParameter = keep(
        Control::cmdDownParameter, addButton(fraRemote, "cmdDownParameter", QStringLiteral("-"), 14,
                                             3180, 1680, 900, BoxHeight));
    ui::setAccessible(cmdUpParameter,
                      QCoreApplication::translate("ctrMendoraConsole", "Parameter up"));
    ui::setAccessible(cmdDownParameter,
                      QCoreApplication::translate("ctrMendoraConsole", "Parameter down"));
    addLabel(fraRemote, "lblADCValue",
             QCoreApplication::translate("ctrMendoraConsole", "ADC Value"), 10, true, EditLeft,
             2580, 1800, 420);
    QLineEdit* TxtADCValueCalib =
        keep(Control::TxtADCValueCalib, addTextBox(fraRemote, "TxtADCValueCalib", QString(), 14,
                                                   EditLeft, 3000, 1800, BoxHeight));
    TxtADCValueCalib->setMaxLength(16);
    ui::setAccessible(TxtADCValueCalib,
                      QCoreApplication::translate("ctrMendoraConsole", "ADC value"));
    QPushButton* cmdStoreCalibPoint =
        keep(Control::cmdStoreCalibPoint,
             addButton(fraRemote, "cmdStoreCalibPoint",
                       QCoreApplication::translate("ctrMendoraConsole", "Store"), 10, 2160, 3000,
                       1920, BoxHeight));
    QPushButton* cmdNextCalibPoint =
        keep(Control::cmdNextCalibPoint,
             addButton(fraRemote, "cmdNextCalibPoint",
                       QCoreApplication::translate("ctrMendoraConsole", "Next Point"), 10, 2160,
                       3840, 1920, BoxHeight));

    // The table as last read.
    addLabel(fraRemote, "lblTableParameter",
             QCoreApplication::translate("ctrMendoraConsole", "Parameter"), 10, true, 5280, 1140,
             1560, 420)
        ->setAlignment(Qt::AlignCenter);
    addLabel(fraRemote, "lblTableADC", QStringLiteral("ADC"), 10, true, 6960, 1140, 1560, 420)
        ->setAlignment(Qt::AlignCenter);
    const char* const rowNames[] = {"lblTablePT1", "lblTablePT2", "lblTablePT3", "lblTablePT4"};
    // Reply order: PT1 parameter, PT1 reading, PT2 parameter, ... (lblValue3 is PT3's reading).
    const char* const replyOrder[] = {"LblParam1", "LblValue1", "LblParam2", "LblValue2",
                                      "LblParam3", "lblValue3", "LblParam4", "LblValue4"};
    // Field n of a reply maps to the nth Control value counted from LblParam1, so the eight
    // enumerators must stay consecutive and in reply order. Field 5, for example, is PT3's
    // reading: point index 2 gives 2 * 2 + 1.
    const auto tableField = [](int field) {
        return static_cast<Control>(static_cast<int>(Control::LblParam1) + field);
    };
    // Row tops are 1620, 2220, 2820 and 3420; the last row ends at 3960, above the request button
    // at 4200. Even fields hold a point's parameter and odd fields its reading.
    for (int p = 0; p < 4; ++p) {
        const double top = 1620 + 600.0 * p;
        addLabel(fraRemote, rowNames[p], QStringLiteral("PT%1").arg(p + 1), 10, true, TableLeft,
                 top, 660, 540)
            ->setAlignment(Qt::AlignCenter);
        const QString point = QStringLiteral("PT%1").arg(p + 1);
        keep(tableField(2 * p),
             addReadout(fraRemote, replyOrder[2 * p],
                        QCoreApplication::translate("ctrMendoraConsole", "%1 parameter").arg(point),
                        10, 5280, top, 1560, 540));
        keep(tableField(2 * p + 1),
             addReadout(fraRemote, replyOrder[2 * p + 1],
                        QCoreApplication::translate("ctrMendoraConsole", "%1 ADC").arg(point), 10,
                        6960, top, 1560, 540));
    }
    // Dashes stand in until values are written. Indexing controls_ directly works because the loop
    // above has just filled these eight entries.
    for (int field = 0; field < 8; ++field)
        ui::setText(controls_[static_cast<size_t>(tableField(field))], QStringLiteral("---"));
    QPushButton* cmdCalibrationGet =
        keep(Control::cmdCalibrationGet,
             addButton(fraRemote, "cmdCalibrationGet",
                       QCoreApplication::translate("ctrMendoraConsole", "Request calibration"), 10,
                       5280, 4200, 3240, BoxHeight));

    // The SID.
    addLabel(fraRemote, "lblSID", QStringLiteral("SID"), 10, true, EditLeft, 5280, 1800, 420);
    // Unlike the point parameter above, the SID can be typed as well as stepped with the buttons,
    // so it may hold any text of up to 16 characters and the receiver has to check it.
    QLineEdit* txtRemoteSID =
        keep(Control::txtRemoteSID, addTextBox(fraRemote, "txtRemoteSID", QStringLiteral("1000"),
                                               14, EditLeft, 5700, 1800, BoxHeight));
    txtRemoteSID->setMaxLength(16);
    ui::setAccessible(txtRemoteSID, QStringLiteral("SID"));
    QPushButton* cmdUPSid =
        keep(Control::cmdUPSid,
             addButton(fraRemote, "cmdUPSid", QStringLiteral("+"), 14, 2160, 5700, 900, BoxHeight));
    QPushButton* cmdDownSID =
        keep(Control::cmdDownSID, addButton(fraRemote, "cmdDownSID", QStringLiteral("-"), 14, 3180,
                                            5700, 900, BoxHeight));
    ui::setAccessible(cmdUPSid, QCoreApplication::translate("ctrMendoraConsole", "SID up"));
    ui::setAccessible(cmdDownSID, QCoreApplication::translate("ctrMendoraConsole", "SID down"));
    QPushButton* cmdSetNewSID =
        keep(Control::cmdSetNewSID,
             addButton(fraRemote, "cmdSetNewSID",
                       QCoreApplication::translate("ctrMendoraConsole", "Store New SID"), 10,
                       EditLeft, 6600, 3840, BoxHeight));
    addLabel(fraRemote, "lblStoredSID",
             QCoreApplication::translate("ctrMendoraConsole", "Stored SID"), 10, true, 5280, 5280,
             3240, 420)
        ->setAlignment(Qt::AlignCenter);
    QLineEdit* TxtStoredSID =
        keep(Control::TxtStoredSID,
             addTextBox(fraRemote, "TxtStoredSID", QString(), 14, 5280, 5700, 3240, BoxHeight));
    // Display only, and separate from the box being edited, so a stored SID can be shown without
    // overwriting what was typed.
    ui::setEnabled(TxtStoredSID, false);
    TxtStoredSID->setReadOnly(true);
    ui::setAccessible(TxtStoredSID, QCoreApplication::translate("ctrMendoraConsole", "Stored SID"));
    QPushButton* cmdRequestSID =
        keep(Control::cmdRequestSID,
             addButton(fraRemote, "cmdRequestSID",
                       QCoreApplication::translate("ctrMendoraConsole", "Request stored SID"), 10,
                       5280, 6600, 3240, BoxHeight));

    // These buttons report a completed click together with their Control value and change no text
    // themselves, so the screen changes when the receiver writes to it. The handler copies the
    // control, because the loop variable is gone by the time a click arrives.
    const std::pair<QPushButton*, Control> clicks[] = {
        {cmdUpParameter, Control::cmdUpParameter},
        {cmdDownParameter, Control::cmdDownParameter},
        {cmdStoreCalibPoint, Control::cmdStoreCalibPoint},
        {cmdNextCalibPoint, Control::cmdNextCalibPoint},
        {cmdCalibrationGet, Control::cmdCalibrationGet},
        {cmdUPSid, Control::cmdUPSid},
        {cmdDownSID, Control::cmdDownSID},
        {cmdSetNewSID, Control::cmdSetNewSID},
        {cmdRequestSID, Control::cmdRequestSID},
    };
    for (const auto& [button, control] : clicks)
        connect(button, &QPushButton::clicked, &console_,
                [this, c = control] { input().clicked(c); });
}

} // namespace console
