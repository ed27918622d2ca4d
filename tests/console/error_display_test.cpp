/*
 * Checks how the console shows and clears generator errors, AEC errors and lost communication, and
 * how its error panel locks the screen until OK is pressed. Most tests first bring a fixture to
 * idle, then either emit the link's events directly or send reply lines through the fake port, and
 * read labels, colours and timers back. Time is virtual, so blinking and waits are checked at
 * exact moments. Where sent commands matter, the recorded frames are cleared just before the
 * action.
 */
#include "console/console_fixture.h"

#include "dialogs/mendora_error.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The buttons that lead into the console's modes; the tests expect them to be enabled or disabled
// together.
const char* const ModeButtons[] = {"cmbReadExposureCounters", "cmbConfiguration",
                                   "cmbManualCalibration", "cmbAutocalibration"};

// The start-up as the tests need it: three seconds without answers, phases 1 and 2, then 15
// seconds in which the generator acknowledges frames. The frames of the start-up are dropped, so a
// test sees just its own.
void bringToIdle(ConsoleFixture& f) {
    f.start();
    f.advance(3000);
    f.phase(1);
    f.phase(2);
    f.advanceAnswering(15000);
    f.clearWritten();
}

// Null when no panel is up, which the tests also use to check that it has gone.
dialogs::ctrMendoraError* errorPanel(ConsoleFixture& f) {
    return f.console().findChild<dialogs::ctrMendoraError*>(QStringLiteral("Error"),
                                                            Qt::FindDirectChildrenOnly);
}

// No event loop runs between the lines of a test, so a panel that is waiting for deletion would
// still be found without this.
void deleteRemoved() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ConsoleErrors, AnErrorShowsItsCodeAndDescriptionAndBlinksResetError) {
    ConsoleFixture f;
    bringToIdle(f);
    emit f.events().GeneratorERROR(212, QStringLiteral("Filament current out of range"), 1);
    EXPECT_TRUE(f.console().errorDisplayed());
    EXPECT_EQ(f.text("lblError"), QStringLiteral("212"));
    EXPECT_TRUE(f.shown("lblErrorDescription"));
    EXPECT_EQ(f.text("lblErrorDescription"), QStringLiteral("Filament current out of range"));
    EXPECT_TRUE(f.enabled("cmbResetError"));
    // The blink starts with the plain colour and changes every 500 ms: yellow at 500, plain at
    // 1000, yellow at 1500.
    EXPECT_EQ(f.color("cmbResetError"), ui::ButtonFace);
    f.advance(500);
    EXPECT_EQ(f.color("cmbResetError"), ui::PaleYellow);
    f.advance(500);
    EXPECT_EQ(f.color("cmbResetError"), ui::ButtonFace);
    f.advance(500);
    EXPECT_EQ(f.color("cmbResetError"), ui::PaleYellow);

    // The generator confirms the reset: the display goes and the blinking stops.
    emit f.events().GeneratorERRORResetAck();
    EXPECT_FALSE(f.console().errorDisplayed());
    EXPECT_EQ(f.text("lblError"), QString());
    EXPECT_FALSE(f.shown("lblErrorDescription"));
    EXPECT_EQ(f.color("cmbResetError"), ui::ButtonFace);
    EXPECT_FALSE(f.timer("tmrError").isActive());
}

// The generator in ERROR for a workstation interlock: shown and reset like any error, rather
// than an idle-looking screen whose modes fail for no visible reason.
TEST(ConsoleErrors, AWorkstationInterlockIsShownAndResetLikeAnError) {
    ConsoleFixture f;
    bringToIdle(f);
    // Sent as lines, not emitted as an event, so the link's reading of the replies is tested too.
    // The code shown is the text "L03", not a plain number.
    f.reply("ST7");
    f.reply("ERL03");
    EXPECT_TRUE(f.console().errorDisplayed());
    EXPECT_EQ(f.text("lblError"), QStringLiteral("L03"));
    EXPECT_TRUE(f.shown("lblErrorDescription"));
    EXPECT_EQ(f.text("lblErrorDescription"), QStringLiteral("WORKSTATION INTERLOCK"));
    EXPECT_TRUE(f.timer("tmrError").isActive());
    // After this, an "AR" in the list can only come from the click.
    f.clearWritten();
    f.click("cmbResetError");
    f.advanceAnswering(1000);
    EXPECT_TRUE(f.commands().contains("AR"));
    EXPECT_FALSE(f.console().errorDisplayed());
    EXPECT_FALSE(f.shown("lblErrorDescription"));
}

TEST(ConsoleErrors, AnErrorWithoutDescriptionShowsOnlyTheCode) {
    ConsoleFixture f;
    bringToIdle(f);
    emit f.events().GeneratorERROR(17, QString(), 3);
    EXPECT_EQ(f.text("lblError"), QStringLiteral("17"));
    EXPECT_FALSE(f.shown("lblErrorDescription"));
    EXPECT_TRUE(f.timer("tmrError").isActive());
    // Code 0 is no error at all.
    emit f.events().GeneratorERROR(0, QStringLiteral("ignored"), 2);
    // The 17 stays on the screen, so a code of 0 neither shows anything new nor clears what is
    // there.
    EXPECT_EQ(f.text("lblError"), QStringLiteral("17"));
    EXPECT_FALSE(f.shown("lblErrorDescription"));
}

TEST(ConsoleErrors, LostCommunicationIsShownOnceUntilTheGeneratorReportsAgain) {
    ConsoleFixture f;
    bringToIdle(f);
    // Brings the generator panel up first. Without the ASSERT below, the later check that it is
    // hidden could pass without proving anything.
    f.phase(6);
    f.advance(500);
    ASSERT_TRUE(f.shown("fraBrontixSerial"));
    emit f.events().GeneratorERROR(33, QString(), 2);
    // Phase 6 was the last one reported, so the 1 shows that the loss itself sets the phase back.
    EXPECT_EQ(f.console().state().LastPhase, 1);
    EXPECT_TRUE(f.shown("lblHelp"));
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("Communications ERROR"));
    for (const char* b : ModeButtons) {
        EXPECT_TRUE(f.shown(b)) << b;
        EXPECT_FALSE(f.enabled(b)) << b;
        EXPECT_EQ(f.color(b), ui::ButtonFace) << b;
    }
    // Hidden but enabled: the two states are separate and both are checked.
    EXPECT_FALSE(f.shown("cmbGoToUserMode"));
    EXPECT_TRUE(f.enabled("cmbGoToUserMode"));
    EXPECT_FALSE(f.shown("fraBrontixSerial"));
    EXPECT_FALSE(f.shown("fraActualExposureParameters"));
    EXPECT_TRUE(f.shown("lblMendoraConsole"));
    EXPECT_TRUE(f.shown("imgMendoraConsole"));
    EXPECT_TRUE(f.enabled("cmbClose"));
    EXPECT_TRUE(f.enabled("cmbResetError"));
    EXPECT_FALSE(f.link().TempUserMode());
    // Lost communication is told through lblHelp and does not count as a displayed error code.
    EXPECT_FALSE(f.console().errorDisplayed());

    // The second report changes nothing: the console already knows.
    ui::setText(f.control("lblHelp"), QStringLiteral("other"));
    // The changed text and the enabled button are marks: handling the report again would write the
    // message back and disable the button.
    f.control("cmbConfiguration")->setEnabled(true);
    emit f.events().GeneratorERROR(33, QString(), 2);
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("other"));
    EXPECT_TRUE(f.enabled("cmbConfiguration"));

    // The generator answering again in Normal Operation clears the message.
    f.phase(2);
    EXPECT_FALSE(f.shown("lblHelp"));
}

// A USB adapter pulled in the middle of a session: the console says so after the no-answer
// time, and once the adapter is back the link reopens it and the console follows the generator
// again.
TEST(ConsoleErrors, APulledAdapterShowsTheCommunicationErrorUntilItIsBack) {
    ConsoleFixture f;
    bringToIdle(f);
    // Set before the pull, so that attempts to reopen the port fail while the adapter is out.
    f.serial().setOpenFails(true);
    f.serial().pull();
    EXPECT_FALSE(f.link().PortOpen());
    // Long enough for the no-answer time to run out.
    f.advance(45000);
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("Communications ERROR"));
    for (const char* b : ModeButtons)
        EXPECT_FALSE(f.enabled(b)) << b;
    // The failed attempts to reopen must not put message boxes in front of the technician.
    EXPECT_TRUE(f.messages().messages.isEmpty());

    f.serial().setOpenFails(false);
    // Nobody calls PortOpen(true) here; the link has to find the adapter again by itself within a
    // second.
    f.advance(1000);
    EXPECT_TRUE(f.link().PortOpen());
    f.reply("ST2");
    EXPECT_FALSE(f.shown("lblHelp"));
    // The message goes with the first phase reply, but the mode buttons are checked only after the
    // console has had time to follow the generator again.
    f.advanceAnswering(16000);
    EXPECT_EQ(f.console().state().LastPhase, 2);
    for (const char* b : ModeButtons)
        EXPECT_TRUE(f.enabled(b)) << b;
}

TEST(ConsoleErrors, AecErrorsShowTheirTextsAndOnlyTheBackUpTimerBlinks) {
    ConsoleFixture f;
    bringToIdle(f);
    emit f.events().GeneratorAECError(2);
    EXPECT_TRUE(f.shown("lblErrorDescription"));
    EXPECT_EQ(f.text("lblErrorDescription"), QStringLiteral("WRONG AEC SELECTION"));
    EXPECT_FALSE(f.timer("tmrError").isActive());

    // Code 1 replaces the text of code 2 and starts the blinking, yet no error code counts as
    // displayed.
    emit f.events().GeneratorAECError(1);
    EXPECT_EQ(f.text("lblErrorDescription"), QStringLiteral("EXPOSURE ABORTED BY BACK-UP TIMER"));
    EXPECT_TRUE(f.timer("tmrError").isActive());
    EXPECT_FALSE(f.console().errorDisplayed());
    f.advance(500);
    EXPECT_EQ(f.color("cmbResetError"), ui::PaleYellow);

    // A code without a text of its own leaves the text of code 1 standing; 0 then clears the text
    // and stops the blinking.
    emit f.events().GeneratorAECError(7);
    EXPECT_EQ(f.text("lblErrorDescription"), QStringLiteral("EXPOSURE ABORTED BY BACK-UP TIMER"));
    emit f.events().GeneratorAECError(0);
    EXPECT_FALSE(f.shown("lblErrorDescription"));
    EXPECT_EQ(f.text("lblErrorDescription"), QString());
    EXPECT_FALSE(f.timer("tmrError").isActive());
    EXPECT_EQ(f.timer("tmrError").interval(), 500);
}

TEST(ConsoleErrors, ResetErrorClearsTheDisplayAndAsksTheGeneratorExceptInConfiguration) {
    struct Case {
        qint32 phase;
        QList<QByteArray> sent;
    };
    // In phase 2 the click sends one "AR"; in phase 8 it sends nothing, though the display is
    // cleared in both. Each case gets a fresh fixture, so nothing carries over.
    for (const Case& c : {Case{2, {"AR"}}, Case{8, {}}}) {
        SCOPED_TRACE(c.phase);
        ConsoleFixture f;
        bringToIdle(f);
        f.phase(c.phase);
        emit f.events().GeneratorERROR(212, QStringLiteral("Filament"), 1);
        // Half a second turns the button yellow, so the plain colour after the click is a real
        // change.
        f.advance(500);
        f.clearWritten();
        f.click("cmbResetError");
        EXPECT_FALSE(f.console().errorDisplayed());
        EXPECT_FALSE(f.shown("lblErrorDescription"));
        EXPECT_EQ(f.color("cmbResetError"), ui::ButtonFace);
        EXPECT_FALSE(f.timer("tmrError").isActive());
        EXPECT_FALSE(f.shown("fraActualExposureParameters"));
        f.advanceAnswering(2000);
        EXPECT_EQ(f.commands(), c.sent);
    }
}

// With an error code on the screen the reset also hides the description. Here there is just an AEC
// text, and the click must leave it while still sending "AR".
TEST(ConsoleErrors, ResetErrorWithoutACodeStillAsksAndLeavesTheAecText) {
    ConsoleFixture f;
    bringToIdle(f);
    emit f.events().GeneratorAECError(2);
    f.click("cmbResetError");
    f.advanceAnswering(1000);
    EXPECT_EQ(f.commands(), (QList<QByteArray>{"AR"}));
    EXPECT_TRUE(f.shown("lblErrorDescription"));
    EXPECT_EQ(f.text("lblErrorDescription"), QStringLiteral("WRONG AEC SELECTION"));
}

TEST(ConsoleErrors, PreparationClearsADisplayedErrorCode) {
    ConsoleFixture f;
    bringToIdle(f);
    emit f.events().GeneratorERROR(212, QStringLiteral("Filament"), 1);
    f.advance(500);
    ASSERT_EQ(f.color("cmbResetError"), ui::PaleYellow);
    // The phase arrives while the button is yellow, so stopping the timer is not enough: the
    // colour has to be put back as well.
    f.phase(3);
    EXPECT_FALSE(f.console().errorDisplayed());
    EXPECT_FALSE(f.timer("tmrError").isActive());
    EXPECT_EQ(f.color("cmbResetError"), ui::ButtonFace);
    // A later error shows a code again.
    emit f.events().GeneratorERROR(5, QString(), 1);
    EXPECT_EQ(f.text("lblError"), QStringLiteral("5"));
}

TEST(ConsoleErrors, ErrorPhaseEnablesResetError) {
    ConsoleFixture f;
    bringToIdle(f);
    // Disabled by hand first, so that the phase alone can be what enables it.
    f.control("cmbResetError")->setEnabled(false);
    f.phase(7);
    EXPECT_TRUE(f.enabled("cmbResetError"));
}

TEST(ConsoleErrorPanel, EachPanelCodeHasItsCaptionAndMessage) {
    struct Case {
        qint32 code;
        const char* caption;
        const char* message;
    };
    // The comparison is exact: the messages of codes 1 and 5 differ by a single space before the
    // line break. Code 5 has a message but an empty caption.
    const Case cases[] = {
        {0, "Protocol Error", "Please check comunication\r\nbetween console and generator"},
        {1, "ATP Calibration Dip Switch Error",
         "Please check calibration dip switch \r\nand toggle with power off"},
        {5, "", "Please check calibration dip switch\r\nand toggle with power off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ConsoleFixture f;
        bringToIdle(f);
        f.console().ErrorMessage(c.code);
        dialogs::ctrMendoraError* panel = errorPanel(f);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->isHidden());
        EXPECT_EQ(ui::text(panel->findChild<QLabel*>(QStringLiteral("myCaption"))),
                  QString::fromLatin1(c.caption));
        EXPECT_EQ(ui::text(panel->findChild<QLabel*>(QStringLiteral("lblError"))),
                  QString::fromLatin1(c.message));
        // The panel takes the console's own background colour.
        EXPECT_EQ(ui::backColor(panel), f.console().ConsoleBackColor());
    }
}

TEST(ConsoleErrorPanel, ThePanelIsCentredOverTheGeneratorPanelAndTidiesTheScreen) {
    ConsoleFixture f;
    bringToIdle(f);
    f.phase(8);
    f.advance(500);
    // Set directly through the test access, so that finding it false afterwards shows that
    // ErrorMessage cleared it.
    ConsoleTestAccess::state(f.console()).ProtocolErrorSeen = true;
    f.console().ErrorMessage(1);
    dialogs::ctrMendoraError* panel = errorPanel(f);
    ASSERT_NE(panel, nullptr);
    const QRectF frame = ui::place(f.control("fraBrontixSerial"));
    const QRectF p = ui::place(panel);
    // Centring can fall between two pixels, so a difference of up to 1 is accepted.
    EXPECT_NEAR(p.center().x(), frame.center().x(), 1.0);
    EXPECT_NEAR(p.center().y(), frame.center().y(), 1.0);
    EXPECT_EQ(p.width(), dialogs::ctrMendoraError::DesignWidth);
    EXPECT_FALSE(f.console().state().ProtocolErrorSeen);
    EXPECT_FALSE(f.shown("fraBrontixSerial"));
    EXPECT_FALSE(f.shown("lblHelp"));
    EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Close"));
}

// While the panel is up every control of the console is disabled; its OK gives each one back
// exactly the state it had, whatever that was.
TEST(ConsoleErrorPanel, OkRestoresEveryControlsEnabledStateAndRemovesThePanel) {
    ConsoleFixture f;
    bringToIdle(f);
    // With two controls disabled beforehand the list holds both states. An OK that simply enabled
    // everything would then fail the test.
    f.control("cmbConfiguration")->setEnabled(false);
    f.control("lblHelp")->setEnabled(false);
    // Frames, panels and the link are left out: the lock is checked on the single controls, not on
    // what holds them.
    auto lockable = [&] {
        QList<QWidget*> out;
        for (QWidget* w : ui::controlsOf(&f.console())) {
            const ui::Kind k = ui::kindOf(w);
            if (k != ui::Kind::Frame && k != ui::Kind::Panel && k != ui::Kind::Link)
                out.append(w);
        }
        return out;
    };
    // The states are compared by position, so the controls must come in the same order and number
    // each time.
    auto states = [&] {
        QList<bool> out;
        for (QWidget* w : lockable())
            out.append(ui::enabledFlag(w));
        return out;
    };
    const QList<bool> before = states();
    ASSERT_TRUE(before.contains(true));
    ASSERT_TRUE(before.contains(false));

    f.console().ErrorMessage(1);
    EXPECT_EQ(states(), QList<bool>(before.size(), false));

    // A second message reuses the panel on screen and keeps the states to give back.
    dialogs::ctrMendoraError* panel = errorPanel(f);
    // If the second message stored the states again, it would store a fully disabled screen, and
    // OK would give back nothing. The caption still has to change to the new message.
    f.console().ErrorMessage(0);
    EXPECT_EQ(errorPanel(f), panel);
    EXPECT_EQ(ui::text(panel->findChild<QLabel*>(QStringLiteral("myCaption"))),
              QStringLiteral("Protocol Error"));

    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("cmbOK")), Qt::LeftButton);
    // The panel has to be really gone before errorPanel can return null.
    deleteRemoved();
    EXPECT_EQ(errorPanel(f), nullptr);
    EXPECT_EQ(states(), before);
    EXPECT_TRUE(f.shown("lblMendoraConsole"));
    EXPECT_TRUE(f.shown("imgMendoraConsole"));
    // OK also starts a wait of ten seconds, whose end the next test looks at.
    EXPECT_TRUE(f.timer("tmrWaitRefresh").isActive());
    EXPECT_EQ(f.timer("tmrWaitRefresh").interval(), 10000);
}

// The wait the OK starts ends ten seconds later; whatever the technician has started by then
// (the counter reading, the workstation question) keeps the mode buttons until it ends.
TEST(ConsoleErrorPanel, TheWaitAfterOkLeavesTheButtonsToWhatWasStartedMeanwhile) {
    // Each of the two actions is tried on a fresh console, as either one takes over the mode
    // buttons.
    for (const char* start : {"cmbReadExposureCounters", "cmbManualCalibration"}) {
        SCOPED_TRACE(start);
        ConsoleFixture f;
        bringToIdle(f);
        f.console().ErrorMessage(1);
        QTest::mouseClick(errorPanel(f)->findChild<QPushButton*>(QStringLiteral("cmbOK")),
                          Qt::LeftButton);
        deleteRemoved();
        f.advanceAnswering(5000);
        f.click(start);
        // 5000 + 5500 = 10500 ms since OK, so the ten-second wait ran out half a second ago, while
        // the started action was still going on. Its end must not have enabled the buttons.
        f.advanceAnswering(5500);
        for (const char* b : ModeButtons)
            EXPECT_FALSE(f.enabled(b)) << b;
        EXPECT_FALSE(f.enabled("cmbClose"));
    }
}

TEST(ConsoleErrorPanel, BeforeTheFirstRefreshTheOkStartsNoRefreshWait) {
    ConsoleFixture f;
    // bringToIdle is left out on purpose: no phase has been reported, so the console has not had
    // its first refresh.
    f.start();
    f.console().ErrorMessage(1);
    QTest::mouseClick(errorPanel(f)->findChild<QPushButton*>(QStringLiteral("cmbOK")),
                      Qt::LeftButton);
    // Six times the length of the wait after OK. Had that wait been started, it would have ended
    // long before the buttons are checked.
    f.advance(60000);
    for (const char* b : ModeButtons)
        EXPECT_FALSE(f.enabled(b)) << b;
}

} // namespace
