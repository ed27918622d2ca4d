/*
 * Exercises the fluoroscopy half of the generator model in both directions. Replies are fed in as
 * raw text, and the panel items, the model's getters and the emitted signals are compared; model
 * methods are then called and the messages they queue or write are compared. A reply is a key
 * followed by its value, and for several keys an S after the key marks the display-text form,
 * which is handled apart from the value form. Messages leave the queue 350 ms apart, so tests that
 * look at written frames advance the clock first. The last fixture adds the timed resending of
 * single kVp steps.
 */
#include "model_fixture.h"

#include <functional>

namespace {

using Frame = ModelFixture::Frame;
using Frames = QList<Frame>;
using Texts = QList<QByteArray>;
using L = GeneratorModel;

// Adds nothing to the base fixture; it names the suite and is the base that FlKVPStepWaitTest
// extends.
struct FluoroscopyTest : LiveModelTest {};

TEST_F(FluoroscopyTest, FluoroscopyMAIsShownInWholeMilliamperesRoundedHalfToEven) {
    QSignalSpy values(f.events(), &BrontixSerialEvents::FlMAChangeValue);
    QSignalSpy displays(f.events(), &BrontixSerialEvents::FlMAChangeDisplay);
    // Value replies count in tenths, so 125 is 12.5 and goes to the even 12, 35 is 3.5 and goes to
    // 4, and " 45" is 4.5 and also goes to 4. The FLMAS form is not divided by ten: 12 is shown as
    // 12, and a text that is no number is shown as 0.
    const struct {
        const char* reply;
        const char* shown;
    } cases[] = {
        {"FLMA125", "12"}, {"FLMA35", "4"},  {"FLMA 45", "4"},
        {"FLMAS12", "12"}, {"FLMASab", "0"}, {"FLMA-15", "-2"},
    };
    // The rows run in order against one model, so "-2" from the last row is still on the panel
    // when the non-number is tried below.
    for (const auto& c : cases) {
        f.reply(c.reply);
        EXPECT_EQ(text(items.txtFlMA), QString::fromLatin1(c.shown)) << c.reply;
    }
    // Four rows use the value form and two the display form. Each form raises its own signal only,
    // so the counts add up to the six rows.
    ASSERT_EQ(values.count(), 4);
    EXPECT_EQ(values.at(0).at(0).toString(), QStringLiteral("125"));
    // The signal carries the text as received, leading space included; only the conversion to a
    // number ignores the space.
    EXPECT_EQ(values.at(2).at(0).toString(), QStringLiteral(" 45"));
    ASSERT_EQ(displays.count(), 2);
    EXPECT_EQ(displays.at(1).at(0).toString(), QStringLiteral("ab"));

    f.reply("FLMAx"); // not a number: the read-out stays
    EXPECT_EQ(text(items.txtFlMA), QStringLiteral("-2"));
    EXPECT_EQ(values.count(), 4);
}

TEST_F(FluoroscopyTest, KVPAndTimeRepliesStoreTheirTextsWithoutLeadingSpaces) {
    QSignalSpy kvp(f.events(), &BrontixSerialEvents::FlKVPChangeValue);
    QSignalSpy kvpDisplay(f.events(), &BrontixSerialEvents::FlKVPChangeDisplay);
    QSignalSpy time(f.events(), &BrontixSerialEvents::FlTimeChangeValue);
    QSignalSpy timeDisplay(f.events(), &BrontixSerialEvents::FlTimeChangeDisplay);

    // Two views of one reply: the model and the panel hold the text without its leading spaces,
    // while the signal still delivers "  80".
    f.reply("FLK  80");
    EXPECT_EQ(model.FlKVP(), 80);
    EXPECT_EQ(model.FlKVPDisplay(), QStringLiteral("80"));
    EXPECT_EQ(text(items.txtFlKVP), QStringLiteral("80"));
    ASSERT_EQ(kvp.count(), 1);
    EXPECT_EQ(kvp.at(0).at(0).toString(), QStringLiteral("  80"));

    // A display text is taken as it comes; a second copy of it changes nothing.
    f.reply("FLKS---");
    f.reply("FLKS---");
    // A display text that is no number sets the numeric kVp to 0, yet the panel shows the text
    // itself. The later "FLKS 95" shows that a numeric display text does update the number.
    EXPECT_EQ(model.FlKVP(), 0);
    EXPECT_EQ(text(items.txtFlKVP), QStringLiteral("---"));
    EXPECT_EQ(kvpDisplay.count(), 1);
    f.reply("FLKS 95");
    EXPECT_EQ(model.FlKVP(), 95);
    EXPECT_EQ(model.FlKVPDisplay(), QStringLiteral("95"));

    // The comparison is made after leading spaces are dropped, so " 12" and "12" count as the same
    // time and the two repeats raise no further signal.
    f.reply("FLT 12");
    f.reply("FLT12"); // the same text as kept: nothing
    f.reply("FLT12");
    EXPECT_EQ(model.FlTime(), 12);
    EXPECT_EQ(model.FlTimeDisplay(), QStringLiteral("12"));
    EXPECT_EQ(text(items.txtFlTime), QStringLiteral("12"));
    ASSERT_EQ(time.count(), 1);
    EXPECT_EQ(time.at(0).at(0).toString(), QStringLiteral(" 12"));
    f.reply("FLTx"); // a time value must be a number
    EXPECT_EQ(time.count(), 1);

    // "5:00" is accepted as a display text although it is no number, so the numeric time falls to
    // 0. The same kind of text in the value form, as in FLTx above, is dropped.
    f.reply("FLTS5:00");
    EXPECT_EQ(model.FlTime(), 0);
    EXPECT_EQ(text(items.txtFlTime), QStringLiteral("5:00"));
    EXPECT_EQ(timeDisplay.count(), 1);

    // 99999 does not fit in 16 bits. The whole reply is dropped: the 95 set by the display text
    // stays and no value signal is raised.
    f.reply("FLK99999"); // beyond a 16-bit kVp: ignored
    EXPECT_EQ(model.FlKVP(), 95);
    EXPECT_EQ(kvp.count(), 1);
}

TEST_F(FluoroscopyTest, PulseRateZeroIsContinuousAndTheToggleFollowsIt) {
    QSignalSpy spy(f.events(), &BrontixSerialEvents::FLPPSChangeValue);
    f.reply("FLP0");
    EXPECT_EQ(color(items.cmbFlContinuous), ui::PaleYellow);
    EXPECT_EQ(model.FlPPS(), 0);
    EXPECT_EQ(text(items.txtFlPPS), QStringLiteral("0"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("0"));
    // At rate 0 the toggle leaves continuous mode with a bare FLP, the same text FlPPSNext sends.
    // At any other rate, such as the 7 below, it asks for continuous with FLP00.
    model.FlContinuousToggle();
    EXPECT_EQ(commands(), Texts{"FLP"});

    // Drops the first toggle's message so that the next comparison sees only the second one.
    f.clearWritten();
    f.reply("FLP7");
    EXPECT_EQ(color(items.cmbFlContinuous), ui::ButtonFace);
    EXPECT_EQ(model.FlPPS(), 7);
    EXPECT_EQ(model.FlPPSDisplay(), QStringLiteral("7"));
    model.FlContinuousToggle();
    EXPECT_EQ(commands(), Texts{"FLP00"});
}

TEST_F(FluoroscopyTest, PulseRateDisplayIsContinuousOnlyForANumberZero) {
    QSignalSpy spy(f.events(), &BrontixSerialEvents::FlPPSChangeDisplay);
    f.reply("FLPS0");
    EXPECT_EQ(color(items.cmbFlContinuous), ui::PaleYellow);
    // "C" also gives a numeric rate of 0, as the check below shows, but the button goes dark. The
    // colour therefore depends on the text being the number zero and cannot be derived from
    // FlPPS() alone.
    f.reply("FLPSC");
    EXPECT_EQ(color(items.cmbFlContinuous), ui::ButtonFace);
    EXPECT_EQ(model.FlPPS(), 0);
    EXPECT_EQ(text(items.txtFlPPS), QStringLiteral("C"));
    f.reply("FLPS15");
    EXPECT_EQ(model.FlPPS(), 15);
    EXPECT_EQ(model.FlPPSDisplay(), QStringLiteral("15"));
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("C"));
}

TEST_F(FluoroscopyTest, SwitchRepliesActOnChangesOnly) {
    struct Case {
        const char* key;
        PanelItem* button;
        // The alarm reset button lights up while there is no alarm.
        bool litWhenOn;
    };
    // All three keys go through the same sequence. Only the expected colours differ, because the
    // alarm reset button is lit in the off state.
    const Case cases[] = {
        {"FLA", items.cmbToggleABS, true},
        {"FLHD", items.cmbFlHighDose, true},
        {"FLAR", items.cmbFluoroAlarmReset, false},
    };
    QSignalSpy abs(f.events(), &BrontixSerialEvents::FlABSChange);
    QSignalSpy highDose(f.events(), &BrontixSerialEvents::FlHighDoseChange);
    QSignalSpy alarm(f.events(), &BrontixSerialEvents::FlAlarmChange);
    for (const Case& c : cases) {
        const QByteArray key(c.key);
        f.reply(key + "1");
        EXPECT_EQ(color(c.button), c.litWhenOn ? ui::PaleYellow : ui::ButtonFace) << c.key;
        // The repeated 1 is no change and x is no valid state, so neither may raise a signal or
        // alter what the following 0 is compared with.
        f.reply(key + "1");
        f.reply(key + "x");
        f.reply(key + "0");
        EXPECT_EQ(color(c.button), c.litWhenOn ? ui::ButtonFace : ui::PaleYellow) << c.key;
    }
    // Four replies per key yield two signals, true and then false. The spies were all set up
    // before the loop, so a key that raised another key's signal would also break these counts.
    for (QSignalSpy* spy : {&abs, &highDose, &alarm}) {
        ASSERT_EQ(spy->count(), 2);
        EXPECT_EQ(spy->at(0).at(0).toBool(), true);
        EXPECT_EQ(spy->at(1).at(0).toBool(), false);
    }
}

TEST_F(FluoroscopyTest, MagnificationRepliesColourTheirButtonOnChange) {
    QSignalSpy spy(f.events(), &BrontixSerialEvents::FlMagChange);
    // The first digit picks the magnification state and the second switches it on or off: 11 is
    // state 1 on, 10 is state 1 off. The repeated 11 is no change and raises nothing.
    f.reply("FLM11");
    f.reply("FLM11");
    EXPECT_EQ(color(items.cmbFlMag[1]), ui::PaleYellow);
    f.reply("FLM10");
    EXPECT_EQ(color(items.cmbFlMag[1]), ui::ButtonFace);
    f.reply("FLM41"); // a state without a button
    f.reply("FLM51"); // no such state
    f.reply("FLM91");
    // State 4 still raises its signal although no button shows it, while 5 and 9 are rejected
    // before any signal. That leaves (1, on), (1, off) and (4, on).
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0), (QList<QVariant>{1, true}));
    EXPECT_EQ(spy.at(1), (QList<QVariant>{1, false}));
    EXPECT_EQ(spy.at(2), (QList<QVariant>{4, true}));
}

TEST_F(FluoroscopyTest, ContrastIsShownOnlyWhenItChangesWithItsStatusOn) {
    QSignalSpy spy(f.events(), &BrontixSerialEvents::FlContrastChange);
    // The first digit is the contrast and the second its status. A reply is shown and signalled
    // only if the contrast differs from the stored one and the status is 1.
    f.reply("FLC11");
    EXPECT_EQ(text(items.txtFlContrast), QStringLiteral("High"));
    f.reply("FLC11"); // contrast already 1
    // Storing 2 without showing it has a lasting effect: the following FLC21 finds no change, so
    // the panel keeps "High" until another contrast has come in between.
    f.reply("FLC20"); // stored as 2, not shown
    f.reply("FLC21"); // contrast already 2
    EXPECT_EQ(text(items.txtFlContrast), QStringLiteral("High"));
    f.reply("FLC01");
    EXPECT_EQ(text(items.txtFlContrast), QStringLiteral("Low"));
    f.reply("FLC21");
    EXPECT_EQ(text(items.txtFlContrast), QStringLiteral("VeryHigh"));
    f.reply("FLC31"); // no such contrast: kept, not shown
    f.reply("FLC2");  // no status
    f.reply("FLC-1");
    EXPECT_EQ(text(items.txtFlContrast), QStringLiteral("VeryHigh"));
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 0);
    EXPECT_EQ(spy.at(2).at(0).toInt(), 2);
}

TEST_F(FluoroscopyTest, TrackingReplyInNormalOperationSwitchesTrackingAndTheToggleFollows) {
    // Mode 2 is needed here: in other modes a KVT reply leaves these two items alone, as the next
    // test shows.
    operatingMode(2);
    QSignalSpy spy(f.events(), &BrontixSerialEvents::FlKVPTracking);
    f.reply("KVT3");
    EXPECT_EQ(text(items.txtFlKVPTracking), QStringLiteral("3"));
    EXPECT_EQ(color(items.cmbFlKVPTracking), ui::PaleYellow);
    // FlKVPTrackingActive() reads 0 while tracking is on. It takes up the formula when tracking
    // goes off, here 3, and that is what the toggle sends to switch tracking on again.
    EXPECT_EQ(model.FlKVPTrackingActive(), 0);
    model.FlKVPToggleKVPTracking();
    EXPECT_EQ(commands(), Texts{"KVT0"});

    f.clearWritten();
    f.reply("KVT0");
    EXPECT_EQ(text(items.txtFlKVPTracking), QString());
    EXPECT_EQ(color(items.cmbFlKVPTracking), ui::ButtonFace);
    EXPECT_EQ(model.FlKVPTrackingActive(), 3);
    model.FlKVPToggleKVPTracking();
    EXPECT_EQ(commands(), Texts{"KVT3"});
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 0);
}

TEST_F(FluoroscopyTest, TrackingReplyOutsideNormalOperation) {
    QSignalSpy spy(f.events(), &BrontixSerialEvents::FlKVPTracking);
    // In mode 8 the reply goes to the configuration item, with 0 shown as an empty text. In mode 6
    // it goes nowhere. Neither mode raises the signal or changes the remembered formula.
    operatingMode(8);
    f.reply("KVT5");
    EXPECT_EQ(text(items.txtCfgKVTracking), QStringLiteral("5"));
    f.reply("KVT0");
    EXPECT_EQ(text(items.txtCfgKVTracking), QString());
    operatingMode(6);
    f.reply("KVT4");
    EXPECT_EQ(text(items.txtCfgKVTracking), QString());
    EXPECT_EQ(text(items.txtFlKVPTracking), QString());
    EXPECT_EQ(model.FlKVPTrackingActive(), 0);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(FluoroscopyTest, TrackingStepsChooseTheFormulaLocallyWhileOffAndAskTheGeneratorWhileOn) {
    operatingMode(2);
    // Switching on with 8 and then off leaves 8 as the remembered formula, which puts the local
    // choice at its upper limit.
    f.reply("KVT8");
    f.reply("KVT0");
    // A step past the limit changes nothing, not even the text, which stays empty after KVT0. The
    // step down to 7 is the first to show the choice. The lower limit at 1 works the same way.
    model.FlKVPTrackingUp(); // 8 is the last formula
    EXPECT_EQ(text(items.txtFlKVPTracking), QString());
    EXPECT_EQ(model.FlKVPTrackingActive(), 8);
    model.FlKVPTrackingDown();
    EXPECT_EQ(text(items.txtFlKVPTracking), QStringLiteral("7"));
    EXPECT_EQ(model.FlKVPTrackingActive(), 7);

    f.reply("KVT1");
    f.reply("KVT0");
    model.FlKVPTrackingDown(); // 1 is the first formula
    EXPECT_EQ(model.FlKVPTrackingActive(), 1);
    model.FlKVPTrackingUp();
    EXPECT_EQ(text(items.txtFlKVPTracking), QStringLiteral("2"));
    // None of the local steps above sent a message. The chosen formula would reach the generator
    // only when tracking is switched on.
    EXPECT_EQ(commands(), Texts{});

    // With tracking on, the same two methods send KVT+ and KVT- and leave the choice of formula to
    // the generator.
    f.reply("KVT2");
    model.FlKVPTrackingUp();
    model.FlKVPTrackingDown();
    EXPECT_EQ(commands(), (Texts{"KVT+", "KVT-"}));
}

TEST_F(FluoroscopyTest, TrackingFormulaSlowsThePollAndSendsOneMessage) {
    // Starts the status poll at 1000 ms so that the change to 10000 ms can be seen. The timer must
    // stay active, since the poll is slowed and not stopped.
    f.timer("timerStatusUpdate").restart(1000);
    f.advance(600);
    model.KVPTrackingFormula(2, 100, 5, 200, 10);
    EXPECT_TRUE(f.timer("timerStatusUpdate").isActive());
    EXPECT_EQ(f.timer("timerStatusUpdate").interval(), 10000);
    f.advance(350);
    // The numbers are padded with zeros: A to three digits, B to two, MA and MS to five, so 5
    // becomes B05 and 200 becomes MA00200. The message goes out 350 ms after the call.
    EXPECT_EQ(f.writtenTexts(), Texts{"KVTF2A100B05MA00200MS00010"});
}

TEST_F(FluoroscopyTest, DetectedReplySetsTheGeneratorTypeAndShowsItInConfiguration) {
    QSignalSpy spy(f.events(), &BrontixSerialEvents::GeneratorTypeChange);
    operatingMode(2);
    // In mode 2 the type is stored but the configuration item stays empty; only the replies in
    // mode 8 fill it.
    f.reply("FLD1");
    EXPECT_EQ(model.GeneratorType(), 1);
    EXPECT_EQ(text(items.txtRAD_RF), QString());
    operatingMode(8);
    f.reply("FLD0");
    EXPECT_EQ(model.GeneratorType(), 0);
    EXPECT_EQ(text(items.txtRAD_RF), QStringLiteral("RAD"));
    // 7 is shown as RF and the type ends up as 1, not 7. FLD7 and the non-numeric FLDyes together
    // raise a single signal, carrying 1.
    f.reply("FLD7");
    EXPECT_EQ(text(items.txtRAD_RF), QStringLiteral("RF"));
    f.reply("FLDyes");
    EXPECT_EQ(model.GeneratorType(), 1);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 0);
    EXPECT_EQ(spy.at(2).at(0).toInt(), 1);
}

TEST_F(FluoroscopyTest, ExposureStatusIsPassedOn) {
    QSignalSpy spy(f.events(), &BrontixSerialEvents::FlExposureStatusChange);
    f.reply("FLX1");
    f.reply("FLX0");
    // A key without a value is ignored: it is not read as "off", so the count stays at two.
    f.reply("FLX");
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
}

TEST_F(FluoroscopyTest, RepliesUpdateThePanelButRaiseNothingWithEventsDisabled) {
    // Disabling events silences the signals only. The replies are still parsed and the panel still
    // follows them, which the checks below confirm for a text, a colour and the tracking item.
    model.setEventEnabled(false);
    operatingMode(2);
    QSignalSpy kvp(f.events(), &BrontixSerialEvents::FlKVPChangeValue);
    QSignalSpy abs(f.events(), &BrontixSerialEvents::FlABSChange);
    QSignalSpy tracking(f.events(), &BrontixSerialEvents::FlKVPTracking);
    f.reply("FLK70");
    f.reply("FLA1");
    f.reply("KVT4");
    EXPECT_EQ(text(items.txtFlKVP), QStringLiteral("70"));
    EXPECT_EQ(color(items.cmbToggleABS), ui::PaleYellow);
    EXPECT_EQ(text(items.txtFlKVPTracking), QStringLiteral("4"));
    EXPECT_EQ(kvp.count() + abs.count() + tracking.count(), 0);
}

// ---- Commands ----------------------------------------------------------------------------------

struct CommandCase {
    const char* name;
    std::function<void(L&)> call;
    const char* text;
    // The form sent while Handshaking is on, when it differs.
    const char* handshakingText;
    // The phases in which the message may be sent, as bits. 18 is 2 + 16: a command with 18 passes
    // in Normal Operation and in FL Exposure, one with 2 in Normal Operation only.
    // CommandsKeepToTheirPhases shows the difference with FLK+ and FLK++ in phase 5.
    qint16 mask;
    // Sent acknowledged while Handshaking is on.
    bool handshaken;
};

// The bool passed by several rows is the WithACK argument. It is false here so that an
// acknowledgement can come only from Handshaking;
// WithACKAsksForAnAcknowledgementWithoutHandshaking covers true. Rows with numbers also fix the
// padding: rate 7 is sent as 07, 120 keeps its three digits, and -5 becomes -005.
const CommandCase FluoroCommands[] = {
    {"FlKVPUp", [](L& l) { l.FlKVPUp(); }, "FLK+", nullptr, 18, false},
    {"FlKVPUpUp", [](L& l) { l.FlKVPUpUp(); }, "FLK++", nullptr, 2, false},
    {"FlKVPDown", [](L& l) { l.FlKVPDown(); }, "FLK-", nullptr, 18, false},
    {"FlKVPDownDown", [](L& l) { l.FlKVPDownDown(); }, "FLK--", nullptr, 2, false},
    {"FlKVPOneUp", [](L& l) { l.FlKVPOneUp(); }, "FLK+", "FLKU", 18, true},
    {"FlKVPOneDown", [](L& l) { l.FlKVPOneDown(); }, "FLK-", "FLKD", 18, true},
    {"FlKVPRequest", [](L& l) { l.FlKVPRequest(); }, "FLK?", nullptr, 18, true},
    {"setFlKVP", [](L& l) { l.setFlKVP(80); }, "FLK080", nullptr, 18, true},
    {"FlRefresh", [](L& l) { l.FlRefresh(false); }, "FLF", nullptr, 18, true},
    {"FlTimeRequest", [](L& l) { l.FlTimeRequest(); }, "FLT?", nullptr, 18, true},
    {"FlTimeReset", [](L& l) { l.FlTimeReset(false); }, "FLR", nullptr, 18, true},
    {"FlAlarmReset", [](L& l) { l.FlAlarmReset(false); }, "FLAR", nullptr, 18, true},
    {"FlPPSNext", [](L& l) { l.FlPPSNext(); }, "FLP", nullptr, 18, true},
    {"FlPPSUp", [](L& l) { l.FlPPSUp(); }, "FLP+", nullptr, 18, true},
    {"FlPPSDown", [](L& l) { l.FlPPSDown(); }, "FLP-", nullptr, 18, true},
    {"FlPPSOneUp", [](L& l) { l.FlPPSOneUp(); }, "FLP+", "FLPU", 18, true},
    {"FlPPSOneDown", [](L& l) { l.FlPPSOneDown(); }, "FLP-", "FLPD", 18, true},
    {"FlPPSReq", [](L& l) { l.FlPPSReq(); }, "FLP?", nullptr, 18, true},
    {"SetFlPPS", [](L& l) { l.SetFlPPS(7); }, "FLP07", nullptr, 18, true},
    {"SetFlPPS wide", [](L& l) { l.SetFlPPS(120); }, "FLP120", nullptr, 18, true},
    {"FlABSToggle", [](L& l) { l.FlABSToggle(); }, "FLA", nullptr, 18, false},
    {"SetFlABS", [](L& l) { l.SetFlABS(true, false); }, "FLA1", nullptr, 18, true},
    {"FlABSReq", [](L& l) { l.FlABSReq(); }, "FLA?", nullptr, 18, true},
    {"FlMagnification", [](L& l) { l.FlMagnification(2, false); }, "FLM2", nullptr, 18, true},
    {"FlMAUp", [](L& l) { l.FlMAUp(); }, "FLMA+", nullptr, 18, false},
    {"FlMADown", [](L& l) { l.FlMADown(); }, "FLMA-", nullptr, 18, false},
    {"FlMAOneUp", [](L& l) { l.FlMAOneUp(); }, "FLMA+", "FLMAU", 18, true},
    {"FlMAOneDown", [](L& l) { l.FlMAOneDown(); }, "FLMAD", nullptr, 18, true},
    {"FlHighDose", [](L& l) { l.FlHighDose(false); }, "FLHD", nullptr, 18, true},
    {"SetFlHighDose", [](L& l) { l.SetFlHighDose(false, false); }, "FLHD0", nullptr, 18, true},
    {"FlContrastUp", [](L& l) { l.FlContrastUp(); }, "FLC+", nullptr, 18, true},
    {"FlContrastDown", [](L& l) { l.FlContrastDown(); }, "FLC-", nullptr, 18, true},
    {"FlContrast", [](L& l) { l.FlContrast(2, false); }, "FLC2", nullptr, 18, true},
    {"FlKVPTracking", [](L& l) { l.FlKVPTracking(4, false); }, "KVT4", nullptr, 18, true},
    {"KVPTrackingFormula", [](L& l) { l.KVPTrackingFormula(1, -5, 0, 32767, 0); },
     "KVTF1A-005B00MA32767MS00000", nullptr, 18, true},
};

TEST_F(FluoroscopyTest, CommandsQueueTheirMessagesWithTheirMasks) {
    // The whole table runs twice, so each command is checked for its plain form and for its form
    // and acknowledgement under Handshaking.
    for (bool handshaking : {false, true}) {
        model.setHandshaking(handshaking);
        for (const CommandCase& c : FluoroCommands) {
            c.call(model);
            const char* text = handshaking && c.handshakingText ? c.handshakingText : c.text;
            // takeQueued() has to leave the queue empty for the next row, because each call is
            // expected to add exactly one entry: text, mask, the 350 ms delay and the acknowledge
            // flag.
            EXPECT_EQ(takeQueued(),
                      (QList<Queued>{{text, c.mask, 350, handshaking && c.handshaken}}))
                << c.name << (handshaking ? " with handshaking" : "");
        }
    }
}

TEST_F(FluoroscopyTest, WithACKAsksForAnAcknowledgementWithoutHandshaking) {
    // The commands that take a WithACK argument, now with true. Handshaking is not switched on
    // here, so the flag has to come from the argument.
    const std::function<void(L&)> calls[] = {
        [](L& l) { l.FlRefresh(true); },           [](L& l) { l.FlTimeReset(true); },
        [](L& l) { l.FlAlarmReset(true); },        [](L& l) { l.SetFlABS(false, true); },
        [](L& l) { l.FlMagnification(0, true); },  [](L& l) { l.FlHighDose(true); },
        [](L& l) { l.SetFlHighDose(true, true); }, [](L& l) { l.FlContrast(1, true); },
        [](L& l) { l.FlKVPTracking(0, true); },
    };
    for (const auto& call : calls) {
        call(model);
        const QList<Queued> queued = takeQueued();
        ASSERT_EQ(queued.size(), 1);
        EXPECT_TRUE(queued.first().ack) << queued.first();
    }
}

TEST_F(FluoroscopyTest, OneCommandGoesOutOneTimeOut) {
    model.setFlKVP(80);
    // The setter stores the kVp at once, without waiting for a reply or even for the message to go
    // out.
    EXPECT_EQ(model.FlKVP(), 80);
    model.SetFlPPS(7);
    f.advance(1000);
    // Both commands were queued at time 0, yet the second waits its own 350 ms after the first and
    // leaves at 700.
    EXPECT_EQ(f.written(), (Frames{{350, "FLK080"}, {700, "FLP07"}}));
}

TEST_F(FluoroscopyTest, CommandsKeepToTheirPhases) {
    QSignalSpy wrong(f.events(), &BrontixSerialEvents::WrongPhase);
    phase(5); // FL Exposure
    model.FlKVPUp();
    model.FlKVPUpUp(); // Normal Operation only
    f.advance(1000);   // on the wire before the phase changes, where it is tested again
    phase(8);
    operatingMode(2);
    // Turns tracking on; while it is off the step below would only choose a formula locally and
    // send nothing.
    f.reply("KVT3");
    model.FlKVPTrackingUp(); // also in Configuration
    model.FlPPSNext();
    EXPECT_EQ(commands(), (Texts{"FLK+", "KVT+"}));
    // One refusal comes from each phase: FLK++ in phase 5, and FLP in phase 8. A refused message
    // raises WrongPhase with its text and is not written.
    ASSERT_EQ(wrong.count(), 2);
    EXPECT_EQ(wrong.at(0).at(0).toString(), QStringLiteral("FLK++"));
    EXPECT_EQ(wrong.at(1).at(0).toString(), QStringLiteral("FLP"));
}

// ---- The kVp step wait -------------------------------------------------------------------------

struct FlKVPStepWaitTest : FluoroscopyTest {
    // The resending needs both switches: Handshaking selects the acknowledged FLKU and FLKD forms,
    // and double handshaking makes the step wait for a kVp reply as well.
    void SetUp() override {
        FluoroscopyTest::SetUp();
        model.setHandshaking(true);
        model.setFLKVPDoubleHandshaking(true);
    }
    // Plays a generator that acknowledges every message at once and never reports a kVp;
    // the status poll stays out of the way.
    void runAcknowledging(qint64 ms) {
        // Starts from the frames already written, so only new ones are acknowledged. It is read
        // afresh on each call, which lets a test call clearWritten() between two runs.
        qsizetype seen = f.written().size();
        for (qint64 i = 0; i < ms; ++i) {
            // Steps of 1 ms make each AK arrive before the clock moves on, so the time spent
            // waiting for acknowledgements does not shift the expected send times.
            f.advance(1);
            f.timer("timerStatusUpdate").stop();
            if (f.written().size() > seen) {
                seen = f.written().size();
                f.reply("AK");
            }
        }
    }
    // Picks out the frames with exactly this text, in the order they were written and with their
    // times.
    Frames steps(const QByteArray& text) const {
        Frames out;
        for (const Frame& fr : f.written())
            if (fr.text == text)
                out.append(fr);
        return out;
    }
};

TEST_F(FlKVPStepWaitTest, AnUnansweredStepIsSentSixTimes750MillisecondsApart) {
    model.FlKVPOneUp();
    runAcknowledging(8000);
    // The ticks come every 750 ms from the call, and each resend then spends 350 ms in the queue:
    // the tick at 750 is written at 1100, the fifth at 3750 is written at 4100. With the first
    // send that makes six. Running on to 8000 ms shows that no seventh follows.
    EXPECT_EQ(steps("FLKU"), (Frames{{350, "FLKU"},
                                     {1100, "FLKU"},
                                     {1850, "FLKU"},
                                     {2600, "FLKU"},
                                     {3350, "FLKU"},
                                     {4100, "FLKU"}}));
    EXPECT_FALSE(f.timer("tmrAutorepFlKVP").isActive());

    // That wait is over: the next step waits again.
    f.clearWritten();
    model.FlKVPOneDown();
    EXPECT_TRUE(f.timer("tmrAutorepFlKVP").isActive());
    runAcknowledging(8000);
    EXPECT_EQ(steps("FLKD").size(), 6);
}

TEST_F(FlKVPStepWaitTest, TheKVPReplyEndsTheWait) {
    model.FlKVPOneDown();
    runAcknowledging(1000); // the first resend has gone at 750
    // At 1000 ms the resend from the 750 ms tick is still queued and due at 1100. The reply stops
    // the timer but does not empty the queue, hence two frames and not one.
    f.reply("FLK079");
    EXPECT_FALSE(f.timer("tmrAutorepFlKVP").isActive());
    runAcknowledging(5000);
    // The resend already queued still goes; nothing after it.
    EXPECT_EQ(steps("FLKD").size(), 2);
}

TEST_F(FlKVPStepWaitTest, ASecondStepOfTheSameDirectionDoesNotRestartTheWait) {
    model.FlKVPOneUp();
    runAcknowledging(1110);
    model.FlKVPOneUp(); // sent, but the wait keeps its count and its ticks
    runAcknowledging(7000);
    // The wait began at 0, so its last resend is still written at 4100. Had the second step at
    // 1110 restarted it, the last would come at 1110 + 3750 + 350 = 5210.
    EXPECT_EQ(steps("FLKU").last().time, 4100);
    EXPECT_FALSE(f.timer("tmrAutorepFlKVP").isActive());
}

TEST_F(FlKVPStepWaitTest, NoWaitWithoutDoubleHandshaking) {
    // Only double handshaking is switched off; Handshaking stays on, so the step still goes out as
    // FLKU, but once.
    model.setFLKVPDoubleHandshaking(false);
    model.FlKVPOneUp();
    runAcknowledging(5000);
    EXPECT_EQ(steps("FLKU"), (Frames{{350, "FLKU"}}));
    EXPECT_FALSE(f.timer("tmrAutorepFlKVP").isActive());
}

TEST_F(FlKVPStepWaitTest, AStepThePhaseRefusesIsRefusedOnceAndNotWaitedFor) {
    // Refused at once (Calibration), or sent and then refused at its first resend because the
    // generator moved on to Configuration: either way one WrongPhase and no wait left running.
    const struct {
        const char* name;
        qint32 phaseAtStep;
        qint32 phaseAfterStep;
        qsizetype sent;
    } cases[] = {{"refused at once", 6, 6, 0}, {"phase changed during the wait", 2, 8, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one model, so messages and frames left by the first would otherwise
        // count in the second. The spy is created anew in each pass for the same reason.
        ModelTestAccess::clearQueue(model);
        f.clearWritten();
        phase(c.phaseAtStep);
        QSignalSpy wrong(f.events(), &BrontixSerialEvents::WrongPhase);
        model.FlKVPOneDown();
        // 500 ms lies between the first send at 350 and the first tick at 750, so the phase
        // changes after the step is written and before its resend is tried.
        runAcknowledging(500);
        phase(c.phaseAfterStep);
        runAcknowledging(8000);
        EXPECT_EQ(steps("FLKD").size(), c.sent);
        // Exactly one refusal in a run of over 8 seconds shows that the wait ends with it; a timer
        // left running would raise WrongPhase again at each tick.
        ASSERT_EQ(wrong.count(), 1);
        EXPECT_EQ(wrong.at(0).at(0).toString(), QStringLiteral("FLKD"));
        EXPECT_FALSE(f.timer("tmrAutorepFlKVP").isActive());
    }
}

// ---- Bad input ---------------------------------------------------------------------------------

TEST_F(FluoroscopyTest, EveryReplyTakesAnyTextWithoutHarm) {
    const char* keys[] = {"FLK", "FLKS", "FLT",  "FLTS", "FLP",   "FLPS", "FLX", "FLA",
                          "FLM", "FLHD", "FLAR", "FLMA", "FLMAS", "FLC",  "KVT", "FLD"};
    // Covers an empty value, overlong digits and letters, a number too large for a double, signs
    // and points alone or at the edge, a control character and inner spaces. Every key gets every
    // value, whether or not the pairing makes sense.
    const QByteArray values[] = {
        "",   "x",  "abc", QByteArray(200, '9'), "1e400", "-0", "  12", "9",  "99",  "-1",
        "1.", ".5", "+",   QByteArray(200, 'a'), "\x7f",  "55", "09",   "0e", "1 2",
    };
    // KVT and FLD replies are routed by the mode, so the set is repeated for mode 2, for mode 8
    // and for -1. The loop has no expectations of its own; getting through it is the test.
    for (int mode : {2, 8, -1}) {
        operatingMode(mode);
        for (const char* key : keys)
            for (const QByteArray& v : values)
                f.reply(QByteArray(key) + v);
    }
    // Still in working order afterwards.
    operatingMode(2);
    // These three values do not occur in the list above, so each is a real change and has to reach
    // the panel. A value already stored could be skipped as a repeat and would prove nothing.
    f.reply("FLK80");
    f.reply("FLM21");
    f.reply("KVT6");
    EXPECT_EQ(text(items.txtFlKVP), QStringLiteral("80"));
    EXPECT_EQ(color(items.cmbFlMag[2]), ui::PaleYellow);
    EXPECT_EQ(text(items.txtFlKVPTracking), QStringLiteral("6"));
}

} // namespace
