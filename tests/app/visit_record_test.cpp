/*
 * Runs the console window against a simulated generator, or against a port that refuses to open,
 * and checks the trace and report files the session leaves in a temporary directory. Each test
 * builds a RecordedProgram, presses real widgets through Qt's test events and moves time on with
 * the virtual clock, so nothing timed happens until a test advances it. A report carries the base
 * name of its trace, which is how the tests find one from the other. The report tests that close
 * the console read its HTML afterwards.
 */
#include "app/frm_main.h"
#include "app/simulated_generator.h"
#include "app/visit_record.h"
#include "console/mendora_console.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "platform/testing/fake_serial_port.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/virtual_clock.h"
#include "sim/sim_errors.h"
#include "support/temp_home.h"
#include "trace/trace_reader.h"
#include "ui/controls.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The record of a run of the program as -Simulate builds it, on the virtual clock: the trace
// below the program directory, the report from the simulator window's Report button and at
// close, and a data folder that takes neither.

namespace {

// Each default asks for the plain case, so a test names just the option it departs from.
struct ProgramOptions {
    // Names in the program directory taken by files where folders should be.
    QStringList inTheWay = {};
    // Written as Mendora.ini before the visit details are read from it; when empty, no such file
    // is made.
    QByteArray settingsFile = {};
    // A serial port the user may not open, instead of the simulator.
    bool portFails = false;
};

// Members are destroyed in reverse order, so the order matters: the clock comes before the
// simulator and port that hold its address, and the visit before the window that holds its trace
// sink.
struct RecordedProgram {
    TempHome home;
    VirtualClock clock;
    SimulatedGenerator simulated{&clock};
    FakeSerialPort forbidden{&clock};
    IniFile ini;
    SettingsStore store;
    RecordingMessageBoxes messages;
    std::unique_ptr<VisitRecord> visit;
    std::unique_ptr<frmMain> window;

    // Builds in the order of dependence: files on disk, then the visit that works in that
    // directory, then the window that is given the visit's sink, then load().
    explicit RecordedProgram(const ProgramOptions& o = {}) {
        for (const QString& name : o.inTheWay)
            home.write(name, "not a folder");
        if (!o.settingsFile.isEmpty())
            home.write(QStringLiteral("Mendora.ini"), o.settingsFile);
        // The store is not given the temporary directory, so its section is cleared here and again
        // in the destructor, lest one run start from another's values.
        store.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
        trace::Header about;
        about.program = QStringLiteral("Mendora V6.18");
        about.simulated = !o.portFails;
        about.visit = VisitRecord::visitDetails(ini, home.file(QStringLiteral("Mendora.ini")));
        visit = std::make_unique<VisitRecord>(&clock, home.path(), about);
        // Has no effect on a simulated run, which is handed the simulator's end of the line
        // instead of this port.
        forbidden.setOpenFails(true, QStringLiteral("Permission denied"));
        Platform p{&clock,
                   o.portFails ? static_cast<SerialPort*>(&forbidden) : simulated.consoleEnd(),
                   &ini,
                   &store,
                   &messages,
                   home.path(),
                   o.portFails ? QStringLiteral("-P1") : QStringLiteral("-Simulate")};
        p.trace = visit->sink();
        window = std::make_unique<frmMain>(p);
        if (!o.portFails)
            window->setErrorDescriptionFile(sim::errorDescriptionFile());
        // Comes before load(), so that the record is already connected while the console starts
        // up. Without a simulator there is no second window to attach.
        visit->attach(*window, o.portFails ? nullptr : &simulated.window());
        window->load();
        if (!o.portFails)
            simulated.showBeside(*window);
    }
    ~RecordedProgram() {
        // The window goes first, while the visit it writes to still exists, and before the section
        // is cleared, so that whatever it might store on its way out is cleared too.
        window.reset();
        store.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
    }

    void close() {
        QTest::mousePress(console("cmbClose"), Qt::LeftButton);
        QTest::mouseRelease(console("cmbClose"), Qt::LeftButton);
        clock.advance(5000);
    }
    // A file that cannot be opened gives an empty string, so a check that some text is absent
    // means something just when another check finds text present.
    QString reportHtml(const QString& stem) {
        QFile html(home.file("reports/" + stem + ".html"));
        return html.open(QIODevice::ReadOnly) ? QString::fromUtf8(html.readAll()) : QString();
    }

    template <class W = QWidget> W* sim(const char* name) {
        return simulated.window().findChild<W*>(QString::fromLatin1(name));
    }
    QWidget* console(const char* name) {
        return window->Mendora()->findChild<QWidget*>(QString::fromLatin1(name));
    }
    // Powers the generator up and moves on in steps of 100 ms, at most 600 of them, stopping at
    // the first at which the configuration button is enabled. It returns void because ASSERT_TRUE
    // needs that.
    void advanceToIdle() {
        QTest::mouseClick(sim("cmdSimPowerUp"), Qt::LeftButton);
        for (int t = 0; t < 60000 && !ui::enabledFlag(console("cmbConfiguration")); t += 100)
            clock.advance(100);
        ASSERT_TRUE(ui::enabledFlag(console("cmbConfiguration")));
    }
    QString said() { return sim<QLabel>("lblSimMessage")->text(); }
    // Sorted by name, and empty when the folder does not exist.
    QStringList files(const char* folder) {
        return QDir(home.file(QString::fromLatin1(folder))).entryList(QDir::Files, QDir::Name);
    }
};

TEST(VisitRecord, TheReportButtonWritesTheReportSoFarAndTheCloseTheWholeOne) {
    RecordedProgram p;
    p.advanceToIdle();
    ASSERT_EQ(p.files("traces").size(), 1);
    // Drops the six characters of ".trace", leaving the name the report files share.
    const QString stem = p.files("traces")[0].chopped(6);

    QTest::mouseClick(p.sim("cmdSimReport"), Qt::LeftButton);
    EXPECT_EQ(p.said(),
              QStringLiteral("Service report: %1")
                  .arg(QDir::toNativeSeparators(p.home.file("reports/" + stem + ".pdf"))));
    EXPECT_EQ(p.files("reports"), (QStringList{stem + ".html", stem + ".pdf"}));

    QTest::mousePress(p.console("cmbClose"), Qt::LeftButton);
    QTest::mouseRelease(p.console("cmbClose"), Qt::LeftButton);
    p.clock.advance(5000);
    EXPECT_FALSE(p.window->isVisible());

    // The report of the whole visit, written once the closing sequence had gone out.
    QFile html(p.home.file("reports/" + stem + ".html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString report = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(report.contains("BRONTIX-SIM 1.0"));
    EXPECT_FALSE(report.contains("ends without the program"));
    QString error;
    const auto trace = trace::readTraceFile(p.home.file("traces/" + stem + ".trace"), &error);
    ASSERT_TRUE(trace) << error.toStdString();
    EXPECT_TRUE(trace->ended);
    ASSERT_GE(trace->events.size(), 3u);
    // The port's closing has to be the last event but one. The size check above keeps this index
    // from wrapping below zero.
    const trace::Event& closed = trace->events[trace->events.size() - 2];
    EXPECT_EQ(closed.kind, trace::Kind::Port);
    EXPECT_EQ(closed.word, "closed");
    QByteArray lastFrame;
    for (const trace::Event& e : trace->events)
        if (e.kind == trace::Kind::Tx)
            lastFrame = e.bytes;
    EXPECT_EQ(lastFrame, QByteArray("RX1\r\n\x03"))
        << "the exposure enable of the closing went out before the port closed";
}

TEST(VisitRecord, AFolderThatTakesNoTraceIsSaidOnceAndTheConsoleRunsOn) {
    RecordedProgram p({.inTheWay = {"traces", "reports"}});
    // Connected after the constructor has returned, yet one signal is expected, so the failure has
    // to be announced later, once events are processed.
    QSignalSpy failed(p.visit.get(), &VisitRecord::traceFailed);
    QCoreApplication::processEvents();
    const QString said = p.said();
    EXPECT_TRUE(said.startsWith("No trace is written: the folder")) << said.toStdString();
    EXPECT_EQ(p.window->toolTip(), said);
    EXPECT_TRUE(p.messages.messages.isEmpty()) << "no box stops the technician";
    p.advanceToIdle();
    QCoreApplication::processEvents();
    EXPECT_EQ(p.window->toolTip(), said);
    EXPECT_EQ(failed.size(), 1);

    QTest::mouseClick(p.sim("cmdSimReport"), Qt::LeftButton);
    EXPECT_TRUE(p.said().startsWith("No service report: the folder")) << p.said().toStdString();
    // Twelve bytes is the length of "not a folder": the file in the way was neither replaced nor
    // written to.
    EXPECT_EQ(QFileInfo(p.home.file("traces")).size(), 12);
}

// Gives the words of a PDF with their layout, so that two reports are compared by what a reader
// sees and not byte by byte.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Who and where come from [REPORT] of the settings file, whatever the command line says; the
// report written at the close and the one mendora-report rebuilds from the trace are the same.
TEST(VisitRecord, TheReportAtTheCloseAndTheOneRebuiltFromItsTraceAreTheSame) {
    RecordedProgram p({.settingsFile =
                           "[REPORT]\r\nCompany=X-Ray Service Ltd\r\nTechnician=Kim Technician\r\n"
                           "Customer=Dr. Customer\r\nHospital=St. Example Hospital\r\n"
                           "Room=Room 12\r\nWorkOrder=WO-4711\r\n"});
    p.advanceToIdle();
    QTest::mouseClick(p.sim("cmdSimRaiseError"), Qt::LeftButton);
    p.clock.advance(3000);
    QTest::mouseClick(p.console("cmbResetError"), Qt::LeftButton);
    // The error has to be cleared and the console idle again before Close is pressed.
    for (int t = 0; t < 60000 && !ui::enabledFlag(p.console("cmbConfiguration")); t += 100)
        p.clock.advance(100);
    p.close();
    ASSERT_FALSE(p.window->isVisible());
    const QString stem = p.files("traces")[0].chopped(6);
    const QString live = p.reportHtml(stem);
    for (const char* given : {"X-Ray Service Ltd", "Kim Technician", "Dr. Customer",
                              "St. Example Hospital", "Room 12", "WO-4711"})
        EXPECT_TRUE(live.contains(QString::fromUtf8(given))) << given;
    EXPECT_TRUE(
        live.contains(QString::fromUtf8("Simulated generator \u2014 not a service record")));
    EXPECT_TRUE(live.contains("Filament current out of range"))
        << "the simulator's own description of its error";
    EXPECT_TRUE(p.visit->closingWarning().isEmpty());

    // A directory of its own keeps the rebuilt files apart from the live ones they are compared
    // with.
    QTemporaryDir rebuilt;
    QProcess tool;
    tool.start(QStringLiteral(MENDORA_REPORT_PATH),
               {p.home.file("traces/" + stem + ".trace"), QStringLiteral("--out"), rebuilt.path()});
    // A separate process runs on real time, so this limit is in real milliseconds and the virtual
    // clock plays no part.
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    QFile html(rebuilt.filePath(stem + ".html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(html.readAll()), live);
    EXPECT_EQ(pdfText(rebuilt.filePath(stem + ".pdf")),
              pdfText(p.home.file("reports/" + stem + ".pdf")));
}

TEST(VisitRecord, AVisitThatNeverReachedTheGeneratorSaysSoAtTheClose) {
    RecordedProgram p({.portFails = true});
    // The box is already there when the constructor returns, with no time advanced.
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.messages[0].text, QStringLiteral("Cannot Open Port: 1"));
    p.clock.advance(5000);
    p.close();
    ASSERT_FALSE(p.window->isVisible());
    const QString warning = p.visit->closingWarning();
    EXPECT_TRUE(warning.contains("never reached")) << warning.toStdString();
    EXPECT_TRUE(warning.contains("Permission denied")) << warning.toStdString();
    // A trace is kept even though the port never opened, and the report is named after it.
    const QString stem = p.files("traces")[0].chopped(6);
    const QString report = p.reportHtml(stem);
    EXPECT_TRUE(report.contains("The port never opened")) << report.toStdString();
    EXPECT_TRUE(report.contains("Not re-enabled by the console"));
    EXPECT_FALSE(report.contains("answered throughout"));
}

} // namespace
