#include "model_test_support.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct ServiceModes : ModelTest {
    void SetUp() override {
        ModelTest::SetUp();
        link.setEventEnabled(true);
    }
    QList<QWidget*> fluoroControls() const {
        QList<QWidget*> out{p.cmbFlPPSUp,        p.cmbFlPPSDown,     p.cmbFlKVPUp,
                            p.cmbFlKVPDown,      p.cmbToggleABS,     p.cmbFlHighDose,
                            p.cmbFlMAUp,         p.cmbFlMADown,      p.cmbContrastUp,
                            p.cmbContrastDown,   p.cmbFlKVPTracking, p.cmbKVPTrackingUp,
                            p.cmbKVPTrackingDown};
        for (QPushButton* b : p.cmbFlMag)
            out.append(b);
        return out;
    }
    void expectFluoroControls(bool enabled, const char* when) const {
        for (QWidget* w : fluoroControls())
            EXPECT_EQ(ui::enabledFlag(w), enabled) << when << ' ' << w->objectName().toStdString();
    }
};

// ---- working mode --------------------------------------------------------------------------

TEST_F(ServiceModes, TheWorkingModeSwitchesFluoroscopyAndLeavesDigitalAecBehind) {
    QSignalSpy wm(f.events(), &BrontixSerialEvents::WorkingModeChange);
    f.reply("ST2");
    f.reply("WM4");
    EXPECT_EQ(text(p.txtWorkingMode), "STD RF");
    expectFluoroControls(true, "STD RF");
    items.txtFlKVP->setText("80");
    items.txtFlContrast->setText("3");

    f.reply("WM1");
    EXPECT_EQ(text(p.txtWorkingMode), "Bucky 1");
    expectFluoroControls(false, "Bucky 1");
    EXPECT_EQ(text(p.txtFlKVP), "");
    EXPECT_EQ(text(p.txtFlContrast), "");

    f.reply("WM6");
    EXPECT_EQ(text(p.txtWorkingMode), "CINE");
    AecState& aec = LinkTestAccess::aec(link);
    aec.digitalAec = true;
    aec.photomultiplier = true;
    for (PanelItem* b : {items.cmbDigitalAEC, items.cmbPhotomultiplier, items.cmbDAECDensity[4]})
        b->highlight();
    f.reply("WM5");
    EXPECT_EQ(color(p.cmbDigitalAEC), ui::PaleYellow) << "still a digital mode";

    f.reply("WM2");
    EXPECT_EQ(text(p.txtWorkingMode), "Bucky 2");
    EXPECT_FALSE(aec.digitalAec);
    EXPECT_FALSE(aec.photomultiplier);
    for (QPushButton* b : {p.cmbDigitalAEC, p.cmbPhotomultiplier, p.cmbDAECDensity[4]})
        EXPECT_EQ(color(b), ui::ButtonFace) << b->objectName().toStdString();

    // A mode without a name is kept and reported, and changes nothing on the panel.
    f.reply("WM12");
    EXPECT_EQ(text(p.txtWorkingMode), "Bucky 2");
    expectFluoroControls(false, "mode 12");
    EXPECT_EQ(link.WorkingMode(), 12);

    f.reply("WMx");
    const QList<int> reported{4, 1, 6, 5, 2, 12};
    ASSERT_EQ(wm.size(), reported.size());
    for (int i = 0; i < reported.size(); ++i)
        EXPECT_EQ(wm.at(i).at(0).toInt(), reported[i]) << i;
}

TEST_F(ServiceModes, LeavingAnUnnamedDigitalModeStillResetsDigitalAec) {
    f.reply("ST2");
    f.reply("WM9");
    LinkTestAccess::aec(link).digitalAec = true;
    f.reply("WM4");
    EXPECT_FALSE(LinkTestAccess::aec(link).digitalAec);
}

TEST_F(ServiceModes, InConfigurationTheWorkingModeGoesToTheConfigurationPage) {
    replies({"ST2", "WM4"});
    f.reply("ST8");
    f.reply("WM5");
    EXPECT_EQ(text(p.txtWorkingMode), "");
    EXPECT_EQ(text(p.txtCfgWorkingMode), "DSI");
    expectFluoroControls(true, "unchanged in configuration");
    f.reply("WM8");
    EXPECT_EQ(text(p.txtCfgWorkingMode), "DSI");
    EXPECT_EQ(link.WorkingMode(), 8);
}

TEST_F(ServiceModes, TubeAndChamberAreShownOnlyInConfiguration) {
    f.reply("ST2");
    replies({"TU2", "IC3"});
    EXPECT_EQ(text(p.txtCfgTube), "");
    EXPECT_EQ(text(p.txtCfgAECIC), "");
    f.reply("ST8");
    replies({"TU 02", "IC1.5", "TUx", "IC"});
    EXPECT_EQ(text(p.txtCfgTube), "2");
    EXPECT_EQ(text(p.txtCfgAECIC), "1.5");
}

// ---- calibration value and auto calibration ------------------------------------------------

TEST_F(ServiceModes, TheCalibrationValueIsShownAndMarkedOnTheSlider) {
    link.setCalibrationDataSize(10);
    f.reply("CV0042");
    EXPECT_EQ(text(p.txtCalValue), "0042");
    EXPECT_EQ(p.sldCalValue->value(), 42);
    EXPECT_EQ(p.sldCalValue->selectionLength(), 42);
    f.reply("CV 2000");
    EXPECT_EQ(text(p.txtCalValue), " 2000");
    EXPECT_EQ(p.sldCalValue->value(), 1023);
    EXPECT_EQ(p.sldCalValue->selectionLength(), 1023);
    f.reply("CVhigh");
    f.reply("CV");
    EXPECT_EQ(text(p.txtCalValue), " 2000");
}

TEST_F(ServiceModes, TheCalibrationDataSizeSetsTheSliderRange) {
    struct Case {
        qint32 bits;
        int maximum;
    };
    for (const Case c : {Case{8, 255}, Case{12, 4095}, Case{9, 4095}, Case{10, 1023},
                         Case{-1, 1023}, Case{16, 1023}}) {
        link.setCalibrationDataSize(c.bits);
        EXPECT_EQ(p.sldCalValue->maximum(), c.maximum) << c.bits;
    }
}

TEST_F(ServiceModes, TheAutocalibrationReplyIsAcknowledgedEvenWithEventsOff) {
    link.setEventEnabled(false);
    QSignalSpy ack(f.events(), &BrontixSerialEvents::AutocalibrationACK);
    replies({"ST2", "ST6"});
    for (PanelItem* b : {items.cmbAutocalConfirm, items.cmbAutocalDismiss}) {
        b->show();
        b->setEnabled(false);
    }
    f.reply("CAU1");
    EXPECT_EQ(link.AutocalState(), 4);
    EXPECT_EQ(color(p.cmbAutocalibration), ui::PaleYellow);
    for (QPushButton* b : {p.cmbAutocalConfirm, p.cmbAutocalDismiss}) {
        EXPECT_TRUE(b->isHidden());
        EXPECT_TRUE(ui::enabledFlag(b));
    }
    EXPECT_TRUE(LinkTestAccess::service(link).autocalAcknowledged);

    LinkTestAccess::service(link).autocalAcknowledged = false;
    f.reply("CAU 0");
    EXPECT_EQ(link.AutocalState(), 0);
    EXPECT_EQ(color(p.cmbAutocalibration), ui::ButtonFace);
    EXPECT_TRUE(LinkTestAccess::service(link).autocalAcknowledged);
    f.reply("CAUyes");
    ASSERT_EQ(ack.size(), 2);
    EXPECT_TRUE(ack.at(0).at(0).toBool());
    EXPECT_FALSE(ack.at(1).at(0).toBool());
}

TEST_F(ServiceModes, TheRetryQuestionIsPassedOn) {
    link.setEventEnabled(false);
    QSignalSpy retry(f.events(), &BrontixSerialEvents::AutocalRetry);
    replies({"CAR1", "CAR0", "CAR", "CAR?"});
    ASSERT_EQ(retry.size(), 2);
    EXPECT_TRUE(retry.at(0).at(0).toBool());
    EXPECT_FALSE(retry.at(1).at(0).toBool());
}

// ---- commands ------------------------------------------------------------------------------

TEST_F(ServiceModes, CommandsGoOutWithTheirMasksAcknowledgementsAndTimeOuts) {
    struct Case {
        std::function<void(BrontixSerialV3_07_MDC1&)> call;
        Queued off;
        Queued on; // with handshaking
    };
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
        link.setHandshaking(handshaking);
        for (size_t i = 0; i < std::size(cases); ++i) {
            cases[i].call(link);
            EXPECT_EQ(takeQueued(), QList<Queued>{handshaking ? cases[i].on : cases[i].off})
                << i << (handshaking ? " on" : " off");
        }
    }
}

TEST_F(ServiceModes, CalibrationWaitsTwiceTheRetryIntervalAndShowsItsPage) {
    f.reply("ST2");
    link.calibration(true, false);
    EXPECT_EQ(takeQueued(), (QList<Queued>{{"CA1", 290, 400, false}}));
    EXPECT_FALSE(p.fraServiceMenu->isHidden());
    EXPECT_TRUE(p.fraMainMenu->isHidden());
    EXPECT_FALSE(p.fraServiceMenuItem[1]->isHidden());
    EXPECT_EQ(color(p.cmbServiceMenu[1]), ui::PaleYellow);

    p.ShowMainMenu();
    link.setRetriesInterval(300);
    link.calibration(false, false);
    EXPECT_EQ(takeQueued(), (QList<Queued>{{"CA0", 290, 600, false}}));
    EXPECT_FALSE(p.fraMainMenu->isHidden()) << "leaving shows nothing";
    link.setRetriesInterval(20000);
    link.calibration(false, false);
    EXPECT_EQ(takeQueued(), (QList<Queued>{{"CA0", 290, 32767, false}}));

    // On the line: one time-out after queuing.
    link.setRetriesInterval(200);
    f.clearWritten();
    const qint64 t0 = f.clock().now();
    link.calibration(true, false);
    f.advance(500);
    ASSERT_EQ(f.written().size(), 1);
    EXPECT_EQ(f.written().first(), (LinkFixture::Frame{t0 + 400, "CA1"}));
}

TEST_F(ServiceModes, AutocalibrationGoesAheadOfEverythingQueued) {
    replies({"ST2", "ST6"});
    link.CalibrationValueRead();
    link.CalibrationValueUp();
    link.Autocalibration(true);
    EXPECT_EQ(queuedOf(link), (QList<Queued>{{"CAU1", 7456, 1000, false}}));
    EXPECT_TRUE(LinkTestAccess::immediatePending(link));
    takeQueued();
    link.Autocalibration(false, true);
    EXPECT_EQ(takeQueued(), (QList<Queued>{{"CAU0", 7456, 1000, true}}));
}

// ---- control groups ------------------------------------------------------------------------

TEST_F(ServiceModes, EmbeddedCalibrationLeavesTheConsoleInCharge) {
    link.setFromGUI(true);
    f.reply("ST2");
    items.cmbMinimize->show();
    items.fraCalValue->setEnabled(false);
    items.fraResetExposureCounter->setEnabled(false);
    f.reply("ST6");
    EXPECT_TRUE(p.cmbCalibration->isHidden());
    EXPECT_TRUE(p.cmbAutocalibration->isHidden());
    EXPECT_FALSE(ui::enabledFlag(p.fraServiceMenu));
    EXPECT_TRUE(ui::enabledFlag(p.fraCalValue));
    EXPECT_TRUE(ui::enabledFlag(p.fraResetExposureCounter));
    for (QPushButton* b : p.cmbServiceMenu)
        EXPECT_FALSE(ui::enabledFlag(b));
    EXPECT_FALSE(ui::enabledFlag(p.cmbGotoMainMenu));
    for (QPushButton* b : p.cmbWS)
        EXPECT_FALSE(ui::enabledFlag(b));
    EXPECT_TRUE(p.cmbMinimize->isHidden());
    EXPECT_TRUE(p.cmbResetError->isHidden());
    EXPECT_TRUE(ui::enabledFlag(p.cmbStoreCalValue));
    EXPECT_TRUE(ui::enabledFlag(p.comboResetExposureCounter));
}

TEST_F(ServiceModes, CalibrationControlsAndTechniqueControlsTradePlaces) {
    replies({"ST2", "KV80", "MA200"});
    items.txtExposureCounter->setText("1234");
    f.reply("ST6");
    for (QWidget* w : QList<QWidget*>{p.cmbKVPUp, p.cmbMSDown, p.cmbToggleFocus,
                                      p.comboReadExposureCounter, p.cmbDoseReset})
        EXPECT_FALSE(ui::enabledFlag(w)) << w->objectName().toStdString();
    for (QLabel* t : {p.txtKVp, p.txtMA, p.txtExposureCounter})
        EXPECT_EQ(text(t), "") << t->objectName().toStdString();
    for (QWidget* w : QList<QWidget*>{p.cmbKVPCalUp, p.cmbMSCalDown, p.cmbCalValueUp,
                                      p.cmbResetExposureCounter, p.cmbAutocalibration})
        EXPECT_TRUE(ui::enabledFlag(w)) << w->objectName().toStdString();

    replies({"KV70", "MS100", "CV0012"});
    EXPECT_EQ(p.sldCalValue->value(), 12);
    f.reply("ST2");
    EXPECT_TRUE(ui::enabledFlag(p.cmbKVPUp));
    // Calibration is not left by the phase: the panel or the console does that.
    EXPECT_TRUE(ui::enabledFlag(p.cmbKVPCalUp));
    f.reply("ST1");
    EXPECT_FALSE(ui::enabledFlag(p.cmbKVPCalUp));
    EXPECT_EQ(p.sldCalValue->value(), 0);
    EXPECT_EQ(p.sldCalValue->selectionLength(), 0);
    for (QLabel* t : {p.txtKVPCal, p.txtMSCal, p.txtCalValue})
        EXPECT_EQ(text(t), "") << t->objectName().toStdString();
}

// ---- bad input -----------------------------------------------------------------------------

// Counts every event the control raises.
struct AllEvents {
    explicit AllEvents(QObject* events) {
        const QMetaObject* meta = events->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod m = meta->method(i);
            if (m.methodType() != QMetaMethod::Signal)
                continue;
            const QByteArray signature = "2" + m.methodSignature();
            spies.push_back(std::make_unique<QSignalSpy>(events, signature.constData()));
            names.push_back(m.name());
        }
    }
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
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    std::vector<QByteArray> names;
};

TEST_F(ServiceModes, EveryHandlerTakesAnyValueAndIgnoresWhatIsNoNumber) {
    // Replies that show or report their text whatever it is.
    const QList<QByteArray> textReplies{"INF", "HCF", "TA", "RX?", "KVS", "MAS", "MSS", "MXS"};
    const QList<QByteArray> numberReplies{
        "ST", "HE", "PS", "SF", "PR",  "XS",  "XR", "XE", "RX", "WS", "WSI", "WSF", "WSS", "KV",
        "MA", "MS", "MX", "TM", "FO1", "FO2", "PD", "MD", "TU", "WM", "IC",  "CV",  "CAU", "CAR"};
    const QByteArray digits(200, '9');
    const QList<QByteArray> noNumbers{"",      "abc",  "1e400", "E", "E0x", "\x01\xff\x7f",
                                      "12abc", "0x10", "1,5",   "+", ".",   "--1"};
    const QList<QByteArray> oddNumbers{digits,      "-0", "  12", "1e300", "-99999999999",
                                       "0.0000001", "1",  "E06",  "E",     "0000"};
    AllEvents events(f.events());
    ASSERT_EQ(events.spies.size(), 90u);
    for (const auto& spy : events.spies)
        ASSERT_TRUE(spy->isValid());
    link.setEventEnabled(true);
    f.reply("HCFx");
    EXPECT_EQ(events.raised(), QStringList{"HCFmodeChange"}) << "the recorder hears events";

    for (const char* phase : {"ST2", "ST6", "ST8", "ST9"}) {
        f.reply(phase);
        f.reply("CAU1");
        const qint32 code = link.GeneratorPhase();
        for (const QByteArray& key : numberReplies) {
            for (const QByteArray& v : noNumbers) {
                events.clear();
                f.reply(key + v);
                EXPECT_EQ(events.raised(), QStringList())
                    << phase << ' ' << (key + v).toStdString();
                EXPECT_EQ(link.GeneratorPhase(), code) << (key + v).toStdString();
            }
        }
        for (const QByteArray& key : numberReplies + textReplies) {
            for (const QByteArray& v : noNumbers + oddNumbers) {
                f.reply(key + v);
                if (key == "ST")
                    f.reply(phase);
            }
        }
        LinkTestAccess::clearQueue(link);
    }
    // Still following the generator afterwards.
    replies({"ST2", "KV81"});
    EXPECT_EQ(text(p.txtKVp), "81");
}

} // namespace
