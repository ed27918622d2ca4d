#include <gtest/gtest.h>

// The engine's tests need no application object and no window system: none is made.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
