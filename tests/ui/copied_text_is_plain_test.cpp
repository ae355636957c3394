// What a user selects or copies, and what assistive technology reads, is the
// text itself: never the line ends a value was laid out with, nor the word
// joiners and no-break spaces that keep a size on one line.
#include "ui/inspector/inspector_test_support.h"
#include "ui/kit_test_support.h"
#include "foundation/app_language.h"
#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "ui/browser/capture_item_model.h"
#include "ui/browser/capture_list_view.h"
#include "ui/inspector/inspector_copyable_value.h"
#include "ui/inspector/inspector_details_section.h"
#include "ui/inspector/inspector_symbol_button.h"
#include "ui/kit/container_card.h"
#include "ui/kit/container_row.h"
#include "ui/kit/sidebar_nav_row.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::InspectorFixture;
using test::copiedWithKeys;

bool holdsNoJoiners(const QString &text)
{
    return !text.contains(QChar(0x2060)) && !text.contains(QChar(0x00A0)) && !text.contains(QChar(0x202F));
}

// Drags the mouse over `label` from its first character to its last, as a
// user selects it, through the window so Qt delivers it as it would.
void dragOver(QLabel &label)
{
    QWindow *window = label.window()->windowHandle();
    const QRect area = label.contentsRect();
    const QPoint start = label.mapTo(label.window(), QPoint(area.left() + 1, area.top() + 2));
    const QPoint end = label.mapTo(label.window(), QPoint(area.right(), area.bottom() - 2));
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, (start + end) / 2);
    QTest::mouseMove(window, end);
    QTest::mouseRelease(window, Qt::LeftButton, {}, end);
}

TEST(copied_text_is_plain, TheSelectedAndTheCopiedLocationAreThePath)
{
    InspectorFixture browser;
    const Capture capture = browser.make("hero.png").inProject("Client Work/Spring Launch Campaign/Landing Page Variants");
    InspectorDetailsSection details(*browser.model, capture);
    auto *location = qobject_cast<CopyableValue *>(details.rowValueWidget("Location"));
    ASSERT_NE(location, nullptr);
    auto *label = location->findChild<QLabel *>();
    ASSERT_NE(label, nullptr);
    const QString path = location->text();

    // Laid out on two lines, and cut in the middle besides.
    const QFontMetricsF metrics(location->textFont());
    const int wide = int(metrics.horizontalAdvance(path) * 0.7);
    const int narrow = int(metrics.horizontalAdvance(path) * 0.3);
    for (const int width : {wide, narrow}) {
        details.resize(width + 120, 400);
        details.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&details));
        ASSERT_GE(location->shownLines().size(), 2) << width;

        dragOver(*label);
        ASSERT_TRUE(label->hasSelectedText()) << width;
        EXPECT_EQ(location->selectedText(), path) << width;
        EXPECT_EQ(copiedWithKeys(*label), path) << width;
        // The mouse selection X11 and Wayland paste with the middle button.
        if (QApplication::clipboard()->supportsSelection())
            EXPECT_EQ(QApplication::clipboard()->text(QClipboard::Selection), path) << width;
        details.hide();
    }
    const bool elided = location->shownLines().join(QString()).contains(QChar(0x2026));
    EXPECT_TRUE(elided);

    // Part of it: the folders the drag went over, without the line end.
    details.resize(wide + 120, 400);
    details.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&details));
    dragOver(*label);
    EXPECT_FALSE(location->selectedText().contains(QChar::LineSeparator));

    location->copyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), capture.id);
}

TEST(copied_text_is_plain, SizesAreCopiedAndReadWithPlainSpaces)
{
    auto english = qScopeGuard([] { Localization::shared().applyLanguage(AppLanguage::english); });
    // A no-break space ("2.5 MB"), word joiners ("2.5 メガバイト"), narrow
    // no-break spaces in French digit groups and sizes.
    for (const AppLanguage language : {AppLanguage::english, AppLanguage::japanese, AppLanguage::french}) {
        Localization::shared().applyLanguage(language);
        const QString name = rawValue(language);
        InspectorFixture browser;
        const Capture capture = browser.make("shot.png").size(2'456'789);
        const QList<Capture> captures{capture};
        browser.setCaptures(captures);
        ASSERT_FALSE(holdsNoJoiners(formatByteCount(capture.fileSize))) << name.toStdString();

        // The inspector's Size, selected and copied.
        InspectorDetailsSection details(*browser.model, capture);
        details.resize(360, 500);
        details.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&details));
        auto *size = qobject_cast<QLabel *>(details.rowValueWidget("Size"));
        ASSERT_NE(size, nullptr);
        dragOver(*size);
        const QString copied = copiedWithKeys(*size);
        EXPECT_EQ(copied, withPlainSpaces(formatByteCount(capture.fileSize))) << name.toStdString();
        EXPECT_TRUE(holdsNoJoiners(copied)) << name.toStdString();
        if (QApplication::clipboard()->supportsSelection())
            EXPECT_TRUE(holdsNoJoiners(QApplication::clipboard()->text(QClipboard::Selection))) << name.toStdString();
        EXPECT_TRUE(holdsNoJoiners(QAccessible::queryAccessibleInterface(size)->text(QAccessible::Name)))
            << name.toStdString();

        // The list's Size and Captured cells, as a screen reader reads them.
        CaptureListView list(*browser.model, &browser.thumbnails.service());
        list.resize(1000, 300);
        list.setCaptures(captures);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(&list)->tableInterface();
        ASSERT_NE(table, nullptr);
        for (const int column : {int(CaptureItemModel::sizeColumn), int(CaptureItemModel::capturedColumn)}) {
            QAccessibleInterface *cell = table->cellAt(0, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_FALSE(cell->text(QAccessible::Name).isEmpty());
            EXPECT_TRUE(holdsNoJoiners(cell->text(QAccessible::Name))) << name.toStdString() << " column " << column;
        }

        // Container cards and rows, and a sidebar row's count.
        const LibraryViewModel::ProjectSummary summary{1234, 2'456'789, std::nullopt};
        ContainerCard card(QStringLiteral("Design"), PhosphorIcon::folderSimple, DynamicColor(Qt::blue, Qt::blue), {},
                           summary, QStringLiteral("project:Design"), std::nullopt, false, nullptr, nullptr);
        ContainerRow row(QStringLiteral("Design"), PhosphorIcon::folderSimple, DynamicColor(Qt::blue, Qt::blue), summary,
                         std::nullopt, nullptr);
        SidebarNavRow navRow(SidebarNavRow::phosphorIcon(PhosphorIcon::folder), QStringLiteral("Design"), 1604);
        for (QWidget *widget : std::initializer_list<QWidget *>{&card, &row, &navRow}) {
            widget->show();
            const QString spoken = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
            EXPECT_TRUE(spoken.startsWith(QStringLiteral("Design"))) << spoken.toStdString();
            EXPECT_TRUE(holdsNoJoiners(spoken)) << name.toStdString() << ": " << spoken.toStdString();
        }
    }
}

} // namespace
} // namespace glimora
