#include "console/console_fixture.h"

#include "platform/trace_sink.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

// What the console tells its trace: the technician's buttons however they are pressed, the
// screens and panels that come and go, and each error when it comes on screen.

namespace {

class RecordingSink : public TraceSink {
public:
    QStringList said;
    void screen(const QString& name, const QString& title, bool entered) override {
        said << QStringLiteral("SCREEN %1 %2 (%3)").arg(entered ? "enter" : "leave", name, title);
    }
    void button(const QString& name, const QString& caption, bool pressed) override {
        said << QStringLiteral("BUTTON %1 %2 %3").arg(pressed ? "press" : "release", name, caption);
    }
    void errorShown(int code, const QString& description) override {
        said << QStringLiteral("ERROR %1 %2").arg(code).arg(description);
    }
    void aecErrorShown(int code, const QString& text) override {
        said << QStringLiteral("AECERROR %1 %2").arg(code).arg(text);
    }
    void errorPanelShown(const QString& text) override {
        said << QStringLiteral("ERRORPANEL %1").arg(text);
    }
    void communicationLost() override { said << QStringLiteral("COMMLOST"); }
};

std::string lines(const QStringList& l) {
    return l.join('\n').toStdString();
}

struct TracedConsole {
    TracedConsole() {
        f.start();
        f.phase(1);
        f.phase(2);
        f.advance(20000);
        sink.said.clear();
    }
    RecordingSink sink;
    ConsoleFixture f{{}, {}, &sink};
};

TEST(VisitTrace, AButtonIsToldByNameAndCaptionWhateverPressesIt) {
    TracedConsole t;
    // An assistive tool presses through the button itself, without a mouse.
    t.f.control<QAbstractButton>("cmbReadExposureCounters")->click();
    // Disabled by the first, this one takes no press.
    t.f.click("cmbConfiguration");
    EXPECT_EQ(lines(t.sink.said),
              lines({"BUTTON press cmbReadExposureCounters Read Exposure Counters",
                     "BUTTON release cmbReadExposureCounters Read Exposure "
                     "Counters"}));
}

TEST(VisitTrace, PanelsAndScreensAreToldWhenTheyComeAndGo) {
    TracedConsole t;
    t.f.click("cmbManualCalibration");
    QWidget* panel = t.f.console().findChild<QWidget*>("SelWSCal");
    ASSERT_NE(panel, nullptr);
    t.f.click("cmbManualCalibration"); // covered by the panel now: nothing
    QTest::mouseClick(panel->findChild<QWidget*>("cmdOK"), Qt::LeftButton);
    // The panel comes with the press or the lift of the button that asks for it, and goes with
    // the answer.
    const QStringList& said = t.sink.said;
    const qsizetype enter =
        said.indexOf("SCREEN enter SelWSCal (Workstation for manual calibration)");
    const qsizetype ok = said.indexOf("BUTTON press cmdOK OK");
    const qsizetype leave =
        said.indexOf("SCREEN leave SelWSCal (Workstation for manual calibration)");
    ASSERT_EQ(said.size(), 6) << lines(said);
    EXPECT_EQ(said.first(), "BUTTON press cmbManualCalibration Manual Calibration");
    EXPECT_TRUE(said.contains("BUTTON release cmbManualCalibration Manual Calibration"));
    EXPECT_TRUE(enter >= 1 && enter < ok) << lines(said);
    EXPECT_TRUE(said.contains("BUTTON release cmdOK OK"));
    EXPECT_GT(leave, ok) << lines(said);
}

TEST(VisitTrace, AnErrorIsToldWhenItComesOnScreenNotAtEachRepeat) {
    TracedConsole t;
    emit t.f.events().GeneratorERROR(212, QStringLiteral("Filament current out of range"), 1);
    emit t.f.events().GeneratorERROR(212, QStringLiteral("Filament current out of range"), 1);
    emit t.f.events().GeneratorERROR(17, QString(), 3);
    emit t.f.events().GeneratorAECError(1);
    emit t.f.events().GeneratorERROR(33, QString(), 2);
    emit t.f.events().GeneratorERROR(33, QString(), 2);
    t.f.console().ErrorMessage(1);
    EXPECT_EQ(lines(t.sink.said),
              lines({"ERROR 212 Filament current out of range", "ERROR 17 ",
                     "AECERROR 1 EXPOSURE ABORTED BY BACK-UP TIMER", "COMMLOST",
                     "SCREEN enter Error (Error panel)",
                     "ERRORPANEL ATP Calibration Dip Switch Error: Please check calibration dip "
                     "switch \r\nand toggle with power off"}));
}

} // namespace
