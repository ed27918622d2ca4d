#pragma once

#include "link/model/generator_model.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "platform/testing/fake_serial_port.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/virtual_clock.h"
#include "support/temp_home.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>
#include <ostream>

// Reaches the generator model's inner state where a test has no public way to set it up (for
// example a generator phase before the phase reply is handled). Each call takes the model, or
// anything that owns one and gives it by model() (the link control).
class ModelTestAccess {
public:
    template <typename M> static void setPhaseMask(M& m, qint32 mask) {
        of(m).currentPhaseMask_ = mask;
    }
    template <typename M> static qint32 noAnswerCount(const M& m) { return of(m).noAnswerCount_; }
    template <typename M> static void setNoAnswerCount(M& m, qint32 n) { of(m).noAnswerCount_ = n; }
    template <typename M> static const QByteArray& chunk(const M& m) {
        return of(m).receive_.chunk;
    }
    template <typename M> static qint16 byteCount(const M& m) { return of(m).receive_.byteCount; }
    // The model's or its engine's timer of that name.
    template <typename M> static Timer& timer(M& m, const QString& name) {
        return timerOf(of(m), name);
    }
    template <typename M> static bool pollNextIsHU(const M& m) { return of(m).pollNextIsHU_; }
    // The model's state, for a test that needs what another subject's replies would leave.
    template <typename M> static auto& phase(M& m) { return of(m).phase_; }
    template <typename M> static auto& technique(M& m) { return of(m).technique_; }
    template <typename M> static auto& service(M& m) { return of(m).service_; }
    template <typename M> static auto& counters(M& m) { return of(m).counters_; }
    template <typename M> static auto& aec(M& m) { return of(m).aec_; }
    template <typename M> static auto& fluoro(M& m) { return of(m).fluoro_; }
    template <typename M> static auto& errors(M& m) { return of(m).errors_; }
    template <typename M> static auto& autoRepeat(M& m) { return of(m).autoRepeat_; }
    template <typename M> static auto& autocalSequence(M& m) { return of(m).autocalSequence_; }
    template <typename M> static qint32 phaseMask(const M& m) { return of(m).currentPhaseMask_; }
    template <typename M> static bool pollRelease(const M& m) { return of(m).phase_.pollRelease; }
    template <typename M> static void setPollRelease(M& m, bool on) {
        of(m).phase_.pollRelease = on;
    }
    // The records waiting in the send queue, head first.
    template <typename M> static QList<MessageRecord> queued(const M& m) { return queuedOf(of(m)); }
    // Forgets every queued message, as if each had been sent and answered.
    template <typename M> static void clearQueue(M& m) { clearQueueOf(of(m)); }
    template <typename M> static bool immediatePending(const M& m) {
        return of(m).transmit_.immediatePending;
    }
    // What the model keeps for the panel: where a test sets up what earlier replies left.
    template <typename M> static PanelItems& items(M& m) { return of(m).items_; }

private:
    static GeneratorModel& of(GeneratorModel& m) { return m; }
    static const GeneratorModel& of(const GeneratorModel& m) { return m; }
    template <typename L> static auto& of(L& owner) { return owner.model(); }
    static Timer& timerOf(GeneratorModel& m, const QString& name);
    static QList<MessageRecord> queuedOf(const GeneratorModel& m);
    static void clearQueueOf(GeneratorModel& m);
};

// A container object whose methods the link calls by name through its parent table; it records
// each call with the value it got.
class ParentRecorder : public QObject {
    Q_OBJECT
public:
    QStringList calls;
public slots:
    void handle(const QString& value) { calls << value; }
};

// What a link under test runs on: a virtual clock, a fake serial port, message boxes that are
// only recorded, and a program directory and settings store of its own. The test plays the
// generator: reply("ST2") sends a line, written() lists the frames written, with their times.
// model() is the generator model behind the line, however it is owned.
class LineFixture {
public:
    struct Frame {
        qint64 time;
        QByteArray text;
        bool operator==(const Frame&) const = default;
        friend void PrintTo(const Frame& f, std::ostream* os) {
            *os << '{' << f.time << ", \"" << f.text.toStdString() << "\"}";
        }
    };

    using Files = QList<std::pair<QString, QByteArray>>;

    LineFixture(const LineFixture&) = delete;
    LineFixture& operator=(const LineFixture&) = delete;

    virtual GeneratorModel& model() = 0;
    BrontixSerialEvents* events() { return model().events(); }
    VirtualClock& clock() { return clock_; }
    FakeSerialPort& serial() { return serial_; }
    RecordingMessageBoxes& messages() { return messages_; }
    SettingsStore& store() { return store_; }
    TempHome& home() { return home_; }

    // Opens the port (the link starts polling).
    void open() { model().setPortOpen(true); }
    void reply(const QByteArray& line) { serial_.pushLine(line); }
    void push(const QByteArray& bytes) { serial_.push(bytes); }
    void advance(qint64 ms) { clock_.advance(ms); }
    QList<Frame> written() const;
    QList<QByteArray> writtenTexts() const { return serial_.frames(); }
    void clearWritten() { serial_.clearWrites(); }
    // The link's timer of that name.
    Timer& timer(const QString& name) { return ModelTestAccess::timer(model(), name); }

protected:
    // Files to put in the program directory before the link is built ("temp.ini", ...). A
    // trace, when given, hears what the link does.
    LineFixture(const Files& files, const QString& commandLine, TraceSink* trace);
    virtual ~LineFixture();
    // The seams for the link to be built on.
    const Platform& platform() const { return platform_; }

private:
    TempHome home_;
    VirtualClock clock_;
    FakeSerialPort serial_{&clock_};
    IniFile ini_;
    SettingsStore store_;
    RecordingMessageBoxes messages_;
    Platform platform_;
};

// The generator model alone on the fake line: no link control, no panel, no widget.
class ModelFixture : public LineFixture {
public:
    explicit ModelFixture(const Files& files = {}, const QString& commandLine = QString(),
                          TraceSink* trace = nullptr);
    ~ModelFixture() override;

    GeneratorModel& model() override { return *model_; }

private:
    std::unique_ptr<GeneratorModel> model_;
};
