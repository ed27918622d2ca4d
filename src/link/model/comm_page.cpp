#include "link/model/generator_model.h"

#include <QCoreApplication>

// ---- the Comm page's choices -------------------------------------------------------------------

void GeneratorModel::commSettingChosen(const QString& dropDown, int index) {
    PanelItem* box = items_.find(dropDown);
    if (!box || index < 0 || index >= box->entries().size())
        return;
    box->takeChosenIndex(index);
    // A selection stores the setting; it takes effect at the next open.
    const QString& text = box->entries().at(index);
    const auto number = static_cast<qint16>(text.toInt());
    if (box == items_.cmbCommPort)
        line_.port = number;
    else if (box == items_.cmbCommBaudRate)
        line_.baudrate = number;
    else if (box == items_.cmbCommParity)
        line_.parity = text.toLatin1();
    else if (box == items_.cmbCommDataBits)
        line_.dataBits = number;
    else if (box == items_.cmbCommStopBits)
        line_.stopBits = number;
}

void GeneratorModel::commOnOffClicked() {
    if (line_.portOpen) {
        setPortOpen(false);
        tmrBlink->stop();
    } else {
        setPortOpen(true);
    }
}

void GeneratorModel::debugWindowClicked() {
    if (line_.debugActive) {
        setDebugActive(false);
        clearDebugText();
    } else {
        setDebugActive(true);
    }
}

// ---- what the Comm page and the debug window show ----------------------------------------------

void GeneratorModel::showLineSettingsOnCommPage() {
    PanelItems& p = items_;
    p.cmbCommPort->setText(QString::number(line_.port));
    p.cmbCommBaudRate->setText(QString::number(line_.baudrate));
    p.cmbCommParity->setText(QString::fromLatin1(line_.parity));
    p.cmbCommDataBits->setText(QString::number(line_.dataBits));
    p.cmbCommStopBits->setText(QString::number(line_.stopBits));
}

void GeneratorModel::setCommDropDownsEnabled(bool on) {
    for (PanelItem* box : {items_.cmbCommPort, items_.cmbCommBaudRate, items_.cmbCommParity,
                           items_.cmbCommDataBits, items_.cmbCommStopBits})
        box->setEnabled(on);
}

void GeneratorModel::showPortOpenOnCommPage() {
    items_.cmbCommOnOff->highlight();
    items_.cmbCommOnOff->setText(QCoreApplication::translate("GeneratorPanel", "OFF"));
    setCommDropDownsEnabled(false);
}

void GeneratorModel::showPortClosedOnCommPage() {
    items_.cmbCommOnOff->buttonFace();
    items_.cmbCommOnOff->setText(QCoreApplication::translate("GeneratorPanel", "ON"));
    setCommDropDownsEnabled(true);
}

void GeneratorModel::showDebugWindow(bool on) {
    items_.fraDebug->setVisible(on);
    items_.fraStatus->setVisible(!on);
}

void GeneratorModel::showDebugText() {
    // The panel shows it with its line ends made single.
    items_.txtDebugComm->setText(line_.debugText);
}

void GeneratorModel::showExtendedPositions() {
    items_.lstExtendedPosition->setEntries(settings_.extendedPositions);
}

void GeneratorModel::showFromGUI(bool on) {
    items_.cmbMinimize->setVisible(!on);
}
