/*
 * Creates the generator panel's controls inside an owner widget and passes menu presses on to the
 * PanelItems, which hold the page state; the panel keeps no page index of its own. build() stores
 * the owner and the items, makes the controls, and only then wires the menus, because wiring needs
 * the finished buttons. The maker functions at the end give each control its name, kind, font and
 * place, and collect buttons and value displays in two lists. Until build() has run, the page
 * calls do nothing.
 */
#include "link/panel/generator_panel.h"

#include "link/panel/panel_button.h"
#include "ui/accessibility.h"
#include "ui/button_hold.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>

namespace {

// One face and size for all the controls made below.
const QString Family = QStringLiteral("Arial");
constexpr double FontPoints = 8.25;

} // namespace

// The stored handlers capture this object, so a button pressed after its end would call into freed
// memory. Cutting them by connection handle, not by button pointer, also works for a button that
// is already deleted: Qt then just returns false.
GeneratorPanel::~GeneratorPanel() {
    // The buttons belong to the owner and may outlive this object.
    for (const QMetaObject::Connection& c : connections_)
        QObject::disconnect(c);
}

void GeneratorPanel::build(QWidget* owner, PanelItems& items) {
    // owner_ doubles as the mark that the panel is built. A null owner leaves it unset, so a later
    // call can still build; a second call would otherwise create every control twice.
    if (!owner || owner_)
        return;
    owner_ = owner;
    items_ = &items;
    ui::setBackColor(owner_, ui::LightGrey);
    ui::setAccessible(owner_, QCoreApplication::translate("GeneratorPanel", "Generator panel"));
    // Creation order is control order, which the proportional layout records and replays, so
    // nothing here may be reordered later (no raise() or lower()).
    buildTopRow();
    buildMenus();
    buildPages();
    buildStatus();
    // Needs the menu buttons that buildMenus() has stored in the members; before that they are
    // null.
    wireMenus();
    bindItems();
}

// ---- page switching ----------------------------------------------------------------------

void GeneratorPanel::ShowMainMenu() {
    // Null until build(); a switch asked for earlier is dropped, not remembered.
    if (items_)
        items_->ShowMainMenu();
}

void GeneratorPanel::ShowServiceMenu() {
    if (items_)
        items_->ShowServiceMenu();
}

void GeneratorPanel::SelectServicePage(int index) {
    if (items_)
        items_->SelectServicePage(index);
}

void GeneratorPanel::SelectMainPage(int index) {
    if (items_)
        items_->SelectMainPage(index);
}

bool GeneratorPanel::setMainPageIndex(int index) {
    // Also false before build(), when there is nothing to store the page in.
    return items_ && items_->setMainPageIndex(index);
}

bool GeneratorPanel::setServicePageIndex(int index) {
    return items_ && items_->setServicePageIndex(index);
}

void GeneratorPanel::highlight(QWidget* control) {
    ui::setBackColor(control, ui::PaleYellow);
}

void GeneratorPanel::buttonFace(QWidget* control) {
    ui::setBackColor(control, ui::ButtonFace);
}

void GeneratorPanel::wireMenus() {
    // The position in the button array is the page argument: releasing cmbMainMenu[2] calls
    // SelectMainPage(2).
    for (int i = 0; i < MainMenuCount; ++i)
        connectRelease(cmbMainMenu[i], &GeneratorPanel::SelectMainPage, i);
    for (int i = 0; i < ServicePageCount; ++i)
        connectRelease(cmbServiceMenu[i], &GeneratorPanel::SelectServicePage, i);
    connectRelease(cmbGotoServiceMenu, &GeneratorPanel::ShowServiceMenu);
    connectRelease(cmbGotoMainMenu, &GeneratorPanel::ShowMainMenu);
}

void GeneratorPanel::connectRelease(QPushButton* b, void (GeneratorPanel::*action)()) {
    // The connection is kept because the lambda holds this object; the destructor has to find it
    // again.
    connections_.push_back(ui::onRelease(b, b, [this, action] { (this->*action)(); }));
}

void GeneratorPanel::connectRelease(QPushButton* b, void (GeneratorPanel::*action)(int),
                                    int index) {
    // The index is captured by value, so each button wired in a loop keeps its own number.
    connections_.push_back(ui::onRelease(b, b, [this, action, index] { (this->*action)(index); }));
}

const std::array<QString, 7>& GeneratorPanel::warningCaptions() {
    // Taken from the items, so panel and model share one list of captions.
    return PanelItems::warningCaptions();
}

// Labels and captions are paired by position alone, so a change of order in warningCaptions() must
// be repeated here. The labels are null until the panel is built.
std::array<GeneratorPanel::Warning, 7> GeneratorPanel::warnings() const {
    const auto& c = warningCaptions();
    return {{
        {txtDoorOpenWarning, c[0]},
        {txtGeneratorOverloadWarning, c[1]},
        {txtTubeOverloadWarning, c[2]},
        {txtRotorWarning, c[3]},
        {txtOverheatWarning, c[4]},
        {txtTechniqueWarning, c[5]},
        {txtCollimatorWarning, c[6]},
    }};
}

// The first match in control order wins; null when there is none. Without an index only controls
// that carry no index match, so an element of a group is not found by its name alone.
QWidget* GeneratorPanel::control(const QWidget* owner, const QString& name, int index) {
    for (QWidget* w : ui::controlsOf(owner)) {
        if (w->objectName() != name)
            continue;
        const QVariant i = w->property(IndexProperty);
        // The validity test matters for index 0: a missing property converts to 0 and would pass
        // for a group's first element.
        if (index < 0 ? !i.isValid() : (i.isValid() && i.toInt() == index))
            return w;
    }
    return nullptr;
}

// ---- control makers ----------------------------------------------------------------------

namespace {

void name(QWidget* w, const char* objectName, int index) {
    w->setObjectName(QLatin1String(objectName));
    // A negative index leaves the property absent, which is how control() tells a single control
    // from a group's element.
    if (index >= 0)
        w->setProperty(GeneratorPanel::IndexProperty, index);
}

} // namespace

QPushButton* GeneratorPanel::button(QWidget* parent, const char* objectName, const QString& text,
                                    double left, double top, double width, double height,
                                    int index) {
    return addButton(new GeneratorPanelButton(parent), objectName, text, left, top, width, height,
                     index);
}

QPushButton* GeneratorPanel::upButton(QWidget* parent, const char* objectName, const QString& what,
                                      double left, double top) {
    QPushButton* b = addButton(new GeneratorPanelButton(parent, GeneratorPanelButton::Arrow::Up),
                               objectName, {}, left, top, PictureSide, PictureSide, -1);
    // The phrase is translated whole with its placeholder, so a language can put the stepped value
    // where it belongs.
    ui::setAccessible(b, QCoreApplication::translate("GeneratorPanel", "%1 up").arg(what));
    return b;
}

QPushButton* GeneratorPanel::downButton(QWidget* parent, const char* objectName,
                                        const QString& what, double left, double top) {
    QPushButton* b = addButton(new GeneratorPanelButton(parent, GeneratorPanelButton::Arrow::Down),
                               objectName, {}, left, top, PictureSide, PictureSide, -1);
    ui::setAccessible(b, QCoreApplication::translate("GeneratorPanel", "%1 down").arg(what));
    return b;
}

// Takes a finished button, so that captioned and arrow buttons share the same setup and all end up
// in buttons_.
QPushButton* GeneratorPanel::addButton(QPushButton* b, const char* objectName, const QString& text,
                                       double left, double top, double width, double height,
                                       int index) {
    name(b, objectName, index);
    ui::setKind(b, ui::Kind::Button);
    // Each button starts with this tag and the normal face, not highlighted.
    ui::setTag(b, QStringLiteral("OFF"));
    b->setFont(ui::font(Family, FontPoints));
    ui::setText(b, text);
    buttonFace(b);
    ui::setPlace(b, left, top, width, height);
    // Appended as created, which keeps the list in control order.
    buttons_.append(b);
    return b;
}

QLabel* GeneratorPanel::caption(QWidget* parent, const char* objectName, const QString& text,
                                double left, double top, double width, double height, int index) {
    auto* l = new QLabel(parent);
    name(l, objectName, index);
    ui::setKind(l, ui::Kind::Label);
    // A label's default format guesses at markup; plain text shows the caption literally.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setFont(ui::font(Family, FontPoints));
    ui::setText(l, text);
    ui::setBackColor(l, ui::LightGrey);
    ui::setForeColor(l, ui::WindowText);
    ui::setPlace(l, left, top, width, height);
    return l;
}

QLabel* GeneratorPanel::display(QWidget* parent, const char* objectName, const QString& what,
                                double left, double top, double width, double height,
                                const QString& text) {
    auto* l = new QLabel(parent);
    name(l, objectName, -1);
    ui::setReadout(l, what);
    // The widget is a label, but its kind is a text box, which tells value displays from captions.
    ui::setKind(l, ui::Kind::TextBox);
    // The generator's texts are shown as they come, never read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setLineWidth(1);
    l->setFont(ui::font(Family, FontPoints, true));
    ui::setText(l, text);
    ui::setBackColor(l, ui::DarkGrey);
    ui::setForeColor(l, ui::Yellow);
    ui::setPlace(l, left, top, width, height);
    // Only displays join this list; captions stay out, so code that walks textBoxes() does not
    // touch them.
    textBoxes_.append(l);
    return l;
}

QGroupBox* GeneratorPanel::frame(QWidget* parent, const char* objectName, const QString& title,
                                 double left, double top, double width, double height, int index) {
    auto* g = new QGroupBox(parent);
    name(g, objectName, index);
    ui::setKind(g, ui::Kind::Frame);
    g->setFont(ui::font(Family, FontPoints));
    ui::setText(g, title);
    ui::setBackColor(g, ui::LightGrey);
    // The place is relative to the parent, and controls made inside this frame are placed relative
    // to it in turn.
    ui::setPlace(g, left, top, width, height);
    return g;
}

QComboBox* GeneratorPanel::dropDown(QWidget* parent, const char* objectName,
                                    const QStringList& items, double left, double top, double width,
                                    double height) {
    auto* c = new QComboBox(parent);
    name(c, objectName, -1);
    ui::setKind(c, ui::Kind::DropDown);
    c->setFont(ui::font(Family, FontPoints));
    c->addItems(items);
    // The first entry is chosen from the start; an empty list has none, hence -1.
    c->setCurrentIndex(items.isEmpty() ? -1 : 0);
    ui::setPlace(c, left, top, width, height);
    return c;
}
