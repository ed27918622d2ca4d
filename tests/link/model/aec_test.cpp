/*
 * Feeds generator replies to the live model and checks what follows in four places: the model's
 * getters, the colours and texts of the panel items, the signals on the events object, and the
 * messages queued or written in answer. The density tests rest on one conversion between a
 * generator step and one of nine buttons, centred by the current maximum, so they set a maximum
 * first. Later tests run a table of commands with handshaking off and on, then check the phases
 * that let a command through, and end with malformed and out-of-range replies.
 */
#include "model_fixture.h"

#include <functional>

namespace {

using Texts = QList<QByteArray>;
using L = GeneratorModel;

// Adds to the live fixture two ways to look at a row of nine density buttons as one list, so that
// a single comparison shows both that the right button is lit and that the other eight are not.
struct AecTest : LiveModelTest {
    // The colour of each of the nine density buttons of a page.
    static QList<ui::ColorValue> colors(const std::array<PanelItem*, 9>& buttons) {
        QList<ui::ColorValue> out;
        for (const PanelItem* b : buttons)
            out.append(color(b));
        return out;
    }
    // Nine button faces with the given elements highlighted.
    static QList<ui::ColorValue> lit(std::initializer_list<int> elements) {
        // Starts from nine plain faces, so an empty list of elements means that nothing is lit.
        // The elements index the list directly and must lie between 0 and 8.
        QList<ui::ColorValue> out(9, ui::ButtonFace);
        for (int e : elements)
            out[e] = ui::PaleYellow;
        return out;
    }
};

// In the value the first digit is the step and the second is 1 for selected or 0 for deselected.
// The button is the step plus half of what the maximum lacks to 8: with maximum 4, step 2 gives 2
// + 2 = 4. An odd maximum gives halves, which go to the even button: with maximum 5, step 1 gives
// 2.5 and so 2, while step 2 gives 3.5 and so 4.
TEST_F(AecTest, DensityRepliesLightTheButtonOfTheirStepOnTheNineButtonScale) {
    const struct {
        qint32 maximum;
        const char* value;
        int button;
    } cases[] = {
        {8, "51", 5}, {8, "01", 0}, {8, "81", 8}, {4, "21", 4}, {4, "01", 2},
        {4, "41", 6}, {6, "01", 1}, {5, "21", 4}, {5, "11", 2}, {5, "51", 6},
    };
    QSignalSpy spy(f.events(), &BrontixSerialEvents::AECDensityChange);
    for (const auto& c : cases) {
        maxDensity(c.maximum);
        // Cleared after the maximum is set, so that the count below covers the density reply
        // alone.
        spy.clear();
        f.reply(QByteArray("FN") + c.value);
        ASSERT_EQ(spy.count(), 1) << c.maximum << " " << c.value;
        EXPECT_EQ(spy.at(0), (QList<QVariant>{c.button, true})) << c.maximum << " " << c.value;
        EXPECT_EQ(colors(items.cmbAECDensity), lit({c.button})) << c.maximum << " " << c.value;
        // The model keeps the generator's step, not the button: "21" with maximum 4 lights button
        // 4 but reads back as 2.
        EXPECT_EQ(model.AECDensity(), c.value[0] - '0');
    }
    EXPECT_EQ(commands(), Texts{});
}

// "FN50" deselects step 5 while step 3 is selected. It may clear button 5, which is plain already,
// but must touch neither the highlight of button 3 nor the density kept. "FN30" then takes the
// last highlight away.
TEST_F(AecTest, ADeselectedDensityLosesOnlyItsOwnHighlight) {
    maxDensity(8);
    f.reply("FN31");
    f.reply("FN50");
    EXPECT_EQ(colors(items.cmbAECDensity), lit({3}));
    EXPECT_EQ(model.AECDensity(), 3);
    f.reply("FN30");
    EXPECT_EQ(colors(items.cmbAECDensity), lit({}));
}

// Working mode 4 leaves the digital row alone, and mode 5 makes it follow. "FN71" after "FN21"
// also shows that a newly selected density clears the one before it, in both rows.
TEST_F(AecTest, DigitalDensityButtonsFollowOnlyInTheDigitalWorkingModes) {
    maxDensity(8);
    workingMode(4);
    f.reply("FN61");
    EXPECT_EQ(colors(items.cmbDAECDensity), QList<ui::ColorValue>(9, ui::ButtonFace));
    workingMode(5);
    f.reply("FN21");
    f.reply("FN71");
    EXPECT_EQ(colors(items.cmbDAECDensity), lit({7}));
    EXPECT_EQ(colors(items.cmbAECDensity), lit({7}));
    f.reply("FN70");
    EXPECT_EQ(colors(items.cmbDAECDensity), lit({}));
}

TEST_F(AecTest, WithoutAUsableMaximumADensityReplyAsksForTheMaximumAndTheAECState) {
    QSignalSpy spy(f.events(), &BrontixSerialEvents::AECDensityChange);
    // Each entry holds the text, the phase mask, the time-out in milliseconds and whether an
    // acknowledgement is wanted. The mask 34 is 2 + 32, so the request for the maximum may go out
    // in one phase more than the "AF" request.
    const QList<Queued> requests = {{"MD?", 34, 350, false}, {"AF", 2, 350, false}};
    f.reply("FN31"); // no maximum yet
    EXPECT_EQ(takeQueued(), requests);
    // Step 3 lies above the maximum of 2, so the reply is treated as if no maximum were known: it
    // is not kept, shows no button, raises no event and brings the same two requests again.
    maxDensity(2);
    f.reply("FN31"); // beyond the maximum
    EXPECT_EQ(takeQueued(), requests);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(model.AECDensity(), 0);
    EXPECT_EQ(colors(items.cmbAECDensity), QList<ui::ColorValue>(9, ui::ButtonFace));
}

// The setter takes a button on the nine-button scale and stores the generator's maximum: 2 * 6 - 8
// = 4. Step 2 then lights button 2 + (8 - 4) / 2 = 4.
TEST_F(AecTest, MaxAECDensityIsTwiceTheValueLessEight) {
    model.setMaxAECDensity(6);
    EXPECT_EQ(ModelTestAccess::technique(model).maxAecDensity, 4);
    f.reply("FN21");
    EXPECT_EQ(colors(items.cmbAECDensity), lit({4}));
    // Twice this value does not fit in 32 bits, so the result must stop at the largest qint32
    // rather than wrap to a negative maximum.
    model.setMaxAECDensity(std::numeric_limits<qint32>::max());
    EXPECT_EQ(ModelTestAccess::technique(model).maxAecDensity, std::numeric_limits<qint32>::max());
    EXPECT_EQ(commands(), Texts{});
}

// The reverse of the reply's conversion: the step is the button less half of what the maximum
// lacks to 8, so button 4 with maximum 4 is sent as 2. The density argument is a reference and
// comes back holding the step. A field that is not zero is sent as 1, as the 7 shows, whereas film
// screen and density are written in full however wide they are: 1000 - 2 gives "998".
TEST_F(AecTest, AECCommandSendsTheButtonAsAGeneratorStepAndHandsItBack) {
    const struct {
        qint32 maximum;
        qint16 left, center, right, filmScreen, density;
        const char* text;
        qint16 densityAfter;
    } cases[] = {
        {4, 1, 0, 1, 2, 4, "AEC10122", 2},       {8, 0, 1, 0, 1, 5, "AEC01015", 5},
        {5, 7, 0, 0, 0, 4, "AEC10002", 2}, // 2.5 goes to the even 2
        {5, 0, 0, 1, 1000, 7, "AEC00110006", 6}, {4, 0, 0, 0, 0, 1000, "AEC0000998", 998},
    };
    for (const auto& c : cases) {
        maxDensity(c.maximum);
        f.clearWritten();
        qint16 density = c.density;
        model.AECCommand(c.left, c.center, c.right, c.filmScreen, density);
        EXPECT_EQ(commands(), Texts{c.text}) << c.text;
        EXPECT_EQ(density, c.densityAfter) << c.text;
    }
}

TEST_F(AecTest, AECCommandWithDefaultsSendsTheFieldsAlone) {
    maxDensity(4);
    model.AECCommandWithDefaults(1, 1, 0);
    EXPECT_EQ(commands(), Texts{"AEC110"});
}

// Setting a density outside the range sends nothing, but stepping past an end stops there and
// still sends the limit, as "FN8" and "FN0" show. The second step down starts from 7 although no
// reply has come, because the model changes its own density at once.
TEST_F(AecTest, DensityCommandsStayWithinZeroAndTheMaximum) {
    maxDensity(8);
    model.SetAECDensity(9);
    model.SetAECDensity(-1);
    EXPECT_EQ(commands(), Texts{});
    model.SetAECDensity(8);
    EXPECT_EQ(commands(), Texts{"FN8"});

    f.reply("FN81");
    f.clearWritten();
    model.AECDensityUp();
    EXPECT_EQ(model.AECDensity(), 8);
    EXPECT_EQ(commands(), Texts{"FN8"});
    f.clearWritten();
    model.AECDensityDown();
    model.AECDensityDown();
    EXPECT_EQ(model.AECDensity(), 6);
    EXPECT_EQ(commands(), (Texts{"FN7", "FN6"}));

    f.reply("FN01");
    f.clearWritten();
    model.AECDensityDown();
    EXPECT_EQ(model.AECDensity(), 0);
    EXPECT_EQ(commands(), Texts{"FN0"});
}

// An "AEC" reply carries left, centre and right as three digits and raises one event for each
// field, changed or not. An "FI" reply carries the field's number and then its state.
TEST_F(AecTest, FieldRepliesColourTheButtonsOfThePageInUse) {
    QSignalSpy spy(f.events(), &BrontixSerialEvents::AECFieldChange);
    f.reply("AEC101");
    EXPECT_TRUE(model.AECFieldLeft());
    EXPECT_FALSE(model.AECFieldCenter());
    EXPECT_TRUE(model.AECFieldRight());
    EXPECT_EQ(color(items.cmbAECFieldLeft[0]), ui::PaleYellow);
    EXPECT_EQ(color(items.cmbAECFieldCenter[0]), ui::ButtonFace);
    EXPECT_EQ(color(items.cmbAECFieldRight[0]), ui::PaleYellow);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0), (QList<QVariant>{0, true}));
    EXPECT_EQ(spy.at(1), (QList<QVariant>{1, false}));
    EXPECT_EQ(spy.at(2), (QList<QVariant>{2, true}));

    // In configuration the configuration page's buttons show the fields.
    operatingMode(8);
    spy.clear();
    f.reply("FI11");
    f.reply("FI00");
    EXPECT_EQ(color(items.cmbAECFieldCenter[1]), ui::PaleYellow);
    EXPECT_EQ(color(items.cmbAECFieldLeft[1]), ui::ButtonFace);
    // The buttons of the page not in use keep their old colours, so the left one on page 0 stays
    // lit although the model's left field is now off.
    EXPECT_EQ(color(items.cmbAECFieldCenter[0]), ui::ButtonFace);
    EXPECT_EQ(color(items.cmbAECFieldLeft[0]), ui::PaleYellow);
    EXPECT_FALSE(model.AECFieldLeft());
    EXPECT_TRUE(model.AECFieldCenter());
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0), (QList<QVariant>{1, true}));
}

// Fields and film screens are numbered 0 to 2, so "FI31" and "FS31" name none. "AEC1x1" must be
// dropped as a whole: taking over its good digits would leave the fields half updated.
TEST_F(AecTest, MalformedFieldRepliesAreIgnored) {
    QSignalSpy spy(f.events(), &BrontixSerialEvents::AECFieldChange);
    QSignalSpy screens(f.events(), &BrontixSerialEvents::AECFilmScreenChange);
    for (const char* line :
         {"AEC10", "AEC", "AEC1x1", "FI31", "FI91", "FI-1", "FIab", "FS31", "FS71", "FSx", "FS"})
        f.reply(line);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(screens.count(), 0);
    EXPECT_FALSE(model.AECFieldLeft() || model.AECFieldCenter() || model.AECFieldRight());
}

// Several film screens can be set at once. The getter gives the highest of them, so clearing 2
// brings back 1, which was set all along; with none set it gives 0.
TEST_F(AecTest, FilmScreenRepliesLightTheirButtonAndTheHighestSetIsReported) {
    QSignalSpy spy(f.events(), &BrontixSerialEvents::AECFilmScreenChange);
    EXPECT_EQ(model.AECFilmScreen(), 0);
    f.reply("FS11");
    f.reply("FS21");
    EXPECT_EQ(model.AECFilmScreen(), 2);
    f.reply("FS20");
    EXPECT_EQ(model.AECFilmScreen(), 1);
    EXPECT_EQ(color(items.cmbAECFilmScreen[1]), ui::PaleYellow);
    EXPECT_EQ(color(items.cmbAECFilmScreen[2]), ui::ButtonFace);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(2), (QList<QVariant>{2, false}));
}

TEST_F(AecTest, PhotomultiplierAndDigitalAECReportChangesOnly) {
    const struct {
        const char* key;
        PanelItem* button;
        const char* signal;
    } cases[] = {
        {"PH", items.cmbPhotomultiplier, SIGNAL(Photomultiplier(bool))},
        {"DA", items.cmbDigitalAEC, SIGNAL(DigitalAEC(bool))},
    };
    for (const auto& c : cases) {
        QSignalSpy spy(f.events(), c.signal);
        const QByteArray key(c.key);
        f.reply(key + "1");
        f.reply(key + "1");
        EXPECT_EQ(color(c.button), ui::PaleYellow) << c.key;
        f.reply(key + "on");
        f.reply(key + "0");
        EXPECT_EQ(color(c.button), ui::ButtonFace) << c.key;
        // Of the four replies two raise the signal: the repeated "1" changes nothing and "on" is
        // not a number.
        ASSERT_EQ(spy.count(), 2) << c.key;
        EXPECT_TRUE(spy.at(0).at(0).toBool());
        EXPECT_FALSE(spy.at(1).at(0).toBool());
    }
}

// Mode 6 counts as digital, so both pages show the text from then on. A value of 0 empties the
// boxes yet is still reported, which makes three signals: 12, 7 and 0. The blank in "BR 7" is
// accepted, while 40000 is above the 16-bit limit of 32767 and raises nothing.
TEST_F(AecTest, BrightnessIsShownOnTheDigitalPageOnlyInDigitalWorkingModes) {
    QSignalSpy spy(f.events(), &BrontixSerialEvents::Brightness);
    f.reply("BR12");
    EXPECT_EQ(text(items.txtAECBrightness), QStringLiteral("12"));
    EXPECT_EQ(text(items.txtDAECBrightness), QString());
    workingMode(6);
    f.reply("BR 7");
    EXPECT_EQ(text(items.txtAECBrightness), QStringLiteral("7"));
    EXPECT_EQ(text(items.txtDAECBrightness), QStringLiteral("7"));
    f.reply("BR0");
    EXPECT_EQ(text(items.txtAECBrightness), QString());
    EXPECT_EQ(text(items.txtDAECBrightness), QString());
    f.reply("BR40000"); // not a 16-bit brightness
    f.reply("BRhigh");
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 12);
    EXPECT_EQ(spy.at(2).at(0).toInt(), 0);
}

TEST_F(AecTest, RoadmappingIsKeptAndReported) {
    QSignalSpy spy(f.events(), &BrontixSerialEvents::Roadmapping);
    f.reply("RM1");
    EXPECT_TRUE(model.Roadmapping());
    f.reply("RMx");
    f.reply("RM0");
    EXPECT_FALSE(model.Roadmapping());
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
}

// Disabling the events silences the signals alone. The conversion of the density and the colouring
// still run, so the panel stays in step with the generator.
TEST_F(AecTest, RepliesUpdateThePanelButRaiseNothingWithEventsDisabled) {
    model.setEventEnabled(false);
    maxDensity(8);
    QSignalSpy fields(f.events(), &BrontixSerialEvents::AECFieldChange);
    QSignalSpy density(f.events(), &BrontixSerialEvents::AECDensityChange);
    QSignalSpy brightness(f.events(), &BrontixSerialEvents::Brightness);
    f.reply("AEC010");
    f.reply("FN41");
    f.reply("BR30");
    EXPECT_EQ(color(items.cmbAECFieldCenter[0]), ui::PaleYellow);
    EXPECT_EQ(colors(items.cmbAECDensity), lit({4}));
    EXPECT_EQ(text(items.txtAECBrightness), QStringLiteral("30"));
    EXPECT_EQ(fields.count() + density.count() + brightness.count(), 0);
}

// ---- Commands ----------------------------------------------------------------------------------

struct CommandCase {
    // Printed when a case fails, to tell the rows of the table apart.
    const char* name;
    std::function<void(L&)> call;
    const char* text;
    // The form sent while Handshaking is on, when it differs.
    const char* handshakingText;
    // The phases in which the message may be sent, one bit for each: phase 2 is the bit 2 and
    // phase 8 the bit 128, so 130 allows both.
    qint16 mask;
    // Sent acknowledged while Handshaking is on.
    bool handshaken;
};

// Toggles and the "+" and "-" steps that may repeat stay unacknowledged even with handshaking,
// while commands that set a state ask for an acknowledgement. Brightness is padded to three digits
// after its sign, so -5 becomes "-005", and a wider number is not cut. The density case uses 0,
// which is sent although no maximum has been set here.
const CommandCase AecCommands[] = {
    {"AECFieldRequest", [](L& l) { l.AECFieldRequest(); }, "FI?", nullptr, 2, true},
    {"AECRefresh", [](L& l) { l.AECRefresh(false); }, "AF", nullptr, 2, true},
    {"ToggleAECFieldLeft", [](L& l) { l.ToggleAECFieldLeft(); }, "FI0", nullptr, 130, false},
    {"ToggleAECFieldCenter", [](L& l) { l.ToggleAECFieldCenter(); }, "FI1", nullptr, 130, false},
    {"ToggleAECFieldRight", [](L& l) { l.ToggleAECFieldRight(); }, "FI2", nullptr, 130, false},
    {"SetAECFieldLeft", [](L& l) { l.SetAECFieldLeft(true); }, "FI01", nullptr, 130, true},
    {"SetAECFieldCenter", [](L& l) { l.SetAECFieldCenter(false); }, "FI10", nullptr, 130, true},
    {"SetAECFieldRight", [](L& l) { l.SetAECFieldRight(true); }, "FI21", nullptr, 130, true},
    {"SetAECFilmScreen", [](L& l) { l.SetAECFilmScreen(2, false); }, "FS2", nullptr, 2, true},
    {"SetAECDensity", [](L& l) { l.SetAECDensity(0); }, "FN0", nullptr, 2, true},
    {"AECCommandWithDefaults", [](L& l) { l.AECCommandWithDefaults(0, 0, 1); }, "AEC001", nullptr,
     2, true},
    {"ToggleDAEC", [](L& l) { l.ToggleDAEC(); }, "DA", nullptr, 2, false},
    {"SetDAEC", [](L& l) { l.SetDAEC(true, false); }, "DA1", nullptr, 2, true},
    {"TogglePhotomultiplier", [](L& l) { l.TogglePhotomultiplier(); }, "PH", nullptr, 2, false},
    {"SetPhotomultiplier", [](L& l) { l.SetPhotomultiplier(false, false); }, "PH0", nullptr, 2,
     true},
    {"SetRoadMapping", [](L& l) { l.SetRoadMapping(true, false); }, "RM1", nullptr, AllPhases,
     true},
    {"BrightnessUp", [](L& l) { l.BrightnessUp(); }, "BR+", nullptr, 2, false},
    {"BrightnessUpUp", [](L& l) { l.BrightnessUpUp(); }, "BR++", nullptr, 2, false},
    {"BrightnessDown", [](L& l) { l.BrightnessDown(); }, "BR-", nullptr, 2, false},
    {"BrightnessDownDown", [](L& l) { l.BrightnessDownDown(); }, "BR--", nullptr, 2, false},
    {"BrightnessOneUp", [](L& l) { l.BrightnessOneUp(); }, "BR+", "BRU", 2, true},
    {"BrightnessOneDown", [](L& l) { l.BrightnessOneDown(); }, "BR-", "BRD", 2, true},
    {"SetBrightness", [](L& l) { l.SetBrightness(5); }, "BR005", nullptr, 2, true},
    {"SetBrightness negative", [](L& l) { l.SetBrightness(-5); }, "BR-005", nullptr, 2, true},
    {"SetBrightness wide", [](L& l) { l.SetBrightness(1234); }, "BR1234", nullptr, 2, true},
};

// The queue is taken after each call, so the one-entry list also proves that no command queues a
// second message or leaves one behind for the next case.
TEST_F(AecTest, CommandsQueueTheirMessagesWithTheirMasks) {
    for (bool handshaking : {false, true}) {
        model.setHandshaking(handshaking);
        for (const CommandCase& c : AecCommands) {
            c.call(model);
            const char* text = handshaking && c.handshakingText ? c.handshakingText : c.text;
            EXPECT_EQ(takeQueued(),
                      (QList<Queued>{{text, c.mask, 350, handshaking && c.handshaken}}))
                << c.name << (handshaking ? " with handshaking" : "");
        }
    }
}

TEST_F(AecTest, WithACKAsksForAnAcknowledgementWithoutHandshaking) {
    const std::function<void(L&)> calls[] = {
        [](L& l) { l.AECRefresh(true); },
        [](L& l) { l.SetAECFilmScreen(0, true); },
        [](L& l) { l.SetDAEC(false, true); },
        [](L& l) { l.SetPhotomultiplier(true, true); },
        [](L& l) { l.SetRoadMapping(false, true); },
    };
    for (const auto& call : calls) {
        call(model);
        const QList<Queued> queued = takeQueued();
        ASSERT_EQ(queued.size(), 1);
        EXPECT_TRUE(queued.first().ack) << queued.first();
    }
}

// In phase 8 the masks 130 and AllPhases let a message through, but mask 2 does not. "AF" and
// "BR012" are therefore refused, and the signal carries the text that would have been sent.
TEST_F(AecTest, CommandsKeepToTheirPhases) {
    QSignalSpy wrong(f.events(), &BrontixSerialEvents::WrongPhase);
    phase(8); // Configuration
    model.ToggleAECFieldLeft();
    model.SetAECFieldRight(false);
    model.SetRoadMapping(false, false);
    model.AECRefresh(false);
    model.SetBrightness(12);
    EXPECT_EQ(commands(), (Texts{"FI0", "FI20", "RM0"}));
    ASSERT_EQ(wrong.count(), 2);
    EXPECT_EQ(wrong.at(0).at(0).toString(), QStringLiteral("AF"));
    EXPECT_EQ(wrong.at(1).at(0).toString(), QStringLiteral("BR012"));
}

// ---- Bad input ---------------------------------------------------------------------------------

TEST_F(AecTest, EveryReplyTakesAnyTextWithoutHarm) {
    const char* keys[] = {"AEC", "FI", "FN", "FS", "PH", "DA", "BR", "RM"};
    const QByteArray values[] = {
        "",   "x",  "abc", QByteArray(200, '9'), "1e400", "-0", "  12", "9",  "99",  "-1",
        "1.", ".5", "+",   QByteArray(200, 'a'), "\x7f",  "55", "09",   "0e", "1 2", "111111",
    };
    // The maxima cover none, the full scale, an odd one that gives half steps, one far above the
    // buttons and a negative one. The modes reach both the digital row and the configuration page,
    // so each way of indexing a button meets every value.
    for (qint32 maximum : {0, 8, 3, 100, -20})
        for (qint32 mode : {0, 5})
            for (qint32 operating : {2, 8}) {
                maxDensity(maximum);
                workingMode(mode);
                operatingMode(operating);
                for (const char* key : keys)
                    for (const QByteArray& v : values)
                        f.reply(QByteArray(key) + v);
            }
    // Still in working order afterwards.
    maxDensity(8);
    // The loop ends in operating mode 8, where the field replies colour the configuration page.
    // Going back to 2 puts the buttons at index 0 in use again for the checks below.
    operatingMode(2);
    f.reply("FN61");
    f.reply("AEC010");
    EXPECT_EQ(colors(items.cmbAECDensity), lit({6}));
    EXPECT_TRUE(model.AECFieldCenter());
    EXPECT_EQ(color(items.cmbAECFieldCenter[0]), ui::PaleYellow);
}

// With maximum 12 the button is the step less 2. Step 0 gives -2, which must not be used as an
// index, yet the density is kept and the event carries the -2. Step 9 gives 7 and lights that
// button.
TEST_F(AecTest, AMaximumBeyondTheButtonsStillKeepsTheDensity) {
    QSignalSpy spy(f.events(), &BrontixSerialEvents::AECDensityChange);
    maxDensity(12);
    f.reply("FN01"); // button -2: there is none
    EXPECT_EQ(model.AECDensity(), 0);
    EXPECT_EQ(colors(items.cmbAECDensity), lit({}));
    f.reply("FN91"); // button 7
    EXPECT_EQ(colors(items.cmbAECDensity), lit({7}));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0), (QList<QVariant>{-2, true}));
}

} // namespace
