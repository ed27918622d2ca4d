#pragma once

#include "errors/generator_error.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace sim {
class GeneratorSimulator;
struct ProtocolViolation;
} // namespace sim

// The generator's front panel in -Simulate: what a technician would do at the generator itself
// (switch it on and off, provoke an error, expose, pull the cable) and what it sees on the line.
// It only drives the simulator and shows its state; the console knows nothing of it.
class frmSimulator : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* Caption = QT_TR_NOOP("Generator Simulator");
    // Lines kept in the traffic view; older ones scroll away.
    static constexpr int TrafficLines = 500;

    explicit frmSimulator(sim::GeneratorSimulator& generator, QWidget* parent = nullptr);

    // Puts the window to the right of the main window when the screen has room for it there,
    // otherwise against the right edge of the screen.
    void placeBeside(const QWidget& mainWindow);

    // The phase name the console shows for a code, "" for codes without one.
    static QString phaseName(int phase);

    // What the Report button does (writes the service report of the visit so far); the window
    // shows the text it returns. Without one the button is hidden.
    void setReportAction(std::function<QString()> action);
    // A word for whoever watches the window, in its message line.
    void tell(const QString& text) { say(text); }

private:
    void powerUp();
    void powerDown();
    void raiseError();
    void makeExposure();
    void makeFluoroscopy();
    void goToPhase();
    void setSilent(bool silent);
    void onReceived(const QByteArray& text);
    void onSent(const QByteArray& text);
    void onViolation(const sim::ProtocolViolation& violation);
    void addTraffic(const QString& line);
    void say(const QString& text);
    void refresh();

    sim::GeneratorSimulator& generator_;
    QLabel* lblSimState = nullptr;
    QLabel* lblSimHeat = nullptr;
    QPushButton* cmdSimPowerUp = nullptr;
    QPushButton* cmdSimPowerDown = nullptr;
    QPushButton* cmdSimExposure = nullptr;
    QPushButton* cmdSimFluoroscopy = nullptr;
    QSpinBox* spnSimFluoroSeconds = nullptr;
    QSpinBox* spnSimErrorCode = nullptr;
    QPushButton* cmdSimRaiseError = nullptr;
    QComboBox* cmbSimPhase = nullptr;
    QPushButton* cmdSimGoToPhase = nullptr;
    QCheckBox* chkSimSilent = nullptr;
    QCheckBox* chkSimShowPolls = nullptr;
    QLabel* lblSimViolations = nullptr;
    QPlainTextEdit* txtSimTraffic = nullptr;
    QLabel* lblSimMessage = nullptr;
    QPushButton* cmdSimReport = nullptr;
    std::function<QString()> reportAction_;
    // The phase of the last "ST" line shown, so that poll answers repeating it can be left out.
    QByteArray lastShownPhase_;
    // The power-up's message stands until the generator is up.
    bool poweringUp_ = false;
    // The simulator's own error descriptions, for the error it raises.
    cGeneratorError errorTexts_;
};
