#include "gallery_sheet.h"
#include "support/test_environment.h"
#include "ui/kit/interface_font.h"
#include "ui/kit/interface_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    glimora::test::IsolatedEnvironment environment;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The application's own style and font, as the app and the gallery set them.
    QApplication::setStyle(new glimora::InterfaceStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    glimora::applyInterfaceFont();
    // Pictures taken at different moments must show spinners and the text
    // cursor alike.
    glimora::gallery::holdStill();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
