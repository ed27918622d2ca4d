#pragma once

#include "link/engine/link_engine.h"
#include "platform/testing/fake_serial_port.h"
#include "platform/testing/virtual_clock.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <ostream>

// A host that records what the engine tells it: each reply as "handler:value" (the own table's
// handler name), each line heard, each refused text, the reduced commands, and the status poll,
// port and debug window calls in order as words ("poll restart", "poll on", "opened", ...).
class RecordingHost final : public LinkEngine::Host {
public:
    LinkEngine* engine = nullptr;
    qint32 mask = 0;
    bool repeating = false;

    QStringList replies;
    int linesHeard = 0;
    QStringList refused;
    QList<int> cineKvps;
    QList<int> dsiValues;
    QStringList calls;

    void reply(LinkEngine::ReplySlot slot, QByteArrayView value) override {
        replies << engine->ownTable().items().at(slot).name + u':' + QString::fromLatin1(value);
    }
    void lineHeard() override { ++linesHeard; }
    qint32 phaseMask() const override { return mask; }
    bool autoRepeatRunning() const override { return repeating; }
    void wrongPhase(QByteArrayView text) override { refused << QString::fromLatin1(text); }
    void cineKvpChanged(int kvp) override { cineKvps << kvp; }
    void dsiMsChanged(int ms) override { dsiValues << ms; }
    void restartStatusPoll() override { calls << QStringLiteral("poll restart"); }
    void enableStatusPoll(bool on) override {
        calls << (on ? QStringLiteral("poll on") : QStringLiteral("poll off"));
    }
    void lineSettingsChanged() override { calls << QStringLiteral("line settings"); }
    void portOpened() override { calls << QStringLiteral("opened"); }
    void portOpenFailed(bool reported) override {
        calls << (reported ? QStringLiteral("open failed") : QStringLiteral("reopen failed"));
    }
    void portClosed() override { calls << QStringLiteral("closed"); }
    void portLost() override { calls << QStringLiteral("lost"); }
    void debugTextChanged() override { calls << QStringLiteral("debug text"); }
};

// The engine as the link control sets it up, on a virtual clock and a fake serial port, with
// "PDK" and "URS" in its parent table; the test plays the generator with push().
struct EngineRig {
    struct Frame {
        qint64 time;
        QByteArray text;
        bool operator==(const Frame&) const = default;
        friend void PrintTo(const Frame& f, std::ostream* os) {
            *os << '{' << f.time << ", \"" << f.text.toStdString() << "\"}";
        }
    };

    VirtualClock clock;
    FakeSerialPort serial{&clock};
    RecordingHost host;
    LinkEngine engine{platform(), host};
    QStringList parentCalls;

    EngineRig() {
        host.engine = &engine;
        engine.buildOwnTable();
        engine.ControlMensajes();
        engine.addURSEntry();
        // As the console registers them; "URS" is the own table's too.
        engine.AddParentMessage(nullptr, QStringLiteral("PostdisplayKVP"), QStringLiteral("PDK"),
                                [this](const QString& v) { parentCalls << v; });
        engine.AddParentMessage(nullptr, QStringLiteral("fmessVexa"), QStringLiteral("URS"),
                                [this](const QString& v) { parentCalls << v; });
    }

    Platform platform() {
        Platform p;
        p.clock = &clock;
        p.serial = &serial;
        return p;
    }
    void open() {
        engine.setPortOpen(true);
        host.calls.clear();
    }
    void push(const QByteArray& bytes) { serial.push(bytes); }
    // Sends text as the link control's commands do: the queue decides, the clock writes.
    void send(const QByteArray& text, bool ack = false, qint16 timeout = 350,
              bool immediately = false, qint16 mask = AllPhases) {
        engine.queueMessage(text, mask, ack, timeout, immediately);
    }
    QList<Frame> written() const {
        QList<Frame> out;
        for (const FakeSerialPort::Write& w : serial.writes()) {
            QByteArray b = w.bytes;
            if (b.endsWith("\r\n\x03"))
                b.chop(3);
            out.append({w.time, b});
        }
        return out;
    }
};
