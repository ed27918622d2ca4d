#include "fake_console.h"

#include "dialogs/autocal_warning.h"
#include "dialogs/mendora_error.h"
#include "dialogs/popup_panel.h"
#include "dialogs/sel_focus_or_param.h"
#include "dialogs/sel_ws.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using dialogs::PopupPanel;

// One answer button of one panel, and a way to hear the event it raises.
struct Answer {
    const char* name;
    // The panel belongs to its Qt parent, so the tests delete it themselves only where deletion is
    // what they check.
    std::function<PopupPanel*(QWidget*)> make;
    const char* button;
    std::function<void(PopupPanel*, std::function<void()>)> listen;
};

// Returns the base pointer so that each instantiation has the one signature Answer::make expects.
template <class P> PopupPanel* make(QWidget* parent) {
    return new P(parent);
}

// The cast is unchecked: P must be the same type that the row's make builds.
template <class P> void onOK(PopupPanel* panel, std::function<void()> slot) {
    QObject::connect(static_cast<P*>(panel), &P::OK, slot);
}

template <class P> void onCancel(PopupPanel* panel, std::function<void()> slot) {
    QObject::connect(static_cast<P*>(panel), &P::Cancel, slot);
}

// This OK signal carries a qint16 reference, unlike the argumentless slot, so the lambda drops it
// and leaves the sender's value untouched.
void onWorkstationOK(PopupPanel* panel, std::function<void()> slot) {
    QObject::connect(static_cast<dialogs::ctrSelWS*>(panel), &dialogs::ctrSelWS::OK,
                     [slot](qint16&) { slot(); });
}

// Two buttons of ctrASelFocusOrParam raise the same OK signal, so each has its own row. The first
// field also becomes part of the test's name and must stay unique.
const std::vector<Answer> answers{
    {"ErrorOK", make<dialogs::ctrMendoraError>, "cmbOK", onOK<dialogs::ctrMendoraError>},
    {"WorkstationOK", make<dialogs::ctrSelWS>, "cmdOK", onWorkstationOK},
    {"WarningYes", make<dialogs::ctrAWarning>, "cmbAutocalYes", onOK<dialogs::ctrAWarning>},
    {"WarningNo", make<dialogs::ctrAWarning>, "cmbAutocalNo", onCancel<dialogs::ctrAWarning>},
    {"FocusOK", make<dialogs::ctrASelFocusOrParam>, "cmbOKFocus",
     onOK<dialogs::ctrASelFocusOrParam>},
    {"LocationOK", make<dialogs::ctrASelFocusOrParam>, "cmbOKParameter",
     onOK<dialogs::ctrASelFocusOrParam>},
    {"FocusCancel", make<dialogs::ctrASelFocusOrParam>, "cmbCancel",
     onCancel<dialogs::ctrASelFocusOrParam>},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Answer's namespace;
// otherwise a failing parameter is printed as raw bytes.
void PrintTo(const Answer& a, std::ostream* os) {
    *os << a.name;
}

class EveryAnswer : public testing::TestWithParam<Answer> {};

TEST_P(EveryAnswer, LocksTheContainerWhileShownAndGivesItBackBeforeTheEvent) {
    const Answer& a = GetParam();
    FakeConsole c;
    const QList<bool> before = c.enabledStates();
    // The two controls disabled beforehand tell a true restore from one that simply enables
    // everything.
    ASSERT_EQ(before, QList<bool>({true, false, true, true, false}));
    PopupPanel* panel = a.make(&c.root);
    auto* answer = panel->findChild<QPushButton*>(QLatin1String(a.button));
    ASSERT_NE(answer, nullptr);
    QList<bool> seenByTheEvent;
    int events = 0;
    a.listen(panel, [&] {
        ++events;
        // Taken inside the handler, so it shows the state at the moment of the event; a restore
        // that came after the signal would leave five false values here.
        seenByTheEvent = c.enabledStates();
    });

    panel->show();
    EXPECT_EQ(c.enabledStates(), FakeConsole::allDisabled());
    // The frame keeps its own state (its controls are locked one by one); the link control and
    // the panel itself are not the lock's; the timer keeps ticking.
    EXPECT_TRUE(ui::enabledFlag(c.fraExposureCounters));
    EXPECT_TRUE(ui::enabledFlag(c.BrontixSerial));
    EXPECT_TRUE(c.linkButton->isEnabled());
    EXPECT_TRUE(answer->isEnabled());
    EXPECT_TRUE(c.tmrError->isActive());
    c.clock.advance(1000);
    // The 500 interval fits twice into the 1000 advanced.
    EXPECT_EQ(c.ticks, 2);

    // click() does nothing on a disabled button, so the event can only come if the lock spared the
    // answer.
    answer->click();
    EXPECT_EQ(events, 1);
    EXPECT_EQ(seenByTheEvent, before);
    EXPECT_EQ(c.enabledStates(), before);
}

INSTANTIATE_TEST_SUITE_P(Panels, EveryAnswer, testing::ValuesIn(answers),
                         [](const testing::TestParamInfo<Answer>& info) {
                             return std::string(info.param.name);
                         });

// A second recording would store five false values over the real ones, and the answer would then
// leave the whole container disabled.
TEST(ModalLock, ShowingAgainWhileLockedDoesNotRecordTheLockedStates) {
    FakeConsole c;
    const QList<bool> before = c.enabledStates();
    auto* panel = new dialogs::ctrMendoraError(&c.root);
    panel->show();
    // The container hidden and shown again, the panel hidden and shown again: each shows the
    // panel once more while the lock is held.
    c.root.hide();
    c.root.show();
    panel->hide();
    panel->show();
    EXPECT_EQ(c.enabledStates(), FakeConsole::allDisabled());
    panel->findChild<QPushButton*>(QStringLiteral("cmbOK"))->click();
    EXPECT_EQ(c.enabledStates(), before);
}

TEST(ModalLock, AnAnsweredPanelLocksAgainWhenShownAgainAndASecondAnswerDisablesNothing) {
    FakeConsole c;
    auto* panel = new dialogs::ctrMendoraError(&c.root);
    auto* ok = panel->findChild<QPushButton*>(QStringLiteral("cmbOK"));
    panel->show();
    ok->click();
    // lblTube1 goes from false to true, so a second restore of the old record would show up as its
    // flag falling back to false.
    c.lblTube1->setEnabled(true); // the container changes its controls between two questions
    const QList<bool> before = c.enabledStates();

    ok->click(); // answered twice: nothing is held, nothing is given back
    EXPECT_EQ(c.enabledStates(), before);

    // show() on a visible widget sends no show event, so the panel is hidden first to make the
    // next show a real one.
    panel->hide();
    panel->show();
    EXPECT_EQ(c.enabledStates(), FakeConsole::allDisabled());
    ok->click();
    EXPECT_EQ(c.enabledStates(), before);
}

// The container moves on while a panel is up (a sequence ends, another begins): the controls
// stay locked, and the answer gives them the owner's latest word, not the state from before.
TEST(ModalLock, WhatTheOwnerSetsMeanwhileIsWhatComesBack) {
    FakeConsole c;
    auto* panel = new dialogs::ctrMendoraError(&c.root);
    panel->show();
    ui::setEnabled(c.cmbConfiguration, false); // enabled before the panel
    ui::setEnabled(c.cmbClose, true);          // disabled before it
    ui::setEnabled(c.cmbConfiguration, true);
    ui::setEnabled(c.cmbConfiguration, false);
    EXPECT_EQ(c.enabledStates(), FakeConsole::allDisabled());
    EXPECT_FALSE(ui::wantedEnabled(c.cmbConfiguration));
    EXPECT_TRUE(ui::wantedEnabled(c.cmbClose));
    panel->findChild<QPushButton*>(QStringLiteral("cmbOK"))->click();
    EXPECT_EQ(c.enabledStates(), QList<bool>({false, true, true, true, false}));
    // Without a panel the owner's word is applied at once.
    ui::setEnabled(c.cmbConfiguration, true);
    EXPECT_TRUE(c.cmbConfiguration->isEnabled());
}

// A question asked over the error panel: the container comes back only with the last answer,
// in either order, as the owner last set it.
TEST(ModalLock, PanelsOverOneAnotherGiveTheContainerBackWithTheLastAnswer) {
    for (const bool errorFirst : {true, false}) {
        FakeConsole c;
        const QList<bool> before = c.enabledStates();
        auto* error = new dialogs::ctrMendoraError(&c.root);
        error->show();
        ui::setEnabled(c.cmbClose, true);
        auto* workstation = new dialogs::ctrSelWS(&c.root);
        workstation->show();
        ui::setEnabled(c.cmbClose, false);
        QPushButton* first = error->findChild<QPushButton*>(QStringLiteral("cmbOK"));
        QPushButton* second = workstation->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        if (!errorFirst)
            std::swap(first, second);
        first->click();
        EXPECT_EQ(c.enabledStates(), FakeConsole::allDisabled()) << errorFirst;
        second->click();
        EXPECT_EQ(c.enabledStates(), before) << errorFirst;
    }
}

TEST(ModalLock, APanelTakenAwayUnansweredGivesTheContainerBack) {
    FakeConsole c;
    const QList<bool> before = c.enabledStates();

    auto* deleted = new dialogs::ctrSelWS(&c.root);
    deleted->show();
    // The states must be back by the time the destructor returns, with no event processed in
    // between.
    delete deleted;
    EXPECT_EQ(c.enabledStates(), before);

    // QPointer turns null when its object dies, which lets the last check ask about a deleted
    // panel.
    QPointer<dialogs::ctrSelWS> removed = new dialogs::ctrSelWS(&c.root);
    removed->show();
    removed->remove();
    EXPECT_EQ(c.enabledStates(), before);
    EXPECT_FALSE(removed->isVisible());
    // remove() gives the controls back and hides the panel at once, but the object lives until
    // this deferred deletion is delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(removed.isNull());
}

TEST(ModalLock, AContainerDestroyedWhileAPanelIsShownGoesCleanly) {
    // The console's own end: its children go one by one, the shown panel among them, with
    // controls deleted before it and others still to come.
    auto container = std::make_unique<QWidget>();
    ui::setContainer(container.get());
    auto* first = new QPushButton(container.get());
    ui::setKind(first, ui::Kind::Button);
    auto* panel = new dialogs::ctrMendoraError(container.get());
    auto* last = new QPushButton(container.get());
    ui::setKind(last, ui::Kind::Button);
    container->show();
    panel->show();
    ASSERT_FALSE(ui::enabledFlag(last));
    // QObject deletes children in the order they were added: first, panel, last. When the panel
    // goes, first is already destroyed, so giving its state back would touch a dead widget.
    container.reset();
}

TEST(PanelNames, OnePanelPerNameIsReusedUntilRemoved) {
    FakeConsole c;
    const QString name = QStringLiteral("Error");
    auto* first = dialogs::findOrCreatePanel<dialogs::ctrMendoraError>(&c.root, name);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), name);
    EXPECT_EQ(first->parentWidget(), &c.root);
    first->show();
    EXPECT_EQ(dialogs::findOrCreatePanel<dialogs::ctrMendoraError>(&c.root, name), first);

    // Removal from inside the panel's own answer, as the console does it.
    QObject::connect(first, &dialogs::ctrMendoraError::OK,
                     [&] { dialogs::removePanel(&c.root, name); });
    // The panel is still emitting OK when its removal runs, so it must outlive the call, yet its
    // name has to be free as soon as click() returns.
    first->findChild<QPushButton*>(QStringLiteral("cmbOK"))->click();
    EXPECT_EQ(c.root.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly), nullptr);

    auto* second = dialogs::findOrCreatePanel<dialogs::ctrMendoraError>(&c.root, name);
    // Compared before the deferred deletions are flushed, since a freed panel's address could be
    // handed out again.
    EXPECT_NE(second, first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(c.root.findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly),
              QList<QWidget*>{second});

    dialogs::removePanel(&c.root, QStringLiteral("SelWSCal")); // absent: no error
    EXPECT_EQ(dialogs::findOrCreatePanel<dialogs::ctrSelWS>(nullptr, name), nullptr);
}

TEST(PanelNames, ANameHeldByAnotherElementIsTakenOver) {
    FakeConsole c;
    const QString name = QStringLiteral("SelWSCal");
    auto* other = new dialogs::ctrAWarning(&c.root);
    other->setObjectName(name);
    // Recorded before the other panel is shown, so it holds the states that panel's lock must
    // return.
    const QList<bool> before = c.enabledStates();
    other->show();

    auto* panel = dialogs::findOrCreatePanel<dialogs::ctrSelWS>(&c.root, name);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(c.enabledStates(), before); // the old panel's lock went with it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(c.root.findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly),
              QList<QWidget*>{panel});
}

} // namespace
