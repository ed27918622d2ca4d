#pragma once

#include "trace/service_report.h"
#include "trace/trace_recorder.h"

#include <QObject>
#include <QString>

class Clock;
class IniFile;
class frmMain;
class frmSimulator;

// Every run's record: the trace in <program directory>/traces and the service report built
// from it live, written into <program directory>/reports at close and whenever asked.
class VisitRecord final : public QObject {
    Q_OBJECT
public:
    // about: what the trace's header says of the run besides its start and port (the program,
    // the simulator, the error descriptions, who made the visit and where).
    VisitRecord(Clock* clock, const QString& programDir, const trace::Header& about,
                trace::WriterLimits limits = {}, QObject* parent = nullptr);

    // Who made the visit and where, from section [REPORT] of the settings file: Company,
    // Technician, Customer, Hospital, Room, WorkOrder. Read whatever the command line says;
    // nothing there is asked at the closing.
    static trace::VisitDetails visitDetails(const IniFile& ini, const QString& settingsFile);
    // Whether the error description file can be read, as its loader judges it: a file that
    // opens and is not empty.
    static bool readable(const QString& errorFile);

    TraceSink* sink() { return &recorder_; }
    trace::Recorder& recorder() { return recorder_; }
    const trace::ServiceReport& report() const { return report_; }
    QString reportFolder() const { return reportFolder_; }

    // Writes the report as it stands; returns what happened, for the technician.
    QString writeReport(bool* ok = nullptr);
    // Ends the trace (nothing is recorded after it) and writes the report.
    QString close(bool* ok = nullptr);
    // What the technician must hear when the visit did not leave exposures enabled by the
    // console (the port never opened, the enable never went out); "" otherwise.
    QString closingWarning() const { return report_.closingWarning(); }

    // The record of the program's window: the report when the console says Goodbye (the
    // closing sequence is on the line and the port shut by then), a trace that cannot be
    // written said once in the window's tooltip and the simulator's window, and the simulator
    // window's Report button.
    void attach(frmMain& window, frmSimulator* simulator);

signals:
    // Once: the run goes on without a trace, and why.
    void traceFailed(const QString& message);

private:
    QString stem() const;

    QString reportFolder_;
    trace::Recorder recorder_;
    trace::ServiceReport report_;
};
