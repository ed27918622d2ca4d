#pragma once

#include "link/brontix_serial.h"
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

// Reaches the link control's inner state where a test has no public way to set it up
// (for example a generator phase before the phase reply is handled).
class LinkTestAccess {
public:
    static void setPhaseMask(BrontixSerialV3_07_MDC1& link, qint32 mask) {
        link.model_.currentPhaseMask_ = mask;
    }
    static qint32 noAnswerCount(const BrontixSerialV3_07_MDC1& link) { return link.model_.noAnswerCount_; }
    static void setNoAnswerCount(BrontixSerialV3_07_MDC1& link, qint32 n) {
        link.model_.noAnswerCount_ = n;
    }
    static const QByteArray& chunk(const BrontixSerialV3_07_MDC1& link) {
        return link.model_.receive_.chunk;
    }
    static qint16 byteCount(const BrontixSerialV3_07_MDC1& link) { return link.model_.receive_.byteCount; }
    static Timer& timer(BrontixSerialV3_07_MDC1& link, const QString& name);
    static bool pollNextIsHU(const BrontixSerialV3_07_MDC1& link) { return link.model_.pollNextIsHU_; }
    // The model's state, for a test that needs what another subject's replies would leave.
    static PhaseState& phase(BrontixSerialV3_07_MDC1& link) { return link.model_.phase_; }
    static TechniqueState& technique(BrontixSerialV3_07_MDC1& link) { return link.model_.technique_; }
    static ServiceState& service(BrontixSerialV3_07_MDC1& link) { return link.model_.service_; }
    static CounterState& counters(BrontixSerialV3_07_MDC1& link) { return link.model_.counters_; }
    static qint32 phaseMask(const BrontixSerialV3_07_MDC1& link) { return link.model_.currentPhaseMask_; }
    static bool pollRelease(const BrontixSerialV3_07_MDC1& link) { return link.model_.phase_.pollRelease; }
    static void setPollRelease(BrontixSerialV3_07_MDC1& link, bool on) {
        link.model_.phase_.pollRelease = on;
    }
    // The records waiting in the send queue, head first.
    static QList<MessageRecord> queued(const BrontixSerialV3_07_MDC1& link);
    // Forgets every queued message, as if each had been sent and answered.
    static void clearQueue(BrontixSerialV3_07_MDC1& link) {
        link.model_.transmit_.queue.clear();
        link.model_.transmit_.immediatePending = false;
        link.model_.engine_.transmitTimer().stop();
    }
    static bool immediatePending(const BrontixSerialV3_07_MDC1& link) {
        return link.model_.transmit_.immediatePending;
    }
    static const TechniqueState& technique(const BrontixSerialV3_07_MDC1& link) {
        return link.model_.technique_;
    }
    static const AecState& aec(const BrontixSerialV3_07_MDC1& link) { return link.model_.aec_; }
    static AecState& aec(BrontixSerialV3_07_MDC1& link) { return link.model_.aec_; }
    static const FluoroState& fluoro(const BrontixSerialV3_07_MDC1& link) { return link.model_.fluoro_; }
    static FluoroState& fluoro(BrontixSerialV3_07_MDC1& link) { return link.model_.fluoro_; }
    static ErrorState& errors(BrontixSerialV3_07_MDC1& link) { return link.model_.errors_; }
    static const AutoRepeatState& autoRepeat(const BrontixSerialV3_07_MDC1& link) {
        return link.model_.autoRepeat_;
    }
    static const AutocalSequenceState& autocalSequence(const BrontixSerialV3_07_MDC1& link) {
        return link.model_.autocalSequence_;
    }
    // Records the panel's geometry again, as start-up does, from the controls' current places.
    static void recordPanelLayout(BrontixSerialV3_07_MDC1& link) {
        link.layout_.geometry.record(&link, GeneratorPanel::DesignWidth,
                                     GeneratorPanel::DesignHeight);
    }
    static const ui::ProportionalLayout& panelGeometry(const BrontixSerialV3_07_MDC1& link) {
        return link.layout_.geometry;
    }
    static PanelItems& items(BrontixSerialV3_07_MDC1& link) { return link.model_.items_; }
};

// A container object whose methods the link control calls by name through its parent table;
// it records each call with the value it got.
class ParentRecorder : public QObject {
    Q_OBJECT
public:
    QStringList calls;
public slots:
    void handle(const QString& value) { calls << value; }
};

// A link control on a virtual clock and a fake serial port, in a program directory of its own.
// The test plays the generator: reply("ST2") sends a line, written() lists the frames the
// control wrote, with their times.
class LinkFixture {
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

    // Files to put in the program directory before the control is built ("temp.ini", ...).
    // A trace, when given, hears what the control does.
    explicit LinkFixture(const Files& files = {}, const QString& commandLine = QString(),
                         TraceSink* trace = nullptr);
    ~LinkFixture();
    LinkFixture(const LinkFixture&) = delete;
    LinkFixture& operator=(const LinkFixture&) = delete;

    BrontixSerialV3_07_MDC1& link() { return *link_; }
    BrontixSerialEvents* events() { return link_->events(); }
    VirtualClock& clock() { return clock_; }
    FakeSerialPort& serial() { return serial_; }
    RecordingMessageBoxes& messages() { return messages_; }
    SettingsStore& store() { return store_; }
    TempHome& home() { return home_; }

    // Opens the port (the control starts polling).
    void open();
    void reply(const QByteArray& line) { serial_.pushLine(line); }
    void push(const QByteArray& bytes) { serial_.push(bytes); }
    void advance(qint64 ms) { clock_.advance(ms); }
    QList<Frame> written() const;
    QList<QByteArray> writtenTexts() const { return serial_.frames(); }
    void clearWritten() { serial_.clearWrites(); }
    // The control's timer of that name (created by the control).
    Timer& timer(const QString& name) { return LinkTestAccess::timer(*link_, name); }

private:
    TempHome home_;
    VirtualClock clock_;
    FakeSerialPort serial_{&clock_};
    IniFile ini_;
    SettingsStore store_;
    RecordingMessageBoxes messages_;
    std::unique_ptr<BrontixSerialV3_07_MDC1> link_;
};
