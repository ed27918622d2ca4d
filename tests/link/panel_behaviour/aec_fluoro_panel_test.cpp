/*
 * Drives the panel's AEC and fluoroscopy buttons with simulated presses and checks which commands
 * reach the generator, and when. A test first puts the link into a state, through a generator
 * reply such as MD8 or directly through LinkTestAccess, then presses, advances the clock by hand
 * and releases. Results are read as timed frames, as drained texts, from the link's queue or from
 * the density signal. Where the preparation itself may produce traffic, it is cleared before the
 * press, so that what remains comes from the button alone.
 */
#include "link/panel_behaviour/panel_input_fixture.h"

#include <QComboBox>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>

namespace {

// The button is held for 401 ms, just past a tick at 400. After ST2 the press and the ticks at 200
// and 400 give three steps; after ST5 only the press and the tick at 400 do, so the second frame
// leaves at 400 + 350 = 750.
TEST_F(PanelInputTest, FluoroKVPRepeatsFasterInNormalOperation) {
    struct Case {
        const char* phase;
        Frames frames;
    };
    const Case cases[] = {
        // 200 ms steps queue faster than the line empties: one frame per time-out.
        {"ST2", {{350, "FLK+"}, {700, "FLK+"}, {1050, "FLK+"}}},
        {"ST5", {{350, "FLK+"}, {750, "FLK+"}}},
    };
    for (const Case& c : cases) {
        f.reply(c.phase);
        // Both the waiting and the already written messages are dropped, since the phase reply or
        // the previous case may have left some.
        LinkTestAccess::clearQueue(link);
        f.clearWritten();
        mark();
        press(p.cmbFlKVPUp);
        f.advance(401);
        release(p.cmbFlKVPUp);
        // The queue outlives the press: the third ST2 frame leaves at 1050, well after the release
        // at 401.
        f.advance(2000);
        Frames got;
        // Only the kVp steps are compared; other traffic in the same stretch of time does not
        // count.
        for (const Frame& fr : written())
            if (fr.text.startsWith("FLK"))
                got.append(fr);
        EXPECT_EQ(got, c.frames) << c.phase;
    }
}
TEST_F(PanelInputTest, BrightnessRepeatsInTheDigitalWorkingModesOnly) {
    // Qt ignores mouse presses on a disabled button, which would make the check for silence in
    // mode 4 pass for the wrong reason.
    for (QPushButton* b : {p.cmbDAECBrightnessUp, p.cmbAECBrightnessUp})
        b->setEnabled(true);
    LinkTestAccess::service(link).workingMode = 4;
    press(p.cmbDAECBrightnessUp);
    EXPECT_FALSE(repeat().isActive());
    release(p.cmbDAECBrightnessUp);
    f.advance(1000);
    EXPECT_TRUE(written().isEmpty());

    LinkTestAccess::service(link).workingMode = 5;
    mark();
    press(p.cmbAECBrightnessUp);
    // One millisecond past 4400, so that the tick which changes the command is included.
    f.advance(4401);
    release(p.cmbAECBrightnessUp);
    f.advance(1000);
    Frames expected{{OnTheWire, "BR+"}};
    // The press and the ten ticks from 400 to 4000 make eleven single steps; the twelfth, at 4400,
    // goes out as BR++.
    for (qint64 t = 400; t <= 4000; t += 400)
        expected.append({t + OnTheWire, "BR+"});
    expected.append({4400 + OnTheWire, "BR++"});
    EXPECT_EQ(written(), expected);
}

// ---- density ---------------------------------------------------------------------------------

struct DensityTest : PanelInputTest {
    std::unique_ptr<QSignalSpy> changes;
    void SetUp() override {
        PanelInputTest::SetUp();
        f.reply("MD8");
        // The spy needs the link that the base SetUp prepares, and starts after the MD8 reply so
        // that no change signalled by that reply is counted.
        changes =
            std::make_unique<QSignalSpy>(link.events(), &BrontixSerialEvents::AECDensityChange);
        f.clearWritten();
    }
    void setDensity(int d) { LinkTestAccess::aec(link).density = d; }
};

TEST_F(DensityTest, WithNoAECFieldOnThePressDoesNothing) {
    setDensity(3);
    // Set beforehand, so that a refused press which still cleared the flag would be noticed.
    LinkTestAccess::setPollRelease(link, true);
    press(p.cmbAECDensityUp);
    f.advance(2000);
    EXPECT_EQ(changes->count(), 0);
    EXPECT_FALSE(repeat().isActive());
    EXPECT_TRUE(pollRelease());
    EXPECT_EQ(LinkTestAccess::aec(link).density, 3);
    EXPECT_TRUE(f.writtenTexts().isEmpty());
}

TEST_F(DensityTest, HeldAtTheMaximumItStaysThereAndTheReleaseSendsIt) {
    LinkTestAccess::aec(link).fields[1] = true;
    setDensity(8);
    press(p.cmbAECDensityUp);
    f.advance(1600);                         // the press and ticks at 500, 1000, 1500
    EXPECT_TRUE(f.writtenTexts().isEmpty()); // nothing goes out while held
    release(p.cmbAECDensityUp);
    // A step held back by the maximum of 8 still signals, so the press and three ticks give four
    // changes, all reporting 8.
    ASSERT_EQ(changes->count(), 4);
    for (const QList<QVariant>& change : *changes) {
        EXPECT_EQ(change.at(0).toInt(), 8);
        EXPECT_TRUE(change.at(1).toBool());
    }
    EXPECT_EQ(drained(), QList<QByteArray>{"FN8"});
}

// The press steps from 1 to 0, and the tick at 500 signals 0 again instead of going below. The
// release then sends the final value once.
TEST_F(DensityTest, DownStopsAtZero) {
    LinkTestAccess::aec(link).fields[0] = true;
    setDensity(1);
    press(p.cmbAECDensityDown);
    f.advance(600);
    release(p.cmbAECDensityDown);
    EXPECT_EQ(changes->count(), 2);
    EXPECT_EQ(changes->at(1).at(0).toInt(), 0);
    EXPECT_EQ(drained(), QList<QByteArray>{"FN0"});
}

// Press and release are judged separately: in mode 4 the press neither steps nor starts the
// repeat, yet the release sends the unchanged 5.
TEST_F(DensityTest, TheDAECReleaseSendsTheDensityEvenWhenThePressWasRefused) {
    LinkTestAccess::aec(link).fields[0] = true;
    LinkTestAccess::service(link).workingMode = 4;
    setDensity(5);
    press(p.cmbDAECDensityUp);
    EXPECT_FALSE(repeat().isActive());
    release(p.cmbDAECDensityUp);
    EXPECT_EQ(changes->count(), 0);
    EXPECT_EQ(drained(), QList<QByteArray>{"FN5"});

    // In a digital working mode the same button steps.
    LinkTestAccess::service(link).workingMode = 5;
    // Released before any tick, so the density moves by exactly one, from 5 to 6.
    press(p.cmbDAECDensityUp);
    release(p.cmbDAECDensityUp);
    EXPECT_EQ(drained(), QList<QByteArray>{"FN6"});
}

// With MD8 the button's index is the value sent. With MD4 the scale is centred on the same row of
// buttons, so the index is lowered by two: button 6 sends FN4 and the middle button 4 sends FN2.
TEST_F(DensityTest, TheAECDensityButtonsMapOntoTheGeneratorsScale) {
    struct Case {
        const char* maximum;
        int button;
        QByteArray sent;
    };
    const Case cases[] = {
        {"MD8", 0, "FN0"}, {"MD8", 4, "FN4"}, {"MD8", 8, "FN8"},
        {"MD4", 2, "FN0"}, {"MD4", 6, "FN4"}, {"MD4", 4, "FN2"},
    };
    for (const Case& c : cases) {
        f.reply(c.maximum);
        click(p.cmbAECDensity[c.button]);
        EXPECT_EQ(drained(), QList<QByteArray>{c.sent}) << c.maximum << " " << c.button;
    }
}
// Handshaking off: each AEC and fluoroscopy button's plain command.
const OnceButton AecFluoroButtons[] = {
    {"cmbAECFieldLeft", 0, On::Click, {"FI0"}},
    {"cmbAECFieldCenter", 0, On::Click, {"FI1"}},
    {"cmbAECFieldRight", 1, On::Click, {"FI2"}},
    {"cmbAECFilmScreen", 1, On::Release, {"FS1"}},
    {"cmbAECBrightnessDown", -1, On::Release, {"BR-"}},
    {"cmbFlContinuous", -1, On::Press, {"FLP00"}},
    {"cmbFlPPSNext", -1, On::Click, {"FLP"}},
    {"cmbFlMAUp", -1, On::Release, {"FLMA+"}},
    {"cmbFlMADown", -1, On::Release, {"FLMA-"}},
    {"cmdFlResetTime", -1, On::Release, {"FLR"}},
    {"cmbToggleABS", -1, On::Release, {"FLA"}},
    {"cmbFluoroAlarmReset", -1, On::Click, {"FLAR"}},
    {"cmbContrastUp", -1, On::Release, {"FLC+"}},
    {"cmbContrastDown", -1, On::Release, {"FLC-"}},
    {"cmbFlKVPTracking", -1, On::Release, {"KVT0"}},
    {"cmbFlMag", 2, On::Release, {"FLM2"}},
};

// A suite name of its own lets GoogleTest bind this table to the shared fixture without mixing it
// with other tables.
struct AecFluoroButtonTest : OnceButtonTest {};

TEST_P(AecFluoroButtonTest, ActsOnceOnItsMouseEvent) {
    pressAndRelease();
}

INSTANTIATE_TEST_SUITE_P(Panel, AecFluoroButtonTest, ::testing::ValuesIn(AecFluoroButtons));

// Small focus is on, so its switch asks for FOS2, while the switches that are off ask for 1, as in
// FLA1. The mA buttons have no state to reverse and just use their handshaking forms, FLMAU and
// FLMAD.
TEST_F(PanelInputTest, WithHandshakingTheSwitchesAskForTheOppositeOfTheirState) {
    link.setHandshaking(true);
    f.reply("FO11"); // small focus on
    // The digital AEC and photomultiplier buttons send nothing in mode 4.
    LinkTestAccess::service(link).workingMode = 5;
    LinkTestAccess::clearQueue(link);
    const struct {
        QPushButton* button;
        QByteArray sent;
    } cases[] = {
        {p.cmbToggleFocus, "FOS2"},    {p.cmbAECFieldLeft[0], "FI01"}, {p.cmbToggleABS, "FLA1"},
        {p.cmbFlMAUp, "FLMAU"},        {p.cmbFlMADown, "FLMAD"},       {p.cmbDigitalAEC, "DA1"},
        {p.cmbPhotomultiplier, "PH1"},
    };
    for (const auto& c : cases) {
        c.button->setEnabled(true);
        click(c.button);
        const QList<MessageRecord> q = LinkTestAccess::queued(link);
        // Stops the test here, because the checks below read the first element.
        ASSERT_EQ(q.size(), 1) << c.button->objectName().toStdString();
        EXPECT_EQ(q[0].text, c.sent);
        EXPECT_TRUE(q[0].acknowledged);
        LinkTestAccess::clearQueue(link);
    }
}
// The buttons are enabled throughout, so the silence in the first round comes from the link's
// state and not from Qt. The same four clicks then send their commands in click order once abs is
// on and the mode is 6.
TEST_F(PanelInputTest, ConditionalButtonsActOnlyInTheirState) {
    for (QPushButton* b : {p.cmbFlHighDose, p.cmbDigitalAEC, p.cmbPhotomultiplier})
        b->setEnabled(true);
    f.reply("MD8");
    LinkTestAccess::clearQueue(link);
    LinkTestAccess::service(link).workingMode = 4;
    click(p.cmbFlHighDose);
    click(p.cmbDigitalAEC);
    click(p.cmbPhotomultiplier);
    click(p.cmbDAECDensity[3]);
    EXPECT_TRUE(drained().isEmpty());

    LinkTestAccess::fluoro(link).abs = true;
    LinkTestAccess::service(link).workingMode = 6;
    click(p.cmbFlHighDose);
    click(p.cmbDigitalAEC);
    click(p.cmbPhotomultiplier);
    click(p.cmbDAECDensity[3]);
    EXPECT_EQ(drained(), (QList<QByteArray>{"FLHD", "DA", "PH", "FN3"}));
}
TEST_F(PanelInputTest, TheAlarmResetButtonLosesItsHighlight) {
    items.cmbFluoroAlarmReset->setEnabled(true);
    // Highlighted first, so that the plain colour at the end can only come from the click.
    items.cmbFluoroAlarmReset->highlight();
    click(p.cmbFluoroAlarmReset);
    EXPECT_EQ(ui::backColor(p.cmbFluoroAlarmReset), ui::ButtonFace);
}

} // namespace
