#include "link/brontix_serial.h"

#include "ui/controls.h"

BrontixSerialV3_07_MDC1::BrontixSerialV3_07_MDC1(const Platform& platform, QWidget* parent)
    : QWidget(parent), model_(platform) {
    setObjectName(QStringLiteral("BrontixSerial"));
    ui::setKind(this, ui::Kind::Link);
    ui::setContainer(this);

    // The panel's controls exist from the start, as a designed form's would, and show every
    // change of the model's items at once.
    ui::setPlace(this, 0, 0, GeneratorPanel::DesignWidth, GeneratorPanel::DesignHeight);
    panel_.build(this, model_.items());
    panel_.connectTo(model_);
    model_.items().setChangeCallback([this] { showPanelChanges(); });
    setUpPanelLayout();
}

BrontixSerialV3_07_MDC1::~BrontixSerialV3_07_MDC1() {
    // The items outlive the panel's controls: nothing is shown into them as they go.
    model_.items().setChangeCallback({});
}
