#pragma once

#include "trace/trace_event.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>

// The record of a visit for the people who file it: who made it, where and when, what the
// generator is and said, what was done, and the line underneath, as HTML and as an A4 PDF with
// a sign-off block. It is built from trace events only, live while the console runs or
// afterwards from a trace file, and both ways give the same report. The report's own words
// are translatable (context "ServiceReport"); values as read stay as they came.
namespace trace {

class ServiceReport {
public:
    // Rows kept per table; a visit with more says how many were left out.
    static constexpr int MaxRows = 500;

    struct Reading {
        qint64 ms = 0;
        QString value;
    };
    struct CounterReset {
        int counter = 0;
        qint64 ms = 0;
        QString before; // "" when the counter was not read before the reset
        QString after;  // "" until it is read again
        bool afterSeen = false;
    };
    struct Setting {
        QString name;
        QStringList values; // as seen, in order, repeats left out: the first is the value before
        qint64 firstMs = 0;
        qint64 lastMs = 0;
    };
    struct Calibration {
        bool automatic = false;
        qint64 startMs = 0;
        qint64 endMs = -1;
        int workstation = 0;
        QStringList stored; // the values stored, as the generator last showed them
        QString result;
        int lastPhase = 0;
    };
    // One error as the technician met it: shown (again and again while it stands) until the
    // generator takes its reset or leaves its error phase.
    struct ErrorShown {
        enum class Source { Generator, Interlock, Aec, Panel };
        Source source = Source::Generator;
        QString code;
        qint64 ms = 0;
        qint64 clearedMs = -1;
        QString description;
        int times = 1;
        bool inErrorPhase = false;
    };
    struct Loss {
        QString how;
        qint64 fromMs = 0;    // the generator's last word, or the port going away
        qint64 noticedMs = 0; // when the console said so
        qint64 toMs = -1;     // its next word, or the port back; -1 not back
    };
    struct LineEvent {
        qint64 ms = 0;
        QString what;
    };
    // An exposure the generator reported, with the technique as it last told it and, for a
    // radiograph, the values it gave after it.
    struct Exposure {
        qint64 ms = 0;
        bool fluoroscopy = false;
        qint64 endMs = -1;
        QString kvp;
        QString ma;
        QString exposureMs;
        QString mas;
        bool postDisplay = false;
    };
    // What the console last did to the generator's exposure enable.
    enum class Exposures {
        Untouched,  // no enable or disable went out
        Enabled,    // the enable was the last word, and the generator took it
        Unanswered, // the enable went out but was never acknowledged
        NotSent,    // the enable was asked but could not be sent (the port was not open, or
                    // the send queue full)
        Disabled,   // the last word was a disable
    };
    struct TraceFile {
        QString name;
        QString sha256; // hex; "" when the file could not be read
    };

    void setHeader(const Header& header);
    void setTraceFile(const TraceFile& file) { traceFile_ = file; }
    // Fills or replaces what the header says of who made the visit and where.
    void setVisitDetails(const VisitDetails& details) { header_.visit = details; }
    void add(const Event& event);

    // ---- the facts, for a look from outside
    const Header& header() const { return header_; }
    const TraceFile& traceFile() const { return traceFile_; }
    qint64 durationMs() const { return lastMs_; }
    bool ended() const { return ended_; }
    const QStringList& generatorVersions() const { return versions_; }
    const QStringList& tubes() const { return tubes_; }
    const QList<int>& workstations() const { return workstations_; }
    const std::map<int, QList<Reading>>& counters() const { return counters_; }
    const QList<CounterReset>& resets() const { return resets_; }
    const QList<Setting>& configuration() const { return settings_; }
    const QList<Calibration>& calibrations() const { return calibrations_; }
    const QList<ErrorShown>& errors() const { return errors_; }
    const QList<Loss>& losses() const { return losses_; }
    const QList<LineEvent>& lineEvents() const { return lineEvents_; }
    const QList<Exposure>& exposures() const { return exposures_; }
    int highestHeat() const { return maxHeat_; }
    qint64 highestHeatMs() const { return maxHeatMs_; }
    int lastHeat() const { return lastHeat_; }
    int framesWritten() const { return framesWritten_; }
    qint64 bytesRead() const { return bytesRead_; }
    int retries() const { return retries_; }
    int dropped() const { return dropped_; }
    int droppedUnsent() const { return droppedUnsent_; }
    int droppedQueueFull() const { return droppedFull_; }
    // The port opened at least once; the first reason it could not be opened.
    bool portOpened() const { return portOpened_; }
    const QString& portFailure() const { return portFailure_; }
    Exposures exposuresAtEnd() const { return exposuresState_; }
    qint64 exposuresAtEndMs() const { return exposuresMs_; }
    // What the technician must hear at the end of a visit that did not leave the generator's
    // exposures enabled by the console; "" when it did.
    QString closingWarning() const;

    // The report as a page of its own (HTML) and as A4 pages.
    QString html() const;
    // The two files <folder>/<stem>.html and <folder>/<stem>.pdf; false with a reason when
    // either cannot be written.
    bool write(const QString& folder, const QString& stem, QString* error) const;
    bool writeHtml(const QString& path, QString* error) const;
    bool writePdf(const QString& path, QString* error) const;

    static QString counterName(int counter);
    // The SHA-256 of a file in hex, "" when it cannot be read.
    static QString sha256Of(const QString& path);

private:
    void onFrame(const QByteArray& text, qint64 ms);
    void onDrop(const Event& e);
    void onRead(const QByteArray& bytes, qint64 ms);
    void onReply(const QByteArray& line, qint64 ms);
    void onPhase(int code, qint64 ms);
    // The generator's phase as it said it, whether its reply or the phase event comes first
    // in a burst read at once.
    void phaseSaid(int code, qint64 ms);
    void onError(ErrorShown::Source source, const QString& code, const QString& description,
                 qint64 ms);
    void clearErrors(qint64 ms, bool panel);
    void seen(const QString& name, const QString& value, qint64 ms);
    void noteWorkstation(int workstation);
    Calibration* openCalibration();
    void closeCalibration(qint64 ms, const QString& result);
    void closeLoss(qint64 ms);

    // Rendering (service_report_document.cpp).
    // The simulator's mark at its top, where no page heading carries it.
    QString body(bool withMark) const;
    QString clock(qint64 ms) const;
    QString pageHeading() const;

    Header header_;
    TraceFile traceFile_;
    qint64 lastMs_ = 0;
    bool ended_ = false;
    int phase_ = -1;
    int workstation_ = 0;
    QByteArray chunk_;
    QString lastCalibrationValue_;
    qint64 lastReadMs_ = -1;
    bool commLost_ = false;
    // The technique as the generator last told it.
    QString kvp_;
    QString ma_;
    QString ms_;
    QString mas_;
    QString flKvp_;
    QString flMa_;

    QStringList versions_;
    QStringList tubes_;
    QList<int> workstations_;
    std::map<int, QList<Reading>> counters_;
    QList<CounterReset> resets_;
    QList<Setting> settings_;
    QList<Calibration> calibrations_;
    QList<ErrorShown> errors_;
    QList<Loss> losses_;
    QList<LineEvent> lineEvents_;
    QList<Exposure> exposures_;
    int leftOut_ = 0;
    int maxHeat_ = -1;
    qint64 maxHeatMs_ = 0;
    int lastHeat_ = -1;
    int framesWritten_ = 0;
    qint64 bytesRead_ = 0;
    int retries_ = 0;
    int dropped_ = 0;
    int droppedUnsent_ = 0;
    int droppedFull_ = 0;
    // The enable that could not be sent found the send queue full (not the port closed).
    bool enableQueueFull_ = false;
    bool portOpened_ = false;
    QString portFailure_;
    Exposures exposuresState_ = Exposures::Untouched;
    qint64 exposuresMs_ = 0;
};

} // namespace trace
