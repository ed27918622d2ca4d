/*
 * Builds trace::ServiceReport objects from short traces and checks what they conclude, what their
 * HTML says and, except on Windows, how their PDF looks and reads. Trace lines pass through
 * trace::parseEvent in reportOf(), which adds the events in order to a report that already has its
 * header and trace file; report() does this for the shared Visit. Tests then read the accessors,
 * html() or a RenderedPdf. Most expected times and values come straight from Visit and header(),
 * so a change there has to be carried into the assertions.
 */
#include "trace/service_report.h"
#include "trace/trace_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTranslator>

#include <gtest/gtest.h>

// The service report of a visit from its trace: the facts of each subject, then the A4 PDF as
// a reader sees it (pages rendered, text layer read).

namespace {

// A visit in short, as a trace: the version, counters read and one reset, the configuration of
// two workstations, a manual calibration storing two values, an auto calibration that ends OK
// and one dismissed, an exposure, an error, a silent generator and a pulled adapter.
const char* const Visit[] = {
    "0 PORT opened 2 /dev/ttyUSB0 19200,n,8,1",
    "1000 RX ST2<CR><ETX>",
    "1000 PHASE 2 Normal Operation",
    "2000 RX VRGEN 4.2<CR><ETX>",
    "2100 RX HE12<CR><ETX>",
    "3000 TX TC0<CR><LF><ETX>",
    "3010 RX TC0001234<CR><ETX>",
    "5000 RX TC1000567<CR><ETX>",
    "5100 RX TC2000345<CR><ETX>",
    "20000 TX TCR0<CR><LF><ETX>",
    "20750 RX TC0000000<CR><ETX>",
    "29000 TX CF1<CR><LF><ETX>",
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
    "75000 RX KV81<CR><ETX>MA200<CR><ETX>MS100<CR><ETX>MX20<CR><ETX>",
    "76000 PHASE 3 Preparation",
    "76500 PHASE 4 RAD Exposure",
    "76600 RX HE37<CR><ETX>",
    "76700 PHASE 2 Normal Operation",
    "76800 RX PD020020.000100<CR><ETX>",
    "80000 PHASE 7 ERROR",
    "80100 ERROR 20 Tube overheated",
    "81000 AECERROR 1 EXPOSURE ABORTED BY BACK-UP TIMER",
    "85000 TX AR<CR><LF><ETX>",
    "85100 RX AR0<CR><ETX>ST2<CR><ETX>",
    "85100 PHASE 2 Normal Operation",
    "90000 RX ST2<CR><ETX>",
    "130000 COMMLOST",
    "150000 RX ST2<CR><ETX>",
    "160000 PORT lost 2 /dev/ttyUSB0 19200,n,8,1 Input/output error",
    "165000 PORT reopened 2 /dev/ttyUSB0 19200,n,8,1",
    "166000 RETRY 2 CF1",
    "167000 DROP unanswered CF1",
    "168000 TX RX0<CR><LF><ETX>",
    "169000 TX RX1<CR><LF><ETX>",
    "170000 END",
};

// Event times are milliseconds after this start, so the reset at 20000 is shown as 10:00:20 and
// END at 170000 as 10:02:50. The fixed offset of 3600 seconds gives UTC+01:00 whatever zone the
// test machine is in.
trace::Header header(bool simulated = false) {
    trace::Header h;
    h.started = QDateTime(QDate(2025, 3, 4), QTime(10, 0, 0), QTimeZone(3600));
    h.program = "Mendora V6.18";
    h.port = "2";
    h.device = "/dev/ttyUSB0";
    h.line = "19200,n,8,1";
    h.simulated = simulated;
    h.errorFile = "/home/tech/.local/share/Mendora/error_info.txt";
    h.errorFileLoaded = true;
    h.visit = {"X-Ray Service Ltd",    "Kim Technician", "Dr. Customer",
               "St. Example Hospital", "Room 12",        "WO-4711"};
    return h;
}

// Parses each line into a fresh Event, so no field carries over from the line before, and adds
// them in list order, which matters because the report follows the phases as they pass. A line
// that does not parse fails the test with its text and the parser's reason.
trace::ServiceReport reportOf(const QList<QByteArray>& lines, const trace::Header& h = header()) {
    trace::ServiceReport r;
    r.setHeader(h);
    // The PDF test looks for both strings as written here, and for the file name on every page.
    r.setTraceFile({"mendora-20250304-100000.trace",
                    "9f2b6c1de0a7443588a1b5e3c2d4f6a8b0c1d2e3f4a5b6c7d8e9f0a1b2c3d4e5"});
    for (const QByteArray& line : lines) {
        trace::Event e;
        QString error;
        EXPECT_TRUE(trace::parseEvent(line, e, &error))
            << line.toStdString() << error.toStdString();
        r.add(e);
    }
    return r;
}

QList<QByteArray> visitLines() {
    QList<QByteArray> out;
    for (const char* line : Visit)
        out << QByteArray(line);
    return out;
}

// Each call builds a new report from Visit, so a test may add events to its own without touching
// another's.
trace::ServiceReport report(bool simulated = false) {
    return reportOf(visitLines(), header(simulated));
}

// Flattens the configuration to one line per setting, with its values in the order seen: a working
// mode that went from STD RF to DSI reads "Workstation 2: working mode = STD RF > DSI". One list
// comparison then covers names, values and order.
QStringList settingsSeen(const trace::ServiceReport& r) {
    QStringList seen;
    for (const auto& s : r.configuration())
        seen << s.name + " = " + s.values.join(" > ");
    return seen;
}

TEST(ServiceReport, CountersAreReadAndEachResetHasItsValueBeforeAndAfter) {
    const trace::ServiceReport r = report();
    EXPECT_EQ(r.generatorVersions(), QStringList{"GEN 4.2"});
    // Readings are kept per counter number, oldest first. TC0001234 is counter 0 at 001234, and
    // the reply to the reset, TC0000000, adds 000000 as its last reading. The entry must exist
    // before at(0) is used below.
    ASSERT_EQ(r.counters().count(0), 1u);
    EXPECT_EQ(r.counters().at(0).constFirst().value, "001234");
    EXPECT_EQ(r.counters().at(0).constLast().value, "000000");
    EXPECT_EQ(r.counters().at(1).constFirst().value, "000567");
    ASSERT_EQ(r.resets().size(), 1);
    EXPECT_EQ(r.resets()[0].counter, 0);
    // The reset is dated by the command TCR0 at 20000, not by the reply at 20750. Its before value
    // is the reading already known at that time, its after value the one in the reply.
    EXPECT_EQ(r.resets()[0].ms, 20000);
    EXPECT_EQ(r.resets()[0].before, "001234");
    EXPECT_EQ(r.resets()[0].after, "000000");
}

TEST(ServiceReport, ConfigurationValuesAreThoseSeenInConfigurationPerWorkstation) {
    const trace::ServiceReport r = report();
    // Phase 8 lasts from 30000 to 35000 and only values read in it belong here. Most are listed
    // under the workstation last selected, while the ion chamber stands without one. Joining the
    // lines into one string lets gtest show a readable difference on failure.
    EXPECT_EQ(settingsSeen(r).join('\n').toStdString(),
              QStringList({"Workstation 1: tube = 1", "Workstation 1: working mode = Bucky 1",
                           "AEC ion chamber = 2", "Workstation 2: tube = 2",
                           "Workstation 2: working mode = STD RF > DSI",
                           "Workstation 2: detector sync = hardware"})
                  .join('\n')
                  .toStdString());
    // TU9 arrives at 36000, after the return to phase 2, so tube 9 must not appear.
    EXPECT_EQ(r.tubes(), (QStringList{"1", "2"}));
    // Workstation 3 was selected by a command at 40000, outside configuration: the workstations
    // used are gathered over the whole visit, unlike the settings above.
    EXPECT_EQ(r.workstations(), (QList<int>{1, 2, 3}));
}

// A generator that answers a command in one burst: the phase reply and the values it reports
// in configuration are read at once, and the console's phase event is recorded after them.
TEST(ServiceReport, TheOrderOfEventsInsideOneReadChangesNothing) {
    // Events of one read share a time: entering configuration is all at 1012, leaving it all at
    // 5000. WM3 comes after ST2, so it is no longer a configuration value even though its time
    // equals that of the phase change.
    const QList<QByteArray> phaseFirst = {
        "0 PORT opened 1 /dev/pts/3 19200,n,8,1",
        "1000 TX CF1<CR><LF><ETX>",
        "1012 RX AK<CR><ETX>",
        "1012 RX ST8<CR><ETX>",
        "1012 PHASE 8 Configuration",
        "1012 RX WS1<CR><ETX>",
        "1012 RX TU1<CR><ETX>",
        "1012 RX WM2<CR><ETX>",
        "5000 RX ST2<CR><ETX>",
        "5000 PHASE 2 Normal Operation",
        "5000 RX WM3<CR><ETX>",
    };
    QList<QByteArray> valuesFirst = phaseFirst;
    valuesFirst.move(4, 7); // PHASE 8 after the values, as brontix-sim's burst leaves it
    // Now WM3 stands before the PHASE 2 event but still after the ST2 reply. Going by the phase
    // event alone would list Bucky 2 and a further mode; the expected list has Bucky 2 alone.
    valuesFirst.move(9, 10);
    // Guards the index arithmetic: a line added to phaseFirst would make the moves shift the wrong
    // events, and the test would no longer check the burst order.
    ASSERT_EQ(valuesFirst[7], QByteArray("1012 PHASE 8 Configuration"));
    for (const auto& lines : {phaseFirst, valuesFirst}) {
        const trace::ServiceReport r = reportOf(lines);
        EXPECT_EQ(settingsSeen(r), (QStringList{"Workstation 1: tube = 1",
                                                "Workstation 1: working mode = Bucky 2"}));
        EXPECT_FALSE(r.html().contains("configuration was not opened"));
    }
}

TEST(ServiceReport, EachCalibrationEntryHasItsResult) {
    const trace::ServiceReport r = report();
    // An entry runs from phase 6 until the return to phase 2, so Visit holds three: 41000 to
    // 44000, 50000 to 62000 and 70000 to 74000. Passing through phase 9 makes an entry automatic.
    ASSERT_EQ(r.calibrations().size(), 3);
    const auto& manual = r.calibrations()[0];
    EXPECT_FALSE(manual.automatic);
    // The selection WS3 was sent at 40000, before calibration began, so the report has to remember
    // the current workstation across phases.
    EXPECT_EQ(manual.workstation, 3);
    // Each CS command stores the value last read: CV120 then CS, CV130 then CS.
    EXPECT_EQ(manual.stored, (QStringList{"120", "130"}));
    EXPECT_EQ(manual.result, "2 value(s) stored");
    EXPECT_EQ(manual.startMs, 41000);
    EXPECT_EQ(manual.endMs, 44000);
    EXPECT_TRUE(r.calibrations()[1].automatic);
    // Both automatic entries pass through phase 11, so that phase alone decides nothing. This one
    // goes on to phase 13, Autocal OK; the third sends CAU0 and falls back to phase 6, which
    // counts as dismissed.
    EXPECT_EQ(r.calibrations()[1].result, "Autocal OK");
    EXPECT_EQ(r.calibrations()[1].startMs, 50000);
    EXPECT_EQ(r.calibrations()[1].endMs, 62000);
    EXPECT_EQ(r.calibrations()[2].result, "Dismissed");
}

TEST(ServiceReport, AnExposureHasItsTechniqueAndTheHeatItsHighest) {
    const trace::ServiceReport r = report();
    ASSERT_EQ(r.exposures().size(), 1);
    const auto& x = r.exposures()[0];
    EXPECT_FALSE(x.fluoroscopy);
    // The exposure is dated by phase 4 at 76500, not by the preparation at 76000.
    EXPECT_EQ(x.ms, 76500);
    EXPECT_EQ(x.kvp, "81");
    // As the generator gave them after it.
    EXPECT_TRUE(x.postDisplay);
    // The PD line arrives at 76800, when phase 2 has already returned at 76700, and must still be
    // credited to the exposure just made. The decimal in 20.0 shows its source, since the earlier
    // MX20 has none.
    EXPECT_EQ(x.ma, "200");
    EXPECT_EQ(x.mas, "20.0");
    EXPECT_EQ(x.exposureMs, "100");
    // Heat is read twice, 12 at 2100 and 37 at 76600. The later reading is also the higher, so
    // highest and last agree here.
    EXPECT_EQ(r.highestHeat(), 37);
    EXPECT_EQ(r.highestHeatMs(), 76600);
    EXPECT_EQ(r.lastHeat(), 37);
}

TEST(ServiceReport, ErrorsLossesAndTheLineAreCounted) {
    const trace::ServiceReport r = report();
    ASSERT_EQ(r.errors().size(), 2);
    EXPECT_EQ(r.errors()[0].code, "20");
    EXPECT_EQ(r.errors()[0].description, "Tube overheated");
    // The error shown at 80100 counts as cleared when the generator answers the AR command and is
    // back in phase 2, not when AR is sent at 85000.
    EXPECT_EQ(r.errors()[0].clearedMs, 85100);
    // Errors from AECERROR events share the list with the generator's own and are told apart by
    // the AEC prefix, so AEC 1 cannot be taken for error 1.
    EXPECT_EQ(r.errors()[1].code, "AEC 1");
    ASSERT_EQ(r.losses().size(), 2);
    // Silent from its last word to its next, though the console said so only later.
    EXPECT_EQ(r.losses()[0].fromMs, 90000);
    EXPECT_EQ(r.losses()[0].noticedMs, 130000);
    EXPECT_EQ(r.losses()[0].toMs, 150000);
    // A lost port is a loss of its own, from PORT lost to PORT reopened, with no silent time
    // before it counted in.
    EXPECT_EQ(r.losses()[1].fromMs, 160000);
    EXPECT_EQ(r.losses()[1].toMs, 165000);
    EXPECT_EQ(r.retries(), 1);
    EXPECT_EQ(r.dropped(), 1);
    EXPECT_EQ(r.durationMs(), 170000);
    EXPECT_TRUE(r.ended());
    EXPECT_EQ(r.exposuresAtEnd(), trace::ServiceReport::Exposures::Enabled);
    EXPECT_TRUE(r.closingWarning().isEmpty());
}

// Outside the group that may open the device: the port never opened, so neither the press's
// disable nor the closing's enable went out.
TEST(ServiceReport, AVisitThatNeverReachedTheGeneratorSaysSo) {
    const trace::ServiceReport r = reportOf({
        "0 PORT failed 1 /dev/ttyS0 19200,n,8,1 Permission denied",
        "20000 BUTTON press cmbClose Close",
        "20000 DROP unsent RX0",
        "20001 BUTTON release cmbClose Close",
        "21000 DROP unsent RX1",
        "22000 END",
    });
    EXPECT_FALSE(r.portOpened());
    EXPECT_EQ(r.exposuresAtEnd(), trace::ServiceReport::Exposures::NotSent);
    // Both the disable RX0 and the enable RX1 were dropped unsent, and each drop is counted.
    EXPECT_EQ(r.droppedUnsent(), 2);
    const QString warning = r.closingWarning();
    EXPECT_TRUE(warning.contains("never reached")) << warning.toStdString();
    // The port number 1 from the PORT line is shown as COM1, followed by the device and the
    // system's reason.
    EXPECT_TRUE(warning.contains("COM1 (/dev/ttyS0): Permission denied")) << warning.toStdString();
    EXPECT_TRUE(warning.contains("Exposures were not re-enabled by the console"));
    const QString html = r.html();
    EXPECT_TRUE(html.contains("The port never opened")) << html.toStdString();
    // A visit without a connection has no recorded losses either, so the report must not conclude
    // from their absence that the generator answered.
    EXPECT_FALSE(html.contains("answered throughout"));
    EXPECT_TRUE(html.contains("Not re-enabled by the console"));
}

TEST(ServiceReport, TheLastWordOnExposuresDecidesWhatTheReportSaysOfThem) {
    using E = trace::ServiceReport::Exposures;
    // In these lines RX0 and RX1 are commands to the generator, the first disabling exposures and
    // the second enabling them; they are not received data, which has RX as its event word. What
    // counts is the last command that really went out and what became of it: a dropped RX1 after a
    // sent RX0 is NotSent, while a second RX1 dropped after one was sent leaves Enabled standing.
    const struct {
        const char* name;
        QList<QByteArray> lines;
        E expected;
    } cases[] = {
        {"EnabledAtTheClose",
         {"0 PORT opened 1 /dev/ttyS0 19200,n,8,1", "10 TX RX0<CR><LF><ETX>",
          "20 TX RX1<CR><LF><ETX>"},
         E::Enabled},
        {"LeftDisabled",
         {"0 PORT opened 1 /dev/ttyS0 19200,n,8,1", "10 TX RX0<CR><LF><ETX>"},
         E::Disabled},
        {"NeverAcknowledged",
         {"0 PORT opened 1 /dev/ttyS0 19200,n,8,1", "20 TX RX1<CR><LF><ETX>",
          "1500 DROP unanswered RX1"},
         E::Unanswered},
        {"PortLostBeforeTheEnable",
         {"0 PORT opened 1 /dev/ttyS0 19200,n,8,1", "10 TX RX0<CR><LF><ETX>",
          "15 PORT lost 1 /dev/ttyS0 19200,n,8,1 gone", "20 DROP unsent RX1"},
         E::NotSent},
        {"TheSendQueueFull",
         {"0 PORT opened 1 /dev/ttyS0 19200,n,8,1", "10 TX RX0<CR><LF><ETX>", "20 DROP full RX1"},
         E::NotSent},
        {"AnEnableThatWentOutStaysOut",
         {"0 PORT opened 1 /dev/ttyS0 19200,n,8,1", "20 TX RX1<CR><LF><ETX>",
          "25 PORT lost 1 /dev/ttyS0 19200,n,8,1 gone", "30 DROP unsent RX1"},
         E::Enabled},
        {"Untouched", {"0 PORT opened 1 /dev/ttyS0 19200,n,8,1"}, E::Untouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const trace::ServiceReport r = reportOf(c.lines);
        EXPECT_EQ(r.exposuresAtEnd(), c.expected);
        // The warning has to be empty for exactly two outcomes, exposures enabled or left alone,
        // and present for the rest, so a new outcome needs a decision here.
        EXPECT_EQ(r.closingWarning().isEmpty(),
                  c.expected == E::Enabled || c.expected == E::Untouched);
        // A full queue and a lost port both end as NotSent; the wording and a separate count are
        // what tell the reader which it was.
        if (QLatin1String(c.name) == QLatin1String("TheSendQueueFull")) {
            EXPECT_TRUE(r.closingWarning().contains("send queue was full"))
                << r.closingWarning().toStdString();
            EXPECT_EQ(r.droppedQueueFull(), 1);
        }
    }
}

// RESET ERROR reads the error again while the generator still stands in it: one error, with
// the time it was shown and the time the generator took the reset.
TEST(ServiceReport, AnErrorReadAgainIsListedOnceWithTheTimeItWasCleared) {
    // Error 20 is shown at 1050 and again at 4450, because the generator was still in phase 7
    // after AR was sent at 4300. Only at 5300 does it leave the error state, so the two showings
    // make one entry with times 2. The same code at 9000 opens a second entry.
    const QList<QByteArray> lines = {
        "0 PORT opened 1 /dev/pts/3 19200,n,8,1",
        "1000 RX ST7<CR><ETX>",
        "1000 PHASE 7 ERROR",
        "1050 RX ER20<CR><ETX>",
        "1050 ERROR 20",
        "4000 BUTTON release cmbResetError RESET ERROR",
        "4300 TX AR<CR><LF><ETX>",
        "4400 RX ST7<CR><ETX>",
        "4400 PHASE 7 ERROR",
        "4450 RX ER20<CR><ETX>",
        "4450 ERROR 20",
        "5300 RX AR0<CR><ETX>ST2<CR><ETX>",
        "5300 PHASE 2 Normal Operation",
        "9000 RX ST7<CR><ETX>ER20<CR><ETX>",
        "9000 PHASE 7 ERROR",
        "9000 ERROR 20",
        "9500 RX ERL03<CR><ETX>",
        "12000 RX ST2<CR><ETX>",
        "12000 PHASE 2 Normal Operation",
    };
    // Error 20 has no description in the trace. The report gives a different reason for that
    // depending on whether a description file was loaded, and the rest of the result must be the
    // same both ways.
    for (const bool fileRead : {false, true}) {
        SCOPED_TRACE(fileRead ? "with a description file" : "without one");
        trace::Header h = header();
        h.errorFileLoaded = fileRead;
        const trace::ServiceReport r = reportOf(lines, h);
        ASSERT_EQ(r.errors().size(), 3);
        EXPECT_EQ(r.errors()[0].code, "20");
        EXPECT_EQ(r.errors()[0].ms, 1050);
        EXPECT_EQ(r.errors()[0].clearedMs, 5300);
        EXPECT_EQ(r.errors()[0].times, 2);
        // Shown again after it was cleared: it came back.
        EXPECT_EQ(r.errors()[1].ms, 9000);
        EXPECT_EQ(r.errors()[1].clearedMs, 12000);
        // ERL03 has no ERROR event of its own, only the received line. It is still listed, and its
        // description comes out with or without a description file.
        EXPECT_EQ(r.errors()[2].code, "L03");
        EXPECT_EQ(r.errors()[2].description, "Workstation interlock");
        const QString html = r.html();
        EXPECT_EQ(html.contains("no description file"), !fileRead);
        EXPECT_EQ(html.contains("not in the description file"), fileRead);
        // 5300 ms after 10:00:00, with the fraction of a second cut off.
        EXPECT_TRUE(html.contains("10:00:05")) << "the time it was cleared";
    }
}

#ifndef Q_OS_WIN
// Poppler reads the PDF here. A Windows test cannot wait for the build machine's programs
// under wine (their process ends at once for it): scripts/windows reads the installed
// console's report with them instead.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // A tool that cannot be started yields a message in place of its output. For pdftotext that
    // message becomes the PDF's text, so a failed search for a word can be traced to the missing
    // program.
    if (!p.waitForStarted(10000))
        return QStringLiteral("<%1 did not start: install it with scripts/setup>").arg(program);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The PDF rendered as a reader's viewer would: its pages as images, its text as a reader's
// search finds it, page by page.
struct RenderedPdf {
    // Does all the work at once: writes the PDF into its own directory, renders the pages at 30
    // dpi and extracts the text. Tests then only read the members.
    explicit RenderedPdf(const trace::ServiceReport& r) {
        QString error;
        pdf = dir.filePath("report.pdf");
        ok = r.writePdf(pdf, &error);
        EXPECT_TRUE(ok) << error.toStdString();
        run("pdftoppm", {"-r", "30", "-png", pdf, dir.filePath("page")});
        // pdftoppm pads page numbers to equal width, so sorting by name gives page order even with
        // ten pages or more.
        for (const QString& name :
             QDir(dir.path()).entryList({"page*.png"}, QDir::Files, QDir::Name))
            pages.append(QImage(dir.filePath(name)));
        text = run("pdftotext", {"-layout", pdf, "-"});
        // pdftotext ends every page with a form feed, so two pages split into three pieces, the
        // last of them empty. Dropping that piece keeps the number of texts equal to the number of
        // pages.
        pageTexts = text.split(QLatin1Char('\f'));
        if (!pageTexts.isEmpty() && pageTexts.constLast().trimmed().isEmpty())
            pageTexts.removeLast();
    }
    // Whether the text holds these words; the text layer's spacing is the viewer's guess.
    bool says(const QString& words) const { return squeezed(text).contains(squeezed(words)); }
    // Removes all whitespace, line breaks included, so words wrapped inside a table cell can still
    // match. Both sides of a comparison must go through it: "Page 1 of 2" becomes "Page1of2".
    static QString squeezed(QString s) {
        return s.remove(QRegularExpression(QStringLiteral("\\s")));
    }
    // Holds the PDF and the page images on disk and deletes them with this object; pages and text
    // are already in memory.
    QTemporaryDir dir;
    QString pdf;
    bool ok = false;
    QList<QImage> pages;
    QString text;
    QStringList pageTexts;
};

TEST(ServiceReport, ThePdfIsOnA4AndItsTextHoldsEverythingTheReportNeeds) {
    const RenderedPdf pdf(report(true));
    ASSERT_GE(pdf.pages.size(), 2);
    EXPECT_LE(pdf.pages.size(), 4) << "a short visit takes no more";
    // A4 at 30 dpi: 248 x 351 pixels.
    for (const QImage& page : pdf.pages) {
        EXPECT_NEAR(page.width(), 248, 2);
        EXPECT_NEAR(page.height(), 351, 2);
    }
    // Several facts are worked out from Visit: 170000 ms is 2 min 50 s, the reset at 20000 is
    // 10:00:20, the error cleared at 85100 is 10:01:25, the silence from 90000 to 150000 is 1 min
    // 00 s, and RX1 sent at 169000 is 10:02:49.
    for (const char* fact :
         {"Service report",
          // who and where
          "X-Ray Service Ltd", "Kim Technician", "Dr. Customer", "St. Example Hospital", "Room 12",
          "WO-4711",
          // when, with the time zone
          "2025-03-04 10:00:00 UTC+01:00", "2025-03-04 10:02:50 UTC+01:00", "2 min 50 s",
          // what
          "Mendora V6.18", "GEN 4.2", "COM2", "/dev/ttyUSB0", "19200,n,8,1", "Tubes seen",
          "Workstations used", "1, 2, 3", "Workstation 2: working mode", "STD RF", "DSI",
          "unchanged", "2 value(s) stored", "120, 130", "Autocal OK", "Dismissed",
          "Tube 1 RAD (exposures)", "001234", "000000", "10:00:20", "Fluoroscopy time (s)",
          "000345", "Tube overheated", "EXPOSURE ABORTED BY BACK-UP TIMER", "10:01:25",
          // units
          "37 %", "81 kVp", "200 mA", "100 ms", "20.0 mAs",
          // the line
          "The generator stopped answering", "1 min 00 s", "The serial device went away",
          "Re-enabled by the console at 10:02:49",
          // the trace it came from
          "mendora-20250304-100000.trace",
          "9f2b6c1de0a7443588a1b5e3c2d4f6a8b0c1d2e3f4a5b6c7d8e9f0a1b2c3d4e5",
          // sign-off
          "Sign-off", "Signature", "Date"})
        EXPECT_TRUE(pdf.says(QString::fromUtf8(fact))) << fact;
    const int pages = static_cast<int>(pdf.pageTexts.size());
    // The text and the images come from two separate programs; they must agree on the page count
    // before the loop indexes by it.
    ASSERT_EQ(pages, pdf.pages.size());
    for (int i = 0; i < pages; ++i) {
        SCOPED_TRACE(i + 1);
        // The page is squeezed, so the words sought are squeezed too or written without spaces.
        const QString page = RenderedPdf::squeezed(pdf.pageTexts[i]);
        EXPECT_TRUE(page.contains(RenderedPdf::squeezed(
            QString::fromUtf8("Simulated generator \u2014 not a service record"))));
        EXPECT_TRUE(page.contains(QStringLiteral("Page%1of%2").arg(i + 1).arg(pages)));
        EXPECT_TRUE(page.contains(QStringLiteral("mendora-20250304-100000.trace")));
        EXPECT_TRUE(page.contains(QStringLiteral("St.ExampleHospital,Room12")));
    }
    // The sign-off block stays together, on the last page.
    EXPECT_TRUE(pdf.pageTexts.constLast().contains("Sign-off"));
    EXPECT_EQ(pdf.pageTexts.constLast().count("Signature"), 2);
}

TEST(ServiceReport, AVisitOfAGeneratorIsNotMarkedAsSimulated) {
    const RenderedPdf pdf(report(false));
    EXPECT_FALSE(pdf.says("Simulated generator"));
    EXPECT_FALSE(report(false).html().contains("Simulated generator"));
    // The counterpart shows that the words sought are the ones the report uses; otherwise the
    // checks for their absence would pass after any rewording.
    EXPECT_TRUE(report(true).html().contains("Simulated generator"));
}

// However long the visit, no heading ends a page without what it heads.
TEST(ServiceReport, NoHeadingIsLeftAtTheFootOfAPage) {
    // Compared with a whole trimmed line, so these must match the report's headings letter for
    // letter. A heading renamed or added in the report but not here goes unchecked.
    const QStringList headings = {"Visit",
                                  "When",
                                  "Outcome",
                                  "Equipment",
                                  "Configuration",
                                  "Calibration",
                                  "Exposure counters",
                                  "Counter resets",
                                  "Exposures and tube heat",
                                  "Errors found",
                                  "The line",
                                  "Communication losses",
                                  "Trace",
                                  "Sign-off"};
    // Each round adds four more rows to the error table and pushes what follows further down, so
    // the later headings meet the foot of a page at different places. That makes sixteen PDFs,
    // from 0 to 60 errors.
    for (int errors = 0; errors <= 60; errors += 4) {
        SCOPED_TRACE(errors);
        trace::ServiceReport r = report();
        for (int i = 0; i < errors; ++i) {
            trace::Event e;
            e.ms = 170000;
            e.kind = trace::Kind::Error;
            // Distinct numbers keep the rows apart, since an error shown again before it is
            // cleared is only counted on its existing entry.
            e.number = 100 + i;
            e.text = QStringLiteral("Error number %1 of a long visit").arg(100 + i);
            r.add(e);
        }
        const RenderedPdf pdf(r);
        for (const QString& page : pdf.pageTexts) {
            QStringList lines;
            for (const QString& line : page.split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty())
                    lines << line.trimmed();
            // The last line is the footer; the one above it ends the page's matter.
            ASSERT_GE(lines.size(), 2);
            // A heading here would mean that what it heads begins on the next page.
            const QString last = lines[lines.size() - 2];
            EXPECT_FALSE(headings.contains(last)) << last.toStdString();
        }
    }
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
    EXPECT_GE(pdf.pages.size(), 4);
    // The numbers run from 100, so the last of the 120 errors is 219; finding it shows that the
    // table was not cut short at a page break.
    EXPECT_TRUE(pdf.text.contains("Error number 219 of a long visit"));
    EXPECT_TRUE(pdf.text.contains("The serial device went away")) << "the tables after the errors";
}

// Another language replaces the report's own words and leaves the values as the generator and
// the technician gave them.
class Bracketing final : public QTranslator {
public:
    // A QTranslator that has loaded no file reports itself empty; this one makes up its answers in
    // translate(), so it has to say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // Only texts of the report's own context are bracketed. A null string means no
        // translation, and Qt then falls back to the source text.
        if (qstrcmp(context, "ServiceReport") != 0)
            return QString();
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }
};

TEST(ServiceReport, TheReportsOwnWordsAreTranslatableAndTheValuesAreNot) {
    Bracketing translator;
    QCoreApplication::installTranslator(&translator);
    // The translator is installed only while the HTML is built. The page is a finished string by
    // the time it is removed, and other tests keep their plain words.
    const QString html = report(true).html();
    QCoreApplication::removeTranslator(&translator);
    for (const char* word :
         {"[Service report]", "[Visit]", "[Technician]", "[Sign-off]", "[Errors found]",
          "[Fluoroscopy time (s)]", "[Simulated generator \u2014 not a service record]"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(word))) << word;
    for (const char* value : {"GEN 4.2", "Kim Technician", "Tube overheated", "001234"}) {
        EXPECT_TRUE(html.contains(QString::fromUtf8(value))) << value;
        // Finding the value is not enough, as a translated one would contain it as well; the
        // bracketed form must be absent.
        EXPECT_FALSE(html.contains(QStringLiteral("[%1]").arg(QString::fromUtf8(value)))) << value;
    }
}

#endif

TEST(ServiceReport, AReportIsWrittenOnlyIntoItsFolderAndSaysWhyWhenItCannot) {
    QTemporaryDir dir;
    QString error;
    const trace::ServiceReport r = report();
    // The folder reports does not exist yet but its parent does, so write() makes that one level
    // and puts both files in it.
    ASSERT_TRUE(r.write(dir.filePath("reports"), "visit", &error)) << error.toStdString();
    EXPECT_EQ(QDir(dir.filePath("reports")).entryList(QDir::Files),
              (QStringList{"visit.html", "visit.pdf"}));
    // The program directory above a report folder is never made.
    EXPECT_FALSE(r.write(dir.filePath("missing/reports"), "visit", &error));
    EXPECT_TRUE(error.contains("cannot be created")) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
}

} // namespace
