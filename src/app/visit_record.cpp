/*
 * Ties a run's trace to its service report. The recorder hands each event to the report through a
 * listener, so a report can be written at any moment of the run; closing differs only in finishing
 * the trace first. Once attached, the console's Goodbye triggers the closing, and the simulator's
 * window can ask for a report in between.
 */
#include "app/visit_record.h"

#include "app/frm_main.h"
#include "app/frm_simulator.h"
#include "console/mendora_console.h"
#include "platform/ini_file.h"
#include "trace/trace_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextStream>

namespace {

// A value of the settings file as it goes into the report: one line, of a sensible length.
QString reportValue(const IniFile& ini, const QString& file, const char* key) {
    constexpr qsizetype MaxLength = 200;
    QString value = ini.read(file, QStringLiteral("REPORT"), QLatin1String(key), QString());
    // simplified() folds only white space, so the other control characters become spaces first.
    // The cut comes last, so that folded spaces do not use up the 200 characters.
    for (QChar& c : value)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return value.simplified().left(MaxLength);
}

} // namespace

trace::VisitDetails VisitRecord::visitDetails(const IniFile& ini, const QString& settingsFile) {
    trace::VisitDetails d;
    d.company = reportValue(ini, settingsFile, "Company");
    d.technician = reportValue(ini, settingsFile, "Technician");
    d.customer = reportValue(ini, settingsFile, "Customer");
    d.hospital = reportValue(ini, settingsFile, "Hospital");
    d.room = reportValue(ini, settingsFile, "Room");
    d.workOrder = reportValue(ini, settingsFile, "WorkOrder");
    return d;
}

bool VisitRecord::readable(const QString& errorFile) {
    const QFileInfo info(errorFile);
    QFile file(errorFile);
    // A directory can exist and have a size, hence isFile(). The local QFile closes itself on
    // return.
    return info.isFile() && info.size() > 0 && file.open(QIODevice::ReadOnly);
}

VisitRecord::VisitRecord(Clock* clock, const QString& programDir, const trace::Header& about,
                         trace::WriterLimits limits, QObject* parent)
    : QObject(parent), reportFolder_(QDir(programDir).filePath(QStringLiteral("reports"))),
      recorder_(clock,
                {QDir(programDir).filePath(QStringLiteral("traces")), about, limits, {}, {}}) {
    // Connected in the body because report_ is declared after recorder_ and is not yet built when
    // the recorder is.
    recorder_.addListener([this](const trace::Event& e) { report_.add(e); });
    connect(&recorder_, &trace::Recorder::traceFailed, this, &VisitRecord::traceFailed);
}

// The report takes the trace's name without its extension, so the two can be paired by name. With
// no trace file, the name is derived from the recorded start instead, less its last six
// characters.
QString VisitRecord::stem() const {
    const QString file = recorder_.traceFile();
    if (!file.isEmpty())
        return QFileInfo(file).completeBaseName();
    return trace::Writer::fileNameFor(recorder_.header().started).chopped(6);
}

QString VisitRecord::writeReport(bool* ok) {
    report_.setHeader(recorder_.header());
    // The trace as it stands on disk, so that the report can be matched to it later.
    recorder_.flush();
    // Only after the flush, since the hash is taken from the file: events still buffered would be
    // missing from it. A report written during the run therefore matches the trace only as it
    // stood then.
    const QString file = recorder_.traceFile();
    if (file.isEmpty())
        report_.setTraceFile({});
    else
        report_.setTraceFile({QFileInfo(file).fileName(), trace::ServiceReport::sha256Of(file)});
    QString error;
    const bool written = report_.write(reportFolder_, stem(), &error);
    if (ok)
        *ok = written;
    if (!written)
        return tr("No service report: %1.").arg(error);
    return tr("Service report: %1")
        .arg(QDir::toNativeSeparators(
            QDir(reportFolder_).filePath(stem() + QStringLiteral(".pdf"))));
}

QString VisitRecord::close(bool* ok) {
    // The trace is finished first, so that the report's hash covers its last events.
    recorder_.finish();
    return writeReport(ok);
}

void VisitRecord::attach(frmMain& window, frmSimulator* simulator) {
    QPointer<frmSimulator> sim(simulator);
    // The window is the connection's context, so the captured reference is not used once the
    // window is gone. The simulator's window may go earlier, which the QPointer notices.
    connect(this, &VisitRecord::traceFailed, &window, [&window, sim](const QString& message) {
        QTextStream(stderr) << "mendora: " << message << '\n';
        window.setToolTip(message);
        if (sim)
            sim->tell(message);
    });
    connect(window.Mendora(), &ctrMendoraConsole::Goodbye, this, [this] {
        bool ok = false;
        const QString said = close(&ok);
        if (!ok)
            QTextStream(stderr) << "mendora: " << said << '\n';
    });
    // The action captures this record, which must outlive any use of the button.
    if (simulator)
        simulator->setReportAction([this] { return writeReport(); });
}
