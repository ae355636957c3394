#pragma once

#include "model/capture.h"

#include <QColor>
#include <QPalette>
#include <QRectF>
#include <QString>

class QPainter;

namespace glimora {

class ThumbnailLoader;

// One cell of the capture grid, painted by the grid rather than built as a
// widget, so that a grid of tens of thousands of captures costs only the
// cards on screen. From back to front: the card's fill (tinted with the
// accent when selected), the 16:11 thumbnail with its format badge, the
// middle-elided title, the location line, the capture time with the
// favourite star and the "…" menu, the border and the selection ring.
class CaptureCard {
public:
    static constexpr qreal cornerRadius = 10;
    static constexpr qreal thumbnailInset = 7;
    static constexpr qreal thumbnailCorner = 6;
    static constexpr qreal thumbnailAspect = 16.0 / 11.0;
    static constexpr qreal badgeInset = 7;
    static constexpr qreal textHorizontalPadding = 10;
    static constexpr qreal textTopPadding = 9;
    static constexpr qreal textBottomPadding = 8;
    static constexpr qreal lineSpacing = 2;
    static constexpr qreal rowTopPadding = 4;
    static constexpr qreal rowSpacing = 4;
    static constexpr QSizeF starFrame{ 20, 18 };
    static constexpr QSizeF menuFrame{ 16, 18 };
    static constexpr qreal symbolSize = 12;
    static constexpr qreal selectedFillOpacity = 0.07;
    static constexpr qreal selectedBorderWidth = 2;
    static constexpr qreal ringWidth = 3;
    static constexpr qreal ringOutset = 3;
    static constexpr qreal ringOpacity = 0.25;
    static constexpr qreal hoverLift = 1;

    // What one card shows.
    struct Content {
        QString title;    // the file name without its extension
        QString location; // LibraryViewModel::locationName
        QString time;     // the relative capture time
        CaptureFormat format = CaptureFormat::png;
        bool isFavorite = false;
        // 0…1: how far the selected and hovered looks are shown (animated).
        qreal selection = 0;
        qreal hover = 0;
    };

    // The height of a card of a width.
    static qreal height(qreal width);
    // Parts of a card placed at `card` (before the hover lift).
    static QRectF thumbnailRect(const QRectF &card);
    static QRectF starRect(const QRectF &card);
    static QRectF menuRect(const QRectF &card);

    // Paints the card; the hover lift is applied here. `backdrop`, when an
    // opaque colour, is what the view has painted beneath the card and its
    // ring's reach: the card's shell is then copied already blended onto it.
    static void paint(QPainter &painter, const QRectF &card, const Content &content, ThumbnailLoader &loader,
                      const QPalette &palette, const QColor &backdrop = QColor());

    // The selection's animation steps through this many looks of the card's
    // shell; prepareSelectionStep() makes the shared image of one of them
    // (1…selectionSteps()) for cards of `size` ahead of the first selection.
    static int selectionSteps();
    static void prepareSelectionStep(int step, const QSizeF &size, qreal devicePixelRatio, const QPalette &palette,
                                     const QColor &backdrop = QColor());
    // How many shared images of cards' pieces are kept now, within 48 MiB
    // (counted in MemoryBudget): the shells of a grid's states and sizes at
    // scale 2, with their masks, hairlines and badge plates.
    static int sharedImageCount();
    static constexpr qint64 sharedImagesCostLimit = 48ll * 1024 * 1024;

    // The title shown for a file name: the name without its extension.
    static QString title(const QString &filename);
    // What assistive technology reads for the card: title, format, time.
    static QString accessibleText(const Content &content);
};

} // namespace glimora
