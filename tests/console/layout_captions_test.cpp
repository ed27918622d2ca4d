/*
 * Checks the console's appearance and wording: the icon size picked from the window size, the
 * scaling of controls, the default and changed captions, the colours, the border, and the line
 * settings handed to the link. Windows are resized in pixels while places are compared in layout
 * units of 1/15 pixel, with px converting between the two. Controls are found by object name
 * through the fixture. The order of calls is often what is under test, since a size, text or
 * colour set earlier can decide what a later resize, event or new panel shows.
 */
#include "console/console_fixture.h"

#include "console/pictures.h"
#include "dialogs/mendora_error.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The console's pixel size at 96 dots per inch for a size in layout units.
int px(double units) {
    // The cast drops any fraction, but the sizes used here divide evenly: 12180 gives 812, 9180
    // gives 612, 12000 gives 800 and 9000 gives 600.
    return static_cast<int>(units / 15.0);
}

TEST(ConsoleIconSize, ChosenFromTheSizeInPixelsOnTheFirstFittingSizeChange) {
    struct Case {
        int width;
        int height;
        qint16 iconSize;
    };
    // The cases sit on both sides of the limits. For size 1 one side within its limit is enough:
    // 1024 by 480 and 640 by 1024 both give 1, while 641 by 481 exceeds both and gives 2. In the
    // same way 800 by 600 gives 2 and 801 by 601 gives 3. Past 1024 by 768 in both directions
    // nothing fits and the value is -1.
    const Case cases[] = {
        {640, 480, 1}, {1024, 480, 1}, {640, 1024, 1}, {641, 481, 2},    {800, 600, 2},
        {801, 601, 3}, {1024, 768, 3}, {1024, 700, 3}, {1280, 1024, -1}, {1025, 769, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        ConsoleFixture f;
        f.resize(c.width, c.height);
        f.start();
        EXPECT_EQ(f.console().IconSize(), c.iconSize);
        // With -1 no size has been chosen, so there is no picture side to compare.
        if (c.iconSize > 0) {
            const int side = console::IndicatorSide(c.iconSize);
            EXPECT_EQ(f.control<QPushButton>("cmdPrep")->iconSize(), QSize(side, side));
            EXPECT_EQ(f.control<QPushButton>("cmdExposure")->iconSize(), QSize(side, side));
        }
    }
}

TEST(ConsoleIconSize, OnceChosenOrSetItStaysAndALargeConsoleChoosesAgain) {
    ConsoleFixture f;
    f.resize(1024, 700);
    f.start();
    EXPECT_EQ(f.console().IconSize(), 3);
    // On its own 640 by 480 would give 1, but the 3 chosen earlier is kept.
    f.resize(640, 480);
    EXPECT_EQ(f.console().IconSize(), 3);

    ConsoleFixture large;
    large.resize(1280, 1024);
    large.start();
    // -1 leaves the choice open: the buttons have 48 pixel icons meanwhile, and the first later
    // size that fits, 800 by 600, settles it at 2.
    EXPECT_EQ(large.console().IconSize(), -1);
    EXPECT_EQ(large.control<QPushButton>("cmdPrep")->iconSize(), QSize(48, 48));
    large.resize(800, 600);
    EXPECT_EQ(large.console().IconSize(), 2);

    ConsoleFixture set;
    // A size set by hand before the start counts as chosen. Neither 640 by 480, which would give
    // 1, nor 1024 by 768, which would give 3, replaces it.
    set.console().setIconSize(2);
    set.resize(640, 480);
    set.start();
    set.resize(1024, 768);
    EXPECT_EQ(set.console().IconSize(), 2);
    EXPECT_EQ(set.control<QPushButton>("cmdPrep")->iconSize(), QSize(32, 32));
}

TEST(ConsoleIconSize, ThePicturesAreDrawnInThreeSizes) {
    ConsoleFixture f;
    for (int size = 1; size <= 3; ++size) {
        const int side = console::IndicatorSide(size);
        EXPECT_EQ(f.console().prepPicture(size).size(), QSize(side, side));
        EXPECT_EQ(f.console().exposurePicture(size).size(), QSize(side, side));
        EXPECT_FALSE(f.console().prepPicture(size).toImage().isNull());
    }
    EXPECT_LT(console::IndicatorSide(1), console::IndicatorSide(2));
    EXPECT_LT(console::IndicatorSide(2), console::IndicatorSide(3));
}

// Every control of the console is recorded once; at the reference size each sits at its design
// place, at the designed size everything is scaled by 12000/12180 and 9000/9180.
TEST(ConsoleLayout, ControlsScaleFromTheirDesignPlaces) {
    ConsoleFixture f;
    const ui::ProportionalLayout& layout = f.console().layoutTable();
    ASSERT_TRUE(layout.isReady());
    EXPECT_EQ(layout.designWidth(), 12180);
    EXPECT_EQ(layout.designHeight(), 9180);
    const QList<QWidget*> controls = ui::controlsOf(&f.console());
    // The loops below pair controls[i] with layout.table()[i], so both lists need the same length
    // and the same order. A mismatch in length has to end the test before the table is indexed.
    ASSERT_EQ(layout.table().size(), controls.size());

    // The reference size, 812 by 612 pixels, where the scale is 1 in both directions.
    f.resize(px(12180), px(9180));
    f.start();
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const ui::ControlGeometry& g = layout.table()[i];
        const QRectF p = ui::place(controls[i]);
        EXPECT_NEAR(p.left(), g.left, 0.5) << controls[i]->objectName().toStdString();
        EXPECT_NEAR(p.top(), g.top, 0.5) << controls[i]->objectName().toStdString();
        EXPECT_NEAR(p.width(), g.width, 0.5) << controls[i]->objectName().toStdString();
    }
    EXPECT_EQ(ui::fontSize(f.control("lblError")), 18);
    EXPECT_EQ(ui::fontSize(f.control("lblErrorDescription")), 10);

    f.resize(px(12000), px(9000));
    // About 0.985 across and 0.980 down. A control at left 1218 moves to 1200, for example. The
    // tolerance of 0.5 units is a thirtieth of a pixel, so places rounded to whole pixels would
    // not pass.
    const double x = 12000.0 / 12180.0;
    const double y = 9000.0 / 9180.0;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const ui::ControlGeometry& g = layout.table()[i];
        const QRectF p = ui::place(controls[i]);
        EXPECT_NEAR(p.left(), g.left * x, 0.5) << controls[i]->objectName().toStdString();
        EXPECT_NEAR(p.top(), g.top * y, 0.5) << controls[i]->objectName().toStdString();
        EXPECT_NEAR(p.height(), g.height * y, 0.5) << controls[i]->objectName().toStdString();
    }
    // A font has one size for both directions, so it follows the smaller factor. Here that is the
    // vertical one, 18 * 0.980 = 17.65, and the result is not rounded to a whole size.
    EXPECT_DOUBLE_EQ(ui::fontSize(f.control("lblError")), 18 * std::min(x, y));
}

// The designed places keep the generator panel's frame where the panel fits, and every control
// inside the 12000 by 9000 design.
TEST(ConsoleLayout, TheDesignFitsThePanelAndTheScreen) {
    // The fixture is neither started nor resized here, so the places read are those the console
    // was built with.
    ConsoleFixture f;
    const QRectF link = ui::place(&f.link());
    EXPECT_EQ(link.size(), QSizeF(8775, 8880));
    const QRectF frame = ui::place(f.control("fraBrontixSerial"));
    // The panel's place is relative to the frame, so the frame must reach the panel's far edge,
    // its offset plus its size, and not just match its size.
    EXPECT_GE(frame.width(), link.left() + link.width());
    EXPECT_GE(frame.height(), link.top() + link.height());
    for (QWidget* w : ui::controlsOf(&f.console())) {
        // Places are relative to the parent, so the screen limits can be applied just to direct
        // children of the console.
        if (w->parentWidget() != &f.console())
            continue;
        const QRectF p = ui::place(w);
        EXPECT_GE(p.left(), 0) << w->objectName().toStdString();
        EXPECT_GE(p.top(), 0) << w->objectName().toStdString();
        EXPECT_LE(p.right(), 12000) << w->objectName().toStdString();
        EXPECT_LE(p.bottom(), 9000) << w->objectName().toStdString();
        if (ui::kindOf(w) == ui::Kind::Button) {
            // At 15 units per pixel and 96 pixels per inch an inch is 1440 units, and 576 / 1440 =
            // 0.4.
            EXPECT_GE(p.height(), 576) << w->objectName().toStdString(); // 0.4 inch
        }
    }
}

TEST(ConsoleLayout, APanelAddedLaterKeepsThePlaceTheConsoleGaveIt) {
    ConsoleFixture f;
    f.start();
    // Creates the panel after the layout table was recorded. It has no design place to scale from,
    // so the resize must leave it where it is.
    f.console().ErrorMessage(1);
    auto* panel = f.console().findChild<dialogs::ctrMendoraError*>(QStringLiteral("Error"));
    ASSERT_NE(panel, nullptr);
    const QRectF before = ui::place(panel);
    f.resize(1024, 768);
    EXPECT_EQ(ui::place(panel), before);
}

TEST(ConsoleCaptions, EveryTextHasItsEnglishDefault) {
    // A default-constructed set of captions, with no console involved. A text added to the struct
    // needs a row below to be covered.
    const ConsoleCaptions c;
    const std::pair<QString, const char*> texts[] = {
        {c.sInitAutocal, "Initializing Auto Calibration"},
        {c.sExitAutocal, "Exiting Auto Calibration"},
        {c.sEnterAutocal, "Entering Auto Calibration"},
        {c.sStopAutocal, "Aborting Auto Calibration"},
        {c.sAutocal, "Auto Calibration"},
        {c.sAutocalOK, "OK"},
        {c.sAutocalERROR, "ERROR"},
        {c.sExitConfiguration, "Exiting Configuration"},
        {c.sEnterConfiguration, "Entering Configuration"},
        {c.sExitCalibration, "Exiting Calibration"},
        {c.sEnterCalibration, "Entering Calibration"},
        {c.sReadingExpCounters, "Reading Exposure Counters"},
        {c.sPleaseWait, "Please Wait"},
        {c.sClosing, "Closing ..."},
        {c.sCommError, "Communications ERROR"},
        {c.sGenerator, "Generator"},
        {c.sPoweringUp, "Powering Up"},
        {c.sPressConfirm, "Press Confirm to Start"},
        {c.sPressDismiss, "Or Dismiss to Exit"},
        {c.sNoAnswer, "No Answer from the Generator"},
        {c.sPressPrepExpose, "Press Prep and Expose"},
        {c.sPowerUpGenerator, "POWER UP THE GENERATOR"},
        {c.scmbClose, "Close"},
        {c.scmbCancel, "Cancel"},
        {c.sAECBackUpTime, "EXPOSURE ABORTED BY BACK-UP TIMER"},
        {c.sAECCompensationError, "WRONG AEC SELECTION"},
        {c.sWSInterlock, "WORKSTATION INTERLOCK"},
        {c.scmbReadExposureCounters, "Read Exposure Counters"},
        {c.scmbConfiguration, "Configuration"},
        {c.scmbManualCalibration, "Manual Calibration"},
        {c.scmbAutocalibration, "Auto Calibration"},
        {c.scmbResetError, "RESET ERROR"},
        {c.sExposureCounters, "EXPOSURE COUNTERS"},
        {c.sTube1RADCounter, "TUBE 1 RAD"},
        {c.sTube2RADCounter, "TUBE 2 RAD"},
        {c.sTubeFluoroCounter, "FLUORO"},
        {c.sResetCounterYes, "Yes"},
        {c.sResetCounterNo, "No"},
        {c.sResetExposureCounterTube1,
         "Do you really want to reset RAD exposure counter for tube 1?"},
        {c.sResetExposureCounterTube2,
         "Do you really want to reset RAD exposure counter for tube 2?"},
        {c.sResetExposureCounterTube3,
         "Do you really want to reset RAD exposure counter for tube 3?"},
        {c.sResetExposureCounterFluoro,
         "Do you really want to reset fluoro time exposure counter?"},
    };
    for (const auto& [text, expected] : texts)
        EXPECT_EQ(text, QString::fromLatin1(expected));
}

TEST(ConsoleCaptions, ButtonsAndLabelsShowTheirTextsFromTheStart) {
    ConsoleFixture f;
    // The fixture is not started, so these texts must already be in place once the console is
    // built.
    const std::pair<const char*, const char*> shown[] = {
        {"cmbClose", "Close"},
        {"cmbReadExposureCounters", "Read Exposure Counters"},
        {"cmbConfiguration", "Configuration"},
        {"cmbManualCalibration", "Manual Calibration"},
        {"cmbAutocalibration", "Auto Calibration"},
        {"cmbResetError", "RESET ERROR"},
        {"cmbGoToUserMode", "Go to User Mode"},
        {"lblExposureCounters", "EXPOSURE COUNTERS"},
        {"lblT1RAD", "TUBE 1 RAD"},
        {"lblT2RAD", "TUBE 2 RAD"},
        {"lblTFluoro", "FLUORO"},
        {"lblT3RAD", "TUBE 3 RAD"},
        {"cmdResetCounterYes", "Yes"},
        {"cmdResetCounterNo", "No"},
        {"lblMendoraConsole", "Generator Service Mode"},
    };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(f.text(name), QString::fromLatin1(text)) << name;
}

TEST(ConsoleCaptions, ButtonTextsChangeAtOnceAndStoredTextsWhenNextUsed) {
    ConsoleFixture f;
    f.console().setscmbClose(QStringLiteral("Schliessen"));
    EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Schliessen"));
    f.console().setscmbConfiguration(QStringLiteral("Konfiguration"));
    EXPECT_EQ(f.text("cmbConfiguration"), QStringLiteral("Konfiguration"));
    f.console().setsTube1RADCounter(QStringLiteral("ROHR 1"));
    EXPECT_EQ(f.text("lblT1RAD"), QStringLiteral("ROHR 1"));
    f.console().setsResetTubeCounter(QStringLiteral("Null"));
    EXPECT_EQ(f.text("cmdResetT3"), QStringLiteral("Null"));
    // Put on the confirmation buttons once at start-up: a later text only is stored.
    f.console().setsResetCounterYes(QStringLiteral("Ja"));
    EXPECT_EQ(f.text("cmdResetCounterYes"), QStringLiteral("Yes"));
    EXPECT_EQ(f.console().captions().sResetCounterYes, QStringLiteral("Ja"));

    // These setters run before their texts are needed. Nothing changes on screen until the
    // matching event arrives, and the event must then pick up the stored text instead of the
    // English default.
    f.console().setsPowerUpGenerator(QStringLiteral("GENERATOR EINSCHALTEN"));
    f.console().setsCommError(QStringLiteral("Verbindungsfehler"));
    f.console().setsAECCompensationError(QStringLiteral("FALSCHE AEC"));
    f.start();
    // No replies are played, so after 3 s the console asks for the generator to be powered up.
    f.advance(3000);
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("GENERATOR EINSCHALTEN"));
    f.phase(2);
    // Emitted straight on the event object, so the console's handler is tested without waiting for
    // the link to notice a silent line.
    emit f.events().GeneratorERROR(33, QString(), 2);
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("Verbindungsfehler"));
    emit f.events().GeneratorAECError(2);
    EXPECT_EQ(f.text("lblErrorDescription"), QStringLiteral("FALSCHE AEC"));
    f.console().setsWSInterlock(QStringLiteral("ARBEITSPLATZ VERRIEGELT"));
    emit f.events().GeneratorWSInterlockERROR(4);
    EXPECT_EQ(f.text("lblErrorDescription"), QStringLiteral("ARBEITSPLATZ VERRIEGELT"));
    // The phase handler puts the stored Close text back.
    ui::setText(f.control("cmbClose"), QStringLiteral("Exit"));
    f.phase(2);
    EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Schliessen"));
}

TEST(ConsoleColours, TheColourPropertiesPaintWhatTheyOwn) {
    ConsoleFixture f;
    f.start();
    const ui::ColorValue grey = ui::rgb(200, 200, 200);
    f.console().setButtonOffColor(grey);
    for (const char* b : {"cmbManualCalibration", "cmbAutocalibration", "cmbConfiguration",
                          "cmbReadExposureCounters", "cmbClose", "cmdPrep", "cmdExposure",
                          "cmbResetError", "cmbGoToUserMode", "cmdVexa", "cmdVedurEzid"})
        EXPECT_EQ(f.color(b), grey) << b;
    // Not one of the graphical buttons.
    EXPECT_EQ(f.color("cmdResetT1"), ui::ButtonFace);

    // Buttons that are off keep the off colour. Setting the on colour must not repaint them, so
    // cmbClose stays grey.
    f.console().setButtonOnColor(ui::rgb(0, 255, 0));
    EXPECT_EQ(f.color("cmbClose"), grey);

    const ui::ColorValue blue = ui::rgb(0, 0, 200);
    f.console().setConsoleBackColor(blue);
    EXPECT_EQ(ui::backColor(&f.console()), blue);
    for (const char* w : {"pctLogo", "fraExposureCounters", "fraBrontixSerial",
                          "fraActualExposureParameters", "fraPrepExp"})
        EXPECT_EQ(f.color(w), blue) << w;

    ui::setBackColor(&f.host(), ui::rgb(1, 2, 3));
    // Takes the colour from the host widget and replaces the blue set above, both in the property
    // and on the console itself.
    f.console().RefreshColor();
    EXPECT_EQ(f.console().ConsoleBackColor(), ui::rgb(1, 2, 3));
    EXPECT_EQ(ui::backColor(&f.console()), ui::rgb(1, 2, 3));

    // The panels created afterwards take the console's colours.
    f.console().ErrorMessage(1);
    auto* panel = f.console().findChild<dialogs::ctrMendoraError*>(QStringLiteral("Error"));
    EXPECT_EQ(ui::backColor(panel), ui::rgb(1, 2, 3));
    // The panel's button gets the off colour and its background the refreshed console colour,
    // though both were set before the panel existed.
    EXPECT_EQ(ui::backColor(panel->findChild<QPushButton*>(QStringLiteral("cmbOK"))), grey);
}

TEST(ConsoleColours, EveryButtonStartsTaggedOff) {
    ConsoleFixture f;
    for (QWidget* w : ui::controlsOf(&f.console())) {
        if (ui::kindOf(w) == ui::Kind::Button) {
            EXPECT_EQ(ui::tag(w), QStringLiteral("OFF")) << w->objectName().toStdString();
        }
    }
}

TEST(ConsoleFromGUI, FalseBringsBackTheBorderAndTheAutotrackingButtonOnlyWhenAskedFor) {
    // The second line holds -VEXA as the beginning of a longer word. The option has to match as a
    // whole word, so -VEXAX must not show the button.
    for (const char* commandLine : {"-P2 -VEXA", "-P2 -VEXAX"}) {
        SCOPED_TRACE(commandLine);
        ConsoleFixture f({}, QString::fromLatin1(commandLine));
        f.start();
        // Enabled for both command lines, so the option alone makes the difference in the check on
        // cmdVexa.
        f.console().EnableVexa(true);
        f.console().setFromGUI(false);
        EXPECT_EQ(f.console().frameShape(), QFrame::Box);
        EXPECT_EQ(f.shown("cmdVexa"), QByteArray(commandLine) == "-P2 -VEXA");
        // Hidden on purpose first, so that the last check proves that setFromGUI(true) makes the
        // generator visible again.
        f.console().setGeneratorVisible(false);
        f.console().setFromGUI(true);
        EXPECT_EQ(f.console().frameShape(), QFrame::NoFrame);
        EXPECT_TRUE(f.console().state().GeneratorVisible);
    }
}

TEST(ConsoleLineSettings, TheConsolePassesTheLineSettingsToTheLink) {
    ConsoleFixture f;
    f.console().setPort(3);
    f.console().setBaudrate(9600);
    f.console().setDataBits(7);
    f.console().setStopBits(2);
    f.console().setParity(2);
    // The order is baud rate, parity letter, data bits, stop bits, with parity 2 written as e. The
    // port is not part of this text and is read back separately.
    EXPECT_EQ(f.link().lineSettings(), QStringLiteral("9600,e,7,2"));
    EXPECT_EQ(f.console().port(), 3);
    EXPECT_EQ(f.console().state().parityLetter, QStringLiteral("e"));
    // A parity number with no letter is ignored, and the letter from the earlier call stays.
    f.console().setParity(9);
    EXPECT_EQ(f.console().state().parityLetter, QStringLiteral("e"));
}

} // namespace
