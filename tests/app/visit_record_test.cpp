/*
 * Drives the complete simulated program and then looks at the files it left and the messages it
 * showed. The record is created before the window, because the window takes the trace sink at
 * construction, and is attached to both windows before loading. From then on the traffic reaches
 * the trace as the clock advances, and reports are written under the same name as the trace.
 */
#include "app/frm_main.h"
#include "app/simulated_generator.h"
#include "app/visit_record.h"
#include "console/mendora_console.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/virtual_clock.h"
#include "support/temp_home.h"
#include "trace/trace_reader.h"
#include "ui/controls.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The record of a run of the program as -Simulate builds it, on the virtual clock: the trace
// below the program directory, the report from the simulator window's Report button and at
// close, and a data folder that takes neither.

namespace {

struct RecordedProgram {
    TempHome home;
    VirtualClock clock;
    SimulatedGenerator simulated{&clock};
    IniFile ini;
    SettingsStore store;
    RecordingMessageBoxes messages;
    // Declared before the window, so it is destroyed after it and the sink handed to the window
    // stays valid until the window is gone.
    std::unique_ptr<VisitRecord> visit;
    std::unique_ptr<frmMain> window;

    explicit RecordedProgram(const QStringList& filesInTheWay = {}) {
        // A plain file under the folder's name keeps that folder from being created, whatever
        // rights the test runs with. It must be there before the record is built.
        for (const QString& name : filesInTheWay)
            home.write(name, "not a folder");
        store.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
        visit = std::make_unique<VisitRecord>(&clock, home.path(), QStringLiteral("Mendora V6.18"));
        Platform p{&clock,      simulated.consoleEnd(),     &ini, &store, &messages,
                   home.path(), QStringLiteral("-Simulate")};
        p.trace = visit->sink();
        window = std::make_unique<frmMain>(p);
        visit->attach(*window, &simulated.window());
        window->load();
        simulated.showBeside(*window);
    }
    ~RecordedProgram() {
        window.reset();
        store.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
    }

    template <class W = QWidget> W* sim(const char* name) {
        return simulated.window().findChild<W*>(QString::fromLatin1(name));
    }
    QWidget* console(const char* name) {
        return window->Mendora()->findChild<QWidget*>(QString::fromLatin1(name));
    }
    // A failed assertion here leaves only this helper; the calling test goes on. The loop gives up
    // after 600 steps of 100 ms.
    void advanceToIdle() {
        QTest::mouseClick(sim("cmdSimPowerUp"), Qt::LeftButton);
        for (int t = 0; t < 60000 && !ui::enabledFlag(console("cmbConfiguration")); t += 100)
            clock.advance(100);
        ASSERT_TRUE(ui::enabledFlag(console("cmbConfiguration")));
    }
    QString said() { return sim<QLabel>("lblSimMessage")->text(); }
    // Sorted by name, so the .html comes before the .pdf of the same stem. A folder that does not
    // exist gives an empty list.
    QStringList files(const char* folder) {
        return QDir(home.file(QString::fromLatin1(folder))).entryList(QDir::Files, QDir::Name);
    }
};

TEST(VisitRecord, TheReportButtonWritesTheReportSoFarAndTheCloseTheWholeOne) {
    RecordedProgram p;
    p.advanceToIdle();
    ASSERT_EQ(p.files("traces").size(), 1);
    // Cuts off the six characters of ".trace", so "mendora-20250304-100000.trace" would leave
    // "mendora-20250304-100000", the stem the reports share.
    const QString stem = p.files("traces")[0].chopped(6);

    QTest::mouseClick(p.sim("cmdSimReport"), Qt::LeftButton);
    EXPECT_EQ(p.said(),
              QStringLiteral("Service report: %1")
                  .arg(QDir::toNativeSeparators(p.home.file("reports/" + stem + ".pdf"))));
    EXPECT_EQ(p.files("reports"), (QStringList{stem + ".html", stem + ".pdf"}));

    QTest::mousePress(p.console("cmbClose"), Qt::LeftButton);
    QTest::mouseRelease(p.console("cmbClose"), Qt::LeftButton);
    // The closing sequence needs virtual time; the window is expected to be hidden only once that
    // has passed.
    p.clock.advance(5000);
    EXPECT_FALSE(p.window->isVisible());

    // The report of the whole visit, written once the closing sequence had gone out.
    QFile html(p.home.file("reports/" + stem + ".html"));
    // This file has been there since the button was clicked, so its existence proves nothing about
    // the close. Its content has to show that the trace came to a proper end.
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString report = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(report.contains("BRONTIX-SIM 1.0"));
    EXPECT_FALSE(report.contains("ends without the program"));
    QString error;
    const auto trace = trace::readTraceFile(p.home.file("traces/" + stem + ".trace"), &error);
    ASSERT_TRUE(trace) << error.toStdString();
    EXPECT_TRUE(trace->ended);
    ASSERT_GE(trace->events.size(), 3u);
    // The event before the last one. At least three events were asserted above, so the unsigned
    // subtraction cannot wrap around.
    const trace::Event& closed = trace->events[trace->events.size() - 2];
    EXPECT_EQ(closed.kind, trace::Kind::Port);
    EXPECT_EQ(closed.word, "closed");
    QByteArray lastFrame;
    // Overwritten by each sent frame, so the last one in the trace remains.
    for (const trace::Event& e : trace->events)
        if (e.kind == trace::Kind::Tx)
            lastFrame = e.bytes;
    EXPECT_EQ(lastFrame, QByteArray("RX1\r\n\x03"))
        << "the exposure enable of the closing went out before the port closed";
}

TEST(VisitRecord, AFolderThatTakesNoTraceIsSaidOnceAndTheConsoleRunsOn) {
    RecordedProgram p({"traces", "reports"});
    // The spy is connected only after the record was built, yet counts one signal at the end: the
    // failure is announced from the event loop, not from within the constructor.
    QSignalSpy failed(p.visit.get(), &VisitRecord::traceFailed);
    QCoreApplication::processEvents();
    const QString said = p.said();
    EXPECT_TRUE(said.startsWith("No trace is written: the folder")) << said.toStdString();
    EXPECT_EQ(p.window->toolTip(), said);
    EXPECT_TRUE(p.messages.messages.isEmpty()) << "no box stops the technician";
    // More traffic for a trace that cannot be written, which must neither change the message nor
    // raise the signal again.
    p.advanceToIdle();
    QCoreApplication::processEvents();
    EXPECT_EQ(p.window->toolTip(), said);
    EXPECT_EQ(failed.size(), 1);

    QTest::mouseClick(p.sim("cmdSimReport"), Qt::LeftButton);
    EXPECT_TRUE(p.said().startsWith("No service report: the folder")) << p.said().toStdString();
    // The 12 bytes of "not a folder": the file in the way was neither replaced nor written to.
    EXPECT_EQ(QFileInfo(p.home.file("traces")).size(), 12);
}

} // namespace
