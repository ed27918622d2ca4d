#pragma once

#include "ui/colors.h"
#include "ui/proportional_layout.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <type_traits>

class QGroupBox;
class QLabel;
class QPushButton;

namespace dialogs {

class Outline;

// What every pop-up panel of the console shares: its controls keep their design places in
// proportion to the panel's size, buttons are coloured by their tag ("OFF" or "ON"), and while
// the panel is shown the controls of its container (the parent widget) are disabled, to be
// given back exactly their old enabled states before the panel raises its answer.
class PopupPanel : public QWidget {
    Q_OBJECT
public:
    ~PopupPanel() override;

    // Write-only: store the colour and repaint the panel's buttons of that tag.
    void setButtonOffColor(ui::ColorValue color);
    void setButtonOnColor(ui::ColorValue color);

    // Takes the panel away: gives the container's controls back if the panel still holds them,
    // hides it and drops its name at once, so that a new panel of the same name can follow
    // straight away, and deletes it when control returns to the event loop, since the caller is
    // usually inside the panel's own answer.
    void remove();

protected:
    explicit PopupPanel(QWidget* parent);

    enum class ButtonPaint { PaintOff, TagOnly };

    // Start-up: sets the design size, records the design place and font size of every control in
    // control order, and marks every button "OFF" (painting it with the button-off colour unless
    // told not to). From here on every size change lays the controls out again.
    void recordDesign(double designWidth, double designHeight, ButtonPaint paint);
    // Stores the back colour and paints the panel's background with it.
    void paintBackColor(ui::ColorValue color);
    // Gives the container's controls back the enabled states they had when the panel was shown.
    // Does nothing unless the panel holds them, so a second answer cannot disable anything.
    void RestoreParentControls();

    // Builders for the panels' controls: each gets its name, kind and design place.
    Outline* addOutline(QWidget* parent, const QString& name, int lineWidth, const QRectF& place);
    QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, double points,
                     Qt::Alignment alignment, const QRectF& place);
    QPushButton* addButton(QWidget* parent, const QString& name, const QString& text, double points,
                           const QRectF& place);
    QGroupBox* addFrame(QWidget* parent, const QString& name, const QRectF& place);

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    ui::ColorValue buttonOnColor_ = ui::PaleYellow;
    ui::ColorValue buttonOffColor_ = ui::ButtonFace;
    ui::ColorValue backColor_ = ui::LightGrey;

private:
    ui::ProportionalLayout layout_;
    ui::ModalLock lock_;
};

namespace detail {
void removeElement(QWidget* element);
}

// The container's rule for its pop-up panels: one panel per name at a time, reused while it
// exists. Any other element holding the name is removed first, so the name always leads to one
// panel of the wanted class.
template <class P> P* findOrCreatePanel(QWidget* container, const QString& name) {
    static_assert(std::is_base_of_v<PopupPanel, P>);
    if (!container || name.isEmpty())
        return nullptr;
    P* found = nullptr;
    const auto named = container->findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly);
    for (QWidget* w : named) {
        auto* p = qobject_cast<P*>(w);
        if (p && !found)
            found = p;
        else
            detail::removeElement(w);
    }
    if (found)
        return found;
    auto* panel = new P(container);
    panel->setObjectName(name);
    return panel;
}

// Removes the container's element of that name, if there is one (absence is no error).
void removePanel(QWidget* container, const QString& name);

} // namespace dialogs
