#include "trace/service_report.h"
#include "trace/trace_format.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QTimeZone>

#include <gtest/gtest.h>

// The service report of a visit from its trace: the facts of each subject, then the A4 PDF as
// a reader sees it (pages rendered, text layer read).

namespace {

// A visit in short, as a trace: the version, counters read and one reset, the configuration of
// two workstations, a manual calibration storing two values, an auto calibration that ends OK
// and one dismissed, an error, a silent generator and a pulled adapter.
const char* const Visit[] = {
    "0 PORT opened 2 /dev/ttyUSB0 19200,n,8,1",
    "1000 RX ST2<CR><ETX>",
    "1000 PHASE 2 Normal Operation",
    "2000 RX VRGEN 4.2<CR><ETX>",
    "3000 TX TC0<CR><LF><ETX>",
    "3010 RX TC0001234<CR><ETX>",
    "5000 RX TC1000567<CR><ETX>",
    "20000 TX TCR0<CR><LF><ETX>",
    "20750 RX TC0000000<CR><ETX>",
    "30000 PHASE 8 Configuration",
    "30010 RX WS1<CR><ETX>TU1<CR><ETX>WM1<CR><ETX>IC2<CR><ETX>",
    "31000 TX WS2<CR><LF><ETX>",
    "31010 RX WS2<CR><ETX>TU2<CR><ETX>WM4<CR><ETX>WSS0<CR><ETX>",
    "32000 RX WM5<CR><ETX>",
    "35000 PHASE 2 Normal Operation",
    "36000 RX TU9<CR><ETX>",
    "40000 TX WS3<CR><LF><ETX>",
    "41000 PHASE 6 Calibration",
    "42000 RX CV120<CR><ETX>",
    "42100 TX CS<CR><LF><ETX>",
    "43000 RX CV130<CR><ETX>",
    "43100 TX CS<CR><LF><ETX>",
    "44000 PHASE 2 Normal Operation",
    "50000 PHASE 6 Calibration",
    "51000 PHASE 9 Autocalibration",
    "52000 PHASE 11 Confirm/Dismiss",
    "53000 PHASE 9 Autocalibration",
    "60000 PHASE 13 Autocal OK",
    "61000 PHASE 6 Calibration",
    "62000 PHASE 2 Normal Operation",
    "70000 PHASE 6 Calibration",
    "71000 PHASE 9 Autocalibration",
    "72000 PHASE 11 Confirm/Dismiss",
    "72500 TX CAU0<CR><LF><ETX>",
    "73000 PHASE 6 Calibration",
    "74000 PHASE 2 Normal Operation",
    "80000 PHASE 7 ERROR",
    "80100 ERROR 20 Tube overheated",
    "81000 AECERROR 1 EXPOSURE ABORTED BY BACK-UP TIMER",
    "90000 RX ST2<CR><ETX>",
    "130000 COMMLOST",
    "150000 RX ST2<CR><ETX>",
    "160000 PORT lost 2 /dev/ttyUSB0 19200,n,8,1 Input/output error",
    "165000 PORT reopened 2 /dev/ttyUSB0 19200,n,8,1",
    "166000 RETRY 2 CF1",
    "167000 DROP unanswered CF1",
    "170000 END",
};

trace::ServiceReport report() {
    trace::ServiceReport r;
    trace::Header h;
    h.started = QDateTime(QDate(2025, 3, 4), QTime(10, 0, 0), QTimeZone(3600));
    h.program = "Mendora V6.18";
    h.port = "2";
    h.device = "/dev/ttyUSB0";
    h.line = "19200,n,8,1";
    r.setHeader(h);
    r.setTraceName("mendora-20250304-100000.trace");
    for (const char* line : Visit) {
        trace::Event e;
        QString error;
        EXPECT_TRUE(trace::parseEvent(QByteArrayView(line), e, &error))
            << line << error.toStdString();
        r.add(e);
    }
    return r;
}

TEST(ServiceReport, CountersAreReadAndEachResetHasItsValueBeforeAndAfter) {
    const trace::ServiceReport r = report();
    EXPECT_EQ(r.generatorVersions(), QStringList{"GEN 4.2"});
    ASSERT_EQ(r.counters().count(0), 1u);
    EXPECT_EQ(r.counters().at(0).constFirst().value, "001234");
    EXPECT_EQ(r.counters().at(0).constLast().value, "000000");
    EXPECT_EQ(r.counters().at(1).constFirst().value, "000567");
    ASSERT_EQ(r.resets().size(), 1);
    EXPECT_EQ(r.resets()[0].counter, 0);
    EXPECT_EQ(r.resets()[0].ms, 20000);
    EXPECT_EQ(r.resets()[0].before, "001234");
    EXPECT_EQ(r.resets()[0].after, "000000");
}

TEST(ServiceReport, ConfigurationValuesAreThoseSeenInConfigurationPerWorkstation) {
    const trace::ServiceReport r = report();
    QStringList seen;
    for (const auto& s : r.configuration())
        seen << s.name + " = " + s.values.join(" > ");
    EXPECT_EQ(seen.join('\n').toStdString(),
              QStringList({"Workstation 1: tube = 1", "Workstation 1: working mode = Bucky 1",
                           "AEC ion chamber = 2", "Workstation 2: tube = 2",
                           "Workstation 2: working mode = STD RF > DSI",
                           "Workstation 2: detector sync = hardware"})
                  .join('\n')
                  .toStdString());
}

TEST(ServiceReport, EachCalibrationEntryHasItsResult) {
    const trace::ServiceReport r = report();
    ASSERT_EQ(r.calibrations().size(), 3);
    const auto& manual = r.calibrations()[0];
    EXPECT_FALSE(manual.automatic);
    EXPECT_EQ(manual.workstation, 3);
    EXPECT_EQ(manual.stored, (QStringList{"120", "130"}));
    EXPECT_EQ(manual.result, "2 values stored");
    EXPECT_EQ(manual.startMs, 41000);
    EXPECT_EQ(manual.endMs, 44000);
    EXPECT_TRUE(r.calibrations()[1].automatic);
    EXPECT_EQ(r.calibrations()[1].result, "Autocal OK");
    EXPECT_EQ(r.calibrations()[1].startMs, 50000);
    EXPECT_EQ(r.calibrations()[1].endMs, 62000);
    EXPECT_EQ(r.calibrations()[2].result, "Dismissed");
}

TEST(ServiceReport, ErrorsLossesAndTheLineAreCounted) {
    const trace::ServiceReport r = report();
    ASSERT_EQ(r.errors().size(), 2);
    EXPECT_EQ(r.errors()[0].code, "20");
    EXPECT_EQ(r.errors()[0].description, "Tube overheated");
    EXPECT_EQ(r.errors()[1].code, "AEC 1");
    ASSERT_EQ(r.losses().size(), 2);
    // Silent from its last word to its next, though the console said so only later.
    EXPECT_EQ(r.losses()[0].fromMs, 90000);
    EXPECT_EQ(r.losses()[0].noticedMs, 130000);
    EXPECT_EQ(r.losses()[0].toMs, 150000);
    EXPECT_EQ(r.losses()[1].fromMs, 160000);
    EXPECT_EQ(r.losses()[1].toMs, 165000);
    EXPECT_EQ(r.retries(), 1);
    EXPECT_EQ(r.dropped(), 1);
    EXPECT_EQ(r.durationMs(), 170000);
    EXPECT_TRUE(r.ended());
}

#ifndef Q_OS_WIN
// Poppler reads the PDF here. A Windows test cannot wait for the build machine's programs
// under wine (their process ends at once for it): scripts/windows reads the installed
// console's report with them instead.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return QStringLiteral("<%1 did not start: install it with scripts/setup>").arg(program);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The PDF rendered as a reader's viewer would: its pages as images, its text as a reader's
// search finds it.
struct RenderedPdf {
    explicit RenderedPdf(const trace::ServiceReport& r) {
        QString error;
        pdf = dir.filePath("report.pdf");
        ok = r.writePdf(pdf, &error);
        EXPECT_TRUE(ok) << error.toStdString();
        run("pdftoppm", {"-r", "30", "-png", pdf, dir.filePath("page")});
        for (const QString& name :
             QDir(dir.path()).entryList({"page*.png"}, QDir::Files, QDir::Name))
            pages.append(QImage(dir.filePath(name)));
        text = run("pdftotext", {"-layout", pdf, "-"});
    }
    // Whether the text holds these words; the text layer's spacing is the viewer's guess.
    bool says(const QString& words) const { return squeezed(text).contains(squeezed(words)); }
    static QString squeezed(QString s) {
        return s.remove(QRegularExpression(QStringLiteral("\\s")));
    }
    QTemporaryDir dir;
    QString pdf;
    bool ok = false;
    QList<QImage> pages;
    QString text;
};

TEST(ServiceReport, ThePdfIsOnA4AndItsTextHoldsTheFacts) {
    const RenderedPdf pdf(report());
    ASSERT_GE(pdf.pages.size(), 1);
    EXPECT_LE(pdf.pages.size(), 2) << "a short visit takes no more";
    // A4 at 30 dpi: 248 x 351 pixels.
    for (const QImage& page : pdf.pages) {
        EXPECT_NEAR(page.width(), 248, 2);
        EXPECT_NEAR(page.height(), 351, 2);
    }
    for (const char* fact : {"Service report",
                             "2025-03-04",
                             "10:00:00",
                             "2 min 50 s",
                             "Mendora V6.18",
                             "GEN 4.2",
                             "COM2",
                             "/dev/ttyUSB0",
                             "19200,n,8,1",
                             "Tube 1 RAD",
                             "001234",
                             "000000",
                             "10:00:20",
                             "STD RF \u2192 DSI",
                             "2 values stored",
                             "120, 130",
                             "Autocal OK",
                             "Dismissed",
                             "Tube overheated",
                             "EXPOSURE ABORTED BY BACK-UP TIMER",
                             "The generator stopped answering",
                             "1 min 00 s",
                             "The serial device went away",
                             "5 s"})
        EXPECT_TRUE(pdf.says(QString::fromUtf8(fact))) << fact;
}

TEST(ServiceReport, ALongVisitGoesOnOverMorePages) {
    trace::ServiceReport r = report();
    for (int i = 0; i < 120; ++i) {
        trace::Event e;
        e.ms = 170000 + i * 1000;
        e.kind = trace::Kind::Error;
        e.number = 100 + i;
        e.text = QStringLiteral("Error number %1 of a long visit").arg(100 + i);
        r.add(e);
    }
    const RenderedPdf pdf(r);
    EXPECT_GE(pdf.pages.size(), 3);
    EXPECT_TRUE(pdf.text.contains("Error number 219 of a long visit"));
    EXPECT_TRUE(pdf.text.contains("The serial device went away"))
        << "the last table, after the errors";
}

#endif

TEST(ServiceReport, AReportIsWrittenOnlyIntoItsFolderAndSaysWhyWhenItCannot) {
    QTemporaryDir dir;
    QString error;
    const trace::ServiceReport r = report();
    ASSERT_TRUE(r.write(dir.filePath("reports"), "visit", &error)) << error.toStdString();
    EXPECT_EQ(QDir(dir.filePath("reports")).entryList(QDir::Files),
              (QStringList{"visit.html", "visit.pdf"}));
    // The program directory above a report folder is never made.
    EXPECT_FALSE(r.write(dir.filePath("missing/reports"), "visit", &error));
    EXPECT_TRUE(error.contains("cannot be created")) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
}

} // namespace
