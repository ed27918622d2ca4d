#pragma once

#include "model_test_support.h"

// A ModelTest with events enabled whose commands go out on the wire, and setters for what
// other subjects' replies would have left behind (phase, modes, maximum AEC density).
struct LiveModelTest : ModelTest {
    void SetUp() override {
        ModelTest::SetUp();
        model.setEventEnabled(true);
    }

    // Lets the transmitter send everything queued and gives the commands written so far, the
    // status poll's requests and the empty frame after a dropped message left out.
    QList<QByteArray> commands() {
        for (int i = 0; i < 1000 && model.queuedMessages() > 0; ++i)
            f.advance(50);
        f.advance(1000);
        QList<QByteArray> out;
        for (const QByteArray& text : f.writtenTexts())
            if (!text.isEmpty() && text != "ST" && text != "HU")
                out.append(text);
        return out;
    }

    void phase(qint32 code) {
        ModelTestAccess::phase(model).currentPhase = code;
        ModelTestAccess::setPhaseMask(model, 1 << (code - 1));
    }
    void operatingMode(qint32 mode) { ModelTestAccess::phase(model).operatingMode = mode; }
    void workingMode(qint32 mode) { ModelTestAccess::service(model).workingMode = mode; }
    void maxDensity(qint32 maximum) { ModelTestAccess::technique(model).maxAecDensity = maximum; }
};
