#pragma once

#include "console/flow/sequence.h"

#include <QString>

#include <memory>

class Timer;

namespace console {

// The error display: the generator's errors and AEC messages with their description, the
// blinking RESET ERROR, the lost communication, and the console's own error panel.
class ErrorDisplay final : public Sequence {
public:
    explicit ErrorDisplay(ConsoleFlow& flow);
    ~ErrorDisplay();

    void firstShow();
    // An error counts as displayed while its code is on screen.
    bool errorDisplayed() const;
    // Raises the error panel: 0 protocol error, 1 calibration dip switch error.
    void ErrorMessage(qint32 panelCode);
    // Preparation takes a displayed error's code away.
    void clearForPreparation();

    void onGeneratorERROR(qint16 Code, const QString& Description, qint16 ErrorType);
    void onGeneratorAECError(qint32 AECErrorCode);
    void onGeneratorWSInterlockERROR(qint16 error);
    void onGeneratorERRORResetAck();
    void onMessageProtocolError();
    void cmbResetError_Click();
    void onErrorPanelOK();
    // The host repainted the buttons: RESET ERROR now shows the button-on colour, or not.
    void resetErrorRepainted(bool lit) { resetErrorLit_ = lit; }

private:
    void onErrorTick();
    void clearErrorDescription();
    void showCode(const QString& code);
    void showDescription(const QString& text);
    void paintResetError(bool lit);

    // What the display shows: the error's code (empty while none is shown), its description,
    // and whether RESET ERROR is lit in its blinking.
    QString code_;
    QString description_;
    bool resetErrorLit_ = false;
    std::unique_ptr<Timer> tmrError;
};

} // namespace console
