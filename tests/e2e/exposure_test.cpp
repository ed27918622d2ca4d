#include "generator_rig.h"

#include "ui/colors.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr ui::ColorValue PrepLit = 0x80FF80;
constexpr ui::ColorValue ExposureLit = 0x80FFFF;
constexpr ui::ColorValue Unlit = ui::ButtonFace;

bool reached(GeneratorRig& rig, int phase) {
    return rig.advanceUntil([&] { return rig.console().state().LastPhase == phase; }, 6000);
}

// Preparation lights the prep indicator and locks the mode buttons and Close; the exposure
// lights its own indicator beside it; Normal Operation puts both out again.
TEST(EndToEnd, AnExposureLightsPrepThenExposureAndPutsBothOutAfter) {
    struct Case {
        const char* name;
        std::function<bool(sim::GeneratorSimulator&)> expose;
        int exposurePhase;
    };
    const Case cases[] = {
        {"radiography", [](sim::GeneratorSimulator& g) { return g.makeExposure(); }, 4},
        {"fluoroscopy", [](sim::GeneratorSimulator& g) { return g.makeFluoroscopy(3000); }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorRig rig;
        rig.start();
        rig.powerUpToIdle();
        ASSERT_TRUE(rig.idle());
        rig.clearCommands();
        ASSERT_TRUE(c.expose(rig.generator()));

        ASSERT_TRUE(reached(rig, 3));
        EXPECT_EQ(rig.color("cmdPrep"), PrepLit);
        EXPECT_EQ(rig.color("cmdExposure"), Unlit);
        for (const char* name : {"cmbConfiguration", "cmbManualCalibration",
                                 "cmbReadExposureCounters", "cmbAutocalibration", "cmbClose"})
            EXPECT_FALSE(rig.enabled(name)) << name;

        ASSERT_TRUE(reached(rig, c.exposurePhase));
        EXPECT_EQ(rig.color("cmdPrep"), PrepLit);
        EXPECT_EQ(rig.color("cmdExposure"), ExposureLit);

        ASSERT_TRUE(reached(rig, 2));
        rig.advance(100);
        EXPECT_EQ(rig.color("cmdPrep"), Unlit);
        EXPECT_EQ(rig.color("cmdExposure"), Unlit);
        EXPECT_TRUE(rig.enabled("cmbClose"));
        EXPECT_EQ(rig.text("cmbClose"), QStringLiteral("Close"));
        for (const char* name : {"cmbConfiguration", "cmbManualCalibration",
                                 "cmbReadExposureCounters", "cmbAutocalibration"})
            EXPECT_TRUE(rig.enabled(name)) << name;
        // The generator's own exposure asks nothing of the console but the status poll.
        EXPECT_TRUE(rig.commands().isEmpty()) << rig.commands().size();
        EXPECT_TRUE(rig.violations().isEmpty()) << rig.violations().join('\n').toStdString();
    }
}

// The generator's post-exposure display reaches the console with the technique it used; outside
// the user mode of calibration the console keeps the values off its screen.
TEST(EndToEnd, TheRadExposureEndsWithThePostDisplayOfItsTechnique) {
    GeneratorRig rig;
    rig.start();
    rig.powerUpToIdle();
    QSignalSpy post(&rig.events(), &BrontixSerialEvents::PostDisplay);
    ASSERT_TRUE(rig.generator().makeExposure());
    ASSERT_TRUE(reached(rig, 4));
    ASSERT_TRUE(reached(rig, 2));
    rig.advance(100);

    ASSERT_EQ(post.count(), 1);
    // mA, ms and mAs of the generator's default technique: 100 mA for 100 ms.
    EXPECT_EQ(post.at(0),
              (QVariantList{QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("10.0")}));
    EXPECT_FALSE(rig.shown("fraActualExposureParameters"));
    EXPECT_TRUE(rig.violations().isEmpty()) << rig.violations().join('\n').toStdString();
}

} // namespace
