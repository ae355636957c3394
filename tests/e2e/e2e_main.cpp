#include "support/test_environment.h"

#include <QApplication>
#include <gtest/gtest.h>

// The end-to-end steps share one private HOME for the whole run: a step
// builds on what the steps before it left, and the relaunch reads what the
// first launch saved. They run in the order they are written.
int main(int argc, char **argv)
{
    glimora::test::IsolatedEnvironment environment;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glimora Pro"));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(shuffle) = false;
    return RUN_ALL_TESTS();
}
