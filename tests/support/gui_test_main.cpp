#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// GUI tests run the real widgets; the test's environment selects the offscreen platform.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Whatever a test leaves in the user's data folder goes to Qt's test location, not the real one.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
