// Qt's own texts (a text field's context menu, key names) speak the language
// chosen in the app, and follow a switch while the app runs.

#include "foundation/localization.h"
#include "ui/kit/glimora_text_field.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

// Opens the field's context menu with a right click, as a user does, and
// reads its entries.
QStringList contextMenuTexts(GlimoraTextField &field)
{
    // Through the window, so Qt turns the click into a context menu request.
    QTest::mouseClick(field.windowHandle(), Qt::RightButton, {}, QPoint(10, field.height() / 2));
    QMenu *menu = nullptr;
    QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; });
    if (!menu)
        return {};
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        // Without the shortcut Qt may add after a tab.
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    menu->close();
    return texts;
}

TEST(QtOwnTexts, ATextFieldsContextMenuFollowsTheChosenLanguage)
{
    auto english = qScopeGuard([] { Localization::shared().applyLanguage(AppLanguage::english); });
    Localization::shared().applyLanguage(AppLanguage::english);
    GlimoraTextField field;
    field.setText(QStringLiteral("inspiration"));
    field.resize(240, 30);
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));

    const QStringList englishTexts = contextMenuTexts(field);
    EXPECT_TRUE(englishTexts.contains(QStringLiteral("&Undo"))) << englishTexts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(englishTexts.contains(QStringLiteral("Select All"))) << englishTexts.join(QLatin1Char('|')).toStdString();

    Localization::shared().applyLanguage(AppLanguage::german);
    const QStringList germanTexts = contextMenuTexts(field);
    EXPECT_TRUE(germanTexts.contains(QStringLiteral("&Rückgängig"))) << germanTexts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(germanTexts.contains(QStringLiteral("Alles auswählen"))) << germanTexts.join(QLatin1Char('|')).toStdString();

    Localization::shared().applyLanguage(AppLanguage::japanese);
    const QStringList japaneseTexts = contextMenuTexts(field);
    EXPECT_FALSE(japaneseTexts.contains(QStringLiteral("Select All"))) << japaneseTexts.join(QLatin1Char('|')).toStdString();
    EXPECT_NE(japaneseTexts, germanTexts);
}

} // namespace
} // namespace glimora
