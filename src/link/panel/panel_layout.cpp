#include "link/brontix_serial.h"

#include "ui/colors.h"
#include "ui/controls.h"

#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>

namespace {

// The panel's single-line border. Drawn by a widget of its own on top of the controls, so that
// the workstation row and the status strip, which reach the panel's edges, do not hide it. It is
// not a control: the layout never records or moves it, and it lets every mouse press through.
class PanelBorder : public QWidget {
public:
    explicit PanelBorder(QWidget* panel) : QWidget(panel) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

constexpr double IconizedMargin = 50;
constexpr double IconizedBorder = 25;

qint32 wholeUnits(double value) {
    return static_cast<qint32>(ui::roundHalfEven(value));
}

} // namespace

void BrontixSerialV3_07_MDC1::setUpPanelLayout() {
    // Every layout scales from the design size, whenever the panel's controls are made.
    layout_.geometry.record(this, GeneratorPanel::DesignWidth, GeneratorPanel::DesignHeight);
    // The container made the control smaller or larger before the panel was built: the controls
    // go where a panel built at once would have had them since, the last layout's places.
    if (layout_.arranged)
        layout_.geometry.apply(this, layoutOptions(), layout_.arrangedWidth, layout_.arrangedHeight);

    panelBorder_ = new PanelBorder(this);
    panelBorder_->setGeometry(rect());
    connect(panel_.cmbMinimize, &QPushButton::clicked, this,
            &BrontixSerialV3_07_MDC1::toggleMinimized);
}

ui::ProportionalLayout::Options BrontixSerialV3_07_MDC1::layoutOptions() const {
    ui::ProportionalLayout::Options options;
    options.keepParkedControls = true;
    // The iconized button keeps its size and font, so that it stays readable at every size.
    options.fixedSize = [icon = panel_.Iconized](const QWidget* w) { return w == icon; };
    return options;
}

bool BrontixSerialV3_07_MDC1::panelIconized() const {
    return !model_.items().Iconized->isHidden();
}

void BrontixSerialV3_07_MDC1::showEvent(QShowEvent* event) {
    if (!panel_.isBuilt()) {
        buildPanel();
        // Made while the control is being shown, after its children were: they are shown as
        // they would have been with it, all but those the model hides.
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->testAttribute(Qt::WA_WState_ExplicitShowHide))
                continue;
            w->show();
            w->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
        }
    }
    QWidget::showEvent(event);
    // A window coming back from the task bar changes nothing here. While minimized the pages stay
    // where they are: a layout would move the minimize button out of the small panel and leave
    // the technician without a way back.
    if (event->spontaneous() || layout_.minimized)
        return;
    ArrangePanel();
}

void BrontixSerialV3_07_MDC1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (panelBorder_)
        panelBorder_->setGeometry(rect());
    if (!layout_.layoutReady)
        return;
    // Both dimensions must differ from the design size before the panel lays itself out again.
    if (ui::innerWidthUnits(this) != GeneratorPanel::DesignWidth &&
        ui::innerHeightUnits(this) != GeneratorPanel::DesignHeight)
        ArrangePanel();
}

void BrontixSerialV3_07_MDC1::ArrangePanel() {
    const QRectF panel = ui::place(this);
    // The panel's controls follow the size when they exist; a panel built later starts from it.
    layout_.arranged = true;
    layout_.arrangedWidth = panel.width();
    layout_.arrangedHeight = panel.height();
    if (panel_.isBuilt())
        layout_.geometry.apply(this, layoutOptions());

    // The iconized button keeps its design size whatever the layout.
    if (GeneratorPanel::IconizedWidth + IconizedMargin >= panel.width() ||
        GeneratorPanel::IconizedHeight + IconizedMargin >= panel.height()) {
        model_.setIconized(true);
        // Shrinking to the button must not lay the panel out once more.
        layout_.layoutReady = false;
        ui::resizePlace(this, GeneratorPanel::IconizedWidth + IconizedBorder,
                        GeneratorPanel::IconizedHeight + IconizedBorder);
        layout_.layoutReady = true;
    } else {
        model_.setIconized(false);
    }
}

void BrontixSerialV3_07_MDC1::toggleMinimized() {
    if (layout_.minimized)
        restorePanel();
    else
        minimizePanel();
}

void BrontixSerialV3_07_MDC1::minimizePanel() {
    GeneratorPanel& p = panel_;
    PanelItems& items = model_.items();
    layout_.layoutReady = false;
    for (PanelItem* b : items.cmbWS)
        b->hide();

    const QRectF status = ui::place(p.fraStatus);
    const QRectF minimize = ui::place(p.cmbMinimize);
    layout_.savedStatusTop = wholeUnits(status.top());
    layout_.savedStatusLeft = wholeUnits(status.left());
    layout_.savedMinimizeTop = wholeUnits(minimize.top());
    layout_.savedMinimizeLeft = wholeUnits(minimize.left());

    // The status strip holds the minimize button; it is shown even while the traffic window
    // stands in its place.
    items.fraStatus->show();
    ui::movePlace(p.fraStatus, 0, 0);
    items.cmbMinimize->show();
    items.fraMainMenu->hide();
    items.fraServiceMenu->hide();
    layout_.minimized = true;
    ui::movePlace(p.cmbMinimize, 0, 0);

    const QRectF panel = ui::place(this);
    layout_.savedWidth = wholeUnits(panel.width());
    layout_.savedHeight = wholeUnits(panel.height());
    const QRectF button = ui::place(p.cmbMinimize);
    ui::resizePlace(this, button.width(), button.height());

    layout_.borderStyle = 0;
    layout_.backStyle = 0;
    showBorderAndBackStyle();
    // The focus goes to the button as the panel now shows it.
    panel_.showChanges();
    p.cmbMinimize->setFocus(Qt::OtherFocusReason);
}

void BrontixSerialV3_07_MDC1::restorePanel() {
    GeneratorPanel& p = panel_;
    PanelItems& items = model_.items();
    for (PanelItem* b : items.cmbWS)
        b->show();
    if (items.mainMenuShown()) {
        items.fraMainMenu->show();
        items.fraServiceMenu->hide();
        items.fraMainMenuItem[items.mainPageIndex()]->show();
    } else {
        items.fraMainMenu->hide();
        items.fraServiceMenu->show();
        items.fraServiceMenuItem[items.servicePageIndex()]->show();
    }
    layout_.minimized = false;
    ui::resizePlace(this, layout_.savedWidth, layout_.savedHeight);

    layout_.borderStyle = 1;
    layout_.backStyle = 1;
    showBorderAndBackStyle();

    ui::movePlace(p.fraStatus, layout_.savedStatusLeft, layout_.savedStatusTop);
    ui::movePlace(p.cmbMinimize, layout_.savedMinimizeLeft, layout_.savedMinimizeTop);
    layout_.layoutReady = true;
}

void BrontixSerialV3_07_MDC1::showBorderAndBackStyle() {
    // Transparent: the light grey is not painted, so only the minimize button shows.
    setAutoFillBackground(layout_.backStyle != 0);
    if (!panelBorder_)
        return;
    panelBorder_->setVisible(layout_.borderStyle != 0);
    if (layout_.borderStyle != 0)
        panelBorder_->raise();
}
