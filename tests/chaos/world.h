#pragma once

#include "script.h"
#include "steps.h"

#include "generator_rig.h"
#include "platform/trace_sink.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class QWindow;

namespace chaos {

// The whole console against the generator simulator on the virtual clock, with the hands that
// act on it: the technician's finger on the screen actually shown, the technician at the
// generator, and the faults of the line and of the generator. Every step of a script runs here.
class World {
public:
    explicit World(const Setup& setup);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GeneratorRig& rig() { return *rig_; }
    ctrMendoraConsole& console() { return rig_->console(); }
    BrontixSerialV3_07_MDC1& link() { return rig_->link(); }
    sim::GeneratorSimulator& generator() { return rig_->generator(); }
    VirtualClock& clock() { return rig_->clock(); }
    qint64 now() const { return rig_->clock().now(); }

    // Runs one step. False when it could not be taken now (the control is not on the screen,
    // the generator cannot do it): such a step is passed over, as a person would.
    bool execute(const Step& step);
    // Where the console is, and what this run reached.
    Survey& survey() { return *survey_; }
    const Survey& survey() const { return *survey_; }
    // Lets time pass in small steps until the target holds (a step's name, or a control that
    // can be reached), for at most ms; false when it never did.
    bool until(const QString& target, qint64 ms);

    // ---- the screen ---------------------------------------------------------------------------
    // Controls are named by their container and name: "cmbClose" (the console),
    // "link/cmbKVPUp", "link/cmbWS[2]", "SelWSCal/cmdOK" (a pop-up panel).
    QWidget* resolve(const QString& path) const;
    QString pathOf(const QWidget* w) const;
    // What a finger can reach now: visible, enabled, and the topmost widget where it is.
    QList<QWidget*> reachable() const;
    bool isReachable(const QWidget* w) const;

    bool tap(QWidget* w);
    bool hold(QWidget* w, int ms);
    bool slide(QWidget* w, int beforeMs, int offMs, bool back);
    bool type(QWidget* w, const QString& text);
    bool key(QWidget* w, bool down);
    bool choose(QWidget* w, int index);
    // A key pressed and let go, for whatever has the focus.
    bool keyboard(const QString& key);
    // The window's frame: its close button, or minimised for a while.
    bool closeWindow();
    bool minimise(int ms);
    bool minimised() const;
    void restore();
    // The finger goes down on a control and stays there until the next touch.
    bool pressDown(QWidget* w);
    // The idle screen, as the technician sees it: Normal Operation, every mode button usable,
    // no screen or panel over it, the status poll running.
    bool idle() const;
    bool pollRunning() const;

    // ---- the generator and the faults ---------------------------------------------------------
    bool generatorAction(const Step& step);
    bool fault(const Step& step);
    // Every lasting fault ends at once: the line is whole, the generator on and answering, the
    // window shown.
    void endFaults();
    bool faultActive() const;
    // When the last fault was injected or ended.
    qint64 lastFaultTime() const { return lastFaultTime_; }
    // When the cable was last cut, mended, unplugged or plugged in: a frame crossing it then
    // arrives in pieces, or joined to the next. Frames the generator completed since.
    qint64 lineDamagedAt() const { return lineDamagedAt_; }
    int framesSinceLineDamage() const;
    // Whether the console ever wrote this text as a whole frame: a frame the generator got
    // that the console never wrote was pieced together on a damaged line.
    bool consoleWroteFrame(const QByteArray& text) const { return consoleFrames_.contains(text); }
    // The line garbled or held in a break now: every frame the generator hears is damaged.
    bool lineDamagedNow() const;

    // ---- what the line did, for the allowances ----------------------------------------------
    // One frame as the console wrote it: its phase mask then, its record's mask, and which
    // transmission of its message it was (1 the first, 2 on the retries).
    struct FrameRecord {
        qint64 time = 0;
        QByteArray text;
        qint32 consoleMask = 0;
        qint32 recordMask = 0;
        int transmission = 1;
    };
    // The last frame the console wrote with this text, or nullptr.
    const FrameRecord* lastFrame(const QByteArray& text) const;
    // Whether what reached the console between from and to may have been lost or garbled by
    // a fault the campaign made: the cable cut, the port away, the line garbled or held in a
    // break, noise joined to a line, a character read wrong, a phase report no generator makes.
    bool lineTroubled(qint64 from, qint64 to) const;
    // When the last byte of the generator's latest phase report reaches the console: behind
    // whatever was still on the line when it was written. -1 before any report.
    qint64 phaseReportArrival() const { return reportArrival_; }
    // When the generator was last switched off by a fault, -1 never.
    qint64 lastPowerDown() const { return lastPowerDown_; }
    // Messages the link dropped because its send queue was full.
    const QList<QByteArray>& queueFullDrops() const { return queueFullDrops_; }

    // ---- time ---------------------------------------------------------------------------------
    // Lets virtual time pass in slices; after each the observer looks at the world.
    void advance(qint64 ms);
    std::function<void()> onSlice;
    static constexpr qint64 SliceMs = 250;
    static constexpr qint64 UntilStepMs = 10;

    // When the technician last touched something.
    qint64 lastTouchTime() const { return lastTouchTime_; }

private:
    struct Lasting {
        std::unique_ptr<Timer> timer;
        std::function<void()> end;
    };
    void startLasting(Lasting& l, int ms, std::function<void()> end);
    void endLasting(Lasting& l);
    QWindow* window() const;
    QPoint centre(const QWidget* w) const;
    QPoint beside(const QWidget* w) const;
    void press(QPoint p);
    void move(QPoint p);
    void release(QPoint p);
    void touched(const QWidget* w);
    void liftFinger();
    void damageLine();
    void troubleFrom(qint64* since);
    void troubleEnds(qint64* since);
    void troubleAt(qint64 from, qint64 to);

    // What the console and its link say as they do it: the frames as written.
    class Hearing final : public TraceSink {
    public:
        explicit Hearing(World& world) : world_(world) {}
        void frameWritten(QByteArrayView frame, int transmission) override;
        void messageDropped(QByteArrayView text, DropReason why) override;
        void port(PortEvent what, int number, const QString& device, const QString& settings,
                  const QString& reason) override;

    private:
        World& world_;
    };

    Hearing hearing_{*this};
    std::unique_ptr<GeneratorRig> rig_;
    std::unique_ptr<Survey> survey_;
    QWidget* fingerDown_ = nullptr;
    // The lasting fault the step being taken began, if any.
    const Lasting* lastingBegan_ = nullptr;
    Lasting silence_, latency_, power_, hot_, cut_, unplug_, deaf_, mute_, garble_, writeFail_,
        openFail_;
    QList<Lasting*> lastings() {
        return {&silence_, &latency_, &power_, &hot_,      &cut_,     &unplug_,
                &deaf_,    &mute_,    &garble_, &writeFail_, &openFail_};
    }
    QList<const Lasting*> lastings() const {
        return {&silence_, &latency_, &power_, &hot_,      &cut_,     &unplug_,
                &deaf_,    &mute_,    &garble_, &writeFail_, &openFail_};
    }
    // Not a fault: the technician's own minimising, shown again when it ticks.
    std::unique_ptr<Timer> restore_;
    qint64 lastFaultTime_ = -1;
    qint64 lineDamagedAt_ = -1;
    int framesAtDamage_ = 0;
    QSet<QByteArray> consoleFrames_;
    QList<FrameRecord> frames_;
    // Spans of trouble on the line towards the console, and those still going on.
    QList<std::pair<qint64, qint64>> troubles_;
    qint64 cutSince_ = -1;
    qint64 portAwaySince_ = -1;
    qint64 garbleSince_ = -1;
    qint64 breakUntil_ = -1;
    // Noise the generator is to send, and noise sent that the next line will be joined to.
    QList<QByteArray> noiseToSend_;
    qint64 noiseJoinedSince_ = -1;
    qint64 lastPowerDown_ = -1;
    int reportsNoted_ = 0;
    qint64 reportArrival_ = -1;
    QList<QByteArray> queueFullDrops_;
    qint64 lastTouchTime_ = 0;
};

} // namespace chaos
