/*
 * Drives the sidebar's rows, add button, section header and hint card through their setters and
 * simulated clicks, then compares the colours, texts and sizes they report with expected values;
 * no pixels are compared. Expected colours are resolved for the light appearance, so a widget
 * whose colours are checked is first put into that appearance. Language is state shared by the
 * whole process: tests that expect grouped digits choose it themselves, and the one that switches
 * it puts English back.
 */
#include "ui/kit_test_support.h"
#include "foundation/localization.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/sidebar_add_button.h"
#include "ui/kit/sidebar_hint_card.h"
#include "ui/kit/sidebar_nav_row.h"
#include "ui/kit/sidebar_section_header.h"
#include "ui/kit/system_colors.h"

#include <QAccessible>
#include <QApplication>
#include <QScopeGuard>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

class SidebarWidgetsTest : public ::testing::Test {
protected:
    // Stays in force for the whole of each test. The tests read colours straight after calling a
    // setter, with no wait for a transition to end.
    test::ScopedReduceMotion reduced { true };
    const QColor accent = Palette::accent().resolved(EffectiveAppearance::light);
};

// The row has no parent, so the caller owns it and wraps it in a unique_ptr. At 240 by 34 its
// centre is (120, 17), where the click test presses.
SidebarNavRow *makeRow(const QString &title, std::optional<qint64> count = std::nullopt,
                       std::optional<QString> badge = std::nullopt)
{
    auto *row = new SidebarNavRow(SidebarNavRow::phosphorIcon(PhosphorIcon::folder), title, count, badge);
    test::showInAppearance(*row, EffectiveAppearance::light);
    row->resize(240, 34);
    return row;
}

// Each table row sets several states at once to show which one wins. With all of them on, the drop
// target's 0.20 accent and its border show; without the drop target, selection's 0.14 beats hover;
// a disabled row ignores hover and stays clear.
TEST_F(SidebarWidgetsTest, RowFillFollowsDropTargetThenSelectionThenHover)
{
    struct Case {
        bool dropTarget, selected, hovered, enabled;
        QColor fill;
        qreal borderAlpha;
    };
    const QColor hoverFill = withOpacity(Palette::subtleFill().resolved(EffectiveAppearance::light), 1.6);
    const Case cases[] = {
        { true, true, true, true, withOpacity(accent, 0.20), 0.9 },
        { true, false, false, true, withOpacity(accent, 0.20), 0.9 },
        { false, true, true, true, withOpacity(accent, 0.14), 0 },
        { false, false, true, true, hoverFill, 0 },
        { false, false, true, false, Qt::transparent, 0 },
        { false, false, false, true, Qt::transparent, 0 },
    };
    for (const Case &c : cases) {
        std::unique_ptr<SidebarNavRow> row(makeRow(QStringLiteral("Projects")));
        row->setDropTarget(c.dropTarget);
        row->setSelected(c.selected);
        row->setHovering(c.hovered);
        row->setEnabled(c.enabled);
        SCOPED_TRACE(testing::Message() << c.dropTarget << c.selected << c.hovered << c.enabled);
        EXPECT_EQ(row->fillColor().alpha(), c.fill.alpha());
        // With an alpha of zero the other channels are invisible, so they are compared only for
        // fills that show.
        if (c.fill.alpha() > 0)
            EXPECT_EQ(row->fillColor().rgb(), c.fill.rgb());
        // The tolerance covers the rounding of a stored alpha: one step of 1/255 is about 0.004.
        EXPECT_NEAR(row->borderColor().alphaF(), c.borderAlpha, 0.01);
        EXPECT_EQ(row->opacity(), c.enabled ? 1.0 : 0.5);
        // A selected drop target keeps the selected title and icon colours.
        EXPECT_EQ(row->titleColor().rgba(), c.selected ? accent.rgba() : SystemColors::primaryLabel().resolved(EffectiveAppearance::light).rgba());
        EXPECT_EQ(row->iconColor().rgba(), c.selected ? accent.rgba() : SystemColors::secondaryLabel().resolved(EffectiveAppearance::light).rgba());
    }
}

TEST_F(SidebarWidgetsTest, RowTrailingElementAndTitleFitting)
{
    Localization::shared().applyLanguage(AppLanguage::english);
    std::unique_ptr<SidebarNavRow> counted(makeRow(QStringLiteral("All Captures"), 1234));
    EXPECT_EQ(counted->trailingText(), QStringLiteral("1,234"));
    // Given both a count and a badge, the row shows the badge, and the 12 does not appear.
    std::unique_ptr<SidebarNavRow> both(makeRow(QStringLiteral("Desktop"), 12, QStringLiteral("New")));
    EXPECT_EQ(both->trailingText(), QStringLiteral("New"));
    std::unique_ptr<SidebarNavRow> neither(makeRow(QStringLiteral("Rules")));
    EXPECT_EQ(neither->trailingText(), QString());

    // A long title is cut at its end; the count keeps its room.
    std::unique_ptr<SidebarNavRow> longRow(makeRow(QString(80, QLatin1Char('W')), 5));
    longRow->resize(200, 34);
    EXPECT_TRUE(longRow->shownTitle().endsWith(QChar(0x2026)));
    // The ellipsis counts as a character, so a size below 80 means that at least two of the 80
    // letters were cut.
    EXPECT_LT(longRow->shownTitle().size(), 80);
}

// The count groups its digits as the chosen language does (the footer's
// "1.604 Aufnahmen" beside a row's "1.604" in German), also after a switch.
TEST_F(SidebarWidgetsTest, RowCountFollowsTheChosenLanguageAndItsSwitch)
{
    // Declared before the first switch, so English comes back even when an ASSERT leaves the test
    // early.
    auto english = qScopeGuard([] { Localization::shared().applyLanguage(AppLanguage::english); });
    Localization::shared().applyLanguage(AppLanguage::english);
    std::unique_ptr<SidebarNavRow> row(makeRow(QStringLiteral("All Captures"), 1604));
    row->show();
    // Fetched once and asked again after the switch to German, so the name must be worked out
    // afresh and not remembered from the first call.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(row.get());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(row->trailingText(), QStringLiteral("1,604"));
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("All Captures, 1,604"));

    Localization::shared().applyLanguage(AppLanguage::german);
    // Lets events queued by the switch run before the row is read.
    QApplication::processEvents();
    EXPECT_EQ(row->trailingText(), QStringLiteral("1.604"));
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("All Captures, 1.604"));

    Localization::shared().applyLanguage(AppLanguage::french);
    QApplication::processEvents();
    // Taken from QLocale and not spelled out, because French groups digits with a special space
    // that is hard to see in source and depends on the locale data.
    EXPECT_EQ(row->trailingText(), QLocale(QLocale::French).toString(1604));
}

TEST_F(SidebarWidgetsTest, RowReportsClicksInsideItsShapeAndItsSelectionToAssistiveTechnology)
{
    std::unique_ptr<SidebarNavRow> row(makeRow(QStringLiteral("Favorites"), 7));
    row->show();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(row.get());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Favorites, 7"));
    EXPECT_FALSE(accessible->state().selected);
    row->setSelected(true);
    EXPECT_TRUE(accessible->state().selected);

    // The spy counts over the whole test: the click in the middle brings it to 1, and the one in
    // the corner must leave it there.
    QSignalSpy clicks(row.get(), &SidebarNavRow::clicked);
    QTest::mouseClick(row.get(), Qt::LeftButton, {}, QPoint(120, 17));
    EXPECT_EQ(clicks.count(), 1);
    // The very corner lies outside the rounded shape.
    QTest::mouseClick(row.get(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(SidebarWidgetsTest, AddButtonHoverBusyAndDisabledStates)
{
    int runs = 0;
    SidebarAddButton button(PhosphorIcon::plus, QStringLiteral("New"), QStringLiteral("New Project"), true, [&] { ++runs; });
    test::showInAppearance(button, EffectiveAppearance::light);
    button.show();
    EXPECT_EQ(button.height(), 22);
    EXPECT_EQ(button.fillColor().rgba(), withOpacity(accent, 0.12).rgba());
    EXPECT_EQ(button.foregroundColor().rgba(), accent.rgba());
    button.setHovering(true);
    EXPECT_EQ(button.fillColor().rgba(), accent.rgba());
    EXPECT_EQ(button.foregroundColor().rgba(), Palette::onAccent().resolved(EffectiveAppearance::light).rgba());
    // Busy still clicks.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() / 2, 11));
    EXPECT_EQ(runs, 1);
    // Hover was switched on above and is never switched off, so this also shows that disabling
    // outranks it: the fill returns from the full accent to the 0.12 tint, and a click no longer
    // runs the action.
    button.setEnabled(false);
    EXPECT_EQ(button.opacity(), 0.55);
    EXPECT_EQ(button.fillColor().rgba(), withOpacity(accent, 0.12).rgba());
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() / 2, 11));
    EXPECT_EQ(runs, 1);
}

TEST_F(SidebarWidgetsTest, HintCardGrowsForLongTipsAndReportsDismissal)
{
    int dismissals = 0;
    SidebarHintCard shortCard(QStringLiteral("Drag captures here."), [&] { ++dismissals; });
    SidebarHintCard longCard(QStringLiteral("Drag captures onto a project to move them into its folder; "
                                            "projects are ordinary folders inside your library folder."),
                             [&] { ++dismissals; });
    // Both are asked at the same width of 220, so only the length of the text can make the
    // difference.
    EXPECT_GT(longCard.heightForWidth(220), shortCard.heightForWidth(220));
    // The card does not choose its own height here; it is given the one it asked for, so the
    // button is laid out as in real use.
    longCard.resize(220, longCard.heightForWidth(220));
    longCard.show();
    EXPECT_EQ(longCard.dismissButton()->size(), QSize(16, 16));
    EXPECT_EQ(longCard.dismissButton()->y(), SidebarHintCard::padding);
    // Pressed one pixel in from the corner: the button's full 16 by 16 square takes clicks, unlike
    // a row, whose rounded corners do not.
    QTest::mouseClick(longCard.dismissButton(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(dismissals, 1);
}

// Outside text (project and collection names, hosts, tags) never turns into
// markup or a mnemonic.
TEST_F(SidebarWidgetsTest, NamesShowLiterally)
{
    // Holds both a tag and an ampersand, the two things Qt's text handling may swallow: the tag as
    // rich text, the ampersand as a mnemonic marker.
    const QString name = QStringLiteral("<b>x</b> & y");
    std::unique_ptr<SidebarNavRow> row(makeRow(name, std::nullopt, name));
    // Wide enough for the title and an equally long badge, since a shortened title would fail the
    // comparison for the wrong reason.
    row->resize(600, 34);
    EXPECT_EQ(row->shownTitle(), name);
    EXPECT_EQ(row->trailingText(), name);
    EXPECT_EQ(row->accessibleName(), name + QStringLiteral(", ") + name);

    SidebarSectionHeader header(name, new SidebarAddButton(PhosphorIcon::plus, name, name, false, {}));
    // A QLabel left on its default format guesses from the text whether it is rich, and this name
    // would pass for markup.
    EXPECT_EQ(header.titleLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(header.title(), name);

    SidebarHintCard card(name, {});
    EXPECT_EQ(card.textLabel()->textFormat(), Qt::PlainText);

    // Tooltips: rich text that shows the name literally.
    SidebarAddButton button(PhosphorIcon::plus, name, name, false, {});
    QTextDocument tip;
    // Parsed as HTML, as a rich tooltip is, so the escaped characters must come back as the plain
    // name.
    tip.setHtml(button.toolTip());
    EXPECT_EQ(tip.toPlainText(), name);
    EXPECT_EQ(button.accessibleName(), name);
}

} // namespace
