/*
 * Checks plainToolTip in two ways: a QTextDocument parses its result and must read back the
 * original characters, and real tooltips are shown and measured to tell one line from several. The
 * measured ones go through shownTip, which opens the tooltip for an owner widget and finds Qt's
 * label for it.
 */
#include "ui/kit/plain_tool_tip.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

// The label Qt shows a tooltip in, once it is up.
QLabel *shownTip(const QString &text, QWidget &owner)
{
    QToolTip::showText(owner.mapToGlobal(QPoint(10, 10)), text, &owner);
    QLabel *tip = nullptr;
    // Handles events while polling; after 1000 ms without a label the result stays null, which the
    // callers assert against.
    QTest::qWaitFor([&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // QTipLabel is private to Qt, so it can only be recognised by its class name.
            if (widget->inherits("QTipLabel") && widget->isVisible())
                tip = qobject_cast<QLabel *>(widget);
        }
        return tip != nullptr;
    }, 1000);
    return tip;
}

TEST(PlainToolTip, ShowsTextLiterallyShortOnesOnOneLineLongOnesWrapped)
{
    QWidget owner;
    owner.resize(200, 100);
    owner.show();

    QTextDocument document;
    document.setHtml(plainToolTip(QStringLiteral("R&D <b>notes</b>")));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("R&D <b>notes</b>"));
    EXPECT_EQ(plainToolTip(QString()), QString());

    QLabel *tip = shownTip(plainToolTip(QStringLiteral("New Project (Ctrl+Shift+N)")), owner);
    ASSERT_NE(tip, nullptr);
    const int line = tip->fontMetrics().lineSpacing();
    EXPECT_LT(tip->height(), 2 * line);
    QToolTip::hideText();

    const QString paragraph = QStringLiteral("word ").repeated(60).trimmed();
    tip = shownTip(plainToolTip(paragraph), owner);
    ASSERT_NE(tip, nullptr);
    EXPECT_GE(tip->height(), 2 * line);
    QToolTip::hideText();
}

} // namespace
