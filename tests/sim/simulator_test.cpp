#include "sim_fixture.h"

#include "sim/fault_player.h"

namespace {

TEST_F(SimulatorTest, PowersUpSilentlyThenReportsInitializationThenNormalOperation) {
    sim::SimulatorOptions o = fastOptions();
    // Silence ends at 2000 ms and initialization at 2000 + 3000 = 5000 ms. An unasked phase report
    // is due at both moments, with 10 ms allowed for it to cross the line.
    o.bootSilenceMs = 2000;
    o.initializationMs = 3000;
    build(o);
    sim->powerUp();

    // Booting: deaf and mute, and what it does not hear is no violation either.
    EXPECT_EQ(ask("ST", 1000), Lines{});
    // This stops at 1990 ms, just short of the end of the silence, so a report that came too early
    // would show.
    clock.advance(1000 - 10);
    EXPECT_TRUE(received.empty());
    clock.advance(200);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].text, "ST1");
    EXPECT_GE(received[0].time, 2000);
    EXPECT_LE(received[0].time, 2010);

    EXPECT_EQ(ask("ST"), Lines{"ST1"});
    EXPECT_EQ(ask("HU"), Lines{"HE0"});
    // The two questions took 100 ms each, so the clock goes from 2390 to 5190 ms. ask() has
    // emptied the list, which leaves the unasked ST2 as its one entry.
    clock.advance(2800);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].text, "ST2");
    EXPECT_GE(received[0].time, 5000);
    EXPECT_LE(received[0].time, 5010);
    EXPECT_EQ(ask("ST"), Lines{"ST2"});
    EXPECT_TRUE(sim->violations().empty()) << testing::PrintToString(texts(sim->violations()));
}

TEST_F(SimulatorTest, AnswersAfterTheLatencyWithTheAcknowledgementFirst) {
    sim::SimulatorOptions o = fastOptions();
    o.responseLatencyMs = 40;
    build(o);
    powered();
    // send() does not move the clock, so this is the moment the frame starts on the line.
    const qint64 t0 = clock.now();
    send("KV+");
    clock.advance(200);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].text, "AK");
    // The frame needs 4 ms on the line, the answer 40 ms and its own 3 ms.
    EXPECT_EQ(received[0].time - t0, 4 + 40 + 3);
    EXPECT_EQ(received[1].text, "KV71");
    EXPECT_EQ(received[2].text, "KVS71");
}

// ST and HU come back without an AK, while VR? is acknowledged first. Whole answers are compared,
// so a stray AK would fail.
TEST_F(SimulatorTest, TheStatusPollIsAnsweredByItsRepliesAlone) {
    powered();
    EXPECT_EQ(ask("ST"), Lines{"ST2"});
    EXPECT_EQ(ask("HU"), Lines{"HE0"});
    // 70 kV and 10 mAs heat the anode by 3 %, which cools by 1 % in ten seconds.
    ASSERT_TRUE(sim->makeExposure());
    clock.advance(2000);
    EXPECT_EQ(ask("HU"), Lines{"HE3"});
    EXPECT_EQ(ask("VR?"), (Lines{"AK", "VRBRONTIX-SIM 1.0"}));
}

TEST_F(SimulatorTest, AnErrorOnDemandIsReportedAndResetByAr) {
    powered();
    sim->raiseError(21);
    clock.advance(20);
    EXPECT_EQ(take(), Lines{"ST7"});
    EXPECT_EQ(ask("ER?"), (Lines{"AK", "ER21"}));
    EXPECT_EQ(ask("ST"), Lines{"ST7"});
    // AR both clears the error and brings the generator back to phase 2, which it reports without
    // being asked.
    EXPECT_EQ(ask("AR"), (Lines{"AK", "AR0", "ST2"}));
    EXPECT_EQ(ask("ER?"), (Lines{"AK", "ER0"}));

    // An interlock error is read back as ERL with two digits, so 5 becomes ERL05. AR clears it the
    // same way.
    sim->raiseInterlockError(5);
    clock.advance(20);
    take();
    EXPECT_EQ(ask("ER?"), (Lines{"AK", "ERL05"}));
    EXPECT_EQ(ask("AR"), (Lines{"AK", "AR0", "ST2"}));
    EXPECT_TRUE(sim->violations().empty()) << testing::PrintToString(texts(sim->violations()));
}

TEST_F(SimulatorTest, AnExposureRunsThroughPreparationAndExposureToThePostDisplay) {
    powered();
    const quint32 before = sim->state().counters.tube[0];
    ASSERT_TRUE(sim->makeExposure());
    EXPECT_FALSE(sim->makeExposure()); // one at a time
    clock.advance(3000);
    // 100 mA, 100 ms: 10 mAs.
    EXPECT_EQ(take(),
              (Lines{"ST3", "PR1", "ST4", "XR1", "XR0", "XE0", "PD010010.000100", "PR0", "ST2"}));
    // Adding 1000000 and cutting off the first digit pads the count to six digits: 1234 before the
    // exposure gives 1001235, then 001235.
    EXPECT_EQ(ask("TC0"), (Lines{"AK", "TC0" + std::to_string(1000000 + before + 1).substr(1)}));
    EXPECT_EQ(ask("LE"), (Lines{"AK", "PD010010.000100"}));
    // 70 * 70 * 10 / 10000 = 4.9, sent as mantissa 490 and exponent -02. The size is asserted
    // first because dose[1] needs a second line.
    const Lines dose = ask("DO?");
    ASSERT_EQ(dose.size(), 2u);
    EXPECT_EQ(dose[1], "DO490-02"); // 70 kV squared times 10 mAs over 10000
}

TEST_F(SimulatorTest, ExposuresAreRefusedOutsideIdlePhasesOrWhileDisabled) {
    EXPECT_FALSE(sim->makeExposure()); // switched off
    powered();
    EXPECT_EQ(ask("RX0"), (Lines{"AK", "RX0"}));
    EXPECT_FALSE(sim->makeExposure());
    // Exposures are enabled again here, so the last refusal can come from the error alone.
    EXPECT_EQ(ask("RX1"), (Lines{"AK", "RX1"}));
    sim->raiseError(3);
    EXPECT_FALSE(sim->makeExposure());
}

TEST_F(SimulatorTest, FluoroscopyCountsItsTimeAndEndsInNormalOperation) {
    powered();
    const quint32 before = sim->state().counters.fluoroSeconds;
    ASSERT_TRUE(sim->makeFluoroscopy(2500));
    clock.advance(5000);
    EXPECT_EQ(take(),
              (Lines{"ST3", "PR1", "ST5", "FLX1", "FLT1", "FLT2", "FLX0", "XE0", "PR0", "ST2"}));
    // Of the 2500 ms two whole seconds count, in the FLT reports as in the counter; the half
    // second left over adds nothing.
    EXPECT_EQ(sim->state().counters.fluoroSeconds, before + 2);
}

TEST_F(SimulatorTest, FaultsSilenceDroppedAcknowledgementsAndGarbage) {
    powered();

    sim->setSilent(true);
    EXPECT_EQ(ask("ST", 2000), Lines{});
    sim->raiseError(4); // still happens inside, nothing goes out
    clock.advance(100);
    // The last bytes are still those of the poll in powered(): the ST7 for the new error was held
    // back. The ST7 answered below shows that the error took effect all the same.
    EXPECT_TRUE(raw.endsWith("ST2\r\x03"));
    sim->setSilent(false);
    EXPECT_EQ(ask("ST"), Lines{"ST7"});
    // Silence that begins or ends inside a frame: the rest of that frame is not a command.
    console->write("ST\r");
    // The clock has to move so that the first half is heard before the silence cuts into the
    // frame.
    clock.advance(10);
    sim->setSilent(true);
    sim->setSilent(false);
    console->write("\n\x03");
    clock.advance(10);
    sim->setSilent(true);
    console->write("TC");
    clock.advance(10);
    sim->setSilent(false);
    console->write("1\r\n\x03");
    // No time has passed since the tail of the cut frame was written, so an answer to it would
    // appear here beside ST7.
    EXPECT_EQ(ask("ST"), Lines{"ST7"});
    EXPECT_TRUE(sim->violations().empty());
    EXPECT_EQ(ask("AR"), (Lines{"AK", "AR0", "ST2"}));

    sim->setDropEveryNthAck(2);
    EXPECT_EQ(ask("KV+"), (Lines{"AK", "KV71", "KVS71"}));
    // The second acknowledgement is dropped, but the step from 71 to 72 is still made and
    // reported. A console that repeats the command for want of an AK would therefore step twice.
    EXPECT_EQ(ask("KV+"), (Lines{"KV72", "KVS72"}));
    EXPECT_EQ(ask("KV+"), (Lines{"AK", "KV73", "KVS73"}));
    sim->setDropEveryNthAck(0);

    // One acknowledgement, then one reply, go missing; the next exchange is whole again.
    sim->dropNextAck();
    EXPECT_EQ(ask("KV+"), (Lines{"KV74", "KVS74"}));
    // One line is lost, not the whole answer: KV75 is missing while AK and KVS75 arrive.
    sim->dropNextReply();
    EXPECT_EQ(ask("KV+"), (Lines{"AK", "KVS75"}));
    EXPECT_EQ(ask("KV+"), (Lines{"AK", "KV76", "KVS76"}));
    // These bytes go out as given, with no CR or ETX added. The fixture cuts lines at a
    // terminator, so they can be checked in raw but not in received.
    sim->sendRaw("\x7f\x01ST");
    clock.advance(50);
    EXPECT_TRUE(raw.endsWith("\x7f\x01ST"));

    raw.clear();
    sim->sendGarbage(20);
    clock.advance(50);
    EXPECT_GE(raw.size(), 20);
    // Nothing in the noise upsets the next exchange.
    raw.clear();
    received.clear();
    // ask() would not do here: noise without a terminator stays in the fixture's chunk and would
    // be glued to the front of the next line. The end of raw is free of that.
    send("ST");
    clock.advance(100);
    EXPECT_TRUE(raw.endsWith("ST2\r\x03"));
}

TEST_F(SimulatorTest, FaultsOfAFieldLine) {
    powered();
    QList<std::pair<QByteArray, QByteArray>> changed;
    QObject::connect(sim.get(), &sim::GeneratorSimulator::lineChanged, sim.get(),
                     [&](const QByteArray& meant, const QByteArray& sent) {
                         changed.append({meant, sent});
                     });

    // A character read wrong: the acknowledgement passes, the reply carries it; the generator
    // still counts its phase as reported.
    sim->corruptNextLine(2, 4);
    EXPECT_EQ(ask("ST"), Lines{"ST6"});
    EXPECT_EQ(sim->reportedPhase(), 2);
    sim->corruptNextLine(0, 1);
    EXPECT_EQ(ask("KV+"), (Lines{"AK", "LV71", "KVS71"}));
    EXPECT_EQ(changed, (QList<std::pair<QByteArray, QByteArray>>{{"ST2", "ST6"}, {"KV71", "LV71"}}));

    // Twice over.
    sim->duplicateNext(true);
    sim->duplicateNext(false);
    EXPECT_EQ(ask("KV+"), (Lines{"AK", "AK", "KV72", "KV72", "KVS72"}));

    // One way only.
    sim->setMute(true);
    EXPECT_EQ(ask("KV+"), Lines{});
    sim->setMute(false);
    EXPECT_EQ(ask("KV?"), (Lines{"AK", "KV73"})); // it did obey
    sim->setDeaf(true);
    EXPECT_EQ(ask("KV+"), Lines{});
    sim->raiseError(3);
    clock.advance(50);
    EXPECT_EQ(take(), Lines{"ST7"}); // and still talks
    sim->setDeaf(false);
    EXPECT_EQ(ask("AR"), (Lines{"AK", "AR0", "ST2"}));

    // The next line that begins so never leaves.
    sim->dropNextLine("KVS");
    EXPECT_EQ(ask("KV+"), (Lines{"AK", "KV74"}));
    EXPECT_EQ(ask("KV+"), (Lines{"AK", "KV75", "KVS75"}));

    // A break: null bytes, and what was to be said waits for its end.
    raw.clear();
    sim->sendBreak(300);
    send("ST");
    clock.advance(100);
    EXPECT_EQ(raw, QByteArray(3, '\0'));
    clock.advance(250);
    EXPECT_TRUE(raw.endsWith("ST2\r\x03"));

    // Garbled both ways: nothing it hears is a command, nothing it says reads as sent.
    sim->clearViolations();
    sim->setGarbled(true);
    raw.clear();
    send("KV+");
    clock.advance(100);
    sim->raiseError(5);
    clock.advance(50);
    EXPECT_FALSE(raw.contains("ST7"));
    EXPECT_EQ(sim->state().technique.kv, 75);
    sim->setGarbled(false);
    // The first frame each way after it may be joined to garbage before it; then all is whole.
    ask("ST");
    ask("ST");
    EXPECT_EQ(ask("AR"), (Lines{"AK", "AR0", "ST2"}));
}

TEST_F(SimulatorTest, TheFaultPlayerStrikesNowAndThenAndEndsWhatLasts) {
    powered();
    const auto kinds = sim::FaultPlayer::parse(QStringLiteral("all"), nullptr);
    ASSERT_TRUE(kinds);
    EXPECT_EQ(kinds->size(), 9);
    QStringList struck;
    sim::FaultPlayer player(&clock, *sim, *kinds, 1000, 7);
    QObject::connect(&player, &sim::FaultPlayer::struck, &player,
                     [&](const QString& what) { struck << what; });
    for (int i = 0; i < 400; ++i) {
        clock.advance(500);
        send("ST");
    }
    // Everything that lasts has ended, or ends within a few seconds.
    clock.advance(5000);
    EXPECT_GE(struck.size(), 120);
    for (const char* kind : {"corrupt", "duplicate", "malformed", "deaf", "mute", "garble",
                             "break", "dropack", "dropreply"})
        EXPECT_TRUE(struck.join(' ').contains(QLatin1String(kind))) << kind;
    EXPECT_FALSE(sim->isGarbled());
    EXPECT_FALSE(sim->isSilent());
    QString error;
    EXPECT_FALSE(sim::FaultPlayer::parse(QStringLiteral("mute,flood"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("flood")));
}

TEST_F(SimulatorTest, GarbageIsTheSameForTheSameSeed) {
    sim->startPowered();
    sim->sendGarbage(32);
    clock.advance(50);
    const QByteArray first = raw;
    // Exactly 32 bytes also means that startPowered() sent no report of its own, which would
    // otherwise be part of the comparison.
    ASSERT_EQ(first.size(), 32);
    raw.clear();
    // A new simulator with the same options starts its noise from the beginning; going on with the
    // old one would not test the seed.
    build();
    sim->startPowered();
    sim->sendGarbage(32);
    clock.advance(50);
    EXPECT_EQ(raw, first);
}

// A refused command gets no answer, not even an AK. It is recorded in order of arrival with its
// reason, its text and the phase at that time.
TEST_F(SimulatorTest, RecordsWrongPhaseUnknownAndMalformedCommands) {
    powered();
    EXPECT_EQ(ask("CFD"), Lines{});  // configuration only
    EXPECT_EQ(ask("XYZ"), Lines{});  // no such command
    EXPECT_EQ(ask("KV+5"), Lines{}); // a step carries no value
    EXPECT_EQ(ask("WS9"), Lines{});  // no workstation 9
    EXPECT_EQ(ask("TCR"), Lines{});  // which counter?
    EXPECT_EQ(texts(sim->violations()),
              (std::vector<std::string>{"wrong phase: CFD", "unknown command: XYZ",
                                        "bad value: KV+5", "bad value: WS9", "bad value: TCR"}));
    EXPECT_EQ(sim->violations()[0].phase, 2);

    sim->clearViolations();
    // With its ending the frame has 603 bytes, about 314 ms at 19200 baud, so 500 ms are enough
    // for it to pass. It counts as one violation, and the ST after it is heard as a new frame.
    send(QByteArray(600, 'K'));
    clock.advance(500);
    EXPECT_EQ(ask("ST"), Lines{"ST2"});
    EXPECT_EQ(sim->violationCount(), 1);
    EXPECT_EQ(sim->violations()[0].reason, "frame too long");
}

TEST_F(SimulatorTest, CommandsBeforeAnyPhaseReportOrJustAfterOneAreTheConsolesRightToSend) {
    // powered() would not do here, because its poll already tells the console a phase.
    sim->startPowered();
    // The console has seen no phase yet and lets everything through.
    EXPECT_EQ(ask("TCR0"), Lines{"AK"});
    EXPECT_EQ(ask("ST"), Lines{"ST2"});

    // Sent for Normal Operation just as the generator reported Preparation.
    ASSERT_TRUE(sim->makeExposure());
    // ST3 has just gone out, so TC0 falls into the short time in which a command may still be
    // meant for phase 2. The same command later is recorded, which shows that phase 3 itself does
    // not allow it.
    clock.advance(10);
    send("TC0");
    clock.advance(30);
    EXPECT_TRUE(sim->violations().empty()) << testing::PrintToString(texts(sim->violations()));
    // A second later it is plainly out of phase.
    clock.advance(200);
    send("TC0");
    clock.advance(20);
    EXPECT_EQ(texts(sim->violations()), std::vector<std::string>{"wrong phase: TC0"});
    EXPECT_EQ(sim->violations()[0].phase, 3);
}

TEST_F(SimulatorTest, TheAnswerToRxQuestionMayComeInAnyPhase) {
    powered();
    sim->goToPhase(13); // "RX" is not a command of Autocal OK
    sim->requestRxEnable();
    clock.advance(20);
    EXPECT_EQ(take(), (Lines{"ST13", "RX?"}));
    // The answer to RX? gets a bare AK, whereas RX0 sent unasked in Normal Operation also comes
    // back as RX0.
    EXPECT_EQ(ask("RX0"), Lines{"AK"});
    EXPECT_FALSE(sim->state().rxEnabled);
    // The same answer again, as after a lost acknowledgement, is still the answer.
    EXPECT_EQ(ask("RX0"), Lines{"AK"});
    EXPECT_TRUE(sim->violations().empty());
    // The question has been answered with RX0, so RX1 is no repeat of that answer but a new
    // command, and phase 13 does not allow it.
    EXPECT_EQ(ask("RX1"), Lines{});
    EXPECT_EQ(texts(sim->violations()), std::vector<std::string>{"wrong phase: RX1"});
}

TEST_F(SimulatorTest, EmptyFramesAndPowerDown) {
    powered();
    // A frame with nothing in it is no command: it brings neither an answer nor a violation.
    console->write("\r\n\x03");
    clock.advance(50);
    EXPECT_TRUE(received.empty());
    sim->powerDown();
    EXPECT_EQ(ask("ST", 1000), Lines{});
    EXPECT_TRUE(sim->violations().empty());
    EXPECT_FALSE(sim->isPowered());
}

} // namespace

namespace {

// A console that polls once a second and sends each command only in a phase its mask allows,
// as the link does, through power-up, the service modes, an exposure and an error.
TEST_F(SimulatorTest, AConsoleThatKeepsToThePhaseMasksCausesNoViolation) {
    sim::SimulatorOptions o = fastOptions();
    o.autocalExposures = 3;
    build(o);
    bool heatNext = true;
    auto poll = clock.createTimer(QStringLiteral("poll"));
    poll->onTick([&] {
        send(heatNext ? "HU" : "ST");
        heatNext = !heatNext;
    });
    poll->restart(1000);
    int refused = 0;
    // Holds a command back if the last reported phase forbids it, and waits either way. Before the
    // first report knownPhase is -1 and everything is sent. A failed ASSERT leaves this lambda,
    // not the test.
    auto command = [&](const QByteArray& text, qint64 thenWaitMs = 400) {
        const sim::CommandEntry* e = sim::findCommand(text);
        ASSERT_NE(e, nullptr) << text.toStdString();
        if (knownPhase > 0 && !sim::phaseAllowed(e->mask, knownPhase))
            ++refused;
        else
            send(text);
        clock.advance(thenWaitMs);
    };
    // Moves on in 10 ms steps, during which the poll keeps running. It returns at once if the
    // wanted phase is already the last one reported.
    auto waitForPhase = [&](int phase, qint64 limitMs) {
        for (qint64 t = 0; t < limitMs && knownPhase != phase; t += 10)
            clock.advance(10);
        ASSERT_EQ(knownPhase, phase);
    };

    sim->powerUp();
    waitForPhase(1, 3000);
    waitForPhase(2, 4000);
    for (const char* c :
         {"MD?", "FLF",  "RF",  "TM?", "VR?",  "KV+",    "MA+",   "MS-",   "MX+",
          "FO",  "AF",   "FI1", "BR+", "FLK+", "FLP",    "TC0",   "TC1",   "TC2",
          "DO?", "DOA?", "DOR", "RX0", "RX1",  "URSSO1", "URSCG", "URSRQ", "URSSO0"})
        command(c);
    console->write("\r\n\x03"); // the link's flush

    command("CF1", 1000);
    ASSERT_EQ(knownPhase, 8);
    for (const char* c : {"TU+", "WM+", "IC-", "KVT+", "WSI+", "WSF-", "WSS+", "WS2", "VR?"})
        command(c);
    command("CF0", 1000);
    ASSERT_EQ(knownPhase, 2);

    command("WS1");
    command("CA1", 1000);
    ASSERT_EQ(knownPhase, 6);
    for (const char* c : {"MA+", "MA-", "C+", "CS", "CR", "CV0042", "FO", "CO", "KV-", "MS?"})
        command(c);
    command("CAU1");
    waitForPhase(11, 3000);
    // The first CAU1 led to phase 11; this second one starts the run that ends in 13, from where
    // the generator returns to 6 by itself.
    command("CAU1");
    waitForPhase(13, 20000);
    waitForPhase(6, 5000);
    command("CAU0");
    command("CA0", 1000);
    ASSERT_EQ(knownPhase, 2);

    ASSERT_TRUE(sim->makeExposure());
    waitForPhase(2, 3000);
    sim->raiseError(12);
    waitForPhase(7, 100);
    command("ER?");
    command("AR");
    waitForPhase(2, 100);
    clock.advance(3000);

    // Without this check the test could pass with commands held back, since a command that is not
    // sent cannot cause a violation.
    EXPECT_EQ(refused, 0);
    EXPECT_TRUE(sim->violations().empty()) << testing::PrintToString(texts(sim->violations()));
}

} // namespace

namespace {

// Whatever the console end sends, the simulator stays within its bounds and keeps answering.
TEST_F(SimulatorTest, RandomInputNeitherUpsetsItNorGrowsWithoutBound) {
    powered();
    // The fixed seed gives the same frames on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    const auto table = sim::commandTable();
    for (int i = 0; i < 3000; ++i) {
        QByteArray frame;
        // About one frame in four is pure noise of up to 39 bytes, which may contain terminators.
        // The others start with a real mnemonic, so that they get past the command lookup and try
        // the value parsing.
        if (random.bounded(4) == 0) {
            for (int n = random.bounded(40); n > 0; --n)
                frame += static_cast<char>(random.bounded(256));
        } else {
            frame = table[random.bounded(static_cast<int>(table.size()))].mnemonic;
            for (int n = random.bounded(12); n > 0; --n)
                frame += "0123456789+-?ELSCGRQ,"[random.bounded(21)];
        }
        console->write(frame + "\r\n\x03");
        // Up to 29 ms is often less than a frame and its answer need, so input and output overlap.
        clock.advance(random.bounded(30));
        if (i % 500 == 0)
            sim->goToPhase(1 + random.bounded(14));
    }
    // Without a terminator this is one endless frame. It takes about 52 s on the line, which the
    // 60 s below cover.
    console->write(QByteArray(100000, 'A'));
    clock.advance(60000);
    EXPECT_LE(sim->violations().size(), sim::GeneratorSimulator::MaxViolations);
    sim->goToPhase(2);
    clock.advance(100);
    // The ETX of this empty frame closes the run of A, so that the ST after it stands alone.
    send("");
    EXPECT_EQ(ask("ST"), Lines{"ST2"});
}

} // namespace
