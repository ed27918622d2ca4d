#pragma once

#include "console/flow/sequence.h"

#include <memory>

class Timer;

namespace console {

// Entering and leaving the generator's configuration.
class Configuration final : public Sequence {
public:
    explicit Configuration(ConsoleFlow& flow);
    ~Configuration();

    void firstShow();
    void stopForClosing();
    void cmbConfiguration_MouseUp();
    // Enters from Normal Operation, leaves in configuration; otherwise nothing.
    void ConfigurationToggle();
    bool entering() const;
    bool leaving() const;

private:
    void onConfigONTick();
    void onConfigOFFTick();

    bool ConfigStarting = false;
    qint32 ConfigOnStep = 0;
    qint32 ConfigOffStep = 1;
    std::unique_ptr<Timer> tmrConfigON;
    std::unique_ptr<Timer> tmrConfigOFF;
};

} // namespace console
