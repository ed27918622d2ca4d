#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <QtGlobal>

#include <functional>

namespace ui {

// The design place and font size of one control, recorded once.
struct ControlGeometry {
    qint32 left = 0;
    qint32 top = 0;
    qint32 width = 0;
    qint32 height = 0;
    int fontSize = 0;
};

// Keeps every control of a container at its design place times the container's scale factors,
// with fonts scaled by the smaller factor, so text never grows faster than the narrower
// direction. The geometry is recorded once; every later layout scales from it, so repeated
// size changes do not accumulate rounding.
class ProportionalLayout {
public:
    struct Options {
        // Controls parked far to the left (negative design left) stay parked at every size.
        bool keepParkedControls = false;
        // Controls whose size and font never change (they are still moved).
        std::function<bool(const QWidget*)> fixedSize;
    };

    // Records the container's controls in control order with the given design size.
    void record(const QWidget* container, double designWidth, double designHeight);
    // Records controls built after the table, wherever they come in control order, at their
    // places and font sizes as built (their design ones); the others keep their records.
    // Controls beyond the table (a pop-up panel) stay beyond it. Does nothing until recorded.
    void recordAdded(const QWidget* container, const QList<QWidget*>& built);
    // Lays the controls out for the container's current inner size. Does nothing until recorded.
    void apply(QWidget* container) const;
    void apply(QWidget* container, const Options& options) const;
    // The same for an inner size of the given layout units (the size the container had when
    // controls built since would have been laid out).
    void apply(QWidget* container, const Options& options, double widthUnits,
               double heightUnits) const;

    bool isReady() const { return ready_; }
    void setReady(bool ready) { ready_ = ready; }
    double designWidth() const { return designWidth_; }
    double designHeight() const { return designHeight_; }
    const QList<ControlGeometry>& table() const { return table_; }

private:
    QList<ControlGeometry> table_;
    double designWidth_ = 0;
    double designHeight_ = 0;
    bool ready_ = false;
};

// Paints with the given colour every button of the container whose tag equals tag.
void paintButtonsTagged(const QWidget* container, const QString& tag, quint32 color);

// The lock a pop-up panel puts on its container while it is shown: every control of the
// container is disabled and later given back its enabled state. Frames (disabling one would
// disable what is inside), the pop-up panels and the link control are left alone. Panels shown
// over one another share the hold: a control comes back only when the last of them is answered,
// whatever the order of the answers.
class ModalLock {
public:
    void lock(const QWidget* container);
    // The same hold on a few controls of the owner's choosing.
    void hold(const QList<QWidget*>& controls);
    // Lets go of what this lock holds; a control gone meanwhile is passed over.
    void release();
    bool holding() const { return !held_.isEmpty(); }

private:
    void holdOne(QWidget* control);

    QList<QPointer<QWidget>> held_;
};

// What the container's owner wants of a control. Held by a pop-up panel, the control stays
// disabled and gets this state when the panel lets it go: given back as it was before the panel
// came, it would hand out buttons of a screen the owner has moved on from meanwhile.
void setEnabled(QWidget* control, bool enabled);

// The enabled state the control has, or, held by a panel, the one it will get back.
bool wantedEnabled(const QWidget* control);

} // namespace ui
