/*
 * Records one scripted visit to the simulated generator and checks it three ways: as trace text,
 * as a service report rebuilt from the file, and as a replay to a fresh console. The visit runs
 * once for the whole suite, and its results stay in static members that the tests only read. The
 * same script drives the recording and both replays, so differences come from the console or from
 * steps left out on purpose. The trace must be finished before a test reads it.
 */
#include "generator_rig.h"

#include "trace/service_report.h"
#include "trace/trace_reader.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A visit recorded against the simulated generator, then played back to a fresh console that
// the technician drives the same way: the trace holds what the line, the console and the
// technician did, and the replay finds no difference.

namespace {

// The technician's part of the visit, at fixed times, so that a second run can do the same.
struct Step {
    // Virtual time in ms on the rig's clock, counted from its zero and not from the previous step.
    // The steps must stay in rising order, because runVisit advances by the difference.
    qint64 at;
    const char* what; // "click", "press" or "release" a control; "generator ..." on its side
    const char* name;
};

// clang-format off
const Step Visit[] = {
    {0,      "generator power", ""},
    {30000,  "click",   "cmbReadExposureCounters"},
    {40000,  "press",   "cmdResetT1"},
    {50000,  "release", "cmdResetT1"},
    {50100,  "press",   "cmdResetCounterYes"},
    {50200,  "release", "cmdResetCounterYes"},
    {55000,  "click",   "cmbClose"},
    {60000,  "click",   "cmbConfiguration"},
    {66000,  "click",   "cmbClose"},
    {72000,  "generator error", ""},
    {76000,  "click",   "cmbResetError"},
    {82000,  "click",   "cmbClose"},
};
// clang-format on
constexpr qint64 VisitEnd = 86000;

// Plays Visit on the given rig, live or in replay. Controls named in skip are left alone, but
// their time still passes, so the remaining steps keep their moments.
void runVisit(GeneratorRig& rig, const QList<QByteArray>& skip = {}) {
    rig.start();
    for (const Step& s : Visit) {
        // Working from the clock absorbs any time the previous step took, so delays do not add up.
        // The first reset button is held from 40000 to 50000, the ten seconds its question needs,
        // and the answer is pressed 100 ms later.
        rig.advance(s.at - rig.clock().now());
        const QByteArray what(s.what);
        if (what.startsWith("generator")) {
            // In a replay the generator's side comes from the recorded events, so its steps only
            // let the time pass.
            if (!rig.replay()) {
                if (what == "generator power")
                    rig.generator().powerUp();
                else
                    rig.generator().raiseError(20);
            }
            continue;
        }
        if (skip.contains(s.name))
            continue;
        if (what == "click")
            rig.click(s.name);
        else if (what == "press")
            rig.press(s.name);
        else
            rig.release(s.name);
    }
    // Runs 4000 ms past the last click on cmbClose, so the closing can finish and the port close.
    rig.advance(VisitEnd - rig.clock().now());
}

// Reads the trace without empty lines, so the last entry is its real last line. A file that will
// not open gives a failed expectation and an empty list, so callers must check the size before
// indexing.
QStringList lines(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// True if a line contains needle. Order and number of matches are not looked at.
bool has(const QStringList& trace, const QString& needle) {
    for (const QString& l : trace)
        if (l.contains(needle))
            return true;
    return false;
}

class RecordedVisit : public testing::Test {
protected:
    // Records the visit once. The rig is local and gone when this returns, so whatever the tests
    // need is copied into the static members. folder_ stays alive because the trace file lies in
    // it.
    static void SetUpTestSuite() {
        folder_ = new QTemporaryDir;
        GeneratorRig::Options o;
        o.traceFolder = folder_->filePath(QStringLiteral("traces"));
        GeneratorRig rig(o);
        // Set before the visit, so the counter reset has a known value to clear: 1234, which the
        // report shows as 001234.
        rig.generator().setCounter(0, 1234);
        live_ = new trace::ServiceReport;
        // Attached before the visit starts, so that live_ gets the events from the start and can
        // match the report rebuilt from the file. live_ is static, so the lambda needs no capture.
        rig.recorder()->addListener([](const trace::Event& e) { live_->add(e); });
        runVisit(rig);
        violations_ = new QStringList(rig.violations());
        goodbye_ = !rig.link().PortOpen();
        // Ends the trace before the tests read it; they expect END as its last line.
        rig.recorder()->finish();
        file_ = new QString(rig.recorder()->traceFile());
        live_->setHeader(rig.recorder()->header());
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir also removes the directory with the trace, so this must wait
        // until the last test is done.
        delete folder_;
        delete live_;
        delete violations_;
        delete file_;
    }

    static QTemporaryDir* folder_;
    static trace::ServiceReport* live_;
    static QStringList* violations_;
    static QString* file_;
    static bool goodbye_;
};

QTemporaryDir* RecordedVisit::folder_ = nullptr;
trace::ServiceReport* RecordedVisit::live_ = nullptr;
QStringList* RecordedVisit::violations_ = nullptr;
QString* RecordedVisit::file_ = nullptr;
bool RecordedVisit::goodbye_ = false;

TEST_F(RecordedVisit, TheTraceHoldsTheLineThePhasesTheScreensAndTheTechniciansButtons) {
    EXPECT_TRUE(violations_->isEmpty()) << violations_->join('\n').toStdString();
    EXPECT_TRUE(goodbye_) << "the visit ends with the console's closing";
    const QStringList trace = lines(*file_);
    // Stops the test here if the file was unreadable or too short, before trace[0] and constLast()
    // are used.
    ASSERT_GT(trace.size(), 20);
    EXPECT_EQ(trace[0], QStringLiteral("MENDORA-TRACE 1"));
    EXPECT_TRUE(has(trace, QStringLiteral("# device: memory:console")));
    EXPECT_TRUE(has(trace, QStringLiteral("# line: 19200,n,8,1")));
    // The needles start with a space so that they match a whole field after whatever opens the
    // line. They are checked for presence, not for order.
    for (const char* needle :
         {" PORT opened 2 memory:console 19200,n,8,1", " TX ST<CR><LF><ETX>", " RX ST1<CR><ETX>",
          " PHASE 1 Initialization", " PHASE 2 Normal Operation", " PHASE 8 Configuration",
          " BUTTON press cmbConfiguration Configuration", " BUTTON release cmdResetT1 Reset",
          " TX TCR0<CR><LF><ETX>", " SCREEN enter fraExposureCounters Exposure counters",
          " SCREEN enter fraResetCounterConfirm Counter reset question", " PHASE 7 ERROR",
          " ERROR 20", " TX RX1<CR><LF><ETX>", " PORT closed 2 memory:console"})
        EXPECT_TRUE(has(trace, QString::fromLatin1(needle))) << needle;
    EXPECT_TRUE(trace.constLast().endsWith(QStringLiteral(" END")));
}

TEST_F(RecordedVisit, ReadsBackAsRecordedAndItsReportHoldsTheVisit) {
    QString error;
    const auto recorded = trace::readTraceFile(*file_, &error);
    ASSERT_TRUE(recorded) << error.toStdString();
    EXPECT_TRUE(recorded->ended);
    trace::ServiceReport report;
    report.setHeader(recorded->header);
    for (const trace::Event& e : recorded->events)
        report.add(e);
    EXPECT_EQ(report.generatorVersions(), QStringList{QStringLiteral("BRONTIX-SIM 1.0")});
    // ASSERT rather than EXPECT, because the lines below index the first entry.
    ASSERT_EQ(report.resets().size(), 1);
    EXPECT_EQ(report.resets()[0].counter, 0);
    EXPECT_EQ(report.resets()[0].before, QStringLiteral("001234"));
    EXPECT_EQ(report.resets()[0].after, QStringLiteral("000000"));
    // Shown when it came, and once more by the answer still on its way when RESET ERROR was
    // pressed: one error, cleared when the generator took the reset.
    ASSERT_EQ(report.errors().size(), 1);
    EXPECT_EQ(report.errors()[0].code, QStringLiteral("20"));
    EXPECT_EQ(report.errors()[0].times, 2);
    // The script raises the error at 72000 and presses RESET ERROR at 76000, so it must first show
    // before 73000 and clear after 76000.
    EXPECT_LT(report.errors()[0].ms, 73000);
    EXPECT_GT(report.errors()[0].clearedMs, 76000);
    EXPECT_FALSE(report.configuration().isEmpty());
    EXPECT_TRUE(report.losses().isEmpty());
    // The report written at close, built live, and the one rebuilt from the file are the same.
    EXPECT_EQ(report.html().toStdString(), live_->html().toStdString());
}

TEST_F(RecordedVisit, PlayedBackToAFreshConsoleDrivenTheSameWayShowsNoDifference) {
    QString error;
    const auto recorded = trace::readTraceFile(*file_, &error);
    ASSERT_TRUE(recorded) << error.toStdString();
    GeneratorRig::Options o;
    // The rig gets a pointer to the events, so recorded must outlive it; it is declared first and
    // therefore destroyed last.
    o.replay = &recorded->events;
    GeneratorRig rig(o);
    runVisit(rig);
    // Runs on for three grace periods after the visit, so that differences noticed late are in the
    // list before it is read.
    rig.advance(3 * sim::TraceReplay::GraceMs);
    QStringList differences;
    for (const sim::ReplayDifference& d : rig.replay()->differences())
        differences << d.describe();
    EXPECT_TRUE(differences.isEmpty()) << differences.join('\n').toStdString();
    EXPECT_TRUE(rig.replay()->isFinished());
    // An empty list of differences could also mean that little was compared; this demands that
    // every recorded frame was matched.
    EXPECT_EQ(rig.replay()->framesMatched(), rig.replay()->recordedFrames());
    EXPECT_FALSE(rig.link().PortOpen()) << "the replayed console closed as the recorded one did";
}

TEST_F(RecordedVisit, PlayedBackWithoutTheTechniciansConfigurationItTellsWhereTheFramesDiffer) {
    QString error;
    const auto recorded = trace::readTraceFile(*file_, &error);
    ASSERT_TRUE(recorded) << error.toStdString();
    GeneratorRig::Options o;
    o.replay = &recorded->events;
    GeneratorRig rig(o);
    // Leaves out only the click at 60000. The later clicks still happen, but on a console that
    // never entered configuration, so other frames may go missing too.
    runVisit(rig, {"cmbConfiguration"});
    rig.advance(3 * sim::TraceReplay::GraceMs);
    QStringList missing;
    for (const sim::ReplayDifference& d : rig.replay()->differences())
        if (d.kind == sim::ReplayDifference::Kind::Missing)
            missing << d.describe();
    // Just one missing CF1 is required, however many other frames are missing.
    EXPECT_TRUE(missing.filter(QStringLiteral("missing: the console did not send CF1<CR><LF><ETX>"))
                    .size() == 1)
        << missing.join('\n').toStdString();
    // Comparing the two sizes checks that every description of a missing frame starts with its
    // line number in the trace.
    EXPECT_TRUE(missing.filter(QRegularExpression(QStringLiteral("^line \\d+: missing"))).size() ==
                missing.size());
}

} // namespace
