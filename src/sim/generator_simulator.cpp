/*
 * Plays the generator's side of the serial line. Bytes from the port are gathered into frames
 * ended by ETX, split into commands, checked against phase and value rule, and handed to a handler
 * by family. Answers and announcements go into one outbox ordered by due time, which a single
 * timer empties and where most line faults are applied. Commands are judged by the phase last
 * written to the line, not by the internal one, which may be ahead of it. The generator must be
 * powered first: while off or booting it neither listens nor queues anything.
 */
#include "sim/generator_simulator.h"

#include "platform/clock.h"
#include "platform/numeric.h"
#include "platform/serial_port.h"
#include "sim/sim_format.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

constexpr char Etx = '\x03';

// A one-shot that fires at the earliest one millisecond from now: a zero interval would never
// fire at all.
void startOneShot(Timer& timer, int ms) {
    // The timer itself keeps ticking, so each handler used with this stops it first.
    timer.restart(std::max(ms, 1));
}

// Ends start-up early: an error or a forced phase takes the generator past initialization.
void leaveStartUp(GeneratorState& state, Timer& tmrPower) {
    // No phase 2 is announced here; the caller goes on to set the phase it wants.
    if (state.power == Power::Initializing) {
        state.power = Power::On;
        tmrPower.stop();
    }
}

} // namespace

GeneratorSimulator::GeneratorSimulator(Clock* clock, SerialPort* port, SimulatorOptions options,
                                       QObject* parent)
    : QObject(parent), clock_(clock), port_(port), options_(std::move(options)),
      random_(options_.seed) {
    // Options are brought into range before the tables below are built, so later code can rely on
    // them. A calibration width other than 10 or 12 bits becomes 8.
    options_.extendedLocations = std::clamp(options_.extendedLocations, 0, 99);
    options_.autocalExposures = std::clamp(options_.autocalExposures, 1, 99);
    if (options_.calibrationDataBits != 10 && options_.calibrationDataBits != 12)
        options_.calibrationDataBits = 8;
    loadDefaultConfiguration();
    // Stored values spread over the middle of the range, as a calibrated generator's would be.
    const int max = calibrationValueMax();
    state_.calibration.stored.resize(positionCount());
    // With a maximum of 255 the values run from 102 to 203: position 0 gets 102, position 1 gets
    // 139, and position 3 gets 102 + 111 % 102 = 111. The step of 37 keeps neighbours apart.
    for (int p = 0; p < positionCount(); ++p)
        state_.calibration.stored[p] = max * 2 / 5 + (p * 37) % (max * 2 / 5);

    tmrReply_ = clock_->createTimer(QStringLiteral("tmrReply"));
    tmrPower_ = clock_->createTimer(QStringLiteral("tmrPower"));
    tmrCalibration_ = clock_->createTimer(QStringLiteral("tmrCalibration"));
    tmrAutocal_ = clock_->createTimer(QStringLiteral("tmrAutocal"));
    tmrExposure_ = clock_->createTimer(QStringLiteral("tmrExposure"));
    tmrGarbage_ = clock_->createTimer(QStringLiteral("tmrGarbage"));
    tmrReply_->onTick([this] { writeDue(); });
    tmrPower_->onTick([this] { powerTick(); });
    tmrCalibration_->onTick([this] { calibrationTick(); });
    tmrAutocal_->onTick([this] { autocalTick(); });
    tmrExposure_->onTick([this] { exposureTick(); });
    tmrGarbage_->onTick([this] { garbageTick(); });

    connect(port_, &SerialPort::notification, this, [this](int kind) {
        if (kind == SerialPort::ReceiveEvent)
            onBytes();
    });
}

GeneratorSimulator::~GeneratorSimulator() = default;

// ---- Power -------------------------------------------------------------------------------

void GeneratorSimulator::powerUp() {
    // Powering up twice, or while already booting, must not start the sequence again.
    if (state_.power != Power::Off)
        return;
    state_.power = Power::Booting;
    frame_.clear();
    startOneShot(*tmrPower_, options_.bootSilenceMs);
}

void GeneratorSimulator::powerTick() {
    tmrPower_->stop();
    if (state_.power == Power::Booting) {
        // The power state changes before setPhase(), because enqueue() throws lines away while the
        // generator is booting and the report of phase 1 would be lost.
        state_.power = Power::Initializing;
        setPhase(1);
        startOneShot(*tmrPower_, options_.initializationMs);
    } else if (state_.power == Power::Initializing) {
        state_.power = Power::On;
        setPhase(2);
    }
}

void GeneratorSimulator::powerDown() {
    stopSequences();
    tmrPower_->stop();
    state_.power = Power::Off;
    state_.phase = 0;
    state_.errorCode = 0;
    state_.errorText.clear();
    // Exposures are the console's to disable; a generator switched on again allows them.
    state_.rxEnabled = true;
    awaitingRxAnswer_ = false;
    outbox_.clear();
    tmrReply_->stop();
    // Remembers that a frame was cut off, so that after the next power-up its remaining bytes are
    // skipped up to their ETX and not read as a new command.
    midFrame_ = midFrame_ || !frame_.isEmpty();
    frame_.clear();
    frameOverflow_ = false;
    acksToDrop_ = 0;
    repliesToDrop_ = 0;
    linesToDrop_.clear();
    corruptions_.clear();
    acksToDuplicate_ = 0;
    repliesToDuplicate_ = 0;
}

// Skips booting and writes no phase report. Until a report is written the console is taken to know
// no phase, and allowedNow() lets commands through.
void GeneratorSimulator::startPowered() {
    stopSequences();
    tmrPower_->stop();
    state_.power = Power::On;
    state_.phase = 2;
}

void GeneratorSimulator::raiseError(int code) {
    if (state_.power == Power::Off || state_.power == Power::Booting)
        return;
    leaveStartUp(state_, *tmrPower_);
    stopSequences();
    state_.errorCode = code;
    state_.errorText = QByteArray::number(code);
    setPhase(7);
}

void GeneratorSimulator::raiseInterlockError(int workstation) {
    if (state_.power == Power::Off || state_.power == Power::Booting)
        return;
    leaveStartUp(state_, *tmrPower_);
    stopSequences();
    // An interlock error has no number: the code stays 0 and the text carries an "L" and the
    // workstation, clamped to fit two digits.
    state_.errorCode = 0;
    state_.errorText = "L" + twoDigits(std::clamp(workstation, 0, 99));
    setPhase(7);
}

void GeneratorSimulator::reportAecError(int code) {
    announce("AR" + QByteArray::number(code));
}

void GeneratorSimulator::goToPhase(int phase) {
    if (state_.power == Power::Off || state_.power == Power::Booting)
        return;
    leaveStartUp(state_, *tmrPower_);
    stopSequences();
    setPhase(phase);
}

void GeneratorSimulator::requestRxEnable() {
    if (state_.power != Power::Initializing && state_.power != Power::On)
        return;
    awaitingRxAnswer_ = true;
    announce("RX?");
}

void GeneratorSimulator::sendLine(const QByteArray& text) {
    // Not a report of the generator's own phase, whatever it reads as ("ST99" sent on demand
    // leaves the phase the generator last reported as it was).
    enqueue({clock_->now(), frameLine(text, options_.terminator), text, text == "AK", -1});
}

void GeneratorSimulator::setThirdTube(bool fitted, bool inTube2Reply) {
    options_.thirdTube = fitted;
    options_.tube3InTube2Reply = fitted && inTube2Reply;
}

// Numbers 0 and 1 are the first two tubes, 2 is the fluoroscopy time and 3 the third tube; other
// numbers are ignored.
void GeneratorSimulator::setCounter(int counter, quint32 value) {
    if (counter >= 0 && counter < 2)
        state_.counters.tube[counter] = value;
    else if (counter == 2)
        state_.counters.fluoroSeconds = value;
    else if (counter == 3)
        state_.counters.tube[2] = value;
}

// Resetting the autocalibration and exposure states with their timers keeps a half-done sequence
// from going on in a new phase. Stored calibration values are left alone.
void GeneratorSimulator::stopSequences() {
    tmrCalibration_->stop();
    tmrAutocal_->stop();
    tmrExposure_->stop();
    state_.autocal = AutocalState{};
    state_.exposure = ExposureState{};
}

// The internal phase changes at once, but the one commands are judged by changes later, when
// writeDue() puts this line on the port.
void GeneratorSimulator::setPhase(int phase) {
    state_.phase = phase;
    announce("ST" + QByteArray::number(phase));
    emit phaseChanged(phase);
}

// Worked out on demand from the last stored value, without a timer: 50 percent stored 60000 ms ago
// reads as 50 - 6 = 44, and never less than 0.
double GeneratorSimulator::heat() const {
    // The anode cools by one percent every ten seconds.
    const double cooled = static_cast<double>(clock_->now() - state_.heatTime) / 10000.0;
    return std::max(0.0, state_.heat - cooled);
}

void GeneratorSimulator::addHeat(double percent) {
    // Must be read before heatTime is moved to the present, or the cooling since the last exposure
    // would be lost.
    const double now = heat();
    state_.heatTime = clock_->now();
    state_.heat = std::min(100.0, now + percent);
}

// ---- Faults ------------------------------------------------------------------------------

void GeneratorSimulator::setSilent(bool silent) {
    setDeaf(silent);
    setMute(silent);
}

void GeneratorSimulator::setDeaf(bool deaf) {
    deaf_ = deaf;
    // A frame under way is given up both when deafness begins and when it ends, and its remainder
    // is skipped to the ETX.
    midFrame_ = midFrame_ || !frame_.isEmpty();
    frame_.clear();
    frameOverflow_ = false;
}

void GeneratorSimulator::setMute(bool mute) {
    mute_ = mute;
}

void GeneratorSimulator::corruptNextLine(int position, int change) {
    // At most 16 corruptions wait at a time, one for each coming reply; further ones are ignored.
    if (corruptions_.size() < 16)
        corruptions_.append({std::max(position, 0), change});
}

void GeneratorSimulator::duplicateNext(bool ack) {
    ++(ack ? acksToDuplicate_ : repliesToDuplicate_);
}

void GeneratorSimulator::setGarbled(bool garbled) {
    garbled_ = garbled;
}

bool GeneratorSimulator::sendBreak(int ms) {
    const bool talking = state_.power == Power::Initializing || state_.power == Power::On;
    if (!talking || mute_)
        return false;
    // A null byte for every tenth of a second held, as a receiver reads the framing errors.
    const QByteArray nulls(std::clamp(ms / 100, 1, 8), '\0');
    // Written straight to the port, ahead of the outbox. A break of 250 ms gives 2 nulls, one of
    // 50 ms gives 1, and one of 1500 ms is held to 8.
    port_->write(nulls);
    emit sent(nulls);
    // Taking the later end keeps a short break from cutting a longer one off. Lines already queued
    // are not lost: their timer is moved to the end of the break.
    breakUntil_ = std::max(breakUntil_, clock_->now() + std::max(ms, 1));
    if (!outbox_.empty())
        startOneShot(*tmrReply_, static_cast<int>(breakUntil_ - clock_->now()));
    return true;
}

const QList<QByteArray>& GeneratorSimulator::malformedReplies() {
    static const QList<QByteArray> replies{
        "KV999", "KV-1",   "HE-5",  "HE999", "STx",  "ST",   "ST-1",    "ST99",  "MA",
        "MA1e9", "MS-0.5", "ERx",   "ER-2",  "TC0x", "TC1-", "TC2 - -", "WS0",   "WS99",
        "WM-3",  "CVx",    "CV-40", "CAU7",  "CARx", "RX7",  "FO3",     "TU9",   "KVS",
        "FLT-1", "XE-1",   "DO1e99", "PD",   "AR-7", "MX.",  "FLK",     "URSRQ", "URSCG1,2"};
    return replies;
}

namespace {

// What a byte reads as on a line at the wrong speed or framing.
char misread(char byte, QRandomGenerator& random) {
    // The mask runs from 1 to 255 and is never 0, so the byte always comes out different.
    return static_cast<char>(static_cast<quint8>(byte) ^ (1 + random.bounded(255)));
}

// The digit or letter at position, counted round the text, read change places further.
QByteArray withCharacterMisread(QByteArray text, int position, int change) {
    if (text.isEmpty())
        return text;
    for (qsizetype k = 0; k < text.size(); ++k) {
        // Counting wraps round the text: position 7 in "KV70" is 7 % 4 = 3, the last digit.
        // Characters that are neither digit nor capital are passed over, and a text without either
        // comes back unchanged.
        const qsizetype i = (position + k) % text.size();
        char& c = text[i];
        if (c >= '0' && c <= '9') {
            // Wraps within the digits: "8" moved by 3 becomes "1". A multiple of 10 would change
            // nothing, so it counts as 1; letters below do the same with 26.
            c = static_cast<char>('0' + (c - '0' + (change % 10 == 0 ? 1 : change % 10)) % 10);
            return text;
        }
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>('A' + (c - 'A' + (change % 26 == 0 ? 1 : change % 26)) % 26);
            return text;
        }
    }
    return text;
}

} // namespace

void GeneratorSimulator::dropNextLine(const QByteArray& prefix) {
    if (!prefix.isEmpty() && linesToDrop_.size() < 16)
        linesToDrop_.append(prefix);
}

void GeneratorSimulator::sendGarbage(int bytes) {
    if (bytes <= 0)
        return;
    QByteArray noise(std::min(bytes, MaxFrameLength), '\0');
    for (char& c : noise)
        c = static_cast<char>(random_.bounded(256));
    // Raw, without a line end: noise on the line, not a message.
    enqueue({clock_->now(), noise, noise, false, -1, true});
}

// Raw bytes get no line terminator and are exempt from the drop, corrupt and duplicate faults,
// though garbling still reaches them. The -1 says that no phase is reported.
void GeneratorSimulator::sendRaw(const QByteArray& bytes) {
    if (!bytes.isEmpty())
        enqueue({clock_->now(), bytes.left(MaxFrameLength), bytes.left(MaxFrameLength), false, -1,
                 true});
}

void GeneratorSimulator::setGarbageInterval(int intervalMs, int bytesPerBurst) {
    garbageBurst_ = std::clamp(bytesPerBurst, 1, MaxFrameLength);
    // This timer is meant to repeat, so garbageTick() does not stop it; an interval of 0 or less
    // ends the bursts.
    if (intervalMs > 0)
        tmrGarbage_->restart(intervalMs);
    else
        tmrGarbage_->stop();
}

void GeneratorSimulator::garbageTick() {
    sendGarbage(garbageBurst_);
}

// ---- Receiving ---------------------------------------------------------------------------

void GeneratorSimulator::onBytes() {
    // One notification may stand for several reads, so the port is emptied here. The break below
    // prevents an endless loop when bytes are announced but none can be read.
    while (port_->bytesWaiting() > 0) {
        const QByteArray bytes = port_->read(4096);
        if (bytes.isEmpty())
            break;
        // Booting, switched off or cut off: the bytes go nowhere. A frame that was coming in
        // then is not taken up in its middle: the rest of it is passed over to its ETX.
        const bool listening =
            !deaf_ && (state_.power == Power::Initializing || state_.power == Power::On);
        if (!listening) {
            midFrame_ = bytes.back() != Etx;
            continue;
        }
        for (char b : bytes) {
            // Misreading comes before framing, so a real ETX is lost and another byte may turn
            // into one, which shifts the frame boundaries as well as the contents.
            if (garbled_)
                b = misread(b, random_);
            if (midFrame_) {
                midFrame_ = b != Etx;
                continue;
            }
            if (b == Etx) {
                if (!frameOverflow_)
                    handleFrame(frame_);
                frame_.clear();
                frameOverflow_ = false;
                continue;
            }
            if (frameOverflow_)
                continue;
            // A frame of exactly MaxFrameLength bytes is still accepted. One byte more records a
            // single violation with the first 32 bytes, and the rest is skipped to the ETX.
            if (frame_.size() >= MaxFrameLength) {
                recordViolation(frame_.left(32) + "...", "frame too long");
                frame_.clear();
                frameOverflow_ = true;
                continue;
            }
            frame_.append(b);
        }
    }
}

void GeneratorSimulator::handleFrame(const QByteArray& frame) {
    ++framesHeard_;
    bool any = false;
    qsizetype begin = 0;
    // Runs one past the last byte so that a final command without a line end is handled too:
    // "KV70\rMA100" gives "KV70" at index 4 and "MA100" at index 10. Empty pieces, as between CR
    // and LF, are skipped.
    for (qsizetype i = 0; i <= frame.size(); ++i) {
        if (i < frame.size() && frame[i] != '\r' && frame[i] != '\n')
            continue;
        if (i > begin) {
            any = true;
            handleCommand(frame.mid(begin, i - begin));
        }
        begin = i + 1;
    }
    // An empty frame is the console's flush: it asks for nothing.
    if (!any)
        emit received(QByteArray());
}

void GeneratorSimulator::handleCommand(const QByteArray& text) {
    emit received(text);
    const CommandEntry* entry = findCommand(text);
    if (!entry) {
        recordViolation(text, "unknown command");
        return;
    }
    Command c;
    // The mnemonic is taken from the table, where letter case is settled; the value is what
    // follows it in the received text, so "kv70" leaves "70".
    c.entry = entry;
    c.mnemonic = QByteArray(entry->mnemonic);
    c.value = text.mid(static_cast<qsizetype>(std::strlen(entry->mnemonic)));

    // "RX" is also the console's answer to our "RX?", which it may send in any phase.
    const bool rxAnswer = c.mnemonic == "RX" && (awaitingRxAnswer_ || repeatedRxAnswer(text));
    if (!allowedNow(rxAnswer ? AllPhases : entry->mask)) {
        recordViolation(text, "wrong phase");
        return;
    }
    if (!parseValue(c)) {
        recordViolation(text, "bad value");
        return;
    }

    // The acknowledgement goes out ahead of whatever the handler answers.
    const size_t before = outbox_.size();
    // Handlers return nothing: a refusal shows by the violation count having risen, and then no
    // acknowledgement is sent.
    const int violationsBefore = violationCount_;
    // While this is set, announce() adds the response latency, so a phase change caused by a
    // command does not leave sooner than an answer would.
    responding_ = true;
    switch (entry->family) {
    case Family::Status:
        onStatus(c);
        break;
    case Family::Technique:
        onTechnique(c);
        break;
    case Family::Aec:
        onAec(c);
        break;
    case Family::Fluoroscopy:
        onFluoroscopy(c);
        break;
    case Family::Configuration:
        onConfiguration(c);
        break;
    case Family::Calibration:
        onCalibration(c);
        break;
    case Family::Autocalibration:
        onAutocalibration(c);
        break;
    case Family::Counters:
        onCounters(c);
        break;
    case Family::Apr:
        onApr(c);
        break;
    case Family::RemotePositioner:
        onRemotePositioner(c);
        break;
    }
    responding_ = false;
    const bool refused = violationCount_ != violationsBefore;
    // The status poll is answered by its reply alone.
    const bool poll = c.mnemonic == "ST" || c.mnemonic == "HU";
    if (refused || poll || outbox_.size() >= MaxPendingLines)
        return;
    // The acknowledgement takes the due time of the handler's first line, which it precedes, so
    // the outbox stays in order. Without such a line it gets its own: at 1000 ms with a latency of
    // 20 and a last due time of 1050 it is due at 1050.
    const qint64 due = before < outbox_.size()
                           ? outbox_[before].due
                           : std::max(clock_->now() + options_.responseLatencyMs, lastDue_);
    lastDue_ = std::max(lastDue_, due);
    outbox_.insert(outbox_.begin() + static_cast<std::ptrdiff_t>(before),
                   PendingLine{due, frameLine("AK", options_.terminator), "AK", true, -1});
    // The timer is set again from the front, since the new line may now be the first or the only
    // one.
    startOneShot(*tmrReply_, static_cast<int>(outbox_.front().due - clock_->now()));
}

// Fills number for whole values and real for decimal ones. An empty optional value is accepted
// with hasValue left unset, and a sign is read by the handler from the text itself.
bool GeneratorSimulator::parseValue(Command& c) const {
    const QByteArray& v = c.value;
    switch (c.entry->value) {
    case ValueRule::None:
        return v.isEmpty();
    case ValueRule::OptionalWhole:
        if (v.isEmpty())
            return true;
        [[fallthrough]];
    case ValueRule::Whole: {
        const auto n = wholeNumber(v);
        if (!n)
            return false;
        c.number = *n;
        c.hasValue = true;
        return true;
    }
    case ValueRule::Number: {
        const auto d = numeric::toDouble(v);
        if (!d)
            return false;
        c.real = *d;
        c.hasValue = true;
        return true;
    }
    case ValueRule::Sign:
        return v == "+" || v == "-";
    case ValueRule::Free:
        c.hasValue = !v.isEmpty();
        return true;
    }
    return false;
}

// Accepts a repeat of the same answer for a short while after the first, in any phase. A negative
// time means that no answer has come yet.
bool GeneratorSimulator::repeatedRxAnswer(const QByteArray& text) const {
    return rxAnsweredAt_ >= 0 && clock_->now() - rxAnsweredAt_ <= RxAnswerRepeatMs &&
           text == rxAnswer_;
}

bool GeneratorSimulator::allowedNow(quint16 mask) const {
    // The console lets every command through until it has seen a phase, and after a phase code
    // of 0 or below, whose mask is empty.
    if (reportedPhase_ <= 0 || phaseAllowed(mask, reportedPhase_))
        return true;
    // A command may have been sent before the console read the new phase, so the previous one
    // still counts for a while. With a grace of 200 ms and a report written at 5000, it counts up
    // to 5200.
    const bool justChanged = clock_->now() - reportedPhaseTime_ <= options_.phaseReportGraceMs;
    return justChanged &&
           (previousReportedPhase_ <= 0 || phaseAllowed(mask, previousReportedPhase_));
}

void GeneratorSimulator::refuse(const Command& c) {
    recordViolation(c.mnemonic + c.value, "bad value");
}

void GeneratorSimulator::recordViolation(const QByteArray& text, const char* reason) {
    // The count goes on after the list is full, because handleCommand() compares it to detect a
    // refusal; the list keeps the earliest entries.
    ++violationCount_;
    const ProtocolViolation v{text, reportedPhase_, clock_->now(), QByteArray(reason)};
    if (violations_.size() < MaxViolations)
        violations_.append(v);
    emit violationRecorded(v);
}

void GeneratorSimulator::clearViolations() {
    violations_.clear();
    violationCount_ = 0;
}

// ---- Sending -----------------------------------------------------------------------------

void GeneratorSimulator::reply(const QByteArray& text) {
    queueLine(text, clock_->now() + options_.responseLatencyMs);
}

void GeneratorSimulator::announce(const QByteArray& text) {
    queueLine(text, clock_->now() + (responding_ ? options_.responseLatencyMs : 0));
}

void GeneratorSimulator::queueLine(const QByteArray& text, qint64 due) {
    int phase = -1;
    // "ST7" reports phase 7. A status line whose rest is not a whole number gives -1 and leaves
    // the reported phase alone.
    if (text.startsWith("ST"))
        phase = wholeNumber(QByteArrayView(text).sliced(2)).value_or(-1);
    enqueue({due, frameLine(text, options_.terminator), text, text == "AK", phase});
}

void GeneratorSimulator::enqueue(PendingLine line) {
    // Booting or off: nothing leaves. A peer that never lets us write cannot grow the queue.
    const bool talking = state_.power == Power::Initializing || state_.power == Power::On;
    if (!talking || outbox_.size() >= MaxPendingLines)
        return;
    // A line never leaves before one queued earlier: an announcement due at 1005 behind a reply
    // due at 1020 is moved to 1020.
    line.due = std::max(line.due, lastDue_);
    lastDue_ = line.due;
    outbox_.push_back(std::move(line));
    // Starts the timer for the first line only; with others waiting it is already set for the
    // front.
    if (outbox_.size() == 1)
        startOneShot(*tmrReply_, static_cast<int>(outbox_.front().due - clock_->now()));
}

void GeneratorSimulator::writeDue() {
    tmrReply_->stop();
    const qint64 now = clock_->now();
    // A break holds the line, so nothing is written until it ends, even where the timer was set
    // for an earlier moment.
    if (now < breakUntil_) {
        if (!outbox_.empty())
            startOneShot(*tmrReply_, static_cast<int>(breakUntil_ - now));
        return;
    }
    while (!outbox_.empty() && outbox_.front().due <= now) {
        PendingLine line = outbox_.front();
        outbox_.pop_front();
        // A muted line is used up but not written, and the reported phase stays as it was because
        // the console never saw the change.
        if (mute_)
            continue;
        // With a value of 3 the third, sixth and ninth acknowledgements are lost. The counter
        // moves only while this fault is on.
        if (line.isAck && dropEveryNthAck_ > 0 && ++acksSent_ % dropEveryNthAck_ == 0)
            continue;
        int& toDrop = line.isAck ? acksToDrop_ : repliesToDrop_;
        if (!line.raw && toDrop > 0) {
            --toDrop;
            continue;
        }
        // Each waiting prefix swallows one line that starts with it and is then removed.
        const auto dropped = std::find_if(
            linesToDrop_.begin(), linesToDrop_.end(),
            [&line](const QByteArray& prefix) { return !line.raw && line.text.startsWith(prefix); });
        if (dropped != linesToDrop_.end()) {
            linesToDrop_.erase(dropped);
            continue;
        }
        // What the line turns into on its way: a character read wrong, or the whole of it
        // garbled. The generator still counts it as said.
        QByteArray out = line.text;
        if (!line.raw && !line.isAck && !corruptions_.isEmpty()) {
            const Corruption c = corruptions_.takeFirst();
            out = withCharacterMisread(line.text, c.position, c.change);
            line.bytes = frameLine(out, options_.terminator);
        }
        // Garbling comes after a single corruption and covers the terminator too, so the console
        // may not even find the end of the line.
        if (garbled_) {
            for (char& b : line.bytes)
                b = misread(b, random_);
            out = line.bytes;
        }
        if (out != line.text)
            emit lineChanged(line.text, out);
        int& toDuplicate = line.isAck ? acksToDuplicate_ : repliesToDuplicate_;
        const bool twice = !line.raw && toDuplicate > 0;
        if (twice)
            --toDuplicate;
        for (int n = twice ? 2 : 1; n > 0; --n)
            port_->write(line.bytes);
        // Uses the phase the line was composed with, so a status line damaged on its way still
        // counts as reported, and a doubled one counts once.
        if (line.reportsPhase >= 0) {
            previousReportedPhase_ = reportedPhase_;
            reportedPhase_ = line.reportsPhase;
            reportedPhaseTime_ = now;
            ++phaseReportsWritten_;
        }
        // Emitted after the phase is updated, so a listener that looks at the reported phase finds
        // the new one.
        for (int n = twice ? 2 : 1; n > 0; --n)
            emit sent(out);
    }
    if (!outbox_.empty())
        startOneShot(*tmrReply_, static_cast<int>(outbox_.front().due - now));
}

} // namespace sim
