/*
 * Connects the serial-settings page to the line state and paints that state back. User choices in
 * the drop-downs go into line_, and the two buttons toggle the port and the debug view according
 * to line_.portOpen and line_.debugActive. The show methods go the other way, writing line_,
 * settings_ or a passed flag to the panel through items_.
 */
#include "link/brontix_serial.h"

#include "link/panel/traffic_text.h"

#include "ui/colors.h"
#include "ui/controls.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Clears the traffic window when the technician clicks into it or onto its frame.
class ClickToClear : public QObject {
public:
    ClickToClear(QObject* parent, std::function<void()> clear)
        : QObject(parent), clear_(std::move(clear)) {}

protected:
    // Returns the base class result, which is false, so the press still reaches the watched widget
    // after the text is cleared.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            clear_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> clear_;
};

} // namespace

// Meant to run once: a second call would connect every handler again, and one click would then run
// a toggle twice. The lambdas may capture p by reference because it refers to the member panel_,
// not to a local object.
void BrontixSerialV3_07_MDC1::wireCommPage() {
    GeneratorPanel& p = panel_;
    // A selection stores the setting; it takes effect at the next open.
    auto number = [](QComboBox* box) { return static_cast<qint16>(box->currentText().toInt()); };
    // Qt runs slots in connection order, so the panel item takes the chosen index before the
    // handlers below store the value in line_. The activated signal comes only from user choices,
    // not from text set by code.
    for (QComboBox* box : {p.cmbCommPort, p.cmbCommBaudRate, p.cmbCommParity, p.cmbCommDataBits,
                           p.cmbCommStopBits})
        connect(box, &QComboBox::activated, this,
                [this, box](int i) { items_.find(box->objectName())->takeChosenIndex(i); });
    connect(p.cmbCommPort, &QComboBox::activated, this,
            [this, &p, number](int) { line_.port = number(p.cmbCommPort); });
    connect(p.cmbCommBaudRate, &QComboBox::activated, this,
            [this, &p, number](int) { line_.baudrate = number(p.cmbCommBaudRate); });
    connect(p.cmbCommParity, &QComboBox::activated, this,
            [this, &p](int) { line_.parity = p.cmbCommParity->currentText().toLatin1(); });
    connect(p.cmbCommDataBits, &QComboBox::activated, this,
            [this, &p, number](int) { line_.dataBits = number(p.cmbCommDataBits); });
    connect(p.cmbCommStopBits, &QComboBox::activated, this,
            [this, &p, number](int) { line_.stopBits = number(p.cmbCommStopBits); });

    connect(p.cmbCommOnOff, &QPushButton::clicked, this, [this] {
        if (line_.portOpen) {
            setPortOpen(false);
            tmrBlink->stop();
        } else {
            setPortOpen(true);
        }
    });
    connect(p.cmbToggleDebug, &QPushButton::clicked, this, [this] {
        if (line_.debugActive) {
            setDebugActive(false);
            clearDebugText();
        } else {
            setDebugActive(true);
        }
    });
    auto* clear = new ClickToClear(this, [this] { clearDebugText(); });
    // Mouse events of a text edit arrive at its viewport, so a filter on the widget itself would
    // miss clicks in the text.
    p.txtDebugComm->viewport()->installEventFilter(clear);
    p.fraDebug->installEventFilter(clear);
}

void BrontixSerialV3_07_MDC1::showLineSettingsOnCommPage() {
    PanelItems& p = items_;
    p.cmbCommPort->setText(QString::number(line_.port));
    p.cmbCommBaudRate->setText(QString::number(line_.baudrate));
    p.cmbCommParity->setText(QString::fromLatin1(line_.parity));
    p.cmbCommDataBits->setText(QString::number(line_.dataBits));
    p.cmbCommStopBits->setText(QString::number(line_.stopBits));
}

void BrontixSerialV3_07_MDC1::setCommDropDownsEnabled(bool on) {
    for (PanelItem* box : {items_.cmbCommPort, items_.cmbCommBaudRate, items_.cmbCommParity,
                           items_.cmbCommDataBits, items_.cmbCommStopBits})
        box->setEnabled(on);
}

void BrontixSerialV3_07_MDC1::showPortOpenOnCommPage() {
    items_.cmbCommOnOff->highlight();
    // The caption names what the next click does, so an open port shows OFF.
    items_.cmbCommOnOff->setText(QStringLiteral("OFF"));
    // Locked while open, since a changed setting would only apply at the next open.
    setCommDropDownsEnabled(false);
}

void BrontixSerialV3_07_MDC1::showPortClosedOnCommPage() {
    items_.cmbCommOnOff->buttonFace();
    items_.cmbCommOnOff->setText(QStringLiteral("ON"));
    setCommDropDownsEnabled(true);
}

// The debug and status frames are shown alternately, never both.
void BrontixSerialV3_07_MDC1::showDebugWindow(bool on) {
    items_.fraDebug->setVisible(on);
    items_.fraStatus->setVisible(!on);
}

void BrontixSerialV3_07_MDC1::showDebugText() {
    // The panel shows it with its line ends made single.
    items_.txtDebugComm->setText(line_.debugText);
}

void BrontixSerialV3_07_MDC1::showExtendedPositions() {
    items_.lstExtendedPosition->setEntries(settings_.extendedPositions);
}

// The flag is inverted: true hides the minimize control.
void BrontixSerialV3_07_MDC1::showFromGUI(bool on) {
    items_.cmbMinimize->setVisible(!on);
}
