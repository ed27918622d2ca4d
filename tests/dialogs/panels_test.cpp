/*
 * Builds the popup panels directly, without a console or generator, and checks how their buttons,
 * properties, colours and signals behave. The small helpers find a child widget by its object
 * name, press it, or read its text and colour back through the ui functions. Tests with many
 * similar situations hold them in a table and build a new panel for every row, because flags set
 * by one answer would otherwise carry over into the next. The limits of the up and down buttons
 * are tested apart from the property setters, which accept values beyond those limits.
 */
#include "dialogs/autocal_warning.h"
#include "dialogs/mendora_error.h"
#include "dialogs/popup_panel.h"
#include "dialogs/sel_focus_or_param.h"
#include "dialogs/sel_ws.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <vector>

namespace {

using dialogs::ctrASelFocusOrParam;
using dialogs::ctrAWarning;
using dialogs::ctrMendoraError;
using dialogs::ctrSelWS;
using dialogs::PopupPanel;

// The lookup goes by Qt object name and searches nested children too. It returns null when no
// child has that name, so renaming a control in a panel breaks these tests at run time, not when
// they are built.
QWidget* control(const QWidget* panel, const char* name) {
    return panel->findChild<QWidget*>(QLatin1String(name));
}

// Presses run synchronously, so signals and label changes are there when the call returns. The
// ASSERT leaves this helper alone: if the button is missing, the failure is recorded and the
// calling test goes on with its next line.
void click(const QWidget* panel, const char* name, int times = 1) {
    auto* button = panel->findChild<QPushButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    for (int i = 0; i < times; ++i)
        button->click();
}

QString textOf(const QWidget* panel, const char* name) {
    return ui::text(control(panel, name));
}

// The colour value of every part of the panel, itself first.
QList<ui::ColorValue> colours(const QWidget* panel) {
    // The panel's own colour comes first, then its controls in the order ui::controlsOf gives
    // them. Two lists taken from one panel can therefore be compared entry by entry.
    QList<ui::ColorValue> out{ui::backColor(panel)};
    for (const QWidget* w : ui::controlsOf(panel))
        out.append(ui::backColor(w));
    return out;
}

TEST(ErrorPanel, StartsGreyWithAHighlightedTitleAndTakesItsPropertiesOnTheRightControls) {
    ctrMendoraError panel;
    EXPECT_EQ(ui::backColor(&panel), ui::LightGrey);
    EXPECT_TRUE(panel.autoFillBackground());
    EXPECT_EQ(ui::backColor(control(&panel, "myCaption")), ui::Highlight);
    // Splitting at CR LF checks the separator as well as the words: with a bare line feed the text
    // would stay in one piece and the list would have one entry instead of two.
    EXPECT_EQ(textOf(&panel, "lblError").split(QStringLiteral("\r\n")),
              QStringList({QStringLiteral("Please check calibration dip switch"),
                           QStringLiteral("and toggle with power off")}));

    panel.setCaption(QStringLiteral("ATP Calibration Dip Switch Error"));
    panel.setsMessage(QStringLiteral("Please check comunication\r\nbetween console and generator"));
    panel.setBackColor(0x00FF00);
    EXPECT_EQ(textOf(&panel, "myCaption"), QStringLiteral("ATP Calibration Dip Switch Error"));
    EXPECT_EQ(textOf(&panel, "lblError"),
              QStringLiteral("Please check comunication\r\nbetween console and generator"));
    EXPECT_EQ(ui::backColor(&panel), 0x00FF00u);
}

TEST(ErrorPanel, ButtonOnColourChangesNothingVisibleAndButtonOffColourRepaintsOK) {
    ctrMendoraError panel;
    // A snapshot of the whole panel is compared, not just the OK button, so a repaint of some
    // other control by the on colour would be noticed.
    const QList<ui::ColorValue> before = colours(&panel);
    panel.setButtonOnColor(0x0000FF);
    EXPECT_EQ(colours(&panel), before);

    panel.setButtonOffColor(0x808000);
    EXPECT_EQ(ui::backColor(control(&panel, "cmbOK")), 0x808000u);
    // The off colour belongs to the button; the panel behind it has to keep its grey.
    EXPECT_EQ(ui::backColor(&panel), ui::LightGrey);
}

TEST(SelectionPanels, PaintNoBackgroundAtStartUpButTakeTheOneTheyAreGiven) {
    ctrSelWS ws;
    ctrAWarning warning;
    ctrASelFocusOrParam focus;
    // The three panels are different classes, hence the explicit list of base pointers. The class
    // name in the message tells which of them failed.
    for (const QWidget* panel : std::initializer_list<const QWidget*>{&ws, &warning, &focus})
        EXPECT_FALSE(panel->autoFillBackground()) << panel->metaObject()->className();
    // Three neighbouring but different values, so that a colour kept in one place for the three
    // panels would show up as a mismatch.
    ws.setConsoleBackColor(0xFFC0C0);
    warning.setBackColor(0xFFC0C1);
    focus.setConsoleBackColor(0xFFC0C2);
    EXPECT_EQ(ui::backColor(&ws), 0xFFC0C0u);
    EXPECT_EQ(ui::backColor(&warning), 0xFFC0C1u);
    EXPECT_EQ(ui::backColor(&focus), 0xFFC0C2u);
}

TEST(WorkstationPanel, UpAndDownStopAtOneAndEight) {
    ctrSelWS panel;
    EXPECT_EQ(panel.WorkstationSelected(), 1);
    click(&panel, "cmbWSDown");
    EXPECT_EQ(panel.WorkstationSelected(), 1);
    // Seven presses from 1 reach 8, the upper end; the eighth press below must leave it there.
    click(&panel, "cmbWSUp", 7);
    EXPECT_EQ(panel.WorkstationSelected(), 8);
    EXPECT_EQ(textOf(&panel, "lblWS"), QStringLiteral("8"));
    click(&panel, "cmbWSUp");
    EXPECT_EQ(panel.WorkstationSelected(), 8);
    click(&panel, "cmbWSDown");
    EXPECT_EQ(textOf(&panel, "lblWS"), QStringLiteral("7"));
}

// The setter does not clamp, and a button beyond its limit stays put instead of jumping back into
// range. From 12, Up keeps 12 and Down gives 11; from 0, Down keeps 0 and Up gives 1.
TEST(WorkstationPanel, AWrittenNumberIsShownAsItIsAndTheButtonsStepFromThere) {
    ctrSelWS panel;
    panel.setWorkstationSelected(12);
    EXPECT_EQ(textOf(&panel, "lblWS"), QStringLiteral("12"));
    click(&panel, "cmbWSUp");
    EXPECT_EQ(panel.WorkstationSelected(), 12);
    click(&panel, "cmbWSDown");
    EXPECT_EQ(panel.WorkstationSelected(), 11);

    panel.setWorkstationSelected(0);
    click(&panel, "cmbWSDown");
    EXPECT_EQ(textOf(&panel, "lblWS"), QStringLiteral("0"));
    click(&panel, "cmbWSUp");
    EXPECT_EQ(panel.WorkstationSelected(), 1);
}

TEST(WorkstationPanel, OKCarriesTheSelectedWorkstation) {
    ctrSelWS panel;
    QList<qint16> answers;
    // The signal passes the number by reference. The lambda runs during the press and appends a
    // copy, so the list does not depend on the referenced variable afterwards.
    QObject::connect(&panel, &ctrSelWS::OK, [&](qint16& ws) { answers.append(ws); });
    // Two presses from the starting 1 select 3, the number OK has to deliver.
    click(&panel, "cmbWSUp", 2);
    click(&panel, "cmdOK");
    EXPECT_EQ(answers, QList<qint16>{3});
}

TEST(WarningPanel, YesStartsAndNoCancels) {
    ctrAWarning panel;
    QSignalSpy ok(&panel, &ctrAWarning::OK);
    QSignalSpy cancel(&panel, &ctrAWarning::Cancel);
    EXPECT_FALSE(panel.StartAutocal());
    EXPECT_EQ(ui::backColor(control(&panel, "cmbAutocalYes")), ui::ButtonFace);

    click(&panel, "cmbAutocalYes");
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(cancel.count(), 0);
    EXPECT_TRUE(panel.StartAutocal());

    // No is pressed on the same panel after Yes, to show that it takes the start flag back and
    // raises Cancel without a second OK.
    click(&panel, "cmbAutocalNo");
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_FALSE(panel.StartAutocal());
}

TEST(FocusOrLocationPanel, LocationStartsAtE1AndStopsAtOneAndThirtyTwo) {
    ctrASelFocusOrParam panel;
    EXPECT_EQ(textOf(&panel, "Label3"), QStringLiteral("E"));
    EXPECT_EQ(textOf(&panel, "lblAutocalParameter"), QStringLiteral("1"));
    click(&panel, "cmbParameterDown");
    EXPECT_EQ(panel.AutocalParameter(), 1);
    // From 1, 31 presses reach 32, and the next press must not go further.
    click(&panel, "cmbParameterUp", 31);
    EXPECT_EQ(panel.AutocalParameter(), 32);
    EXPECT_EQ(textOf(&panel, "lblAutocalParameter"), QStringLiteral("32"));
    click(&panel, "cmbParameterUp");
    EXPECT_EQ(panel.AutocalParameter(), 32);

    // As on the workstation panel, a written value outside the range is kept: 40 is displayed, Up
    // does nothing, and Down steps to 39.
    panel.setAutocalParameter(40);
    EXPECT_EQ(textOf(&panel, "lblAutocalParameter"), QStringLiteral("40"));
    click(&panel, "cmbParameterUp");
    EXPECT_EQ(panel.AutocalParameter(), 40);
    click(&panel, "cmbParameterDown");
    EXPECT_EQ(panel.AutocalParameter(), 39);
}

// Writing one focus flag sets the other to its opposite, but colours follow true writes alone.
// Flags and colours can therefore disagree, which is why every row states both.
TEST(FocusOrLocationPanel, FocusWritesSetTheOtherFlagOppositeAndPaintOnlyWhenTrue) {
    constexpr ui::ColorValue On = ctrASelFocusOrParam::StartButtonOnColor;
    constexpr ui::ColorValue Off = ui::ButtonFace;
    // Differs from the starting on colour, so a button painted after the change can be told from
    // one painted before it. Being constexpr, it can be used in the lambdas without a capture.
    constexpr ui::ColorValue LaterOn = 0x00FFFF;
    struct Case {
        const char* name;
        // Runs on a new panel whose two flags are still false.
        std::function<void(ctrASelFocusOrParam&)> steps;
        bool small;
        bool large;
        ui::ColorValue smallColour;
        ui::ColorValue largeColour;
    };
    const std::vector<Case> cases{
        {"small true", [](auto& p) { p.setSmallFocus(true); }, true, false, On, Off},
        {"large true", [](auto& p) { p.setLargeFocus(true); }, false, true, Off, On},
        // A false write repaints nothing: a later on colour would show if it did.
        {"small true then large false",
         [](auto& p) {
             // The small button is painted while the first on colour is in force. The later false
             // write leaves the small flag true, and the button must still show the first colour.
             p.setSmallFocus(true);
             p.setButtonOnColor(LaterOn);
             p.setLargeFocus(false);
         },
         true, false, On, Off},
        // A generator that reports neither focus.
        {"both false",
         [](auto& p) {
             // The first write turns the large flag on, the second turns it off and the small one
             // on. The result is small focus selected with neither button painted.
             p.setSmallFocus(false);
             p.setLargeFocus(false);
         },
         true, false, Off, Off},
        {"small pressed", [](auto& p) { click(&p, "cmbAutocalSmallFocus"); }, true, false, On, Off},
        {"small then large pressed",
         [](auto& p) {
             click(&p, "cmbAutocalSmallFocus");
             click(&p, "cmbAutocalLargeFocus");
         },
         false, true, Off, On},
        {"on colour written first",
         [](auto& p) {
             p.setButtonOnColor(LaterOn);
             click(&p, "cmbAutocalLargeFocus");
         },
         false, true, Off, LaterOn},
        // The chosen button keeps its "OFF" tag, so the off colour repaints it too.
        {"off colour after choosing",
         [](auto& p) {
             p.setSmallFocus(true);
             p.setButtonOffColor(0x404040);
         },
         true, false, 0x404040, 0x404040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctrASelFocusOrParam panel;
        // Both flags are false before the first write. No row ends that way: each leaves exactly
        // one of them true.
        EXPECT_FALSE(panel.SmallFocus());
        EXPECT_FALSE(panel.LargeFocus());
        c.steps(panel);
        EXPECT_EQ(panel.SmallFocus(), c.small);
        EXPECT_EQ(panel.LargeFocus(), c.large);
        EXPECT_EQ(ui::backColor(control(&panel, "cmbAutocalSmallFocus")), c.smallColour);
        EXPECT_EQ(ui::backColor(control(&panel, "cmbAutocalLargeFocus")), c.largeColour);
        EXPECT_EQ(ui::tag(control(&panel, "cmbAutocalSmallFocus")), QStringLiteral("OFF"));
    }
}

TEST(FocusOrLocationPanel, EachAnswerButtonRaisesItsEventWithItsFlags) {
    // The counts say how often each signal was raised by one press; the three flags are what a
    // receiver can read from the panel afterwards.
    struct Case {
        const char* button;
        int ok;
        int cancel;
        bool cancelFlag;
        bool mA;
        bool location;
    };
    const std::vector<Case> cases{
        {"cmbOKFocus", 1, 0, false, true, false},
        {"cmbOKParameter", 1, 0, false, false, true},
        {"cmbCancel", 0, 1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The panel must be new for every row, since the mA and location flags stay set once
        // chosen.
        ctrASelFocusOrParam panel;
        QSignalSpy ok(&panel, &ctrASelFocusOrParam::OK);
        QSignalSpy cancel(&panel, &ctrASelFocusOrParam::Cancel);
        click(&panel, c.button);
        EXPECT_EQ(ok.count(), c.ok);
        EXPECT_EQ(cancel.count(), c.cancel);
        EXPECT_EQ(panel.isCancel(), c.cancelFlag);
        EXPECT_EQ(panel.SelAutocalmA(), c.mA);
        EXPECT_EQ(panel.SelAutocalParameter(), c.location);
        // No focus was chosen: the flags are whatever they were.
        EXPECT_FALSE(panel.SmallFocus());
        EXPECT_FALSE(panel.LargeFocus());
    }
}

// The cancel flag follows the latest answer, whereas the mA and location flags add up. After OK
// for focus, Cancel and OK for location on one panel, both choices read true, so reading them is
// unambiguous only on a panel answered once.
TEST(FocusOrLocationPanel, TheChosenFlagsAreNeverClearedAgain) {
    ctrASelFocusOrParam panel;
    click(&panel, "cmbOKFocus");
    click(&panel, "cmbCancel");
    EXPECT_TRUE(panel.isCancel());
    EXPECT_TRUE(panel.SelAutocalmA());
    click(&panel, "cmbOKParameter");
    EXPECT_FALSE(panel.isCancel());
    EXPECT_TRUE(panel.SelAutocalmA());
    EXPECT_TRUE(panel.SelAutocalParameter());
}

// Every text property of the three selection panels, and the controls it writes.
TEST(SelectionPanels, TextPropertiesReachTheirControls) {
    struct Case {
        const char* property;
        // Builds a panel, applies the one setter under test to it and hands it over as the common
        // base, so that rows for three classes fit in one table.
        std::function<std::unique_ptr<PopupPanel>(const QString&)> make;
        std::vector<const char*> controls;
    };
    // Takes a setter and returns a function that creates the panel and calls that setter on it. A
    // pointer to a member is tied to its class, so there is one such factory for every panel
    // class.
    auto ws = [](void (ctrSelWS::*set)(const QString&)) {
        return [set](const QString& t) {
            auto p = std::make_unique<ctrSelWS>();
            (p.get()->*set)(t);
            // The conversion to the base pointer fixes the lambda's return type to the one the
            // table's function expects, and moves ownership to the caller.
            return std::unique_ptr<PopupPanel>(std::move(p));
        };
    };
    auto warning = [](void (ctrAWarning::*set)(const QString&)) {
        return [set](const QString& t) {
            auto p = std::make_unique<ctrAWarning>();
            (p.get()->*set)(t);
            return std::unique_ptr<PopupPanel>(std::move(p));
        };
    };
    auto focus = [](void (ctrASelFocusOrParam::*set)(const QString&)) {
        return [set](const QString& t) {
            auto p = std::make_unique<ctrASelFocusOrParam>();
            (p.get()->*set)(t);
            return std::unique_ptr<PopupPanel>(std::move(p));
        };
    };
    const std::vector<Case> cases{
        {"sSelectWS", ws(&ctrSelWS::setsSelectWS), {"lblSelectWS"}},
        {"sWSUp", ws(&ctrSelWS::setsWSUp), {"cmbWSUp"}},
        {"sWSDown", ws(&ctrSelWS::setsWSDown), {"cmbWSDown"}},
        {"sOK", ws(&ctrSelWS::setsOK), {"cmdOK"}},
        {"sWarning1", warning(&ctrAWarning::setsWarning1), {"lblWarning1"}},
        {"sWarning2", warning(&ctrAWarning::setsWarning2), {"lblWarning2"}},
        {"sWarning3", warning(&ctrAWarning::setsWarning3), {"lblWarning3"}},
        {"sWarning4", warning(&ctrAWarning::setsWarning4), {"lblWarning4"}},
        {"sAutocalYes", warning(&ctrAWarning::setsAutocalYes), {"cmbAutocalYes"}},
        {"sAutocalNo", warning(&ctrAWarning::setsAutocalNo), {"cmbAutocalNo"}},
        {"sSelectFocus", focus(&ctrASelFocusOrParam::setsSelectFocus), {"lblSelectFocus"}},
        {"sSelectExtMemory",
         focus(&ctrASelFocusOrParam::setsSelectExtMemory),
         {"lblSelectExtMemory"}},
        {"sSmallFocus", focus(&ctrASelFocusOrParam::setsSmallFocus), {"cmbAutocalSmallFocus"}},
        {"sLargeFocus", focus(&ctrASelFocusOrParam::setsLargeFocus), {"cmbAutocalLargeFocus"}},
        {"sParameterUp", focus(&ctrASelFocusOrParam::setsParameterUp), {"cmbParameterUp"}},
        {"sParameterDown", focus(&ctrASelFocusOrParam::setsParameterDown), {"cmbParameterDown"}},
        {"sOK", focus(&ctrASelFocusOrParam::setsOK), {"cmbOKFocus", "cmbOKParameter"}},
        {"sCancel", focus(&ctrASelFocusOrParam::setsCancel), {"cmbCancel"}},
    };
    // Tags and a non-ASCII letter are included because the text has to come back character for
    // character from labels and buttons alike.
    const QString text = QStringLiteral("<b>Ausw\u00e4hlen</b>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        const auto panel = c.make(text);
        // Counting over the whole panel catches a setter that writes one control too many; the
        // loop by name then proves that the right ones were written. For sOK of the focus panel
        // the count is 2, one for each OK button.
        int changed = 0;
        for (const QWidget* w : ui::controlsOf(panel.get()))
            changed += ui::text(w) == text ? 1 : 0;
        EXPECT_EQ(changed, static_cast<int>(c.controls.size()));
        for (const char* name : c.controls)
            EXPECT_EQ(textOf(panel.get(), name), text) << name;
    }
}

} // namespace
