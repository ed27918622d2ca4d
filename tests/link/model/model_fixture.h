#pragma once

#include "support/link_fixture.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

// A link control with its port open and events enabled, for the tests of the generator model:
// the test sends replies and reads back panel, state, events and the commands written.
struct ModelTest : ::testing::Test {
    LinkFixture f;
    BrontixSerialV3_07_MDC1& link = f.link();
    const GeneratorPanel& panel = f.link().panel();

    void SetUp() override {
        f.open();
        // The status poll's own requests are not the subject here.
        f.timer("timerStatusUpdate").stop();
        f.clearWritten();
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

    void phase(qint32 code) { LinkTestAccess::setCurrentPhase(link, code); }
    void operatingMode(qint32 mode) { LinkTestAccess::setOperatingMode(link, mode); }
    void workingMode(qint32 mode) { LinkTestAccess::setWorkingMode(link, mode); }
    void maxDensity(qint32 maximum) { LinkTestAccess::setMaxAecDensity(link, maximum); }
};
