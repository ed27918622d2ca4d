#include "app/visit_record.h"

#include "app/frm_main.h"
#include "app/frm_simulator.h"
#include "console/mendora_console.h"
#include "trace/trace_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextStream>

VisitRecord::VisitRecord(Clock* clock, const QString& programDir, const QString& program,
                         trace::WriterLimits limits, QObject* parent)
    : QObject(parent), reportFolder_(QDir(programDir).filePath(QStringLiteral("reports"))),
      recorder_(clock,
                {QDir(programDir).filePath(QStringLiteral("traces")), program, limits, {}, {}}) {
    recorder_.addListener([this](const trace::Event& e) { report_.add(e); });
    connect(&recorder_, &trace::Recorder::traceFailed, this, &VisitRecord::traceFailed);
}

QString VisitRecord::stem() const {
    const QString file = recorder_.traceFile();
    if (!file.isEmpty())
        return QFileInfo(file).completeBaseName();
    return trace::Writer::fileNameFor(recorder_.header().started).chopped(6);
}

QString VisitRecord::writeReport(bool* ok) {
    report_.setHeader(recorder_.header());
    const QString file = recorder_.traceFile();
    report_.setTraceName(file.isEmpty() ? tr("(none written)") : QFileInfo(file).fileName());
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
    recorder_.finish();
    return writeReport(ok);
}

void VisitRecord::attach(frmMain& window, frmSimulator* simulator) {
    QPointer<frmSimulator> sim(simulator);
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
    if (simulator)
        simulator->setReportAction([this] { return writeReport(); });
}
