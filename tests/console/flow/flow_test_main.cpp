#include <QCoreApplication>

#include <gtest/gtest.h>

// The sequences need no window system: an application of Qt Core alone, for their signals.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
