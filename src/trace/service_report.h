#pragma once

#include "trace/trace_event.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>

// The record of a visit for people: what the technician did and what the generator said, in a
// table per subject, as HTML and as an A4 PDF. It is built from trace events only, live while
// the console runs or afterwards from a trace file, and both ways give the same report.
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
        QStringList values; // as seen, in order, repeats left out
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
    struct ErrorShown {
        qint64 ms = 0;
        QString code;
        QString description;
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

    void setHeader(const Header& header) { header_ = header; }
    void setTraceName(const QString& name) { traceName_ = name; }
    void add(const Event& event);

    // ---- the facts, for a look from outside
    const Header& header() const { return header_; }
    qint64 durationMs() const { return lastMs_; }
    bool ended() const { return ended_; }
    const QStringList& generatorVersions() const { return versions_; }
    const std::map<int, QList<Reading>>& counters() const { return counters_; }
    const QList<CounterReset>& resets() const { return resets_; }
    const QList<Setting>& configuration() const { return settings_; }
    const QList<Calibration>& calibrations() const { return calibrations_; }
    const QList<ErrorShown>& errors() const { return errors_; }
    const QList<Loss>& losses() const { return losses_; }
    const QList<LineEvent>& lineEvents() const { return lineEvents_; }
    int framesWritten() const { return framesWritten_; }
    qint64 bytesRead() const { return bytesRead_; }
    int retries() const { return retries_; }
    int dropped() const { return dropped_; }

    QString html() const;
    // The two files <folder>/<stem>.html and <folder>/<stem>.pdf; false with a reason when
    // either cannot be written.
    bool write(const QString& folder, const QString& stem, QString* error) const;
    bool writeHtml(const QString& path, QString* error) const;
    bool writePdf(const QString& path, QString* error) const;

    static QString counterName(int counter);

private:
    void onFrame(const QByteArray& text, qint64 ms);
    void onRead(const QByteArray& bytes, qint64 ms);
    void onReply(const QByteArray& line, qint64 ms);
    void onPhase(int code, qint64 ms);
    void seen(const QString& name, const QString& value, qint64 ms);
    Calibration* openCalibration();
    void closeCalibration(qint64 ms, const QString& result);
    void closeLoss(qint64 ms);
    QString clock(qint64 ms) const;

    Header header_;
    QString traceName_;
    qint64 lastMs_ = 0;
    bool ended_ = false;
    int phase_ = -1;
    int workstation_ = 0;
    QByteArray chunk_;
    QString lastCalibrationValue_;
    qint64 lastReadMs_ = -1;
    bool commLost_ = false;

    QStringList versions_;
    std::map<int, QList<Reading>> counters_;
    QList<CounterReset> resets_;
    QList<Setting> settings_;
    QList<Calibration> calibrations_;
    QList<ErrorShown> errors_;
    QList<Loss> losses_;
    QList<LineEvent> lineEvents_;
    int leftOut_ = 0;
    int framesWritten_ = 0;
    qint64 bytesRead_ = 0;
    int retries_ = 0;
    int dropped_ = 0;
};

} // namespace trace
