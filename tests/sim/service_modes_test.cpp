/*
 * Plays the console against the simulated generator through configuration (ST8), calibration (ST6)
 * and auto calibration (ST9 to ST13), and compares its answers line by line and in order. Time
 * moves only when a test advances the virtual clock, so each wait decides which reports fall into
 * the next comparison. ask() drops whatever was received earlier, sends a command and collects the
 * answers; take() collects what arrives unasked. A command refused in the current phase gets no
 * answer and leaves a violation, so an empty violation list shows that the whole dialogue was
 * accepted.
 */
#include "sim_fixture.h"

#include <string>

namespace {

class ServiceModesTest : public SimulatorTest {
protected:
    // Reads the stored table at the moment of the call, so an expectation built after a CS
    // contains the newly stored value. Positions 0 to 13 are the small focus stations, 14 to 23
    // the large focus ones, and memory location n sits at 23 + n.
    std::string cv(int position) const {
        return "CV" + std::to_string(sim->state().calibration.stored[position]);
    }
    // Default technique: 70 kV, 100 mA, 100 ms, small focus, mode 0P.
    const Lines technique{"KV70",   "KVS70",   "MA100", "MAS100", "MS100", "MSS100",
                          "MX10.0", "MXS10.0", "FO11",  "FO20",   "TM0"};

    // Starts from a fresh power-up, so it also serves for a second entry within one test. It must
    // return void because the ASSERT macros leave the function with a plain return.
    void enterCalibration() {
        powered();
        ASSERT_EQ(ask("CA1"), Lines{"AK"});
        // The acknowledgement comes at once but the phase changes later; the wait covers that
        // delay, and take() discards the entry report.
        clock.advance(500);
        take();
        ASSERT_EQ(sim->phase(), 6);
    }

    // The first list is taken by value, so the caller's copy stays as it was.
    static Lines concat(Lines a, const Lines& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

TEST_F(ServiceModesTest, ConfigurationEntryStepsAndLeave) {
    powered();
    EXPECT_EQ(ask("CF1"), (Lines{"AK", "ST8", "WS1", "TU1", "WM1", "IC1", "KVT1", "FLD1", "WSI0",
                                 "WSF0", "WSS1"}));
    EXPECT_EQ(ask("TU+"), (Lines{"AK", "TU2"}));
    EXPECT_EQ(ask("TU+"), (Lines{"AK", "TU2"})); // two tubes fitted
    EXPECT_EQ(ask("WM-"), (Lines{"AK", "WM0"}));
    EXPECT_EQ(ask("IC+"), (Lines{"AK", "IC2"}));
    EXPECT_EQ(ask("KVT+"), (Lines{"AK", "KVT2"}));
    EXPECT_EQ(ask("WSI+"), (Lines{"AK", "WSI1"}));
    EXPECT_EQ(ask("WSF+"), (Lines{"AK", "WSF1"}));
    EXPECT_EQ(ask("WSS-"), (Lines{"AK", "WSS0"}));
    // Workstation 4 shows its own WSI, WSF and WSS, untouched by the steps above, while the tube
    // selection TU2 carries over. Going back to WS1 brings its changed values back.
    EXPECT_EQ(ask("WS4"), (Lines{"AK", "WS4", "TU2", "WM4", "WSI0", "WSF0", "WSS1"}));
    EXPECT_EQ(ask("WS1"), (Lines{"AK", "WS1", "TU2", "WM0", "WSI1", "WSF1", "WSS0"}));
    // Restores the defaults without leaving configuration: TU, IC and KVT drop from 2 to 1 and WM
    // rises from 0 to 1.
    EXPECT_EQ(ask("CFD"),
              (Lines{"AK", "WS1", "TU1", "WM1", "IC1", "KVT1", "FLD1", "WSI0", "WSF0", "WSS1"}));
    EXPECT_EQ(ask("CF0"), concat({"AK", "ST2"}, technique));
    EXPECT_EQ(ask("WS4"), (Lines{"AK", "WS4", "WM4"}));
    EXPECT_TRUE(sim->violations().empty()) << testing::PrintToString(texts(sim->violations()));

    EXPECT_EQ(ask("TU+"), Lines{});
    EXPECT_EQ(texts(sim->violations()), std::vector<std::string>{"wrong phase: TU+"});
}

TEST_F(ServiceModesTest, CalibrationIsEnteredAfterAShortDelayAndLeftTheSameWay) {
    powered();
    EXPECT_EQ(ask("WS2"), (Lines{"AK", "WS2", "WM2"}));
    // Still only the acknowledgement after 400 ms; the display follows within the next 200 ms.
    EXPECT_EQ(ask("CA1", 400), Lines{"AK"});
    clock.advance(200);
    // 100 mA on the small focus is station 10.
    EXPECT_EQ(take(),
              (Lines{"ST6", "KV70", "MAS100", "MA100", "MX10.0", "FO11", "FO20", cv(10), "MS100"}));
    EXPECT_EQ(ask("MA?"), (Lines{"AK", "MAS100", "MA100", "MX10.0", "FO11", "FO20", cv(10)}));
    EXPECT_EQ(ask("KV+"), (Lines{"AK", "KV71"}));
    EXPECT_EQ(ask("MS?"), (Lines{"AK", "MS100"}));

    // A calibration exposure runs on the station on display and returns to Calibration.
    EXPECT_EQ(ask("MA+"), (Lines{"AK", "MAS125", "MA125", "MX12.5", "FO11", "FO20", cv(11)}));
    ASSERT_TRUE(sim->makeExposure());
    clock.advance(2000);
    EXPECT_EQ(take(),
              (Lines{"ST3", "PR1", "ST4", "XR1", "XR0", "XE0", "PD012512.500100", "PR0", "ST6"}));

    EXPECT_EQ(ask("CA0", 400), Lines{"AK"});
    clock.advance(200);
    // The kV step made in calibration stays in the technique, but the station does not: the
    // display had moved to 125 mA, yet 100 mA comes back.
    Lines back = technique;
    back[0] = "KV71";
    back[1] = "KVS71";
    EXPECT_EQ(take(), concat({"ST2"}, back));

    // A leave that overtakes the entry cancels it.
    EXPECT_EQ(ask("CA1"), Lines{"AK"});
    // Sent 100 ms after CA1, before the phase has changed. The long wait shows that neither ST6
    // nor a second ST2 follows.
    EXPECT_EQ(ask("CA0", 1000), Lines{"AK"});
    EXPECT_EQ(sim->phase(), 2);
    EXPECT_TRUE(sim->violations().empty()) << testing::PrintToString(texts(sim->violations()));
}

TEST_F(ServiceModesTest, MaStepsWalkTheStationsOfBothFociThenTheMemoryLocations) {
    enterCalibration();
    std::vector<std::string> shown;
    // Starting at position 10, sixteen steps cover three small focus stations (11 to 13), ten
    // large focus ones (14 to 23) and three memory locations (24 to 26).
    for (int i = 0; i < 16; ++i) {
        const Lines answer = ask("MA+");
        ASSERT_GE(answer.size(), 3u);
        // A station answers with seven lines, the sixth being the large focus state; a memory
        // location answers with three and has no focus to show.
        shown.push_back(answer[1] + (answer.size() == 7 ? "/" + answer[5] : ""));
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"MAS125/FO20", "MAS160/FO20", "MAS200/FO20", "MAS100/FO21",
                                        "MAS125/FO21", "MAS160/FO21", "MAS200/FO21", "MAS250/FO21",
                                        "MAS320/FO21", "MAS400/FO21", "MAS500/FO21", "MAS630/FO21",
                                        "MAS800/FO21", "MASE01", "MASE02", "MASE03"}));
    EXPECT_EQ(ask("MAD"), (Lines{"AK", "MASE02", cv(25)}));

    // The ends hold.
    for (int i = 0; i < 30; ++i)
        ask("MAU");
    EXPECT_EQ(ask("MA+"), (Lines{"AK", "MASE20", cv(43)}));
    // Fifty steps are more than the 43 positions down to 0, so the surplus ones must leave the
    // display at the first station.
    for (int i = 0; i < 50; ++i)
        ask("MA-");
    EXPECT_EQ(ask("MA-"), (Lines{"AK", "MAS10", "MA10", "MX1.00", "FO11", "FO20", cv(0)}));
    EXPECT_TRUE(sim->violations().empty()) << testing::PrintToString(texts(sim->violations()));
}

TEST_F(ServiceModesTest, TheDisplayCanStartOnAMemoryLocationLeftThereByTheControlDesk) {
    sim->setCalibrationStart(8);
    enterCalibration();
    EXPECT_EQ(ask("MA?"), (Lines{"AK", "MASE08", cv(31)}));
    EXPECT_EQ(ask("MA-"), (Lines{"AK", "MASE07", cv(30)}));
    // Calibration has to be left here because the start location takes effect on entry.
    EXPECT_EQ(ask("CA0", 1000).at(1), "ST2");

    // A location the generator does not have: the station nearest the technique, as usual.
    sim->setCalibrationStart(21);
    enterCalibration();
    EXPECT_EQ(ask("MA?"), (Lines{"AK", "MAS100", "MA100", "MX10.0", "FO11", "FO20", cv(10)}));
    EXPECT_TRUE(sim->violations().empty()) << testing::PrintToString(texts(sim->violations()));
}

TEST_F(ServiceModesTest, CalibrationValuesAreSteppedReadAndStored) {
    enterCalibration();
    // Copied before anything changes. The sums below hold only while this value plus 11 stays
    // within 255.
    const int stored = sim->state().calibration.stored[10];
    auto value = [](int v) { return Lines{"AK", "CV" + std::to_string(v)}; };
    EXPECT_EQ(ask("C+"), value(stored + 1));
    EXPECT_EQ(ask("C++"), value(stored + 11));
    EXPECT_EQ(ask("C--"), value(stored + 1));
    EXPECT_EQ(ask("C-"), value(stored));
    EXPECT_EQ(ask("CV0042"), value(42));
    EXPECT_EQ(ask("CV9999"), value(255)); // eight-bit values
    EXPECT_EQ(ask("CR"), value(stored));  // not stored: read back as it was
    EXPECT_EQ(ask("CV0100"), value(100));
    // Stores the 100. Stepping to the next station and back then proves it was kept, since the
    // display is read afresh; the literal CV100 is used so that the check does not depend on the
    // table.
    EXPECT_EQ(ask("CS"), Lines{"AK"});
    EXPECT_EQ(ask("MA+"), (Lines{"AK", "MAS125", "MA125", "MX12.5", "FO11", "FO20", cv(11)}));
    EXPECT_EQ(ask("MA-"), (Lines{"AK", "MAS100", "MA100", "MX10.0", "FO11", "FO20", "CV100"}));

    // The focus changes to the other focus's nearest station.
    EXPECT_EQ(ask("CO"), (Lines{"AK", "MAS100", "MA100", "MX10.0", "FO10", "FO21", cv(14)}));
    EXPECT_EQ(ask("FO"), (Lines{"AK", "MAS100", "MA100", "MX10.0", "FO11", "FO20", "CV100"}));
    // 150 mA is no station: 160 is 10 away and 125 is 25 away, so 160 is chosen.
    EXPECT_EQ(ask("MA150"), (Lines{"AK", "MAS160", "MA160", "MX16.0", "FO11", "FO20", cv(12)}));
    EXPECT_TRUE(sim->violations().empty()) << testing::PrintToString(texts(sim->violations()));

    EXPECT_EQ(ask("CS1"), Lines{});
    EXPECT_EQ(ask("MS+"), Lines{}); // not a calibration command
    EXPECT_EQ(sim->violationCount(), 2);
}

// Calibration values have the width the console's slider is set up for; the stored ones lie
// inside it.
TEST_F(ServiceModesTest, CalibrationValuesKeepToTheirDataWidth) {
    // The largest value is two to the power of the width, less one: 10 bits give 1023.
    for (const auto& [bits, max] : {std::pair{8, 255}, std::pair{10, 1023}, std::pair{12, 4095}}) {
        SCOPED_TRACE(bits);
        sim::SimulatorOptions o = fastOptions();
        o.calibrationDataBits = bits;
        // A new simulator for each width, so the stored values checked next are those made for
        // that width.
        build(o);
        for (int v : sim->state().calibration.stored) {
            EXPECT_GT(v, 0);
            EXPECT_LT(v, max);
        }
        enterCalibration();
        EXPECT_EQ(ask("CV9999"), (Lines{"AK", "CV" + std::to_string(max)}));
        EXPECT_EQ(ask("C+"), (Lines{"AK", "CV" + std::to_string(max)}));
        EXPECT_EQ(ask("CV0000"), (Lines{"AK", "CV0"}));
        EXPECT_EQ(ask("C-"), (Lines{"AK", "CV0"}));
    }
}

// Ten calibration exposures, each through Preparation and RAD Exposure, reporting the exposure
// number and the filament current on the kVp display.
Lines exposureSeries(int count) {
    Lines out;
    for (int n = 1; n <= count; ++n) {
        // The first KVS is the exposure number, the second the current: exposure 1 gives KVS1 and
        // KVS165, exposure 10 gives KVS10 and KVS210. ST9 closes each exposure, so it is also the
        // last line of the series.
        out.insert(out.end(), {"ST3", "ST4", "KVS" + std::to_string(n),
                               "KVS" + std::to_string(160 + 5 * n), "ST9"});
    }
    return out;
}

TEST_F(ServiceModesTest, AutoCalibrationConfirmedRunsItsExposuresAndEndsInCalibration) {
    enterCalibration();
    // The first CAU1 only leads to the question at ST11; a second one is needed to start the
    // exposures.
    EXPECT_EQ(ask("CAU1"), (Lines{"AK", "CAU1", "ST9"}));
    clock.advance(1000);
    EXPECT_EQ(take(), Lines{"ST11"});
    EXPECT_EQ(ask("CAU1"), (Lines{"AK", "CAU1", "ST9"}));
    EXPECT_EQ(ask("CAU1"), (Lines{"AK", "CAU1"})); // the confirmation again: already running
    // Long enough for ten exposures and their result, but short of the automatic return to
    // calibration, which the next wait brings.
    clock.advance(21000);
    Lines expected = exposureSeries(10);
    expected.push_back("ST13");
    EXPECT_EQ(take(), expected);
    clock.advance(3000);
    EXPECT_EQ(take(), (Lines{"CAU0", "ST6"}));
    EXPECT_EQ(ask("CAU0"), (Lines{"AK", "CAU0"}));
    EXPECT_TRUE(sim->violations().empty()) << testing::PrintToString(texts(sim->violations()));
}

TEST_F(ServiceModesTest, AutoCalibrationErrorDismissAndStop) {
    enterCalibration();
    sim->setAutocalOutcome(false);
    ask("CAU1");
    clock.advance(1000);
    ask("CAU1");
    clock.advance(21000);
    const Lines run = take();
    // back() on an empty list is undefined, so the test must stop here if nothing arrived.
    ASSERT_FALSE(run.empty());
    EXPECT_EQ(run.back(), "ST12");
    clock.advance(3000);
    EXPECT_EQ(take(), (Lines{"CAU0", "ST6"}));

    // Dismissed at Confirm/Dismiss.
    ask("CAU1");
    clock.advance(1000);
    EXPECT_EQ(ask("CAU0"), (Lines{"AK", "CAU0", "ST6"}));
    // Stopped while exposing, between two exposures.
    ask("CAU1");
    clock.advance(1000);
    ask("CAU1");
    clock.advance(2500);
    take();
    EXPECT_EQ(ask("CAU0"), (Lines{"AK", "CAU0", "ST6"}));
    // Longer than a whole series takes, so an exposure still scheduled after the stop would show
    // up.
    clock.advance(30000);
    EXPECT_EQ(take(), Lines{});
    // Left from auto calibration straight to Normal Operation.
    ask("CAU1");
    // The answer goes directly to ST2, with neither CAU0 nor ST6 in between.
    EXPECT_EQ(ask("CA0", 1000), concat({"AK", "ST2"}, technique));
    EXPECT_TRUE(sim->violations().empty()) << testing::PrintToString(texts(sim->violations()));
}

TEST_F(ServiceModesTest, AFailedSeriesMayAskWhetherToRetry) {
    sim::SimulatorOptions o = fastOptions();
    o.autocalAsksRetry = true;
    o.autocalExposures = 2;
    build(o);
    enterCalibration();
    sim->setAutocalOutcome(false);
    ask("CAU1");
    clock.advance(1000);
    ask("CAU1");
    clock.advance(10000);
    Lines expected = exposureSeries(2);
    expected.push_back("CAR1");
    EXPECT_EQ(take(), expected);
    // Yes to the question runs both exposures again, and as the outcome is still a failure it ends
    // in the same question. CAR0 then accepts the error, and the usual return follows.
    EXPECT_EQ(ask("CAR1", 10000), concat({"AK"}, expected));
    EXPECT_EQ(ask("CAR0"), (Lines{"AK", "ST12"}));
    clock.advance(3000);
    EXPECT_EQ(take(), (Lines{"CAU0", "ST6"}));
    EXPECT_TRUE(sim->violations().empty()) << testing::PrintToString(texts(sim->violations()));
}

TEST_F(ServiceModesTest, AResultStraightFromTheLastExposureHoldsItsQuestionInAutocalError) {
    sim::SimulatorOptions o = fastOptions();
    o.autocalAsksRetry = true;
    o.autocalResultAfterExposure = true;
    o.autocalExposures = 2;
    build(o);
    enterCalibration();
    sim->setAutocalOutcome(false);
    ask("CAU1");
    clock.advance(1000);
    ask("CAU1");
    clock.advance(10000);
    Lines expected = exposureSeries(2);
    // With the result straight after the exposure, the closing ST9 of the last one is replaced by
    // ST12, and the question comes after it: KVS2, KVS170, ST12, CAR1.
    expected.back() = "ST12";
    expected.push_back("CAR1");
    EXPECT_EQ(take(), expected);
    // It waits there; stopping the auto calibration takes it back to calibration.
    clock.advance(60000);
    // Unlike an error without an open question, which returns to calibration within three seconds,
    // this one sends nothing for a minute.
    EXPECT_EQ(take(), Lines{});
    EXPECT_EQ(ask("CAU0"), (Lines{"AK", "CAU0", "ST6"}));
    EXPECT_TRUE(sim->violations().empty()) << testing::PrintToString(texts(sim->violations()));
}

// Auto calibration is reached only through calibration; in phase 2 the command is left unanswered
// and recorded.
TEST_F(ServiceModesTest, AutoCalibrationCannotStartFromNormalOperation) {
    powered();
    EXPECT_EQ(ask("CAU1"), Lines{});
    EXPECT_EQ(texts(sim->violations()), std::vector<std::string>{"wrong phase: CAU1"});
}

} // namespace
