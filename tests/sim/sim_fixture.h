#pragma once

#include "platform/memory_serial_pair.h"
#include "platform/testing/virtual_clock.h"
#include "sim/generator_simulator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// A tiny console on the other end of an in-memory line: it writes framed commands and cuts
// what comes back into lines the way the link does (chunks at ETX and LF, lines at CR).
class SimulatorTest : public ::testing::Test {
protected:
    struct Line {
        qint64 time;
        std::string text;
    };

    void SetUp() override { build(); }

    // Rebuilds the simulator with other options (the line stays).
    void build(const sim::SimulatorOptions& o = fastOptions()) {
        sim.reset();
        sim = std::make_unique<sim::GeneratorSimulator>(&clock, pair.simulatorEnd(), o);
    }

    static sim::SimulatorOptions fastOptions() {
        sim::SimulatorOptions o;
        o.responseLatencyMs = 5;
        return o;
    }

    void send(const QByteArray& text) { console->write(text + "\r\n\x03"); }

    // Sends one command and returns what came back within waitMs.
    Lines ask(const QByteArray& text, qint64 waitMs = 100) {
        take();
        send(text);
        clock.advance(waitMs);
        return take();
    }

    Lines take() {
        Lines out;
        for (const Line& l : received)
            out.push_back(l.text);
        received.clear();
        return out;
    }

    // The simulator powered and in Normal Operation, its first phase report long seen (a
    // command right after a report may still be meant for the phase before).
    void powered() {
        sim->startPowered();
        EXPECT_EQ(ask("ST"), Lines{"ST2"});
        clock.advance(200);
    }

    static std::vector<std::string> texts(const QList<sim::ProtocolViolation>& vs) {
        std::vector<std::string> out;
        for (const auto& v : vs)
            out.push_back(v.reason.toStdString() + ": " + v.text.toStdString());
        return out;
    }

    VirtualClock clock;
    MemorySerialPair pair{&clock};
    SerialPort* console = pair.consoleEnd();
    std::unique_ptr<sim::GeneratorSimulator> sim;
    std::vector<Line> received;
    QByteArray raw;      // every byte the console end received
    int knownPhase = -1; // the last phase reported to this console

private:
    struct Wiring {
        explicit Wiring(SimulatorTest* t) {
            t->console->setSettings(QStringLiteral("19200,n,8,1"));
            t->console->open();
            QObject::connect(t->console, &SerialPort::notification, t->console, [t](int) {
                while (t->console->bytesWaiting() > 0)
                    t->onByte(t->console->read(1));
            });
        }
    };

    void onByte(const QByteArray& b) {
        raw += b;
        if (b.isEmpty())
            return;
        const char c = b[0];
        if (c == '\x03' || c == '\n') {
            qsizetype begin = 0;
            for (qsizetype i = 0; i <= chunk_.size(); ++i) {
                if (i < chunk_.size() && chunk_[i] != '\r')
                    continue;
                if (i > begin) {
                    const QByteArray line = chunk_.mid(begin, i - begin);
                    received.push_back({clock.now(), line.toStdString()});
                    bool ok = false;
                    const int phase = line.startsWith("ST") ? line.mid(2).toInt(&ok) : 0;
                    if (ok)
                        knownPhase = phase;
                }
                begin = i + 1;
            }
            chunk_.clear();
            return;
        }
        chunk_ += c;
    }

    QByteArray chunk_;
    Wiring wiring_{this};
};
