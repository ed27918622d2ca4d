#include "link/brontix_serial.h"

#include "ui/controls.h"

BrontixSerialV3_07_MDC1::BrontixSerialV3_07_MDC1(const Platform& platform, QWidget* parent)
    : QWidget(parent), model_(platform) {
    setObjectName(QStringLiteral("BrontixSerial"));
    ui::setKind(this, ui::Kind::Link);
    ui::setContainer(this);
    ui::setPlace(this, 0, 0, GeneratorPanel::DesignWidth, GeneratorPanel::DesignHeight);
}

BrontixSerialV3_07_MDC1::~BrontixSerialV3_07_MDC1() {
    // The items outlive the panel's controls: nothing is shown into them as they go. The
    // controls go first, while the model their presses call is still there (a button held as
    // it goes ends its hold).
    model_.items().setChangeCallback({});
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

GeneratorPanel& BrontixSerialV3_07_MDC1::panel() {
    buildPanel();
    return panel_;
}

const GeneratorPanel& BrontixSerialV3_07_MDC1::panel() const {
    // Building the panel changes nothing the control's container can see but the controls.
    const_cast<BrontixSerialV3_07_MDC1*>(this)->buildPanel();
    return panel_;
}

void BrontixSerialV3_07_MDC1::buildPanel() {
    if (panel_.isBuilt())
        return;
    const QList<QWidget*> before = findChildren<QWidget*>();
    panel_.build(this, model_.items());
    panel_.connectTo(model_);
    setUpPanelLayout();
    QList<QWidget*> built;
    for (QWidget* w : findChildren<QWidget*>())
        if (!before.contains(w))
            built.append(w);
    placeInFocusChain(built);
    model_.items().setChangeCallback([this] { panel_.showChanges(); });
}

void BrontixSerialV3_07_MDC1::placeInFocusChain(const QList<QWidget*>& built) {
    // New controls join the window's focus chain at its end; made with the control they would
    // have followed it, before whatever the container made after it. The tab order moves them
    // behind the last control before this one that takes the focus; with none (the control is
    // the first of its window) the end is where they belong.
    QWidget* before = previousInFocusChain();
    while (before != this && (before->focusPolicy() == Qt::NoFocus || isAncestorOf(before)))
        before = before->previousInFocusChain();
    if (before == this || before == window())
        return;
    // Walked in the chain's own order: the order the controls were made in.
    QList<QWidget*> inOrder;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (built.contains(w) && w->focusPolicy() != Qt::NoFocus)
            inOrder.append(w);
        if (w == window())
            break;
    }
    for (QWidget* w : inOrder) {
        QWidget::setTabOrder(before, w);
        before = w;
    }
}
