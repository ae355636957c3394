/*
 * Paints a still picture of a file-manager window at a fixed size, resolving its colours from the
 * widget's palette on each repaint. paintEvent divides the window from the top down and hands
 * rectangles to helpers for the title bar, sidebar and folder list, which share one painter and
 * send their text through drawLine. One static folder list feeds both the rows and the accessible
 * name, so picture and description agree. Translated text is looked up while painting, which is
 * why a language change needs no more than a repaint.
 */
#include "ui/onboarding/finder_illustration.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/text_fit_probe.h"
#include "ui/vector/system_symbol.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace glimora {

namespace {

// Both strings are read as Latin-1 when painted, so they must stay within that character set. The
// label is drawn as it stands, without localize, and so keeps its English wording in other
// languages.
struct PlaceRow {
    const char *symbol;
    const char *label;
    bool isSelected;
};

// The mock sidebar's places; plain labels, as a file manager shows them.
constexpr PlaceRow placeRows[] = {
    {"arrow.down.circle", "Downloads", false}, {"folder.fill", "Glimora", true},
    {"a.square", "Applications", false},       {"menubar.dock.rectangle", "Desktop", false},
    {"doc", "Documents", false},               {"photo", "Pictures", false},
};

// A symbol at a font size, centred vertically on `centreY` from `left`.
QRectF symbolFrame(qreal left, qreal centreY, qreal size)
{
    // Half the size goes above the centre: size 13 on centre 52 gives a top of 45.5 and a bottom
    // of 58.5.
    return QRectF(left, centreY - size / 2, size, size);
}

// Text wider than the frame is shortened with an ellipsis at its right end. The font and pen stay
// set on the painter afterwards, so later drawing must choose its own.
void drawLine(QPainter &painter, const QRectF &frame, const QString &text, const QFont &font, const QColor &colour,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    painter.setFont(font);
    painter.setPen(colour);
    // Measuring with the font that is about to draw keeps the shortened text within the frame.
    const QString shown = elidedText(QFontMetricsF(font), text, Qt::ElideRight, frame.width(), painter);
    painter.drawText(frame, alignment | Qt::TextSingleLine, shown);
}

} // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid for callers.
const QList<FinderIllustration::ExampleFolder> &FinderIllustration::exampleFolders()
{
    static const QList<ExampleFolder> folders{
        {QStringLiteral("Fennick"), 28}, {QStringLiteral("Tessoma"), 16}, {QStringLiteral("Orvanto"), 32},
        {QStringLiteral("Quillabe"), 24}, {QStringLiteral("Research"), 24},
    };
    return folders;
}

FinderIllustration::FinderIllustration(QWidget *parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
    // Clicks and hovering pass through to whatever lies beneath, since nothing in the picture
    // reacts to them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(accessibleDescription());
}

QRectF FinderIllustration::windowRect() const
{
    return QRectF(margin, margin, windowWidth, windowHeight);
}

QString FinderIllustration::accessibleDescription()
{
    QStringList names;
    for (const ExampleFolder &folder : exampleFolders())
        names << folder.name;
    return QStringLiteral("Example Glimora folder with folders: ") + names.join(QStringLiteral(", "));
}

QString FinderIllustration::countText(int captureCount)
{
    // The cast gives the argument the 64-bit width that %lld names.
    return localize(QStringLiteral("%lld items"), {qlonglong(captureCount)});
}

QSize FinderIllustration::sizeHint() const
{
    // The margin counts on both sides: 560 + 56 by 319 + 56 makes 616 × 375. The constructor fixes
    // the widget at this size, so the layout below never has to adapt.
    return QSize(int(windowWidth) + 2 * margin, int(windowHeight) + 2 * margin);
}

void FinderIllustration::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QRectF window = windowRect();
    const QPainterPath outline = continuousRoundedRect(window, cornerRadius);

    // The glow goes down first and without a clip, because it spreads beyond the outline; the
    // opaque parts of the window then cover its inner area.
    shadow_.paint(painter, outline, withOpacity(Palette::accent().resolved(appearance), 0.16), QPointF());
    painter.fillPath(outline, Palette::illustrationFill().resolved(appearance));

    painter.save();
    // The bar, sidebar and rules are plain rectangles, so without this clip their corners would
    // stick out of the rounded outline. The matching restore also drops the pen, brush and font
    // the helpers leave behind.
    painter.setClipPath(outline);
    const QRectF bar(window.left(), window.top(), window.width(), titleBarHeight);
    paintTitleBar(painter, bar);
    painter.fillRect(QRectF(window.left(), bar.bottom(), window.width(), 1), Palette::border().resolved(appearance));
    // The extra point makes room for the rule under the title bar: 48 + 1 + 270 fills the window's
    // 319 exactly.
    const QRectF content(window.left(), bar.bottom() + 1, window.width(), contentHeight);
    const QRectF sidebar(content.left(), content.top(), sidebarWidth, content.height());
    painter.fillRect(sidebar, Palette::illustrationBackdrop().resolved(appearance));
    paintSidebar(painter, sidebar);
    painter.fillRect(QRectF(sidebar.right(), content.top(), 1, content.height()), Palette::border().resolved(appearance));
    paintFolders(painter, QRectF(sidebar.right() + 1, content.top(), content.right() - sidebar.right() - 1, content.height()));
    painter.restore();

    // Drawn last, so that the fills at the window's edge cannot cover the border.
    painter.setPen(QPen(withOpacity(Palette::accent().resolved(appearance), 0.55), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(insideBorderPath(window, cornerRadius, 1));
}

void FinderIllustration::paintTitleBar(QPainter &painter, const QRectF &bar) const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QColor secondary = SystemColors::secondaryLabel().resolved(appearance);
    const QColor primary = SystemColors::primaryLabel().resolved(appearance);
    const qreal centreY = bar.center().y();
    // A running left edge: each item is drawn at x, then x moves on by the item's width plus the
    // gap to the next. Changing one width shifts what follows it.
    qreal x = bar.left() + 16;

    // Window buttons: three 11 pt circles in a 50 × 11 frame.
    const QColor lights[] = {QColor::fromRgbF(1.0, 0.37, 0.34), QColor::fromRgbF(1.0, 0.74, 0.18),
                             QColor::fromRgbF(0.16, 0.79, 0.25)};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(lights[i]);
        // The centres fall 6, 25 and 44 points from x. With a radius of 5.5 the last circle ends
        // at 49.5, inside the 50 points stepped over next.
        painter.drawEllipse(QPointF(x + 6 + i * 19, centreY), 5.5, 5.5);
    }
    x += 50 + 14;

    // Back and forward.
    SystemSymbol::paint(painter, symbolFrame(x, centreY, 13), QStringLiteral("chevron.left"), secondary);
    x += 13 + 12;
    SystemSymbol::paint(painter, symbolFrame(x, centreY, 13), QStringLiteral("chevron.right"), withOpacity(secondary, 0.5));
    x += 13 + 14;

    // The location.
    SystemSymbol::paint(painter, symbolFrame(x, centreY, 14), QStringLiteral("folder.fill"),
                        Palette::folderBlue().resolved(appearance));
    x += 14 + 7;
    const QFont titleFont = kitFont(14, QFont::DemiBold);
    const QString title = localize(QStringLiteral("Glimora"));
    const qreal titleWidth = QFontMetricsF(titleFont).horizontalAdvance(title);
    // One point more than the measured width keeps a title that just fits from being shortened.
    drawLine(painter, QRectF(x, bar.top(), titleWidth + 1, bar.height()), title, titleFont, primary);

    // From the trailing edge: view modes, then the badge.
    qreal right = bar.right() - 16;
    const char *modes[] = {"square.grid.2x2", "list.bullet", "rectangle.split.3x1"};
    const QColor selectedFill = withOpacity(Palette::subtleFill().resolved(appearance), 2.5);
    // Runs from the last mode to the first because right is the edge still free, moving leftwards.
    // Three 26 point frames and two gaps of 2 take 82 points; the first mode adds no gap, as the
    // 14 points before the badge follow it.
    for (int i = 2; i >= 0; --i) {
        const QRectF frame(right - 26, centreY - 11, 26, 22);
        const bool isSelected = i == 1;
        if (isSelected)
            paintContinuousRoundedRect(painter, frame, 5, selectedFill);
        QRectF symbol(0, 0, 11, 11);
        symbol.moveCenter(frame.center());
        SystemSymbol::paint(painter, symbol, QString::fromLatin1(modes[i]), isSelected ? primary : secondary);
        right -= 26 + (i > 0 ? 2 : 0);
    }
    right -= 14;
    const QFont badgeFont = kitFont(10.5, QFont::DemiBold);
    const QString badge = localize(QStringLiteral("Example"));
    const QFontMetricsF badgeMetrics(badgeFont);
    // The padding is shared by opposite sides, 7 points left and right and 2 above and below, so
    // the badge grows with its translated text.
    const QSizeF badgeSize(badgeMetrics.horizontalAdvance(badge) + 14, badgeMetrics.height() + 4);
    const QRectF badgeFrame(right - badgeSize.width(), centreY - badgeSize.height() / 2, badgeSize.width(), badgeSize.height());
    painter.fillPath(continuousCapsule(badgeFrame), Palette::subtleFill().resolved(appearance));
    drawLine(painter, badgeFrame, badge, badgeFont, secondary, Qt::AlignCenter);
}

void FinderIllustration::paintSidebar(QPainter &painter, const QRectF &area) const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QColor selectedFill = withOpacity(Palette::subtleFill().resolved(appearance), 2.5);
    qreal y = area.top() + 10;
    for (const PlaceRow &place : placeRows) {
        const QRectF row(area.left() + 10, y, area.width() - 20, sidebarRowHeight);
        if (place.isSelected)
            paintContinuousRoundedRect(painter, row, 6, selectedFill);
        const qreal centreY = row.center().y();
        QRectF symbol = symbolFrame(0, centreY, 13);
        // The 13 point symbol is centred in an 18 point slot, 2.5 points in from either side, so
        // labels start at the same place whatever the symbol.
        symbol.moveLeft(row.left() + 8 + (18 - 13) / 2.0);
        SystemSymbol::paint(painter, symbol, QString::fromLatin1(place.symbol),
                            place.isSelected ? Palette::folderBlue().resolved(appearance)
                                             : SystemColors::secondaryLabel().resolved(appearance));
        const qreal textLeft = row.left() + 8 + 18 + 9;
        drawLine(painter, QRectF(textLeft, row.top(), row.right() - 8 - textLeft, row.height()),
                 QString::fromLatin1(place.label), kitFont(12.5, place.isSelected ? QFont::Medium : QFont::Normal),
                 place.isSelected ? SystemColors::primaryLabel().resolved(appearance)
                                  : SystemColors::secondaryLabel().resolved(appearance));
        // Six rows of 30 with five gaps of 2 take 190 points, which with the 10 above fits the 270
        // point content height.
        y += sidebarRowHeight + 2;
    }
}

void FinderIllustration::paintFolders(QPainter &painter, const QRectF &area) const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QFont nameFont = kitFont(13.5, QFont::Medium);
    const QFont countFont = kitFont(11.5);
    const QFontMetricsF nameMetrics(nameFont);
    const QFontMetricsF countMetrics(countFont);
    // Five rows of 50 below the inset of 6 end at 256 of 270 points. A sixth would reach 306 and
    // be cut off by the window's clip.
    qreal y = area.top() + folderListInset;
    for (const ExampleFolder &folder : exampleFolders()) {
        const QRectF row(area.left() + 18, y, area.width() - 36, folderRowHeight);
        const qreal centreY = row.center().y();
        QRectF folderSymbol(0, 0, 26, 26);
        folderSymbol.moveCenter(QPointF(row.left() + 17, centreY));
        SystemSymbol::paint(painter, folderSymbol, QStringLiteral("folder.fill"), Palette::folderBlue().resolved(appearance));

        const QRectF chevron = symbolFrame(row.right() - 11, centreY, 11);
        SystemSymbol::paint(painter, chevron, QStringLiteral("chevron.right"),
                            SystemColors::tertiaryLabel().resolved(appearance));

        const qreal textLeft = row.left() + 34 + 14;
        // The text ends 8 points before the chevron. A row is 383 - 36 = 347 wide, which leaves
        // 347 - 11 - 8 - 48 = 280 points.
        const qreal textWidth = chevron.left() - 8 - textLeft;
        const qreal blockHeight = nameMetrics.height() + 2 + countMetrics.height();
        // Name and count are centred as one block: with line heights of 16 and 14 the block is 32
        // high and starts 16 above the row's centre.
        const qreal top = centreY - blockHeight / 2;
        drawLine(painter, QRectF(textLeft, top, textWidth, nameMetrics.height()), folder.name, nameFont,
                 SystemColors::primaryLabel().resolved(appearance));
        drawLine(painter, QRectF(textLeft, top + nameMetrics.height() + 2, textWidth, countMetrics.height()),
                 countText(folder.captureCount), countFont, SystemColors::secondaryLabel().resolved(appearance));
        y += folderRowHeight;
    }
}

void FinderIllustration::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        update();
}

} // namespace glimora
