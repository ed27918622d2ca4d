/*
 * Ties the widgets of the communication page to the stored line settings in both directions. The
 * connections made by wireCommPage carry a user's choice into line_ or toggle the port and the
 * debug display; the show functions carry stored state back to the widgets. Those show functions
 * do nothing until the panel is built, while wireCommPage uses the widgets unchecked and so needs
 * a built panel.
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
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            clear_();
        // The base filter returns false, so the click still reaches the widget after the text is
        // cleared.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> clear_;
};

} // namespace

void BrontixSerialV3_07_MDC1::wireCommPage() {
    GeneratorPanel& p = panel_;
    // A selection stores the setting; it takes effect at the next open.
    auto number = [](QComboBox* box) { return static_cast<qint16>(box->currentText().toInt()); };
    // activated fires on a user's choice and not on setCurrentText, so showLineSettingsOnCommPage
    // can fill the boxes without writing back into line_.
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

    // The button keeps no state of its own: line_.portOpen, read at the moment of the click,
    // decides the direction.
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
    // A scroll area receives its mouse presses on the viewport, so a filter on the text widget
    // itself would miss them.
    p.txtDebugComm->viewport()->installEventFilter(clear);
    p.fraDebug->installEventFilter(clear);
}

void BrontixSerialV3_07_MDC1::showLineSettingsOnCommPage() {
    GeneratorPanel& p = panel_;
    if (!p.isBuilt())
        return;
    // In a box that is not editable, setCurrentText leaves the selection as it was when no entry
    // matches the stored value.
    p.cmbCommPort->setCurrentText(QString::number(line_.port));
    p.cmbCommBaudRate->setCurrentText(QString::number(line_.baudrate));
    p.cmbCommParity->setCurrentText(QString::fromLatin1(line_.parity));
    p.cmbCommDataBits->setCurrentText(QString::number(line_.dataBits));
    p.cmbCommStopBits->setCurrentText(QString::number(line_.stopBits));
}

// Does not check that the panel is built; both callers here do so first.
void BrontixSerialV3_07_MDC1::setCommDropDownsEnabled(bool on) {
    for (QComboBox* box : {panel_.cmbCommPort, panel_.cmbCommBaudRate, panel_.cmbCommParity,
                           panel_.cmbCommDataBits, panel_.cmbCommStopBits})
        box->setEnabled(on);
}

void BrontixSerialV3_07_MDC1::showPortOpenOnCommPage() {
    if (!panel_.isBuilt())
        return;
    ui::setBackColor(panel_.cmbCommOnOff, ui::PaleYellow);
    // The caption names what the next click does, not the present state: an open port shows OFF.
    panel_.cmbCommOnOff->setText(QStringLiteral("OFF"));
    setCommDropDownsEnabled(false);
}

void BrontixSerialV3_07_MDC1::showPortClosedOnCommPage() {
    if (!panel_.isBuilt())
        return;
    ui::setBackColor(panel_.cmbCommOnOff, ui::ButtonFace);
    panel_.cmbCommOnOff->setText(QStringLiteral("ON"));
    setCommDropDownsEnabled(true);
}

void BrontixSerialV3_07_MDC1::showDebugWindow(bool on) {
    if (!panel_.isBuilt())
        return;
    panel_.fraDebug->setVisible(on);
    panel_.fraStatus->setVisible(!on);
}

void BrontixSerialV3_07_MDC1::showDebugText() {
    if (!panel_.isBuilt())
        return;
    // The line ends are changed in a copy, so line_.debugText keeps its CR LF pairs.
    QString shown = line_.debugText;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    showTrafficText(panel_.txtDebugComm, shown);
}

void BrontixSerialV3_07_MDC1::showExtendedPositions() {
    if (!panel_.isBuilt())
        return;
    // addItems appends, so without the clear a second call would list the positions twice.
    panel_.lstExtendedPosition->clear();
    panel_.lstExtendedPosition->addItems(settings_.extendedPositions);
}

void BrontixSerialV3_07_MDC1::showFromGUI(bool on) {
    if (panel_.isBuilt())
        panel_.cmbMinimize->setVisible(!on);
}
