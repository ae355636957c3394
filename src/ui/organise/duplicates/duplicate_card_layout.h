#pragma once

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QString>
#include <utility>
#include <vector>

namespace glimora {

// The geometry of one group card of the duplicates review, computed from the
// card's width, its number of copies and the height of its status text, so
// the review can place ten thousand cards without building them.
//
// A card is a header, a divider, the copies in an adaptive grid (columns of
// 230 to 300, 12 apart, centred), a divider and a footer. Every tile of a
// card has the same height: the location line always has room for its two
// lines, so rows of tiles line up whatever their texts. A tile's buttons
// (Open and Reveal from the left, Keep This at the right) never overlap:
// where a language's labels do not fit one row, they take two.
struct DuplicateCardLayout {
    static constexpr qreal listPadding = 24;
    static constexpr qreal cardSpacing = 14;
    static constexpr qreal cardCorner = 12;
    static constexpr qreal columnMinimum = 230;
    static constexpr qreal columnMaximum = 300;
    static constexpr qreal columnSpacing = 12;
    static constexpr qreal rowSpacing = 12;
    static constexpr qreal gridPadding = 16;
    static constexpr qreal headerHorizontalPadding = 16;
    static constexpr qreal headerVerticalPadding = 12;
    static constexpr qreal headerSpacing = 10;
    static constexpr qreal footerSpacing = 10;
    static constexpr qreal spacerMinimum = 8;
    static constexpr qreal menuWidth = 28;
    static constexpr qreal menuHeight = 26;
    static constexpr qreal trashButtonHeight = 28;
    static constexpr qreal tilePadding = 12;
    static constexpr qreal tileSpacing = 10;
    static constexpr qreal tileCorner = 10;
    static constexpr qreal pictureAspect = 1.6;
    static constexpr qreal pictureCorner = 7;
    static constexpr qreal infoSpacing = 3;
    static constexpr qreal actionHeight = 26;
    static constexpr qreal actionSpacing = 6;
    static constexpr int locationLines = 2;

    // The fonts of the card's texts.
    static QFont titleFont();
    static QFont sizeFont();
    static QFont statusFont();
    static QFont nameFont();
    static QFont detailFont();
    static QFont badgeFont();
    // The height of a line of the location text, in the tallest of the fonts
    // that draw it in the current language (a fallback font draws Japanese,
    // Chinese and Korean words, with taller lines than the interface font).
    static qreal locationLineHeight();

    // The widths of a tile's buttons, measured in the current language.
    struct ActionWidths {
        int open = 0;
        int reveal = 0;
        int keep = 0;     // "Keep This"
        int keeping = 0;  // the chosen copy's "Keeping"
    };
    static ActionWidths actionWidths();
    // How many rows the buttons take in a row `width` wide.
    static int actionRowCount(qreal width, const ActionWidths &widths);

    // 300 × k + 12 × (k − 1) + 32 with k the copies clamped to 1…3.
    static qreal maximumWidth(int copies);
    // The card's width in a list whose content is `available` wide.
    static qreal cardWidth(qreal available, int copies);
    // How many columns of at least 230 fit `innerWidth`, at least one.
    static int columnCount(qreal innerWidth);
    static qreal columnWidth(qreal innerWidth, int columns);

    // The width the status text may take beside the footer's controls.
    static qreal statusWidth(qreal cardWidth, const QString &trashTitle);
    // The status text's height at that width: one line, or as many as it
    // wraps onto.
    static qreal statusHeight(const QString &status, qreal width);

    DuplicateCardLayout(qreal width, int copies, qreal statusHeight);

    qreal width;
    int copies;
    int columns;
    qreal column;
    qreal headerHeight;
    qreal tileHeight;
    int actionRows;
    qreal pictureHeight;
    qreal footerHeight;
    qreal height;

    QRectF headerRect() const;
    qreal firstDividerY() const;
    QRectF gridRect() const;
    qreal secondDividerY() const;
    QRectF footerRect() const;
    // The frame of copy `index`, in card coordinates.
    QRectF tileRect(int index) const;
    // The copies whose rows meet `area` (card coordinates), as the range
    // [first, second): found by arithmetic, so a group of thousands of
    // copies costs nothing to ask.
    std::pair<int, int> copiesMeeting(const QRectF &area) const;
    // Parts of a tile, relative to the tile's frame.
    QRectF pictureRect() const;
    QRectF nameRect() const;
    QRectF folderRect() const;
    QRectF locationRect() const;
    // The frames of a tile's Open, Reveal and Keep buttons (the last as wide
    // as "Keeping" when `kept`), on whole points, relative to the tile.
    struct ActionFrames {
        QRect open;
        QRect reveal;
        QRect keep;
    };
    ActionFrames actionFrames(const ActionWidths &widths, bool kept) const;
};

} // namespace glimora
