/*
 * Checks the answers to the commands that set and read technique values, counters, dose,
 * positioner data and transactions. Longer sequences are tables of commands with their full
 * answers, which run() plays through ask() on one simulator, so a row depends on the values the
 * rows before it left behind. Other tests ask directly and also look at the simulator's state or
 * its recorded violations. Rows cannot be moved or removed without working out the later answers
 * again.
 */
#include "sim_fixture.h"

namespace {

// The answer lists the whole reply in order, the AK included, so a line too many or too few fails
// the exchange.
struct Exchange {
    const char* command;
    Lines answer;
};

class TechniqueTest : public SimulatorTest {
protected:
    // Runs the exchanges in order: each one starts where the last ended.
    void run(const std::vector<Exchange>& exchanges) {
        for (const Exchange& e : exchanges) {
            SCOPED_TRACE(e.command);
            EXPECT_EQ(ask(e.command), e.answer);
        }
        // Counts what was recorded since the simulator was built, so a test that provokes
        // violations on purpose cannot call run() afterwards.
        EXPECT_TRUE(sim->violations().empty()) << testing::PrintToString(texts(sim->violations()));
    }
};

// A number beyond a limit is brought to the limit and acknowledged: KV200 becomes 150, and MA900
// becomes 200 on the small focus. A doubled sign makes the large step, as KV-- goes from 71 to 61.
TEST_F(TechniqueTest, StepsAndSetsAnswerWithValueAndDisplayInsideTheLimits) {
    powered();
    // A change of mA or ms also reports the product: 160 mA for 80 ms gives 12.8 mAs. Setting mAs
    // changes the time instead, and the product is worked out again from the time found: 160 mA
    // for 3.2 ms is 0.51, not the 0.50 asked for. A time of 10000 ms shows as 0000, but the
    // product of 1600 is still that of the full time.
    run({
        {"KV+", {"AK", "KV71", "KVS71"}},
        {"KV--", {"AK", "KV61", "KVS61"}},
        {"KV200", {"AK", "KV150", "KVS150"}},
        {"KVU", {"AK", "KV150", "KVS150"}},
        {"KV?", {"AK", "KV150"}},
        {"MA+", {"AK", "MA125", "MAS125", "MX12.5", "MXS12.5"}},
        {"MA900", {"AK", "MA200", "MAS200", "MX20.0", "MXS20.0"}}, // small focus: 200 mA at most
        {"MAD", {"AK", "MA160", "MAS160", "MX16.0", "MXS16.0"}},
        {"MS-", {"AK", "MS80", "MSS80", "MX12.8", "MXS12.8"}},
        {"MS10000", {"AK", "MS0000", "MSS0000", "MX1600", "MXS1600"}},
        {"MSD", {"AK", "MS8000", "MSS8000", "MX1280", "MXS1280"}},
        // 0.5 mAs at 160 mA wants 3.1 ms; the nearest time is 3.2 ms.
        {"MX000500", {"AK", "MX0.51", "MXS0.51", "MS3.2", "MSS3.2"}},
        {"MX+", {"AK", "MX0.80", "MXS0.80", "MS5", "MSS5"}},
        {"MX?", {"AK", "MX0.80"}},
        {"FO", {"AK", "FO10", "FO21"}},
        {"MA10", {"AK", "MA100", "MAS100", "MX0.50", "MXS0.50"}}, // large focus: 100 mA at least
        {"FOS1", {"AK", "FO11", "FO20"}},
        {"FO?", {"AK", "FO11", "FO20"}},
        {"TM2", {"AK", "TM2"}},
        {"TM?", {"AK", "TM2"}},
        {"MD?", {"AK", "MD8"}},
        {"RF",
         {"AK", "KV150", "KVS150", "MA100", "MAS100", "MS5", "MSS5", "MX0.50", "MXS0.50", "FO11",
          "FO20", "TM2"}},
    });
}

TEST_F(TechniqueTest, OutOfRangeChoicesAreRefused) {
    powered();
    // Unlike a kV or mA number, a choice that does not exist is not moved to the nearest one. It
    // gets no AK, changes are not reported, and it adds one violation, eight for this list.
    for (const char* c : {"TM4", "FOS3", "FN9", "FS3", "FLM4", "FLC3", "KVT9", "CF2"}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(ask(c), Lines{});
    }
    EXPECT_EQ(sim->violationCount(), 8);
}

TEST_F(TechniqueTest, AecAndDigitalAec) {
    powered();
    // One command may set several things: AEC01126 selects 011, then FS2 and FN6, and reports all
    // three. Choosing another FS also reports the old one as off, so FS0 after FS2 gives FS20 and
    // FS01. PH without a value switches over. BR++ steps by ten, BRD by one.
    run({
        {"AF", {"AK", "AEC010", "FS11", "FN41", "PH0", "DA0", "BR50"}},
        {"AEC101", {"AK", "AEC101"}},
        {"AEC01126", {"AK", "AEC011", "FS21", "FN61"}},
        {"FI0", {"AK", "FI01"}},
        {"FI00", {"AK", "FI00"}},
        {"FI?", {"AK", "FI00", "FI11", "FI21"}},
        {"FS0", {"AK", "FS20", "FS01"}},
        {"FN3", {"AK", "FN31"}},
        {"PH", {"AK", "PH1"}},
        {"PH0", {"AK", "PH0"}},
        {"DA1", {"AK", "DA1"}},
        {"BR050", {"AK", "BR50"}},
        {"BR++", {"AK", "BR60"}},
        {"BRD", {"AK", "BR59"}},
        {"RM1", {"AK", "RM1"}},
    });
}

TEST_F(TechniqueTest, Fluoroscopy) {
    // The first row reads the starting values that the later rows build on. FLK++ steps by 5 here,
    // from 80 to 85, where KV++ style steps on the radiographic side are 10. FLP and FLA without a
    // value switch between 0 and 1.
    powered();
    run({
        {"FLF",
         {"AK", "FLK70", "FLMA20", "FLP0", "FLT0", "FLA1", "FLHD0", "FLM01", "FLC01", "KVT0",
          "FLAR0"}},
        {"FLK080", {"AK", "FLK80"}},
        {"FLK++", {"AK", "FLK85"}},
        {"FLKD", {"AK", "FLK84"}},
        {"FLP", {"AK", "FLP1"}},
        {"FLP07", {"AK", "FLP6"}}, // 6 and 8 pulses are equally near; the lower one wins
        {"FLP+", {"AK", "FLP8"}},
        {"FLP00", {"AK", "FLP0"}},
        {"FLA", {"AK", "FLA0"}},
        {"FLHD1", {"AK", "FLHD1"}},
        {"FLM2", {"AK", "FLM00", "FLM21"}},
        {"FLMAU", {"AK", "FLMA25"}},
        {"FLC2", {"AK", "FLC21"}},
        {"FLC-", {"AK", "FLC11"}},
        {"KVT3", {"AK", "KVT3"}},
        {"KVT+", {"AK", "KVT4"}},
        {"KVT0", {"AK", "KVT0"}},
        {"KVTF2A100B05MA00200MS00010", {"AK"}},
        {"FLR", {"AK", "FLT0"}},
        {"FLAR", {"AK", "FLAR0"}},
    });
}

TEST_F(SimulatorTest, ExposureCountersWithAndWithoutAThirdTube) {
    struct Case {
        bool thirdTube;
        bool inTube2Reply;
        Lines tc1;
        Lines tc3;
    };
    const Case cases[] = {
        {false, false, {"AK", "TC1000567"}, {"AK"}},
        {true, false, {"AK", "TC1000567"}, {"AK", "TC3000089"}},
        {true, true, {"AK", "TC1000567 - 000089"}, {"AK", "TC3000089"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.thirdTube << c.inTube2Reply);
        // A new simulator for each case keeps the counters and the third tube setting of the case
        // before out of it.
        build();
        powered();
        sim->setThirdTube(c.thirdTube, c.inTube2Reply);
        EXPECT_EQ(ask("TC0"), (Lines{"AK", "TC0001234"}));
        // The third tube's count is appended here only if inTube2Reply is set. TC3 gives it
        // whenever there is a third tube, and a bare AK when there is none.
        EXPECT_EQ(ask("TC1"), c.tc1);
        EXPECT_EQ(ask("TC2"), (Lines{"AK", "TC2003600"}));
        EXPECT_EQ(ask("TC3"), c.tc3);
    }
    // The simulator of the last case is still in use, with the third count in the TC1 reply. TCR1
    // sets 567 to zero and leaves the 89 beside it alone, which takes a TCR3 of its own.
    EXPECT_EQ(ask("TCR1"), Lines{"AK"});
    EXPECT_EQ(ask("TC1"), (Lines{"AK", "TC1000000 - 000089"}));
    EXPECT_EQ(ask("TCR3"), Lines{"AK"});
    EXPECT_EQ(ask("TC3"), (Lines{"AK", "TC3000000"}));
    EXPECT_EQ(ask("TC4"), Lines{});
    EXPECT_EQ(sim->violationCount(), 1);
}

TEST_F(SimulatorTest, DoseIsReportedAsMantissaAndExponentAndReset) {
    powered();
    EXPECT_EQ(ask("DOA?"), (Lines{"AK", "DOA000+00"}));
    ASSERT_TRUE(sim->makeExposure());
    // The first exposure has to be over before the second starts, because makeExposure() refuses
    // while one is running.
    clock.advance(3000);
    ASSERT_TRUE(sim->makeExposure());
    clock.advance(3000);
    // Two exposures of 4.9 add up to 9.8, sent as 980 and exponent -02. DOR clears the single dose
    // as well, as the DO? after it shows.
    EXPECT_EQ(ask("DOA?"), (Lines{"AK", "DOA980-02"}));
    EXPECT_EQ(ask("DOR"), (Lines{"AK", "DOR"}));
    EXPECT_EQ(ask("DO?"), (Lines{"AK", "DO000+00"}));
}

TEST_F(SimulatorTest, RemotePositionerMessagesInEveryPhase) {
    powered();
    sim->goToPhase(10); // Tube Too Hot: the positioner still talks
    clock.advance(20);
    take();
    EXPECT_EQ(ask("URSSO1"), Lines{"AK"});
    EXPECT_TRUE(sim->state().positioner.serviceMode);
    EXPECT_EQ(ask("URSCG"), (Lines{"AK", "URSCG400,0,1100,0,1560,0,1800,0,"}));
    EXPECT_EQ(ask("URSRQ"), (Lines{"AK", "URSRQ0512"}));
    // The digits are an index, 2, and two four-digit numbers, 1250 and 0512. Counted from zero,
    // pair 2 of the URSCG reply changes from 1560,0 to 1250,512, without the leading zero.
    EXPECT_EQ(ask("URSCD212500512"), Lines{"AK"});
    EXPECT_EQ(ask("URSCG"), (Lines{"AK", "URSCG400,0,1100,0,1250,512,1800,0,"}));
    EXPECT_EQ(ask("URSCF0850"), Lines{"AK"});
    EXPECT_EQ(ask("URSSG"), (Lines{"AK", "URSSG0850"}));
    EXPECT_EQ(ask("URSPS+050"), Lines{"AK"});
    EXPECT_EQ(ask("URSSI-120"), Lines{"AK"});
    EXPECT_TRUE(sim->violations().empty()) << testing::PrintToString(texts(sim->violations()));

    // In turn an unknown message, an index beyond the four pairs, a wrong character in place of
    // the sign, and a value where none belongs.
    for (const char* bad : {"URSXX", "URSCD912340000", "URSPS*050", "URSCG1"})
        EXPECT_EQ(ask(bad), Lines{}) << bad;
    EXPECT_EQ(sim->violationCount(), 4);
}

// A transaction carries many settings in one frame but is confirmed as a whole: AK and its two
// letters, without the value lines that the single commands would bring.
TEST_F(SimulatorTest, TransactionsAreConfirmedByKind) {
    powered();
    EXPECT_EQ(ask("SAWS1FO1ET0FI101FS2FN3KV081MA00200MS00100"), (Lines{"AK", "SA"}));
    EXPECT_EQ(ask("SBWS1FLK080FLP07ABC1FLHD0FLC1KVT0"), (Lines{"AK", "SB"}));
}

} // namespace
