#include "app/first_expose.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The action waits for the window's first expose and runs after it has been handled, once: a
// second expose (hidden and shown again) does not run it again.
TEST(AfterFirstExpose, RunsOnceAfterTheFirstExposeHasBeenHandled) {
    QWidget window;
    window.resize(120, 80);
    window.show();
    ASSERT_NE(window.windowHandle(), nullptr);
    int runs = 0;
    bool exposedWhenRun = false;
    afterFirstExpose(&window, [&] {
        ++runs;
        exposedWhenRun = window.windowHandle()->isExposed();
    });
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(exposedWhenRun);

    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

// A window already on the screen has nothing to wait for; one never shown does not hold the
// action back for good either. Neither runs it inside the call.
TEST(AfterFirstExpose, AWindowShownAlreadyOrNeverShownRunsItSoon) {
    QWidget shown;
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    int runs = 0;
    afterFirstExpose(&shown, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);

    QWidget hidden;
    int hiddenRuns = 0;
    afterFirstExpose(&hidden, [&] { ++hiddenRuns; });
    EXPECT_EQ(hiddenRuns, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(hiddenRuns, 1);
}

// A window that goes before its expose takes the action with it.
TEST(AfterFirstExpose, AWindowDeletedFirstNeverRunsIt) {
    int runs = 0;
    {
        QWidget window;
        window.show();
        afterFirstExpose(&window, [&] { ++runs; });
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
}

} // namespace
