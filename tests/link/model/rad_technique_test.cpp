/*
 * Feeds reply lines to the model and checks what becomes of them: the text on the panel items, the
 * kept values, the events raised and, for the other direction, the commands put in the queue. The
 * last ST reply decides which page a value goes to, so a test sends one before the value replies
 * it is about; after ST6 a reading goes to the calibration items. State builds up within a test:
 * kept text, button colours and focus flags carry over to the next reply, so the order of the
 * replies is part of what is checked. Fixtures derived from the common one pass a temp.ini, which
 * changes how the model starts.
 */
#include "model_test_support.h"

#include "platform/numeric.h"

#include <functional>

namespace {

struct RadTechnique : ModelTest {
    explicit RadTechnique(const ModelFixture::Files& files = {}) : ModelTest(files) {}
    // The base set-up comes first, since the line after it already uses the model. Events are
    // switched on here because the tests count them; a test that needs them off switches them off
    // itself.
    void SetUp() override {
        ModelTest::SetUp();
        model.setEventEnabled(true);
    }
    // Normal operation, calibration with the mA selected, auto calibration running on it.
    void enterMACalibration() { replies({"ST2", "ST6", "MA100"}); }
    // ST9 alone is not enough: the run counts as started only with CAU1. Afterwards AutocalState
    // is 4 and, because MA100 was the last mA reply, CalibrationType is 0.
    void runMAAutocalibration() {
        enterMACalibration();
        replies({"ST9", "CAU1"});
    }
};

// ---- kVp -----------------------------------------------------------------------------------

TEST_F(RadTechnique, KvpValueIsShownWhereTheOperatingModeSays) {
    QSignalSpy value(f.events(), &BrontixSerialEvents::KVPChangeValue);
    // Sent before any ST reply. Both leading blanks are dropped, so the kept text is "80", and the
    // value lands on the calibration item without an event.
    f.reply("KV  80");
    EXPECT_EQ(model.KVPDisplay(), "80");
    EXPECT_EQ(model.KVP(), 80);
    EXPECT_EQ(text(items.txtKVPCal), "80") << "no stable phase yet";
    EXPECT_EQ(value.size(), 0);

    f.reply("ST2");
    f.reply("KV 81");
    EXPECT_EQ(text(items.txtKVp), "81");
    ASSERT_EQ(value.size(), 1);
    EXPECT_EQ(value.first().at(0).toString(), "81");

    // Not a number: the display text is kept, nothing else.
    f.reply("KV -- ");
    // The blank in front is dropped but the one behind stays, so the kept text has three
    // characters. The number and the item still hold the 81 from the reply before.
    EXPECT_EQ(model.KVPDisplay(), "-- ");
    EXPECT_EQ(model.KVP(), 81);
    EXPECT_EQ(text(items.txtKVp), "81");
    EXPECT_EQ(value.size(), 1);

    // Switching events off holds back only the event; the item still follows the reply, here to
    // 82.
    model.setEventEnabled(false);
    f.reply("KV82");
    EXPECT_EQ(text(items.txtKVp), "82");
    EXPECT_EQ(value.size(), 1);

    f.reply("ST6");
    f.reply("KV70");
    EXPECT_EQ(text(items.txtKVPCal), "70");
    EXPECT_EQ(text(items.txtKVp), "") << "calibration empties the technique read-outs";
    // The state is written directly, with no reply involved. With 1 in it, a KV reply still
    // updates the kept number to 71 while the calibration item stays at 70.
    ModelTestAccess::service(model).autocalState = 1;
    f.reply("KV71");
    EXPECT_EQ(text(items.txtKVPCal), "70") << "not while an auto calibration is being asked for";
    EXPECT_EQ(model.KVP(), 71);
}

TEST_F(RadTechnique, KvpDisplayRepeatsAreIgnored) {
    QSignalSpy display(f.events(), &BrontixSerialEvents::KVPChangeDisplay);
    f.reply("ST2");
    f.reply("KVS 90");
    f.reply("KVS 90");
    EXPECT_EQ(display.size(), 2) << "kept without the blank, so the second differs";
    // This text equals the kept "90" exactly, so no third event is raised. The comparison is made
    // on the text as it arrives, before the blank is dropped.
    f.reply("KVS90");
    EXPECT_EQ(display.size(), 2);
    EXPECT_EQ(text(items.txtKVp), "90");
    EXPECT_EQ(model.KVP(), 90);
    // Unlike the KV reply, the display reply shows text that is no number and sets the kept kVp to
    // 0, so a reading that has gone blank on the generator does not leave 90 behind.
    f.reply("KVS---");
    EXPECT_EQ(text(items.txtKVp), "---");
    EXPECT_EQ(model.KVP(), 0);
    ASSERT_EQ(display.size(), 3);
    EXPECT_EQ(display.last().at(0).toString(), "---");
}

TEST_F(RadTechnique, DuringTheMAAutocalibrationTheKvpDisplayReportsProgress) {
    runMAAutocalibration();
    ASSERT_EQ(model.AutocalState(), 4);
    ASSERT_EQ(model.CalibrationType(), 0);
    struct Case {
        const char* value;
        const char* info;
    };
    // The rows run in order on one model, and a value in neither range leaves the text of the row
    // before. 3, 7 and 10 are reported as exposures, 151 and 180 as filament current. 100 is
    // neither, so "Exposure: 10" stays, and 150 is just short of the second range, so "Fil.
    // Current: 151" stays.
    const Case cases[] = {
        {"3", "Exposure: 3"},         {"10", "Exposure: 10"},       {"100", "Exposure: 10"},
        {"180", "Fil. Current: 180"}, {"151", "Fil. Current: 151"}, {"150", "Fil. Current: 151"},
        {" 7", "Exposure: 7"},
    };
    for (const Case& c : cases) {
        f.reply(QByteArray("KVS") + c.value);
        EXPECT_EQ(text(items.txtInfo), c.info) << c.value;
    }
    // Progress numbers are not kilovolts, so none of the seven may reach the kVp calibration
    // read-out.
    EXPECT_EQ(text(items.txtKVPCal), "");
    // ST13 ends the run and the progress text goes with it. KVS4 would have read "Exposure: 4" a
    // moment earlier.
    f.reply("ST13");
    f.reply("KVS4");
    EXPECT_EQ(text(items.txtInfo), "") << "finished: nothing more is reported";
}

TEST_F(RadTechnique, KvpDisplayInAutocalibrationOtherwise) {
    enterMACalibration();
    f.reply("ST9");
    // Phase 9 without CAU1: the value is still an ordinary kVp and goes to the calibration item.
    f.reply("KVS 66");
    EXPECT_EQ(text(items.txtKVPCal), "66") << "not running yet";
    // Three blanks empty the read-out that showed 66. Letters, sent next, do not appear there
    // either, although the same reply shows "---" after ST2.
    f.reply("KVS   ");
    EXPECT_EQ(text(items.txtKVPCal), "");
    f.reply("KVSab");
    EXPECT_EQ(text(items.txtKVPCal), "");
    // A parameter calibration running keeps its kVp to itself.
    replies({"ST6", "MASE02", "ST9", "CAU1", "KVS 55"});
    EXPECT_EQ(model.CalibrationType(), 1);
    EXPECT_EQ(text(items.txtKVPCal), "");
    EXPECT_EQ(text(items.txtInfo), "");
}

// ---- mA ------------------------------------------------------------------------------------

TEST_F(RadTechnique, MAValueOnTheRadPageOrTheCalibrationPage) {
    QSignalSpy value(f.events(), &BrontixSerialEvents::MAChangeValue);
    QSignalSpy calibrationMA(f.events(), &BrontixSerialEvents::CalibrationMA);
    f.reply("ST2");
    f.reply("MA 12.5");
    EXPECT_EQ(text(items.txtMA), "12.5");
    EXPECT_DOUBLE_EQ(model.mA(), 12.5);
    ASSERT_EQ(value.size(), 1);
    EXPECT_EQ(value.first().at(0).toString(), "12.5");
    // As with KV, text that is no number replaces only the kept display text; the item keeps 12.5.
    f.reply("MAxx");
    EXPECT_EQ(model.MADisplay(), "xx");
    EXPECT_EQ(text(items.txtMA), "12.5");

    f.reply("ST6");
    // Hidden by hand, so that the checks below prove that MA200 brings the slider and the focus
    // row back.
    items.sldCalValue->hide();
    items.txtFocusCal->hide();
    model.setEventEnabled(false);
    f.reply("MA200");
    EXPECT_EQ(calibrationMA.size(), 1) << "not gated";
    EXPECT_EQ(model.CalibrationType(), 0);
    EXPECT_FALSE(items.sldCalValue->isHidden());
    EXPECT_FALSE(items.txtFocusCal->isHidden());
    EXPECT_FALSE(items.lblFocusCal->isHidden());
    EXPECT_FALSE(items.cmbToggleFocusCal->isHidden());
    EXPECT_EQ(text(items.txtMACal), "200");
    // CalibrationMA marks the change to mA calibration, not each reading. MA200 made that change,
    // so MA250 only updates the item.
    f.reply("MA250");
    EXPECT_EQ(calibrationMA.size(), 1) << "already at mA calibration";
    EXPECT_EQ(value.size(), 1);

    // Phase 9 uses the calibration page as well, so the reading moves from 250 to 320 there.
    f.reply("ST9");
    f.reply("MA320");
    EXPECT_EQ(text(items.txtMACal), "320");
}

TEST_F(RadTechnique, MADisplayOutsideCalibration) {
    QSignalSpy display(f.events(), &BrontixSerialEvents::MAChangeDisplay);
    f.reply("ST2");
    f.reply("MAS 160");
    f.reply("MAS 160");
    EXPECT_EQ(display.size(), 2) << "kept without the blank, so the second differs";
    f.reply("MAS160");
    EXPECT_EQ(display.size(), 2);
    EXPECT_EQ(text(items.txtMA), "160");
    EXPECT_DOUBLE_EQ(model.mA(), 160);
    // Text that is no number is shown and sets the kept mA to 0, whereas the MA reply would have
    // left 160 in place.
    f.reply("MAS ---");
    EXPECT_EQ(text(items.txtMA), "---");
    EXPECT_DOUBLE_EQ(model.mA(), 0);

    // Phase 8 writes to the calibration item too. "1250" is cut to its first three characters, and
    // the cut text is also what MADisplay returns.
    f.reply("ST8");
    f.reply("MAS1250");
    EXPECT_EQ(text(items.txtMACal), "125") << "three characters on the calibration page";
    EXPECT_EQ(model.MADisplay(), "125");
}

// The ini section gives slider maxima by parameter number. The entries cover a usable limit (E03,
// E06, E99), a zero (E05) and one that is no number (E21), while E01 has no entry at all. The
// set-up ends in ST6, so each test starts in calibration.
struct ExtendedMemory : RadTechnique {
    ExtendedMemory()
        : RadTechnique({{"temp.ini", "[Extended]\nE03=500\nE05=0\nE06=4000\nE21=x\nE99=80\n"}}) {}
    void SetUp() override {
        RadTechnique::SetUp();
        replies({"ST2", "ST6"});
    }
};

TEST_F(ExtendedMemory, AParameterReportSelectsItsCalibration) {
    QSignalSpy parameter(f.events(), &BrontixSerialEvents::CalibrationParameters);
    QSignalSpy display(f.events(), &BrontixSerialEvents::MAChangeDisplay);
    // Parameter reports must arrive even with events off, so the whole table runs that way.
    model.setEventEnabled(false);
    struct Case {
        const char* value;
        qint16 parameter;
        qint32 type;
        bool slider;
        int maximum; // when shown
        bool focusRow;
        bool sliderFlag;
    };
    // Only E06 gives type 2; the others give 1. The slider shows only with a usable limit: 4000,
    // 500 and 80, but not for the zero, the letter or the missing entry. The flag follows the
    // parameter and not the slider: E05 has it set with the slider hidden, E06 has it clear with
    // the slider shown. E01 alone brings the focus row. "E99x" reads as E99, since only three
    // characters count.
    const Case cases[] = {
        {"E06", 6, 2, true, 4000, false, false}, {"E01", 1, 1, false, 0, true, false},
        {"E03", 3, 1, true, 500, false, true},   {"E05", 5, 1, false, 0, false, true},
        {"E21", 21, 1, false, 0, false, true},   {"E99x", 99, 1, true, 80, false, true},
    };
    for (const Case& c : cases) {
        // Both items are put in the opposite state before each reply. Otherwise an empty read-out
        // or a hidden button could be left from the row before and prove nothing.
        items.txtKVPCal->setText("70");
        items.cmbCalFocusSet->show();
        f.reply(QByteArray("MAS") + c.value);
        EXPECT_EQ(model.CalibrationParameter(), c.parameter) << c.value;
        EXPECT_EQ(parameter.last().at(0).value<qint16>(), c.parameter) << c.value;
        EXPECT_EQ(model.CalibrationType(), c.type) << c.value;
        EXPECT_EQ(!items.sldCalValue->isHidden(), c.slider) << c.value;
        // Where the slider is hidden, the 0 in the table is only a filler, so the maximum is not
        // compared.
        if (c.slider) {
            EXPECT_EQ(items.sldCalValue->maximum(), c.maximum) << c.value;
        }
        const std::array<PanelItem*, 3> focusRow{items.lblFocusCal, items.txtFocusCal,
                                                 items.cmbToggleFocusCal};
        for (PanelItem* w : focusRow)
            EXPECT_EQ(!w->isHidden(), c.focusRow) << c.value;
        EXPECT_EQ(items.cmbCalFocusSet->isHidden(), !c.focusRow) << c.value;
        EXPECT_EQ(ModelTestAccess::technique(model).sliderForParameter, c.sliderFlag) << c.value;
        EXPECT_EQ(text(items.txtKVPCal), "") << c.value;
        EXPECT_EQ(text(items.txtMACal), QByteArray(c.value).left(3)) << c.value;
    }
    EXPECT_EQ(parameter.size(), 6) << "not gated";
    EXPECT_EQ(display.size(), 0);
}

TEST_F(ExtendedMemory, AnMAReportReturnsToTheMACalibration) {
    // Starts from type 2, so that the 0 checked below can only come from the mA report that
    // follows.
    f.reply("MASE06");
    items.sldCalValue->hide();
    items.txtFocusCal->hide();
    f.reply("MAS 125.5");
    EXPECT_EQ(model.CalibrationType(), 0);
    EXPECT_FALSE(items.sldCalValue->isHidden());
    EXPECT_FALSE(items.txtFocusCal->isHidden());
    // The cut to three characters touches the text alone: the item shows "125" while the kept
    // number is the full 125.5.
    EXPECT_EQ(text(items.txtMACal), "125");
    EXPECT_DOUBLE_EQ(model.mA(), 125.5);
}

TEST_F(ExtendedMemory, ParameterNumbersOutsideTheListHideTheSlider) {
    QSignalSpy parameter(f.events(), &BrontixSerialEvents::CalibrationParameters);
    // All five start with E, so they select a parameter calibration of type 1, but none has a
    // limit in the ini. "E9" is read as 9 and does not match the E99 entry. "E" and "EAB" carry no
    // number, which leaves three reports: 0, -5 and 9.
    for (const char* v : {"E00", "E", "EAB", "E-5", "E9"}) {
        // Shown again each time, so that every value has to hide the slider itself.
        items.sldCalValue->show();
        f.reply(QByteArray("MAS") + v);
        EXPECT_TRUE(items.sldCalValue->isHidden()) << v;
        EXPECT_EQ(model.CalibrationType(), 1) << v;
    }
    // Only those that are numbers are reported.
    ASSERT_EQ(parameter.size(), 3);
    EXPECT_EQ(parameter.at(0).at(0).value<qint16>(), 0);
    EXPECT_EQ(parameter.at(1).at(0).value<qint16>(), -5);
    EXPECT_EQ(parameter.at(2).at(0).value<qint16>(), 9);
}

TEST_F(ExtendedMemory, TheParameterSliderHidesAndShowsAcrossAutocalibration) {
    f.reply("MASE03");
    replies({"ST9"});
    EXPECT_FALSE(items.sldCalValue->isHidden());
    // Hidden by hand, and ST11 then leaves phase 9, so that the next ST9 is a new entry into it.
    // That entry must show the slider again, because E03 has a limit and set the flag.
    items.sldCalValue->hide();
    f.reply("ST11");
    f.reply("ST9");
    EXPECT_FALSE(items.sldCalValue->isHidden());
    // Going back to ST6 hides the slider and clears the flag. With the flag clear, the ST9 after
    // it no longer brings the slider back.
    f.reply("ST6");
    EXPECT_TRUE(items.sldCalValue->isHidden());
    EXPECT_FALSE(ModelTestAccess::technique(model).sliderForParameter);
    f.reply("ST9");
    EXPECT_TRUE(items.sldCalValue->isHidden());
}

// ---- ms ------------------------------------------------------------------------------------

TEST_F(RadTechnique, MsValueAndDisplayReadFourZerosAsTenSeconds) {
    QSignalSpy value(f.events(), &BrontixSerialEvents::MSChangeValue);
    QSignalSpy display(f.events(), &BrontixSerialEvents::MSChangeDisplay);
    f.reply("ST2");
    // Ten seconds is 10000 ms, one digit more than the four in this reply, so "0000" stands for
    // it. Text, number and event all carry the converted value.
    f.reply("MS0000");
    EXPECT_EQ(text(items.txtMS), "10000");
    EXPECT_DOUBLE_EQ(model.ms(), 10000);
    EXPECT_EQ(value.last().at(0).toString(), "10000");
    f.reply("MS  250");
    EXPECT_EQ(text(items.txtMS), "250");
    EXPECT_EQ(model.MSDisplay(), "250");
    // Here letters do not even replace the kept display text, unlike in the KV and MA replies, and
    // no event is raised.
    f.reply("MSabc");
    EXPECT_EQ(model.MSDisplay(), "250");
    EXPECT_EQ(value.size(), 2);

    // The MS and MSS replies share one kept text. "250" came with MS, so MSS250 is no change and
    // stays silent.
    f.reply("MSS250");
    EXPECT_EQ(display.size(), 0) << "the same text";
    f.reply("MSS0000");
    EXPECT_EQ(text(items.txtMS), "10000");
    EXPECT_EQ(display.last().at(0).toString(), "10000");
    f.reply("MSS --");
    EXPECT_EQ(text(items.txtMS), "--");
    EXPECT_DOUBLE_EQ(model.ms(), 0);
    EXPECT_EQ(display.size(), 2);

    // In calibration the read-outs follow, but neither event is raised although events are on:
    // both counts stay at 2.
    f.reply("ST6");
    f.reply("MS 32");
    EXPECT_EQ(text(items.txtMSCal), "32");
    f.reply("MSS40");
    EXPECT_EQ(text(items.txtMSCal), "40");
    EXPECT_EQ(value.size(), 2);
    EXPECT_EQ(display.size(), 2);
    // After ST1 the value still goes to the calibration item.
    f.reply("ST1");
    f.reply("MSS50");
    EXPECT_EQ(text(items.txtMSCal), "50");
}

// ---- mAs -----------------------------------------------------------------------------------

TEST_F(RadTechnique, SmallWholeMasValuesAreRejectedOutsideCalibration) {
    QSignalSpy value(f.events(), &BrontixSerialEvents::MASChangeValue);
    f.reply("ST2");
    struct Case {
        const char* value;
        bool accepted;
        double mas;
    };
    // Outside calibration a number below 100 is taken only if it is written with a decimal point:
    // "50" is refused and "50.0" accepted, and 100 is the first whole value that passes. A refused
    // number sets the kept mAs to 0. The 50 in the "abc" row is never compared, because text that
    // is no number leaves the kept value alone.
    const Case cases[] = {
        {"125", true, 125}, {"50", false, 0},   {"50.0", true, 50}, {" 99", false, 0},
        {"0.5", true, 0.5}, {"100", true, 100}, {"-3", false, 0},   {"abc", false, 50},
    };
    // Follows what the model should hold. Only numeric rows change it, so after "-3" it is 0, and
    // "abc" is checked against that same 0.
    double last = 0;
    for (const Case& c : cases) {
        // A marker text and a cleared spy make each row stand alone: a refused value must leave
        // "old" in place and raise nothing.
        items.txtMAS->setText("old");
        value.clear();
        f.reply(QByteArray("MX") + c.value);
        EXPECT_EQ(value.size(), c.accepted ? 1 : 0) << c.value;
        EXPECT_EQ(text(items.txtMAS), c.accepted ? QString::fromLatin1(c.value).trimmed() : "old")
            << c.value;
        if (numeric::isNumeric(QByteArrayView(c.value)))
            last = c.mas;
        EXPECT_DOUBLE_EQ(model.MAS(), last) << c.value;
    }
    f.reply("MX50");
    EXPECT_EQ(model.MASDisplay(), "") << "a rejected value clears the kept text";

    // In calibration the same MX50 that was just refused is taken and shown.
    f.reply("ST6");
    f.reply("MX50");
    EXPECT_EQ(text(items.txtMASCal), "50");
    EXPECT_DOUBLE_EQ(model.MAS(), 50);
}

TEST_F(RadTechnique, MasDisplayIsTakenEvenUnchangedAndUnnumbered) {
    QSignalSpy display(f.events(), &BrontixSerialEvents::MASChangeDisplay);
    f.reply("ST2");
    f.reply("MXS 2.5");
    f.reply("MXS 2.5");
    f.reply("MXS--");
    // A whole number below 100 is refused here as well. Four replies therefore give three events,
    // and the item keeps "--" with the mAs at 0.
    f.reply("MXS20");
    ASSERT_EQ(display.size(), 3);
    EXPECT_EQ(display.at(0).at(0).toString(), "2.5");
    EXPECT_EQ(display.at(2).at(0).toString(), "--");
    EXPECT_EQ(text(items.txtMAS), "--");
    EXPECT_DOUBLE_EQ(model.MAS(), 0);
    f.reply("ST9");
    f.reply("MXS20");
    EXPECT_EQ(text(items.txtMASCal), "") << "phase 9 is not calibration";
    // The decimal point lets this one through, and it lands on the calibration item. Phase 9 thus
    // uses the calibration page while keeping the rule for small whole numbers.
    f.reply("MXS 32.0");
    EXPECT_EQ(text(items.txtMASCal), "32.0");
}

// ---- technique mode and focus --------------------------------------------------------------

struct TechniqueModes : RadTechnique {
    TechniqueModes() : RadTechnique({{"temp.ini", "[TM]\nTM=1\n"}}) {}
};

TEST_F(TechniqueModes, TheTechniqueModeButtonsFollowTheReply) {
    EXPECT_EQ(model.TechniqueMode(), 1);
    QSignalSpy tm(f.events(), &BrontixSerialEvents::TMChangeValue);
    f.reply("ST2");
    // The number is the index of the button: TM2 colours cmbTM[2] and sets the other three back to
    // the plain face.
    f.reply("TM2");
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(items.cmbTM[i]->isHidden()) << i;
        EXPECT_EQ(color(items.cmbTM[i]), i == 2 ? ui::PaleYellow : ui::ButtonFace) << i;
    }
    EXPECT_FALSE(items.lblWarning->isHidden());
    EXPECT_EQ(model.TechniqueMode(), 2);
    f.reply("TM 0");
    EXPECT_EQ(color(items.cmbTM[0]), ui::PaleYellow);
    EXPECT_EQ(color(items.cmbTM[2]), ui::ButtonFace);
    // There is no button 9, so all four lose their colour, yet the mode is kept and reported like
    // any other.
    f.reply("TM9");
    for (PanelItem* b : items.cmbTM)
        EXPECT_EQ(color(b), ui::ButtonFace);
    ASSERT_EQ(tm.size(), 3);
    EXPECT_EQ(tm.at(2).at(0).toInt(), 9);

    f.reply("ST6");
    f.reply("TM3");
    EXPECT_EQ(model.TechniqueMode(), 9) << "not kept in calibration";
    EXPECT_EQ(tm.size(), 3);
}

TEST_F(RadTechnique, WithoutTechniqueModesTheFirstReportKeepsTheButtonsHidden) {
    EXPECT_EQ(model.TechniqueMode(), 4);
    // The model starts at 4 here. The first TM1 replaces that with 1 but leaves the buttons
    // hidden; only the second, identical report shows them.
    f.reply("ST2");
    f.reply("TM1");
    EXPECT_TRUE(items.cmbTM[1]->isHidden());
    EXPECT_EQ(model.TechniqueMode(), 1);
    f.reply("TM1");
    EXPECT_FALSE(items.cmbTM[1]->isHidden());
}

TEST_F(RadTechnique, FocusRepliesNameTheSelectedSpot) {
    QSignalSpy small(f.events(), &BrontixSerialEvents::SmallFocusChange);
    QSignalSpy large(f.events(), &BrontixSerialEvents::LargeFocusChange);
    f.reply("ST2");
    struct Case {
        const char* line;
        const char* shown;
    };
    // The digit after FO names the spot, 1 small and 2 large, and the rest is its state, each spot
    // being kept separately. The rows build on each other: FO10 after FO20 leaves neither, so the
    // text is empty, while FO10 after FO21 leaves LARGE. "FO2x" has no number and changes nothing.
    // 0.6 is not zero, so it counts as selected.
    const Case cases[] = {
        {"FO11", "SMALL"}, {"FO20", "SMALL"}, {"FO10", ""}, {"FO21", "LARGE"},
        {"FO10", "LARGE"}, {"FO2x", "LARGE"}, {"FO20", ""}, {"FO1 0.6", "SMALL"},
    };
    for (const Case& c : cases) {
        f.reply(c.line);
        EXPECT_EQ(text(items.txtFocus), c.shown) << c.line;
    }
    // Small is reported by FO11, both FO10 and "FO1 0.6", large by FO20, FO21 and FO20. The count
    // includes replies that switch a spot off or repeat its state; "FO2x" is the one left out.
    EXPECT_EQ(small.size(), 4);
    EXPECT_EQ(large.size(), 3);
    EXPECT_EQ(small.last().at(0).toInt(), 1);
    EXPECT_TRUE(model.SmallFocus());
    EXPECT_FALSE(model.LargeFocus());

    f.reply("ST6");
    f.reply("FO21");
    EXPECT_EQ(text(items.txtFocusCal), "LARGE");
    EXPECT_EQ(large.size(), 3) << "nothing reported in calibration";
}

// ---- post display and density --------------------------------------------------------------

TEST_F(RadTechnique, PostDisplayFieldsAreReadByPosition) {
    QSignalSpy post(f.events(), &BrontixSerialEvents::PostDisplay);
    struct Case {
        const char* value;
        const char* mA;
        const char* ms;
        const char* mAs;
    };
    // Four characters of mA, four of mAs and five of ms. "0012.25000012" splits into "0012",
    // ".2500" less its last zero, and "00012". A 12 in the mA or ms field comes out as 12.5. The
    // mAs stays text, blanks included, with a 0 put before a leading point, so ".5  " becomes "0.5
    // ".
    const Case cases[] = {
        {"0012.25000012", "12.5", "12.5", "0.250"},
        {"0200 1.5 0100", "200", "100", " 1.5"},
        {" 3.2 32.00320", "3.2", "320", " 32."},
        {"0012.5  12.50", "12.5", "12.5", "0.5  "},
    };
    for (const Case& c : cases) {
        post.clear();
        f.reply(QByteArray("PD") + c.value);
        ASSERT_EQ(post.size(), 1) << c.value;
        EXPECT_EQ(post.first().at(0).toString(), c.mA) << c.value;
        EXPECT_EQ(post.first().at(1).toString(), c.ms) << c.value;
        EXPECT_EQ(post.first().at(2).toString(), c.mAs) << c.value;
    }
    post.clear();
    // Three lines are too short, one has letters for the mA, and the last has letters where the ms
    // should be. A line with any such field raises no event at all, not one with the remaining
    // fields.
    for (const char* bad : {"", "0200", "02000100", "abcd000100100", "0200 1.5 ab"})
        f.reply(QByteArray("PD") + bad);
    EXPECT_EQ(post.size(), 0);
    model.setEventEnabled(false);
    // This line is complete and would be reported as 100 mA and 100 ms, so its silence comes from
    // the events being off.
    f.reply("PD0100010000100");
    EXPECT_EQ(post.size(), 0);
}

TEST_F(RadTechnique, MaximumDensityIsKept) {
    f.reply("MD8");
    EXPECT_EQ(ModelTestAccess::technique(model).maxAecDensity, 8);
    f.reply("MDx");
    // 1e12 is a number but is dropped just like the letter, and the 8 stays.
    f.reply("MD1e12");
    EXPECT_EQ(ModelTestAccess::technique(model).maxAecDensity, 8);
}

// ---- commands ------------------------------------------------------------------------------

TEST_F(RadTechnique, CommandsGoOutWithTheirMasksAndAcknowledgement) {
    using L = GeneratorModel;
    struct Case {
        void (L::*command)();
        Queued off;
        Queued on; // with handshaking
    };
    // Handshaking has three effects. Stepping commands such as KVPUp and the focus toggle stay the
    // same and never ask for an acknowledgement. Requests keep their text and only the last field
    // turns true. The single steps also change their text, from "KV+" to "KVU" for instance,
    // except for the ms ones, which are "MSU" and "MSD" either way.
    const Case cases[] = {
        {&L::KVPUp, {"KV+", 306, 350, false}, {"KV+", 306, 350, false}},
        {&L::KVPUpUp, {"KV++", 50, 350, false}, {"KV++", 50, 350, false}},
        {&L::KVPDown, {"KV-", 306, 350, false}, {"KV-", 306, 350, false}},
        {&L::KVPDownDown, {"KV--", 50, 350, false}, {"KV--", 50, 350, false}},
        {&L::KVPOneUp, {"KV+", 306, 350, false}, {"KVU", 306, 350, true}},
        {&L::KVPOneDown, {"KV-", 306, 350, false}, {"KVD", 306, 350, true}},
        {&L::KVPRequest, {"KV?", 50, 350, false}, {"KV?", 50, 350, true}},
        {&L::MAUp, {"MA+", 50, 350, false}, {"MA+", 50, 350, false}},
        {&L::MADown, {"MA-", 50, 350, false}, {"MA-", 50, 350, false}},
        {&L::MAOneUp, {"MA+", 50, 350, false}, {"MAU", 50, 350, true}},
        {&L::MAOneDown, {"MA-", 50, 350, false}, {"MAD", 50, 350, true}},
        {&L::MARequest, {"MA?", 50, 350, false}, {"MA?", 50, 350, true}},
        {&L::MSUp, {"MS+", 18, 350, false}, {"MS+", 18, 350, false}},
        {&L::MSDown, {"MS-", 18, 350, false}, {"MS-", 18, 350, false}},
        {&L::MSOneUp, {"MSU", 18, 350, false}, {"MSU", 18, 350, true}},
        {&L::MSOneDown, {"MSD", 18, 350, false}, {"MSD", 18, 350, true}},
        {&L::MSRequest, {"MS?", 34, 350, false}, {"MS?", 34, 350, true}},
        {&L::MASUp, {"MX+", 274, 350, false}, {"MX+", 274, 350, false}},
        {&L::MASDown, {"MX-", 274, 350, false}, {"MX-", 274, 350, false}},
        {&L::MASOneUp, {"MX+", 274, 350, false}, {"MXU", 274, 350, true}},
        {&L::MASOneDown, {"MX-", 274, 350, false}, {"MXD", 274, 350, true}},
        {&L::MASRequest, {"MX?", 50, 350, false}, {"MX?", 50, 350, true}},
        {&L::RADRefresh, {"RF", 2, 350, false}, {"RF", 2, 350, true}},
        {&L::ToggleFocus, {"FO", 34, 350, false}, {"FO", 34, 350, false}},
        {&L::FocusRequest, {"FO?", 34, 350, false}, {"FO?", 34, 350, true}},
        {&L::MaxDensityRequest, {"MD?", 34, 350, false}, {"MD?", 34, 350, true}},
    };
    L& control = model;
    for (const bool handshaking : {false, true}) {
        control.setHandshaking(handshaking);
        for (const Case& c : cases) {
            (control.*c.command)();
            // Taken after each command, so that every comparison sees that command alone and a
            // second one queued by mistake would fail it.
            const QList<Queued> q = takeQueued();
            EXPECT_EQ(q, QList<Queued>{handshaking ? c.on : c.off}) << (handshaking ? "on" : "off");
        }
    }
}

TEST_F(RadTechnique, CommandsWithTheirValues) {
    struct Case {
        std::function<void(GeneratorModel&)> call;
        QList<Queued> queued;
    };
    // mA and ms go out in plain decimals without an exponent, so 1e-7 becomes "0.0000001", and
    // minus zero loses its sign. mAs goes out as thousandths in six digits: 12.5 gives 012500,
    // while 0.0005 is half a thousandth and gives 000000. 999.999 is the largest that fits; 1000
    // would need seven digits, so nothing is queued, and neither is a negative value or infinity.
    const Case cases[] = {
        {[](auto& l) { l.SetFocalSpot(0, false); }, {{"FOS1", 34, 350, false}}},
        {[](auto& l) { l.SetFocalSpot(1, true); }, {{"FOS2", 34, 350, true}}},
        {[](auto& l) { l.GetLastExposureParameters(); }, {{"LE", 2, 350, false}}},
        {[](auto& l) { l.GetLastExposureParameters(true); }, {{"LE", 2, 350, true}}},
        {[](auto& l) { l.setKVP(81); }, {{"KV81", 18, 350, false}}},
        {[](auto& l) { l.setMA(12.5); }, {{"MA12.5", 50, 350, false}}},
        {[](auto& l) { l.setMA(200); }, {{"MA200", 50, 350, false}}},
        {[](auto& l) { l.setMA(0.1); }, {{"MA0.1", 50, 350, false}}},
        {[](auto& l) { l.setMs(1e-7); }, {{"MS0.0000001", 18, 350, false}}},
        {[](auto& l) { l.setMs(-0.0); }, {{"MS0", 18, 350, false}}},
        {[](auto& l) { l.setMAS(0.0005); }, {{"MX000000", 18, 350, false}}},
        {[](auto& l) { l.setMAS(0.0025); }, {{"MX000002", 18, 350, false}}},
        {[](auto& l) { l.setMAS(12.5); }, {{"MX012500", 18, 350, false}}},
        {[](auto& l) { l.setMAS(999.999); }, {{"MX999999", 18, 350, false}}},
        {[](auto& l) { l.setMAS(1000); }, {}},
        {[](auto& l) { l.setMAS(-1); }, {}},
        {[](auto& l) { l.setMA(std::numeric_limits<double>::infinity()); }, {}},
        {[](auto& l) { l.setTechniqueMode(2); }, {{"TM2", 2, 350, false}}},
        {[](auto& l) { l.TMReq(); }, {}},
    };
    // One model serves all rows, so the checks after the loop see the last value that was
    // accepted: 0.1 from the mA rows and 999.999 from the mAs rows.
    for (size_t i = 0; i < std::size(cases); ++i) {
        cases[i].call(model);
        EXPECT_EQ(takeQueued(), cases[i].queued) << i;
    }
    EXPECT_EQ(model.KVP(), 81) << "kept at once";
    EXPECT_DOUBLE_EQ(model.mA(), 0.1) << "infinity is not kept";
    EXPECT_DOUBLE_EQ(model.MAS(), 999.999) << "an unsendable value is not kept either";
    EXPECT_EQ(model.TechniqueMode(), 4) << "kept only when reported";
}

TEST_F(TechniqueModes, TheTechniqueModeIsAskedForWhenTheGeneratorHasThem) {
    model.TMReq();
    EXPECT_EQ(takeQueued(), (QList<Queued>{{"TM?", 2, 350, false}}));
}

TEST_F(RadTechnique, SettingTheFocusSendsOnlyForTheOtherSpot) {
    struct Case {
        const char* smallReply;
        const char* largeReply;
        qint32 wanted;
        bool handshaking;
        QList<Queued> queued;
    };
    // 0 asks for the small spot, 1 for the large one, and any other number, such as 7, sends
    // nothing. A command goes out only when the wanted spot is reported off. Without handshaking
    // it is the toggle "FO"; with it the spot is named, "FOS1" or "FOS2".
    const Case cases[] = {
        {"FO10", "FO21", 0, false, {{"FO", 34, 350, false}}},
        {"FO10", "FO21", 0, true, {{"FOS1", 34, 350, true}}},
        {"FO11", "FO20", 0, false, {}},
        {"FO11", "FO20", 1, false, {{"FO", 34, 350, false}}},
        {"FO11", "FO20", 1, true, {{"FOS2", 34, 350, true}}},
        {"FO10", "FO21", 7, true, {}},
    };
    f.reply("ST2");
    for (const Case& c : cases) {
        // Both spots are reported afresh for each row, because queuing a command does not itself
        // change the kept state.
        replies({c.smallReply, c.largeReply});
        model.setHandshaking(c.handshaking);
        model.setFocus(c.wanted);
        EXPECT_EQ(takeQueued(), c.queued) << c.smallReply << c.largeReply << c.wanted;
    }
    // Not reported after a reset: both states -1 count as selected.
    f.reply("ST1");
    model.setFocus(0);
    model.setFocus(1);
    EXPECT_TRUE(takeQueued().isEmpty());
}

} // namespace
