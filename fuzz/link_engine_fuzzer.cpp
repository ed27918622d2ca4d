#include "fuzz_common.h"
#include "input_port.h"
#include "link_bytes_format.h"

#include "link/engine/link_engine.h"
#include "platform/clock.h"
#include "platform/testing/virtual_clock.h"

#include <QSet>

#include <cstdio>
#include <cstdlib>
#include <memory>

// The protocol engine alone, without a window or a widget: bytes as from the generator into
// the receiver and dispatcher, virtual time between them for the transmitter's time-outs,
// retries and holds, and a stand-in for the generator model that answers replies with commands
// of its own, follows the phase replies and polls the status, so that the send queue, the
// phase test, the acknowledgements and the serial line's loss and return are all exercised.
// The input is that of link_bytes (link_bytes_format.h), so its seeds serve here too, except
// that a record's time step ends early at the next timer due; the options byte means here: reduced
// commands, debug window, handshaking, every send made as during a press-and-hold repeat, no status
// poll, the device lost halfway (and, with 64, not coming back at once).
//
// Checked after every record: the send queue within its 100 records, the chunk within 4096
// bytes and the byte count within 511, the debug window's text within its bound, and every
// frame written being one text queued before, followed by CR, LF and ETX.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

namespace {

constexpr std::uint8_t Repeating = linkfuzz::HURemaining;
constexpr std::uint8_t NoPoll = linkfuzz::NoStatusInFluoro;
constexpr std::uint8_t StaysAway = 64;
const QByteArray Framing = QByteArrayLiteral("\r\n\x03");

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "link_engine: %s\n", what);
    std::abort();
}

class ModelStandIn final : public LinkEngine::Host {
public:
    explicit ModelStandIn(Clock& clock) {
        poll_ = clock.createTimer(QStringLiteral("timerStatusUpdate"));
        poll_->setInterval(1000);
        poll_->onTick([this] { onPoll(); });
    }
    // Back to the state of a model that has heard nothing yet.
    void reset(std::uint8_t options) {
        options_ = options;
        poll_->stop();
        mask_ = 0;
        pollHU_ = false;
        queued_ = QSet<QByteArray>();
    }

    void attach(LinkEngine* engine) {
        engine_ = engine;
        if (const auto* st = engine->ownTable().find("ST"))
            phaseSlot_ = st->handler;
    }
    const QSet<QByteArray>& queued() const { return queued_; }

    void reply(LinkEngine::ReplySlot slot, QByteArrayView value) override {
        if (slot == phaseSlot_) {
            bool ok = false;
            const int code = value.toByteArray().toInt(&ok);
            if (ok && code >= 1 && code <= 14)
                mask_ = 1 << (code - 1);
        }
        // What a reply handler might send back: a catalogue entry chosen by the reply, with a
        // piece of its value, one of the usual time-outs, now and then at once.
        const auto& entries = engine_->catalogue().entries();
        const qsizetype n = value.size();
        if ((slot + n) % 3 == 2)
            return;
        const MessageRecord& e = entries[(slot * 31 + n) % entries.size()];
        static constexpr qint16 Timeouts[] = {350, 0, 200, 1000};
        send(e.text + value.first(std::min<qsizetype>(n, 4)).toByteArray(), e.mask,
             Timeouts[(slot + n) % 4], value.startsWith('!'));
    }
    void lineHeard() override {}
    qint32 phaseMask() const override { return mask_; }
    bool autoRepeatRunning() const override { return options_ & Repeating; }
    void wrongPhase(QByteArrayView) override {}
    void cineKvpChanged(int kvp) override {
        if (kvp <= 0 || kvp > 155)
            broken("a reduced kVp outside 1 to 155");
    }
    void dsiMsChanged(int) override {}
    void restartStatusPoll() override {
        if (!(options_ & NoPoll))
            poll_->restart(1000);
    }
    void enableStatusPoll(bool on) override {
        if (on && !(options_ & NoPoll))
            poll_->start();
        else
            poll_->stop();
    }
    void lineSettingsChanged() override {}
    void portOpened() override { enableStatusPoll(true); }
    void portOpenFailed(bool) override {}
    void portClosed() override { poll_->stop(); }
    void portLost() override {}
    void debugTextChanged() override {}

private:
    void send(const QByteArray& text, qint16 mask, qint16 timeout, bool now) {
        queued_.insert(text);
        engine_->queueMessage(text, mask, options_ & linkfuzz::Handshaking, timeout, now);
    }
    void onPoll() {
        pollHU_ = !pollHU_;
        send(pollHU_ ? QByteArrayLiteral("HU") : QByteArrayLiteral("ST"), AllPhases, 350, false);
    }

    std::uint8_t options_ = 0;
    LinkEngine* engine_ = nullptr;
    std::unique_ptr<Timer> poll_;
    LinkEngine::ReplySlot phaseSlot_ = -2;
    qint32 mask_ = 0;
    bool pollHU_ = false;
    QSet<QByteArray> queued_;
};

void checkFrame(const QByteArray& frame, const ModelStandIn& model) {
    if (!frame.endsWith(Framing))
        broken("a frame without CR, LF and ETX");
    const QByteArrayView text = QByteArrayView(frame).chopped(Framing.size());
    // A flush, a drop's empty frame and a resent copy are empty texts.
    if (!text.isEmpty() &&
        !model.queued().contains(QByteArray::fromRawData(text.data(), text.size())))
        broken("a frame nobody queued");
}

void check(const LinkEngine& engine) {
    const TransmitState& t = engine.transmitState();
    if (t.queue.count < 0 || t.queue.count > SendQueue::Capacity)
        broken("the send queue outside 0 to 100 records");
    const ReceiveState& r = engine.receiveState();
    if (r.chunk.size() > 4096)
        broken("a chunk longer than 4096 bytes");
    if (r.byteCount < 0 || r.byteCount > 511)
        broken("a byte count outside 0 to 511");
    if (engine.lineState().debugText.size() > 2048 + 2 + 4 + 4096)
        broken("the debug window's text beyond its bound");
}

} // namespace

namespace {

// One engine for the whole run, put back at its start before every input: building and tearing
// down the engine, its timers and its port would cost more than most inputs. Everything an
// input can change is reset here, so that a finding replays alone as it failed.
struct Rig {
    VirtualClock clock;
    ModelStandIn model{clock};
    InputPort serial{[this](const QByteArray& frame) { checkFrame(frame, model); }};
    std::unique_ptr<LinkEngine> engine;

    Rig() {
        Platform platform;
        platform.clock = &clock;
        platform.serial = &serial;
        engine = std::make_unique<LinkEngine>(platform, model);
        model.attach(engine.get());
        engine->buildOwnTable();
        engine->ControlMensajes();
        engine->addURSEntry();
        engine->AddParentMessage(nullptr, QStringLiteral("PostdisplayKVP"), QStringLiteral("PDK"),
                                 [](const QString&) {});
    }

    LinkEngine& start(std::uint8_t options) {
        LinkEngine& e = *engine;
        model.reset(options);
        e.setReducedCommandCineAndDSI(options & linkfuzz::ReducedCommands);
        e.lineState().debugActive = options & linkfuzz::DebugWindow;
        e.transmitState().handshaking = options & linkfuzz::Handshaking;
        e.setPortOpen(true);
        return e;
    }
    // Lets go of what the input left, so that an input frees what it allocated (libFuzzer
    // looks for leaks in any input that does not).
    void finish() {
        LinkEngine& e = *engine;
        e.setPortOpen(false);
        serial.setOpenFails(false);
        model.reset(0);
        e.transmitTimer().stop();
        e.waitAfterRxTimer().stop();
        e.reopenTimer().stop();
        e.receiveState() = ReceiveState{};
        e.transmitState() = TransmitState{};
        e.lineState().debugText = QString();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rig rig;
    std::size_t i = 0;
    const std::uint8_t options = size > 0 ? data[i++] : 0;
    LinkEngine& engine = rig.start(options);
    VirtualClock& clock = rig.clock;
    InputPort& serial = rig.serial;

    const std::size_t loseAt = options & linkfuzz::LoseLine ? (size + i) / 2 : size;
    int awayFor = -1;
    while (i < size) {
        if (i >= loseAt && awayFor < 0) {
            serial.setOpenFails(options & StaysAway);
            serial.pull();
            awayFor = 3;
        } else if (awayFor > 0 && --awayFor == 0) {
            serial.setOpenFails(false);
        }
        const std::uint8_t control = data[i++];
        const std::size_t length = std::min<std::size_t>(linkfuzz::lengthOf(control), size - i);
        serial.push(QByteArrayView(data + i, static_cast<qsizetype>(length)));
        i += length;
        advanceRecordStep(clock, linkfuzz::stepOf(control));
        check(engine);
    }
    check(engine);
    rig.finish();
    return 0;
}
