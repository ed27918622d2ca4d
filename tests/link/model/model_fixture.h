#pragma once

#include "model_test_support.h"

// A ModelTest with events enabled whose commands go out on the wire, and setters for what
// other subjects' replies would have left behind (phase, modes, maximum AEC density).
struct LiveModelTest : ModelTest {
    const GeneratorPanel& panel = p;

    void SetUp() override {
        ModelTest::SetUp();
        link.setEventEnabled(true);
    }

    // Lets the transmitter send everything queued and gives the commands written so far, the
    // status poll's requests and the empty frame after a dropped message left out.
    QList<QByteArray> commands() {
        for (int i = 0; i < 1000 && link.queuedMessages() > 0; ++i)
            f.advance(50);
        f.advance(1000);
        QList<QByteArray> out;
        for (const QByteArray& text : f.writtenTexts())
            if (!text.isEmpty() && text != "ST" && text != "HU")
                out.append(text);
        return out;
    }

    void phase(qint32 code) {
        LinkTestAccess::phase(link).currentPhase = code;
        LinkTestAccess::setPhaseMask(link, 1 << (code - 1));
    }
    void operatingMode(qint32 mode) { LinkTestAccess::phase(link).operatingMode = mode; }
    void workingMode(qint32 mode) { LinkTestAccess::service(link).workingMode = mode; }
    void maxDensity(qint32 maximum) { LinkTestAccess::technique(link).maxAecDensity = maximum; }
};
