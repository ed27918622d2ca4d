/*
 * Checks the parts of the model used for service work: working mode, tube and chamber, calibration
 * value, auto calibration, and which controls each phase enables, shows or empties. Replies go in
 * through the fixture, and the results are read from the panel items, the event spies and the
 * command queue. State that no item shows, such as the digital AEC flags, is reached through
 * ModelTestAccess. Items are often put in the opposite state first, so that a check proves the
 * change and not the starting value. The last test sends malformed and extreme values to a long
 * list of reply keys in four phases.
 */
#include "model_test_support.h"

#include <QMetaMethod>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct ServiceModes : ModelTest {
    void SetUp() override {
        ModelTest::SetUp();
        model.setEventEnabled(true);
    }
    // The controls that a working mode switches as one group. The magnification buttons sit in an
    // array of their own and are added at the end.
    QList<PanelItem*> fluoroControls() const {
        QList<PanelItem*> out{
            items.cmbFlPPSUp,        items.cmbFlPPSDown,     items.cmbFlKVPUp,
            items.cmbFlKVPDown,      items.cmbToggleABS,     items.cmbFlHighDose,
            items.cmbFlMAUp,         items.cmbFlMADown,      items.cmbContrastUp,
            items.cmbContrastDown,   items.cmbFlKVPTracking, items.cmbKVPTrackingUp,
            items.cmbKVPTrackingDown};
        for (PanelItem* b : items.cmbFlMag)
            out.append(b);
        return out;
    }
    void expectFluoroControls(bool on, const char* when) const {
        for (PanelItem* w : fluoroControls())
            EXPECT_EQ(enabled(w), on) << when << ' ' << w;
    }
};

// ---- working mode --------------------------------------------------------------------------

TEST_F(ServiceModes, TheWorkingModeSwitchesFluoroscopyAndLeavesDigitalAecBehind) {
    QSignalSpy wm(f.events(), &BrontixSerialEvents::WorkingModeChange);
    f.reply("ST2");
    f.reply("WM4");
    EXPECT_EQ(text(items.txtWorkingMode), "STD RF");
    expectFluoroControls(true, "STD RF");
    // Filled by hand so that the emptying by WM1 can be seen; the mode has to clear old
    // fluoroscopy readings as well as disable the buttons.
    items.txtFlKVP->setText("80");
    items.txtFlContrast->setText("3");

    f.reply("WM1");
    EXPECT_EQ(text(items.txtWorkingMode), "Bucky 1");
    expectFluoroControls(false, "Bucky 1");
    EXPECT_EQ(text(items.txtFlKVP), "");
    EXPECT_EQ(text(items.txtFlContrast), "");

    f.reply("WM6");
    EXPECT_EQ(text(items.txtWorkingMode), "CINE");
    AecState& aec = ModelTestAccess::aec(model);
    // Flags and button colours are set directly, as if digital AEC were in use. They must survive
    // the step from mode 6 to 5 and be reset together when mode 2 leaves the digital modes.
    aec.digitalAec = true;
    aec.photomultiplier = true;
    for (PanelItem* b : {items.cmbDigitalAEC, items.cmbPhotomultiplier, items.cmbDAECDensity[4]})
        b->highlight();
    f.reply("WM5");
    EXPECT_EQ(color(items.cmbDigitalAEC), ui::PaleYellow) << "still a digital mode";

    f.reply("WM2");
    EXPECT_EQ(text(items.txtWorkingMode), "Bucky 2");
    EXPECT_FALSE(aec.digitalAec);
    EXPECT_FALSE(aec.photomultiplier);
    for (PanelItem* b : {items.cmbDigitalAEC, items.cmbPhotomultiplier, items.cmbDAECDensity[4]})
        EXPECT_EQ(color(b), ui::ButtonFace) << b;

    // A mode without a name is kept and reported, and changes nothing on the items.
    f.reply("WM12");
    EXPECT_EQ(text(items.txtWorkingMode), "Bucky 2");
    expectFluoroControls(false, "mode 12");
    EXPECT_EQ(model.WorkingMode(), 12);

    // No number, so it is neither kept nor reported, and six events remain for the seven WM
    // replies after ST2.
    f.reply("WMx");
    const QList<int> reported{4, 1, 6, 5, 2, 12};
    ASSERT_EQ(wm.size(), reported.size());
    for (int i = 0; i < reported.size(); ++i)
        EXPECT_EQ(wm.at(i).at(0).toInt(), reported[i]) << i;
}

TEST_F(ServiceModes, LeavingAnUnnamedDigitalModeStillResetsDigitalAec) {
    f.reply("ST2");
    // Mode 9 has no name to show but still counts as digital, so going from it to 4 must clear the
    // flag just as leaving 5 or 6 does.
    f.reply("WM9");
    ModelTestAccess::aec(model).digitalAec = true;
    f.reply("WM4");
    EXPECT_FALSE(ModelTestAccess::aec(model).digitalAec);
}

TEST_F(ServiceModes, InConfigurationTheWorkingModeGoesToTheConfigurationPage) {
    replies({"ST2", "WM4"});
    // Phase 8 empties the working mode on the normal page, and WM5 then shows its name on the
    // configuration page only. The fluoroscopy controls stay as WM4 left them.
    f.reply("ST8");
    f.reply("WM5");
    EXPECT_EQ(text(items.txtWorkingMode), "");
    EXPECT_EQ(text(items.txtCfgWorkingMode), "DSI");
    expectFluoroControls(true, "unchanged in configuration");
    // A mode without a name leaves the old text in place, so the item still reads "DSI" while the
    // kept mode is already 8.
    f.reply("WM8");
    EXPECT_EQ(text(items.txtCfgWorkingMode), "DSI");
    EXPECT_EQ(model.WorkingMode(), 8);
}

TEST_F(ServiceModes, TubeAndChamberAreShownOnlyInConfiguration) {
    f.reply("ST2");
    replies({"TU2", "IC3"});
    EXPECT_EQ(text(items.txtCfgTube), "");
    EXPECT_EQ(text(items.txtCfgAECIC), "");
    f.reply("ST8");
    // The values are shown as numbers, not as received: " 02" becomes "2" and 1.5 keeps its
    // fraction. The last two carry no number and leave both read-outs alone.
    replies({"TU 02", "IC1.5", "TUx", "IC"});
    EXPECT_EQ(text(items.txtCfgTube), "2");
    EXPECT_EQ(text(items.txtCfgAECIC), "1.5");
}

// ---- calibration value and auto calibration ------------------------------------------------

TEST_F(ServiceModes, TheCalibrationValueIsShownAndMarkedOnTheSlider) {
    // Ten bits give the slider a maximum of 1023, the limit that matters for the second value
    // below.
    model.setCalibrationDataSize(10);
    f.reply("CV0042");
    EXPECT_EQ(text(items.txtCalValue), "0042");
    EXPECT_EQ(items.sldCalValue->value(), 42);
    EXPECT_EQ(items.sldCalValue->selectionLength(), 42);
    // The text is shown as it came, leading blank included, while the slider and its marking stop
    // at the maximum: 2000 becomes 1023.
    f.reply("CV 2000");
    EXPECT_EQ(text(items.txtCalValue), " 2000");
    EXPECT_EQ(items.sldCalValue->value(), 1023);
    EXPECT_EQ(items.sldCalValue->selectionLength(), 1023);
    f.reply("CVhigh");
    f.reply("CV");
    EXPECT_EQ(text(items.txtCalValue), " 2000");
}

TEST_F(ServiceModes, TheCalibrationDataSizeSetsTheSliderRange) {
    struct Case {
        qint32 bits;
        int maximum;
    };
    // 8, 10 and 12 bits give two to that power less one: 255, 1023 and 4095. 9 falls in with 12
    // bits, and the sizes outside the range, -1 and 16, get the 10-bit maximum.
    for (const Case c : {Case{8, 255}, Case{12, 4095}, Case{9, 4095}, Case{10, 1023},
                         Case{-1, 1023}, Case{16, 1023}}) {
        model.setCalibrationDataSize(c.bits);
        EXPECT_EQ(items.sldCalValue->maximum(), c.maximum) << c.bits;
    }
}

TEST_F(ServiceModes, TheAutocalibrationReplyIsAcknowledgedEvenWithEventsOff) {
    model.setEventEnabled(false);
    QSignalSpy ack(f.events(), &BrontixSerialEvents::AutocalibrationACK);
    replies({"ST2", "ST6"});
    // Shown and disabled beforehand, the reverse of what CAU1 must leave: both buttons hidden, but
    // enabled for the next time they are shown.
    for (PanelItem* b : {items.cmbAutocalConfirm, items.cmbAutocalDismiss}) {
        b->show();
        b->setEnabled(false);
    }
    f.reply("CAU1");
    EXPECT_EQ(model.AutocalState(), 4);
    EXPECT_EQ(color(items.cmbAutocalibration), ui::PaleYellow);
    for (PanelItem* b : {items.cmbAutocalConfirm, items.cmbAutocalDismiss}) {
        EXPECT_TRUE(b->isHidden());
        EXPECT_TRUE(enabled(b));
    }
    EXPECT_TRUE(ModelTestAccess::service(model).autocalAcknowledged);

    // Cleared by hand to prove that a 0 also counts as an acknowledgement: the flag says that an
    // answer came, not that the calibration runs.
    ModelTestAccess::service(model).autocalAcknowledged = false;
    f.reply("CAU 0");
    EXPECT_EQ(model.AutocalState(), 0);
    EXPECT_EQ(color(items.cmbAutocalibration), ui::ButtonFace);
    EXPECT_TRUE(ModelTestAccess::service(model).autocalAcknowledged);
    // Without a number there is no acknowledgement event, so the count stays at the two real
    // answers.
    f.reply("CAUyes");
    ASSERT_EQ(ack.size(), 2);
    EXPECT_TRUE(ack.at(0).at(0).toBool());
    EXPECT_FALSE(ack.at(1).at(0).toBool());
}

TEST_F(ServiceModes, TheRetryQuestionIsPassedOn) {
    model.setEventEnabled(false);
    QSignalSpy retry(f.events(), &BrontixSerialEvents::AutocalRetry);
    // Only a number is passed on, 1 as true and 0 as false. An empty value must not be taken for a
    // 0, so "CAR" and "CAR?" raise nothing.
    replies({"CAR1", "CAR0", "CAR", "CAR?"});
    ASSERT_EQ(retry.size(), 2);
    EXPECT_TRUE(retry.at(0).at(0).toBool());
    EXPECT_FALSE(retry.at(1).at(0).toBool());
}

// ---- commands ------------------------------------------------------------------------------

TEST_F(ServiceModes, CommandsGoOutWithTheirMasksAcknowledgementsAndTimeOuts) {
    struct Case {
        std::function<void(GeneratorModel&)> call;
        Queued off;
        Queued on; // with handshaking
    };
    // Handshaking changes only the last field here, never the text. A true argument asks for the
    // acknowledgement even with handshaking off, as in Configuration(false, true) and
    // CalibrationValueStore(true). The four up and down steps of the calibration value never ask
    // for one. The calibration command waits 400 where the others wait 350.
    const Case cases[] = {
        {[](auto& l) { l.Configuration(true); }, {"CF1", 130, 350, false}, {"CF1", 130, 350, true}},
        {[](auto& l) { l.Configuration(false, true); },
         {"CF0", 130, 350, true},
         {"CF0", 130, 350, true}},
        {[](auto& l) { l.DefaultConfiguration(); },
         {"CFD", 128, 350, false},
         {"CFD", 128, 350, true}},
        {[](auto& l) { l.ConfTubeUp(); }, {"TU+", 128, 350, false}, {"TU+", 128, 350, true}},
        {[](auto& l) { l.ConfTubeDown(); }, {"TU-", 128, 350, false}, {"TU-", 128, 350, true}},
        {[](auto& l) { l.ConfWorkingModeUp(); }, {"WM+", 128, 350, false}, {"WM+", 128, 350, true}},
        {[](auto& l) { l.ConfWorkingModeDown(); },
         {"WM-", 128, 350, false},
         {"WM-", 128, 350, true}},
        {[](auto& l) { l.ConfICUp(); }, {"IC+", 128, 350, false}, {"IC+", 128, 350, true}},
        {[](auto& l) { l.ConfICDown(); }, {"IC-", 128, 350, false}, {"IC-", 128, 350, true}},
        {[](auto& l) { l.ConfKVTrackingUp(); },
         {"KVT+", 146, 350, false},
         {"KVT+", 146, 350, true}},
        {[](auto& l) { l.ConfKVTrackingDown(); },
         {"KVT-", 146, 350, false},
         {"KVT-", 146, 350, true}},
        {[](auto& l) { l.calibration(false); }, {"CA0", 290, 400, false}, {"CA0", 290, 400, true}},
        {[](auto& l) { l.AutocalRetry(true); },
         {"CAR1", 288, 350, false},
         {"CAR1", 288, 350, true}},
        {[](auto& l) { l.AutocalRetry(false); },
         {"CAR0", 288, 350, false},
         {"CAR0", 288, 350, true}},
        {[](auto& l) { l.CalibrationValueUp(); }, {"C+", 288, 350, false}, {"C+", 288, 350, false}},
        {[](auto& l) { l.CalibrationValueUpUp(); },
         {"C++", 288, 350, false},
         {"C++", 288, 350, false}},
        {[](auto& l) { l.CalibrationValueDown(); },
         {"C-", 288, 350, false},
         {"C-", 288, 350, false}},
        {[](auto& l) { l.CalibrationValueDownDown(); },
         {"C--", 288, 350, false},
         {"C--", 288, 350, false}},
        {[](auto& l) { l.CalibrationValueStore(); },
         {"CS", 288, 350, false},
         {"CS", 288, 350, true}},
        {[](auto& l) { l.CalibrationValueStore(true); },
         {"CS", 288, 350, true},
         {"CS", 288, 350, true}},
        {[](auto& l) { l.CalibrationValueRead(); },
         {"CR", 288, 350, false},
         {"CR", 288, 350, true}},
        {[](auto& l) { l.CalibrationSetFocus(); }, {"CO", 288, 350, false}, {"CO", 288, 350, true}},
    };
    for (const bool handshaking : {false, true}) {
        model.setHandshaking(handshaking);
        for (size_t i = 0; i < std::size(cases); ++i) {
            cases[i].call(model);
            EXPECT_EQ(takeQueued(), QList<Queued>{handshaking ? cases[i].on : cases[i].off})
                << i << (handshaking ? " on" : " off");
        }
    }
}

TEST_F(ServiceModes, CalibrationWaitsTwiceTheRetryIntervalAndShowsItsPage) {
    f.reply("ST2");
    model.calibration(true, false);
    EXPECT_EQ(takeQueued(), (QList<Queued>{{"CA1", 290, 400, false}}));
    EXPECT_FALSE(items.fraServiceMenu->isHidden());
    EXPECT_TRUE(items.fraMainMenu->isHidden());
    EXPECT_FALSE(items.fraServiceMenuItem[1]->isHidden());
    EXPECT_EQ(color(items.cmbServiceMenu[1]), ui::PaleYellow);

    // Back to the main menu, so that the check below can tell that calibration(false) does not
    // bring the service menu up.
    items.ShowMainMenu();
    // The wait is twice the interval, so 300 gives 600. With 20000 it would be 40000, which is
    // over the largest 16-bit signed value, and the wait stops at 32767.
    model.setRetriesInterval(300);
    model.calibration(false, false);
    EXPECT_EQ(takeQueued(), (QList<Queued>{{"CA0", 290, 600, false}}));
    EXPECT_FALSE(items.fraMainMenu->isHidden()) << "leaving shows nothing";
    model.setRetriesInterval(20000);
    model.calibration(false, false);
    EXPECT_EQ(takeQueued(), (QList<Queued>{{"CA0", 290, 32767, false}}));

    // On the line: one time-out after queuing.
    model.setRetriesInterval(200);
    // Earlier frames are dropped so that the count below covers CA1 alone. Twice 200 is 400, and
    // advancing by 500 passes that point once but stays short of 800.
    f.clearWritten();
    const qint64 t0 = f.clock().now();
    model.calibration(true, false);
    f.advance(500);
    ASSERT_EQ(f.written().size(), 1);
    EXPECT_EQ(f.written().first(), (ModelFixture::Frame{t0 + 400, "CA1"}));
}

TEST_F(ServiceModes, AutocalibrationGoesAheadOfEverythingQueued) {
    replies({"ST2", "ST6"});
    model.CalibrationValueRead();
    model.CalibrationValueUp();
    // Two commands are already waiting, yet the queue afterwards holds CAU1 alone, with neither CR
    // nor C+ beside it, and it is marked for immediate sending.
    model.Autocalibration(true);
    EXPECT_EQ(queuedOf(model), (QList<Queued>{{"CAU1", 7456, 1000, false}}));
    EXPECT_TRUE(ModelTestAccess::immediatePending(model));
    takeQueued();
    model.Autocalibration(false, true);
    EXPECT_EQ(takeQueued(), (QList<Queued>{{"CAU0", 7456, 1000, true}}));
}

// ---- control groups ------------------------------------------------------------------------

TEST_F(ServiceModes, EmbeddedCalibrationLeavesTheConsoleInCharge) {
    // Set before the first phase reply, so that both ST2 and ST6 are handled as in the embedded
    // panel.
    model.setFromGUI(true);
    f.reply("ST2");
    items.cmbMinimize->show();
    // Disabled by hand because ST6 must enable both frames even in embedded use: the calibration
    // value can still be stored and the counter reset, while the menus and workstation buttons are
    // locked.
    items.fraCalValue->setEnabled(false);
    items.fraResetExposureCounter->setEnabled(false);
    f.reply("ST6");
    EXPECT_TRUE(items.cmbCalibration->isHidden());
    EXPECT_TRUE(items.cmbAutocalibration->isHidden());
    EXPECT_FALSE(enabled(items.fraServiceMenu));
    EXPECT_TRUE(enabled(items.fraCalValue));
    EXPECT_TRUE(enabled(items.fraResetExposureCounter));
    for (PanelItem* b : items.cmbServiceMenu)
        EXPECT_FALSE(enabled(b));
    EXPECT_FALSE(enabled(items.cmbGotoMainMenu));
    for (PanelItem* b : items.cmbWS)
        EXPECT_FALSE(enabled(b));
    EXPECT_TRUE(items.cmbMinimize->isHidden());
    EXPECT_TRUE(items.cmbResetError->isHidden());
    EXPECT_TRUE(enabled(items.cmbStoreCalValue));
    EXPECT_TRUE(enabled(items.comboResetExposureCounter));
}

TEST_F(ServiceModes, CalibrationControlsAndTechniqueControlsTradePlaces) {
    replies({"ST2", "KV80", "MA200"});
    // No reply in this test fills the counter, so it gets a text here to show that ST6 empties it
    // along with kVp and mA.
    items.txtExposureCounter->setText("1234");
    f.reply("ST6");
    for (PanelItem* w : QList<PanelItem*>{items.cmbKVPUp, items.cmbMSDown, items.cmbToggleFocus,
                                          items.comboReadExposureCounter, items.cmbDoseReset})
        EXPECT_FALSE(enabled(w)) << w;
    for (PanelItem* t : {items.txtKVp, items.txtMA, items.txtExposureCounter})
        EXPECT_EQ(text(t), "") << t;
    for (PanelItem* w :
         QList<PanelItem*>{items.cmbKVPCalUp, items.cmbMSCalDown, items.cmbCalValueUp,
                           items.cmbResetExposureCounter, items.cmbAutocalibration})
        EXPECT_TRUE(enabled(w)) << w;

    replies({"KV70", "MS100", "CV0012"});
    EXPECT_EQ(items.sldCalValue->value(), 12);
    f.reply("ST2");
    EXPECT_TRUE(enabled(items.cmbKVPUp));
    // Calibration is not left by the phase: the panel or the console does that.
    EXPECT_TRUE(enabled(items.cmbKVPCalUp));
    // ST1 is what finally takes calibration back: its buttons are disabled, the three texts
    // emptied and the slider returned to 0 from the 12 that CV0012 had set, marking included.
    f.reply("ST1");
    EXPECT_FALSE(enabled(items.cmbKVPCalUp));
    EXPECT_EQ(items.sldCalValue->value(), 0);
    EXPECT_EQ(items.sldCalValue->selectionLength(), 0);
    for (PanelItem* t : {items.txtKVPCal, items.txtMSCal, items.txtCalValue})
        EXPECT_EQ(text(t), "") << t;
}

// ---- bad input -----------------------------------------------------------------------------

// Counts every event the control raises.
struct AllEvents {
    // Finds the signals through the meta object, so a newly declared one is watched without a
    // change here. Starting at methodOffset leaves out what is inherited, such as QObject's
    // destroyed; slots and other methods are skipped.
    explicit AllEvents(QObject* events) {
        const QMetaObject* meta = events->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod m = meta->method(i);
            if (m.methodType() != QMetaMethod::Signal)
                continue;
            // The "2" is the code that Qt's SIGNAL macro puts before a signature; a spy made from
            // a string needs it to find the signal.
            const QByteArray signature = "2" + m.methodSignature();
            spies.push_back(std::make_unique<QSignalSpy>(events, signature.constData()));
            names.push_back(m.name());
        }
    }
    // Gives the name of each signal heard since the last clear, in the order of declaration and
    // once however often it came. An empty list therefore means complete silence.
    QStringList raised() const {
        QStringList out;
        for (size_t i = 0; i < spies.size(); ++i)
            if (!spies[i]->isEmpty())
                out << QString::fromLatin1(names[i]);
        return out;
    }
    void clear() {
        for (auto& s : spies)
            s->clear();
    }
    // Held by pointer because a QSignalSpy can be neither copied nor moved, which a growing vector
    // would need. The entry of names at the same index belongs to each spy, so the two are only
    // ever extended together.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    std::vector<QByteArray> names;
};

TEST_F(ServiceModes, EveryHandlerTakesAnyValueAndIgnoresWhatIsNoNumber) {
    // Replies that show or report their text whatever it is.
    const QList<QByteArray> textReplies{"INF", "HCF", "TA", "RX?", "KVS", "MAS", "MSS", "MXS"};
    // For these a value that is no number must raise nothing. The focus reply is listed as FO1 and
    // FO2 because the digit names the spot and the value starts only after it.
    const QList<QByteArray> numberReplies{
        "ST", "HE", "PS", "SF", "PR",  "XS",  "XR", "XE", "RX", "WS", "WSI", "WSF", "WSS", "KV",
        "MA", "MS", "MX", "TM", "FO1", "FO2", "PD", "MD", "TU", "WM", "IC",  "CV",  "CAU", "CAR"};
    const QByteArray digits(200, '9');
    // 1e400 looks like a number but is too large for a double. The others are near misses: a
    // trailing or leading letter, hexadecimal, a decimal comma, a lone sign or point, a double
    // sign, and bytes that are not text.
    const QList<QByteArray> noNumbers{"",      "abc",  "1e400", "E", "E0x", "\x01\xff\x7f",
                                      "12abc", "0x10", "1,5",   "+", ".",   "--1"};
    // 200 nines still fit a double but no integer type, so they try the conversions to whole
    // numbers. The E values are there for MAS, which reads them as parameters. No events are
    // checked for this list; the handlers only have to get through it.
    const QList<QByteArray> oddNumbers{digits,      "-0", "  12", "1e300", "-99999999999",
                                       "0.0000001", "1",  "E06",  "E",     "0000"};
    AllEvents events(f.events());
    // Guards the recorder itself: if signals were missed, or a spy were not connected, the silence
    // expected below would prove nothing. The number has to be changed when an event is added or
    // removed.
    ASSERT_EQ(events.spies.size(), 90u);
    for (const auto& spy : events.spies)
        ASSERT_TRUE(spy->isValid());
    model.setEventEnabled(true);
    f.reply("HCFx");
    EXPECT_EQ(events.raised(), QStringList{"HCFmodeChange"}) << "the recorder hears events";

    for (const char* phase : {"ST2", "ST6", "ST8", "ST9"}) {
        f.reply(phase);
        // Sent in each phase so that the handlers also meet the bad values with an auto
        // calibration acknowledged, where some replies take another path.
        f.reply("CAU1");
        // Read after the phase reply, so that a bad ST value can be shown to leave the phase as it
        // was.
        const qint32 code = model.GeneratorPhase();
        for (const QByteArray& key : numberReplies) {
            for (const QByteArray& v : noNumbers) {
                events.clear();
                f.reply(key + v);
                EXPECT_EQ(events.raised(), QStringList())
                    << phase << ' ' << (key + v).toStdString();
                EXPECT_EQ(model.GeneratorPhase(), code) << (key + v).toStdString();
            }
        }
        for (const QByteArray& key : numberReplies + textReplies) {
            for (const QByteArray& v : noNumbers + oddNumbers) {
                f.reply(key + v);
                // Some of the odd values are valid phase numbers, "1" for instance. The phase is
                // sent again so that the remaining keys are still tried in the one meant.
                if (key == "ST")
                    f.reply(phase);
            }
        }
        ModelTestAccess::clearQueue(model);
    }
    // Still following the generator afterwards.
    replies({"ST2", "KV81"});
    EXPECT_EQ(text(items.txtKVp), "81");
}

} // namespace
