#pragma once

#include "sim/command_table.h"
#include "sim/generator_state.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QRandomGenerator>

#include <deque>
#include <memory>

class Clock;
class Timer;
class SerialPort;

namespace sim {

// How the simulated generator is built and how it paces itself. Times in milliseconds.
struct SimulatorOptions {
    int responseLatencyMs = 5;   // answers leave this long after the command, 1 ms at the least
    int bootSilenceMs = 2000;    // powered but not yet talking
    int initializationMs = 3000; // phase 1 before phase 2
    int calibrationSwitchMs = 500;
    int autocalConfirmDelayMs = 1000; // phase 9 before Confirm/Dismiss
    int autocalExposureGapMs = 1500;  // between two calibration exposures
    int autocalResultHoldMs = 3000;   // Autocal OK or error shown before the end
    int autocalExposures = 10;
    bool autocalAsksRetry = false; // a failed series asks "CAR1" before giving up
    // The last calibration exposure ends in its result straight away (phases 3, 4, then 12 or
    // 13), not by way of Autocalibration; a retry question then waits in Autocal error.
    bool autocalResultAfterExposure = false;
    int prepMs = 800;
    int extendedLocations = 20; // E01 to E<n>, at most 99
    // Width of a calibration value: 8, 10 or 12 bits (0 to 255, 1023 or 4095), as the console's
    // calibration slider is set up for it.
    int calibrationDataBits = 8;
    bool thirdTube = false;
    bool tube3InTube2Reply = false; // "TC1" carries "tube 2 - tube 3"
    bool fluoroscopy = true;
    QByteArray version = "BRONTIX-SIM 1.0";
    char terminator = '\x03'; // ends each reply line after its CR: ETX or LF
    quint32 seed = 1;         // for garbage bytes
    // A command that arrives this soon after a phase report may still have been sent for the
    // phase before it: the console could not have seen the report yet.
    int phaseReportGraceMs = 100;
};

struct ProtocolViolation {
    QByteArray text; // the command as received, without framing
    int phase;       // the phase last reported to the console (-1 before any)
    qint64 time;
    QByteArray reason; // "unknown command", "wrong phase", "bad value", "frame too long"
};

// The generator's side of the line. It reads the console's frames (text, CR, LF, ETX) from its
// serial port and answers with lines (text, CR, then ETX or LF) after a response latency. It
// keeps its own state from power-up to normal operation, through the service modes, errors
// and exposures, and checks the console: every command in a phase whose mask forbids it, or one
// it does not know, is recorded as a protocol violation.
class GeneratorSimulator final : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxFrameLength = 512;
    static constexpr int MaxPendingLines = 1000;
    static constexpr int MaxViolations = 1000;

    GeneratorSimulator(Clock* clock, SerialPort* port, SimulatorOptions options = {},
                       QObject* parent = nullptr);
    ~GeneratorSimulator() override;

    // Power: silent, then phase 1 for a while, then 2. startPowered skips it all, silently.
    void powerUp();
    void powerDown();
    void startPowered();
    bool isPowered() const { return state_.power != Power::Off; }

    // Errors: phase 7 with "ER" and the code on "ER?"; "AR" resets to phase 2.
    void raiseError(int code);
    void raiseInterlockError(int workstation);
    // Sends "AR" with an AEC error code (0 acknowledges a reset).
    void reportAecError(int code);

    // A radiographic exposure with the current technique (phases 3, 4, then "XE", "PD" and back),
    // or fluoroscopy for a while (phases 3, 5). Refused (false) unless idle in Normal Operation
    // or Calibration with exposures enabled.
    bool makeExposure();
    bool makeFluoroscopy(int durationMs);

    // Reports a phase as if the generator had gone there; running sequences stop.
    void goToPhase(int phase);
    void setAutocalOutcome(bool ok) { autocalOk_ = ok; }
    // Asks the console whether exposures are enabled ("RX?"); the answer is the next "RX".
    void requestRxEnable();
    // Any line the generator could send (a warning, "INF" text, ...), sent as it stands; it is
    // not taken for a report of the generator's phase.
    void sendLine(const QByteArray& text);

    // Faults.
    // Silent: neither hears nor says anything.
    void setSilent(bool silent);
    bool isSilent() const { return deaf_ && mute_; }
    // One way only: deaf hears nothing and still talks; mute hears and obeys, and nothing it
    // says leaves.
    void setDeaf(bool deaf);
    void setMute(bool mute);
    void setDropEveryNthAck(int n) { dropEveryNthAck_ = n > 0 ? n : 0; }
    void setResponseLatency(int ms) { options_.responseLatencyMs = ms > 0 ? ms : 0; }
    void sendGarbage(int bytes);
    // Noise exactly as given, without framing.
    void sendRaw(const QByteArray& bytes);
    // The next acknowledgement, or the next line that is not one, never leaves.
    void dropNextAck() { ++acksToDrop_; }
    void dropNextReply() { ++repliesToDrop_; }
    // The next line that begins so (a report of one phase, a question) never leaves.
    void dropNextLine(const QByteArray& prefix);
    // A burst of garbage every intervalMs; 0 stops it.
    void setGarbageInterval(int intervalMs, int bytesPerBurst = 16);
    // The next line that is not an acknowledgement leaves with one character read wrong: the
    // digit or letter at position (counted round the line, the next one that is a digit or
    // letter) becomes the one change places further ("ST2" sent as "ST6").
    void corruptNextLine(int position, int change);
    // The next acknowledgement, or the next line that is not one, leaves twice.
    void duplicateNext(bool ack);
    // The line at the wrong speed or framing: every byte either way arrives as another one.
    void setGarbled(bool garbled);
    bool isGarbled() const { return garbled_; }
    // A break: the line held at space for a while, which the other end reads as a null byte;
    // what is to be said meanwhile waits for the end of it. False when nothing could leave
    // (switched off, or mute).
    bool sendBreak(int ms);
    // Replies no generator should send: a value out of its range or no number at all.
    static const QList<QByteArray>& malformedReplies();

    // Options that may change while running.
    void setThirdTube(bool fitted, bool inTube2Reply);
    void setVersion(const QByteArray& version) { options_.version = version; }
    // Counter numbers as on the line: 0 tube 1, 1 tube 2, 2 fluoroscopy seconds, 3 tube 3.
    void setCounter(int counter, quint32 value);
    void setAdcReading(int value) { state_.positioner.adc = value; }
    // Where the calibration display stands when calibration is next entered, as the control
    // desk left it: 0 the mA station nearest the technique, n the extended memory location En
    // (a location the generator does not have counts as 0).
    void setCalibrationStart(int location) { state_.calibration.startLocation = location; }

    const GeneratorState& state() const { return state_; }
    const SimulatorOptions& options() const { return options_; }
    int phase() const { return state_.phase; }
    // The phase last sent in an "ST" line, -1 before any.
    int reportedPhase() const { return reportedPhase_; }
    // When that "ST" line was written, and how many such lines have been.
    qint64 reportedPhaseTime() const { return reportedPhaseTime_; }
    int phaseReportsWritten() const { return phaseReportsWritten_; }
    double heat() const;

    // Frames heard whole (up to their ETX), however many commands each held.
    int framesHeard() const { return framesHeard_; }
    // Lines waiting to leave, at most MaxPendingLines.
    int pendingLines() const { return static_cast<int>(outbox_.size()); }

    const QList<ProtocolViolation>& violations() const { return violations_; }
    int violationCount() const { return violationCount_; }
    void clearViolations();

signals:
    // One command as received (an empty text for an empty frame).
    void received(const QByteArray& text);
    // One line as written, without its CR and terminator (garbage as it went out).
    void sent(const QByteArray& text);
    void phaseChanged(int phase);
    void violationRecorded(const sim::ProtocolViolation& violation);
    // A fault changed a line on its way out (a character read wrong, the line garbled).
    void lineChanged(const QByteArray& meant, const QByteArray& sent);

private:
    struct Command {
        const CommandEntry* entry;
        QByteArray mnemonic; // upper case, as in the table
        QByteArray value;
        int number = 0;  // Whole and OptionalWhole values
        double real = 0; // Number values
        bool hasValue = false;
    };
    struct PendingLine {
        qint64 due;
        QByteArray bytes; // framed, ready for the port
        QByteArray text;
        bool isAck;
        int reportsPhase; // phase of an "ST" line, else -1
        bool raw = false; // noise, not a line
    };

    // Line side (generator_simulator.cpp).
    void onBytes();
    void handleFrame(const QByteArray& frame);
    void handleCommand(const QByteArray& text);
    bool parseValue(Command& c) const;
    bool allowedNow(quint16 mask) const;
    bool repeatedRxAnswer(const QByteArray& text) const;
    void recordViolation(const QByteArray& text, const char* reason);
    void reply(const QByteArray& text);
    void announce(const QByteArray& text);
    void ack();
    void queueLine(const QByteArray& text, qint64 due);
    void enqueue(PendingLine line);
    void writeDue();
    void setPhase(int phase);
    void stopSequences();
    void powerTick();
    void garbageTick();

    // One handler per command family.
    void onStatus(const Command& c);           // sim_status.cpp
    void onTechnique(const Command& c);        // sim_technique.cpp
    void onAec(const Command& c);              // sim_aec_fluoro.cpp
    void onFluoroscopy(const Command& c);      // sim_aec_fluoro.cpp
    void onConfiguration(const Command& c);    // sim_service.cpp
    void onCalibration(const Command& c);      // sim_service.cpp
    void onAutocalibration(const Command& c);  // sim_service.cpp
    void onCounters(const Command& c);         // sim_status.cpp
    void onApr(const Command& c);              // sim_status.cpp
    void onRemotePositioner(const Command& c); // sim_status.cpp
    void refuse(const Command& c);

    // Reports shared by the handlers.
    void reportTechnique(bool values, bool displays);
    void reportKv(bool values, bool displays);
    void reportMa(bool values, bool displays);
    void reportMs(bool values, bool displays);
    void reportMas(bool values, bool displays);
    void reportFocus();
    void loadDefaultConfiguration();
    void reportConfiguration();
    void reportWorkstationConfiguration();
    void reportCalibrationDisplay();
    void reportCalibrationPosition();
    void reportAec();
    void reportFluoroscopy();

    // Sequences.
    void calibrationTick();
    void autocalTick();
    void exposureTick();
    void enterCalibrationDisplay();
    void endAutocalibration();
    void startAutocalSeries();
    void exposureMade(double ma, double ms);
    void addHeat(double percent);

    // Calibration display helpers (sim_service.cpp).
    int stationCount() const;
    int positionCount() const;
    int calibrationValueMax() const;
    bool positionIsLocation(int position) const;
    QByteArray positionText(int position) const;
    bool positionLargeFocus(int position) const;
    double positionMa(int position) const;
    int stationNear(double ma, bool largeFocus) const;
    void moveCalibration(int to);
    void switchCalibrationFocus(bool largeFocus);

    Clock* clock_;
    SerialPort* port_;
    SimulatorOptions options_;
    GeneratorState state_;
    bool autocalOk_ = true;

    QByteArray frame_;
    bool frameOverflow_ = false;
    // Bytes of a frame went by while not listening: wait for its end.
    bool midFrame_ = false;
    std::deque<PendingLine> outbox_;
    qint64 lastDue_ = 0;

    int reportedPhase_ = -1;
    int previousReportedPhase_ = -1;
    qint64 reportedPhaseTime_ = 0;
    bool awaitingRxAnswer_ = false;
    // The answer to "RX?" may come again: its acknowledgement can be lost, and the console
    // repeats it as it repeats any acknowledged message.
    qint64 rxAnsweredAt_ = -1;
    QByteArray rxAnswer_;
    static constexpr qint64 RxAnswerRepeatMs = 3000;
    // Set while a command is handled: what it causes is an answer and waits the latency.
    bool responding_ = false;

    bool deaf_ = false;
    bool mute_ = false;
    bool garbled_ = false;
    qint64 breakUntil_ = -1;
    struct Corruption {
        int position;
        int change;
    };
    QList<Corruption> corruptions_;
    int acksToDuplicate_ = 0;
    int repliesToDuplicate_ = 0;
    int dropEveryNthAck_ = 0;
    int acksSent_ = 0;
    int acksToDrop_ = 0;
    int repliesToDrop_ = 0;
    QList<QByteArray> linesToDrop_;
    int garbageBurst_ = 16;
    QRandomGenerator random_;

    QList<ProtocolViolation> violations_;
    int violationCount_ = 0;
    int framesHeard_ = 0;
    int phaseReportsWritten_ = 0;
    int powerStep_ = 0;

    std::unique_ptr<Timer> tmrReply_;
    std::unique_ptr<Timer> tmrPower_;
    std::unique_ptr<Timer> tmrCalibration_;
    std::unique_ptr<Timer> tmrAutocal_;
    std::unique_ptr<Timer> tmrExposure_;
    std::unique_ptr<Timer> tmrGarbage_;
};

} // namespace sim
