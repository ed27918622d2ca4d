#pragma once

#include "console/flow/sequence.h"

#include <QString>

#include <memory>

class Timer;

namespace console {

// Reading the exposure counters into their screen, and resetting one.
class ExposureCounters final : public Sequence {
public:
    explicit ExposureCounters(ConsoleFlow& flow);
    ~ExposureCounters();

    void setUpExposureCounterScreen();
    void firstShow();
    void stopForClosing();
    bool ResetCounterEnable() const { return resetCounterEnable_; }
    void setResetCounterEnable(bool on) { resetCounterEnable_ = on; }
    // The exposure counter screen is open.
    bool shown() const { return CountersShown; }
    // Its frame, which the phase handling and the start take away too.
    void showFrame(bool shown);
    bool frameShown() const { return frameShown_; }

    void cmbReadExposureCounters_MouseUp();
    // Opens the screen in Normal Operation, closes an open one.
    void ExposureCounterToggle();
    // The counter screen is open only while it can be seen: where the phase handling takes its
    // frame away, the screen and its reading end with it (Close would otherwise close a screen
    // nobody sees instead of the program).
    void dropCounterScreen();
    void onExposureCounter(qint32 counter, const QString& value);
    void cmdResetCounter_MouseDown(qint32 counter);
    void cmdResetCounter_PressEnd();
    void cmdResetCounterYes_MouseDown();
    void cmdResetCounterNo_MouseDown();

private:
    void onReadExposureCountersTick();
    void showTube3Row();
    void onResetTubeCounterTick();

    bool resetCounterEnable_ = true;
    // The form builds the frame shown, behind everything; the first show hides it.
    bool frameShown_ = true;
    bool CountersShown = false;
    // The last counter (fluoroscopy) has arrived.
    bool CountersComplete = false;
    qint32 CounterReadStep = 1;
    // 0 tube 1, 1 tube 2, 2 fluoroscopy, 3 tube 3: the Reset button pressed last.
    qint32 CounterToReset = 0;
    // The values last shown for tube 1, tube 2, tube 3 and fluoroscopy.
    QString tube1Counter_;
    QString tube2Counter_;
    QString tube3Counter_;
    QString fluoroCounter_;
    std::unique_ptr<Timer> tmrReadExposureCounters;
    std::unique_ptr<Timer> tmrResetTubeCounter;
};

} // namespace console
