#include <gtest/gtest.h>

#include <QApplication>

// GUI tests run the real widgets; the test's environment selects the offscreen platform.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
