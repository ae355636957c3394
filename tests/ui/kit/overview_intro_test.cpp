/*
 * Checks the geometry and text fitting of an introduction page: a title, a message, cards and a
 * button that stand in a column or, from a width of 710, have their cards in a row. The views are
 * never shown, so each test sets a size, calls relayout() and then reads frames and shown lines.
 * Most expected sizes are exact pixels, while the tests with long texts check relations, because
 * line breaks depend on the font. A separate test covers the insets of the shapes.
 */
#include "ui/kit_test_support.h"
#include "ui/kit/any_insettable_shape.h"
#include "ui/kit/container_shape.h"
#include "ui/kit/elided_text_box.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/interface_font.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/overview_intro_view.h"

#include <QApplication>
#include <QFontInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

const QString longText = QStringLiteral("Every capture you drop on a project moves into its folder on disk, so the "
                                        "files stay organised even outside the app, and nothing is ever copied twice "
                                        "or left behind in another place where it could be forgotten.");

// The parameter hides the constant of the same name, and without the :: its default would refer to
// the parameter itself. Only the first two cards take this text; the third keeps a short one, so
// the cards' texts differ in length when a long one is passed.
std::unique_ptr<OverviewIntroView> makeIntro(int width, std::optional<QString> eyebrow = std::nullopt,
                                             const QString &longText = ::longText)
{
    auto intro = std::make_unique<OverviewIntroView>(
        OverviewIntroArtwork::Style::project, eyebrow, QStringLiteral("Projects"),
        QStringLiteral("Group captures by what you are working on."),
        QList<OverviewIntroView::CardContent>{ { PhosphorIcon::folder, QStringLiteral("One folder each"), longText },
                                               { PhosphorIcon::handGrabbing, QStringLiteral("Drag to file"), longText },
                                               { PhosphorIcon::star, QStringLiteral("Stay tidy"), QStringLiteral("Short.") } },
        PhosphorIcon::folderPlus, QStringLiteral("New Project"), nullptr);
    intro->resize(width, 700);
    // Qt holds back the resize event of a widget that is not shown, so the layout is asked for
    // directly; otherwise the frames might not match the new width.
    intro->relayout();
    return intro;
}

TEST(OverviewIntroTest, SwitchesLayoutAtItsWidth)
{
    test::ScopedReduceMotion reduced(true);
    // 709 and 710 lie on either side of the switch. The short text fits the cards' usual lines, so
    // they keep their least size and the exact numbers below hold.
    auto narrow = makeIntro(709, std::nullopt, QStringLiteral("Two short lines."));
    EXPECT_FALSE(narrow->metrics().isWide);
    auto frames = narrow->cardFrames();
    ASSERT_EQ(frames.size(), 3);
    for (const QRect &frame : frames)
        EXPECT_EQ(frame.size(), QSize(384, 164));
    EXPECT_EQ(frames[0].left(), frames[1].left());
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1. Cards 164 tall with
    // a gap of 12 start 176 apart.
    EXPECT_EQ(frames[1].top() - frames[0].bottom() - 1, 12);

    auto wide = makeIntro(710, std::nullopt, QStringLiteral("Two short lines."));
    EXPECT_TRUE(wide->metrics().isWide);
    frames = wide->cardFrames();
    for (const QRect &frame : frames)
        EXPECT_EQ(frame.size(), QSize(206, 182));
    EXPECT_EQ(frames[0].top(), frames[2].top());
    // Three cards of 206 and two gaps of 14 take 646. At 710 that leaves 64, as much as a view 300
    // wide keeps beside its boxes of 236.
    EXPECT_EQ(frames[1].left() - frames[0].right() - 1, 14);
    EXPECT_EQ(wide->cardTexts()[2]->shownLines(), QStringList{ QStringLiteral("Short.") });
    EXPECT_EQ(wide->actionButton()->size(), QSize(280, 42));
}

TEST(OverviewIntroTest, CardsGrowAlikeForATextLongerThanTheirLines)
{
    test::ScopedReduceMotion reduced(true);
    for (const int width : {709, 710}) {
        SCOPED_TRACE(width);
        auto intro = makeIntro(width);
        // The metrics give the least size of a card, not the final one: the width stays and the
        // height grows with the text.
        const QSize least = intro->metrics().cardSize.toSize();
        const QList<QRect> frames = intro->cardFrames();
        ASSERT_EQ(frames.size(), 3);
        EXPECT_EQ(frames[0].width(), least.width());
        EXPECT_GT(frames[0].height(), least.height());
        // Includes the third card, whose own text is short: the longest text sets the height for
        // all three.
        for (const QRect &frame : frames)
            EXPECT_EQ(frame.size(), frames[0].size());
        // The whole text shows, inside its card, and the button below them all.
        const ElidedTextBox *text = intro->cardTexts()[0];
        const QStringList lines = text->shownLines();
        EXPECT_GT(lines.size(), intro->metrics().isWide ? 3 : 2);
        // Wrapping drops the space at each break, so joining the lines with spaces restores the
        // text exactly if nothing was cut.
        EXPECT_EQ(lines.join(QLatin1Char(' ')), longText);
        // The text box is measured from the top of its card, so its bottom is compared with the
        // card's height and not with the frame's bottom edge.
        EXPECT_LE(text->geometry().bottom(), frames[0].height());
        // In a row all cards end at the same height, so the first will do; in a column the third
        // is the lowest.
        EXPECT_GT(intro->actionButton()->y(), intro->metrics().isWide ? frames[0].bottom() : frames[2].bottom());
    }
}

TEST(OverviewIntroTest, NarrowBoxesFollowTheContentWidth)
{
    test::ScopedReduceMotion reduced(true);
    auto intro = makeIntro(300);
    EXPECT_EQ(intro->titleBox()->width(), 236);
    EXPECT_EQ(intro->messageBox()->width(), 236);
    // The same card is 384 wide in a view of 709; here the content width of 300 - 64 = 236 is the
    // tighter limit.
    EXPECT_EQ(intro->cardFrames()[0].width(), 236);
    // Taller than the window: the whole introduction scrolls.
    EXPECT_GT(intro->content()->height(), intro->viewport()->height());
    EXPECT_EQ(intro->eyebrowLabel(), nullptr);

    // A short introduction in a tall window sits in the middle.
    auto tall = makeIntro(1000, QStringLiteral("ORGANISE"));
    tall->resize(1000, 2000);
    // makeIntro() laid the view out for a height of 700, so the new height needs another pass
    // before the title's position is read.
    tall->relayout();
    ASSERT_NE(tall->eyebrowLabel(), nullptr);
    const int above = tall->content()->children().isEmpty() ? 0 : tall->titleBox()->y();
    EXPECT_GT(above, 400);
}

TEST(AnyInsettableShapeTest, InsetsAddUp)
{
    const QRectF rect(0, 0, 170, 118);
    const ContainerShape folder{ 22, 11, 13, 0 };
    const auto wrapped = AnyInsettableShape::container(folder);
    // Steps of 1 and 2 must give the same outline as a single 3, and the wrapper must match the
    // bare shape, so an inset neither replaces the one before it nor gets lost in the wrapping.
    EXPECT_EQ(wrapped.inset(1).inset(2).path(rect), folder.inset(3).path(rect));
    const auto rounded = AnyInsettableShape::continuousRectangle(12);
    EXPECT_EQ(rounded.inset(1).inset(2).path(rect), rounded.inset(3).path(rect));
    // Equal outlines alone would also result if insets did nothing. The bounds show that the shape
    // shrinks by 3 on each side, from 170 by 118 to 164 by 112.
    EXPECT_EQ(rounded.inset(3).path(rect).boundingRect(), rect.adjusted(3, 3, -3, -3));
}

} // namespace

namespace {

// The application font for the life of a test.
class ScopedApplicationFont {
public:
    // The old font is saved before the new one is set. The font belongs to the whole application,
    // so without the destructor's reset it would carry over into later tests.
    explicit ScopedApplicationFont(const QFont &font) : saved_(QApplication::font()) { QApplication::setFont(font); }
    ~ScopedApplicationFont() { QApplication::setFont(saved_); }

private:
    QFont saved_;
};

// The introductions' titles, in English and in German, fit the title box in
// the interface font at both layouts: neither is cut short.
TEST(OverviewIntroTest, TitlesFitTheirBoxInEnglishAndGerman)
{
    test::ScopedReduceMotion reduced(true);
    QFont interfaceFont = QApplication::font();
    interfaceFont.setFamilies(interfaceFontFamilies());
    ScopedApplicationFont scoped(interfaceFont);
    // QFontInfo names the font really used, where QFont only names the one asked for. With a
    // substitute the text widths would differ and the checks below would say nothing about Inter,
    // so the test stops here.
    ASSERT_EQ(QFontInfo(kitFont(32, QFont::Bold)).family(), QStringLiteral("Inter"))
        << "the Inter font (fonts-inter) is not installed";

    const QStringList titles{
        QStringLiteral("Organise captures into Projects"),   QStringLiteral("Aufnahmen in Projekten organisieren"),
        QStringLiteral("Build your own library"),            QStringLiteral("Baue deine eigene Bibliothek auf"),
        QStringLiteral("Organise your Desktop screenshots"), QStringLiteral("Organisiere deine Desktop-Bildschirmfotos"),
        QStringLiteral("Give every piece of work a home"),   QStringLiteral("Gib jedem Arbeitsstück ein Zuhause"),
    };
    for (const QString &title : titles) {
        for (const int width : {1000, 500}) {
            OverviewIntroView intro(OverviewIntroArtwork::Style::project, std::nullopt, title, QStringLiteral("Message."),
                                    {}, PhosphorIcon::plus, QStringLiteral("Go"), nullptr);
            intro.resize(width, 800);
            intro.relayout();
            const QStringList lines = intro.titleBox()->shownLines();
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_FALSE(lines.last().endsWith(QChar(0x2026))) << lines.join(QLatin1Char('|')).toStdString();
            // Compared without spaces because a line may break at a space, which is dropped, or
            // after a hyphen as in "Desktop-Bildschirmfotos", where there is none. remove()
            // changes the string in place, hence the copy of the title.
            EXPECT_EQ(lines.join(QString()).remove(QLatin1Char(' ')), QString(title).remove(QLatin1Char(' '))) << width;
            // The title may shrink to fit, but not below its minimum share of the full 32 pixels.
            EXPECT_GE(intro.titleBox()->shownFont().pixelSize(), 32 * OverviewIntroView::titleMinimumScale) << width;
        }
    }
    // The English titles need no shrinking in the wide layout.
    OverviewIntroView intro(OverviewIntroArtwork::Style::project, std::nullopt, titles.first(), QString(), {},
                            PhosphorIcon::plus, QStringLiteral("Go"), nullptr);
    intro.resize(1000, 800);
    intro.relayout();
    EXPECT_EQ(intro.titleBox()->shownFont().pixelSize(), 32);
}

TEST(OverviewIntroTest, ALongTitleAndMessageTakeMoreLinesRatherThanBeingCut)
{
    const QString title = QStringLiteral("Ordne deine Bildschirmfotos vom Schreibtisch und alle anderen gleich mit");
    const QString message = QStringLiteral(
        "Verbinde deinen Schreibtisch, und Glimora Pro findet die dort gesicherten Bildschirmfotos, ohne sie zu "
        "verschieben oder zu ändern, und zeigt sie hier neben deiner Bibliothek.");
    for (const int width : {1000, 500}) {
        SCOPED_TRACE(width);
        // The application font is left as it is and the card list is empty, so the title and
        // message are judged by their lines and order, not by pixel sizes.
        OverviewIntroView intro(OverviewIntroArtwork::Style::project, std::nullopt, title, message, {}, PhosphorIcon::plus,
                                QStringLiteral("Go"), nullptr);
        intro.resize(width, 800);
        intro.relayout();
        for (const ElidedTextBox *box : {intro.titleBox(), intro.messageBox()}) {
            const QStringList lines = box->shownLines();
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_FALSE(lines.last().endsWith(QChar(0x2026))) << lines.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(lines.join(QString()).remove(QLatin1Char(' ')), QString(box->text()).remove(QLatin1Char(' ')));
        }
        EXPECT_GT(intro.titleBox()->shownLines().size(), 1);
        // The title's extra lines must push the message down; a message placed for a title of one
        // line would overlap it.
        EXPECT_LT(intro.titleBox()->geometry().bottom(), intro.messageBox()->y());
    }
}

} // namespace
