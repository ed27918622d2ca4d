/*
 * Gives the pop-up panels their shared life cycle. A derived constructor builds its controls with
 * the add functions and then calls recordDesign, after which a resize lays them out from the
 * recorded design. Showing the panel locks its container through lock_, and an answer, remove or
 * the destructor releases it. The free functions at the end clear a container's children by name,
 * sending panels through remove so that the lock is given back.
 */
#include "dialogs/popup_panel.h"

#include "dialogs/outline.h"
#include "ui/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>

namespace dialogs {

namespace {

const QString Off = QStringLiteral("OFF");
const QString On = QStringLiteral("ON");
const QString Family = QStringLiteral("Arial");

} // namespace

PopupPanel::PopupPanel(QWidget* parent) : QWidget(parent) {
    ui::setKind(this, ui::Kind::Panel);
    ui::setContainer(this);
}

PopupPanel::~PopupPanel() {
    // A panel deleted before it was answered must not leave the container locked for good.
    RestoreParentControls();
}

void PopupPanel::setButtonOffColor(ui::ColorValue color) {
    buttonOffColor_ = color;
    ui::paintButtonsTagged(this, Off, color);
}

// Buttons start out tagged OFF, so this colour reaches a button only once its tag has been changed
// to ON.
void PopupPanel::setButtonOnColor(ui::ColorValue color) {
    buttonOnColor_ = color;
    ui::paintButtonsTagged(this, On, color);
}

void PopupPanel::remove() {
    // Released here so that the container is usable at once, not only when the deferred deletion
    // runs. The destructor's later release then finds nothing held.
    RestoreParentControls();
    hide();
    setObjectName(QString());
    deleteLater();
}

void PopupPanel::recordDesign(double designWidth, double designHeight, ButtonPaint paint) {
    layout_.record(this, designWidth, designHeight);
    for (QWidget* w : ui::controlsOf(this)) {
        if (ui::kindOf(w) != ui::Kind::Button)
            continue;
        if (paint == ButtonPaint::PaintOff)
            ui::setBackColor(w, buttonOffColor_);
        ui::setTag(w, Off);
    }
}

void PopupPanel::paintBackColor(ui::ColorValue color) {
    backColor_ = color;
    ui::setBackColor(this, color);
}

void PopupPanel::RestoreParentControls() {
    lock_.release();
}

Outline* PopupPanel::addOutline(QWidget* parent, const QString& name, int lineWidth,
                                const QRectF& place) {
    // The line width is in pixels and stays the same when the panel is resized, while the place is
    // in design units that scale with it.
    auto* outline = new Outline(lineWidth, parent);
    outline->setObjectName(name);
    ui::setKind(outline, ui::Kind::Shape);
    ui::setPlace(outline, place);
    return outline;
}

QLabel* PopupPanel::addLabel(QWidget* parent, const QString& name, const QString& text,
                             double points, Qt::Alignment alignment, const QRectF& place) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    ui::setKind(label, ui::Kind::Label);
    // Texts come from the host and are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setFont(ui::font(Family, points, true));
    label->setText(text);
    ui::setPlace(label, place);
    return label;
}

QPushButton* PopupPanel::addButton(QWidget* parent, const QString& name, const QString& text,
                                   double points, const QRectF& place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    ui::setKind(button, ui::Kind::Button);
    // In a QDialog, Enter can press an auto-default button while another control has the focus,
    // which could answer the panel by accident.
    button->setAutoDefault(false);
    button->setFont(ui::font(Family, points, true));
    ui::setPlace(button, place);
    return button;
}

QGroupBox* PopupPanel::addFrame(QWidget* parent, const QString& name, const QRectF& place) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(name);
    ui::setKind(frame, ui::Kind::Frame);
    ui::setPlace(frame, place);
    return frame;
}

void PopupPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layout_.apply(this);
}

void PopupPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown again while it still holds the container (its parent reappearing, a window restored
    // from the task bar): locking once more would record the disabled states as the ones to give
    // back.
    if (lock_.holding())
        return;
    // A panel without a parent has no container and locks nothing. An answer frees the lock, so
    // showing the same panel again afterwards locks the container anew.
    if (QWidget* container = parentWidget())
        lock_.lock(container);
}

namespace detail {

void removeElement(QWidget* element) {
    if (!element)
        return;
    if (auto* panel = qobject_cast<PopupPanel*>(element)) {
        panel->remove();
        return;
    }
    element->hide();
    element->setObjectName(QString());
    element->deleteLater();
}

} // namespace detail

void removePanel(QWidget* container, const QString& name) {
    // findChildren takes a null name to match every child, so without this check the loop could
    // remove the container's whole content.
    if (!container || name.isEmpty())
        return;
    // Deletion is deferred, so the listed pointers stay valid through the loop. If several direct
    // children share the name, all of them go.
    for (QWidget* w : container->findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly))
        detail::removeElement(w);
}

} // namespace dialogs
