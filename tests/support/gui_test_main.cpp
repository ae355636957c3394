/*
 * Puts the isolated environment in place before the application object exists, then runs the
 * GoogleTest suite.
 */
#include "support/test_environment.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    glimora::test::IsolatedEnvironment environment;
    // Qt picks its platform while QGuiApplication is constructed, so this must come first; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    environment.isolateEachTest();
    return RUN_ALL_TESTS();
}
