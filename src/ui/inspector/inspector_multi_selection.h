#pragma once

#include "library/selected_captures.h"
#include "model/capture.h"
#include "model/collection.h"
#include "ui/kit/latest_job.h"
#include "ui/kit/soft_shadow.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QScrollArea>
#include <QTransform>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;

namespace glimora {

class GlimoraButton;
class LibraryViewModel;
class ThumbnailLoader;

// A small fanned stack of the first three thumbnails of a selection: the
// first upright on top, each further one turned 5° more counter-clockwise
// and moved 12 left and 6 down behind it. Decorative.
class InspectorThumbnailFan : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxThumbnails = 3;
    static constexpr qreal cardWidth = 190;
    static constexpr qreal cardHeight = 132;
    static constexpr qreal cornerRadius = 8;
    static constexpr qreal height = 200;

    explicit InspectorThumbnailFan(QWidget *parent = nullptr);
    ~InspectorThumbnailFan() override;

    void setCaptures(const QList<Capture> &captures);
    int shownCount() const { return int(loaders_.size()); }

    // Where the card at `position` (0 on top) is drawn: a transform of the
    // card's rectangle centred in `bounds`.
    static QTransform cardTransform(int position, const QRectF &bounds);
    static QRectF cardRect(const QRectF &bounds);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void pictureChanged();
    // Only the card at `position` changed (its thumbnail came or fades in).
    void cardChanged(size_t position);
    void paintCard(QPainter &painter, int position);
    // Brings the picture of the whole fan up to date.
    void drawPicture();
    // Draws the card at `position` into its picture as it shows now.
    void drawCard(size_t position, bool resized);
    QImage blankCard() const;

    // A card whose thumbnail fades in: its shadow and placeholder, and its
    // thumbnail alone, each painted once on a worker, so a frame of the fade
    // is two copies and an edge, never a turned, smoothed drawing of the
    // thumbnail on the GUI thread.
    struct FadingCard {
        qint64 imageKey = 0;
        QImage base;
        QImage thumbnail;
    };
    // What painting a card's layers reads, taken on the GUI thread.
    struct CardLook {
        QSize size;
        qreal ratio = 1;
        QColor placeholder;
        SoftShadow shadow;
    };
    static FadingCard paintLayers(CardLook look, int position, const QImage &image);
    // Asks a worker for the layers of every card that fades without them.
    void requestLayers();

    std::vector<std::unique_ptr<ThumbnailLoader>> loaders_;
    SoftShadow shadow_;
    // The fan as last drawn, and whether it still shows what the fan holds.
    QPixmap picture_;
    bool pictureIsCurrent_ = false;
    // Each card drawn by itself over the whole fan, and whether it still
    // shows its thumbnail: a thumbnail fading in redraws its own card only.
    std::vector<QImage> cards_;
    std::vector<bool> cardIsCurrent_;
    // Kept only while the card's thumbnail fades in.
    std::vector<std::optional<FadingCard>> fading_;
    // The thumbnail each card waits for layers of, and the layers asked for.
    std::vector<qint64> wantedLayers_;
    // The thumbnail each card shows in full (0: none yet).
    std::vector<qint64> drawnImages_;
    std::vector<qint64> askedLayers_;
    quint64 layerRequest_ = 0;
};

// What the inspector shows for two or more selected captures: the fan of
// their thumbnails, how many they are and their total size, the collections
// section for all of them and "Clear Selection".
class MultiSelectionInspector : public QScrollArea {
    Q_OBJECT
public:
    // From this many captures on, their ids, total size and collection
    // memberships are worked out on a worker: the count and the fan show at
    // once, the size and the collections as soon as the worker is done.
    static constexpr qsizetype summaryOnWorkerFrom = 1000;
    // How many listed captures the GUI thread looks at for a large
    // selection's first captures: a fraction of a millisecond.
    static constexpr qsizetype fanLookupLimit = 2000;

    MultiSelectionInspector(LibraryViewModel &library, const QList<Capture> &captures, QWidget *parent = nullptr);

    void setCaptures(const QList<Capture> &captures);
    // A selection of summaryOnWorkerFrom or more: which captures it holds is
    // worked out on the worker with the rest of the summary, the count of
    // selected ids showing until then, and the fan at once when its captures
    // are among the first fanLookupLimit listed.
    void setSelection(const SelectedCaptures &selection);
    const QList<Capture> &captures() const { return captures_; }

    // The sum of the file sizes, in 64 bits.
    static qint64 totalSize(const QList<Capture> &captures);

    // What the inspector shows of a selection beyond its first captures.
    struct Summary {
        QList<Capture> captures;
        QStringList captureIDs;
        qint64 totalSize = 0;
        // The memberships of the ids in `collections`, the store's list
        // when the summary was asked for.
        QList<CaptureCollection> collections;
        QHash<QUuid, CollectionMembership> memberships;
    };
    static Summary summarise(const QList<Capture> &captures, const QList<CaptureCollection> &collections);
    static Summary summarise(const SelectedCaptures &selection, const QList<CaptureCollection> &collections);
    // Whether the summary of the captures shown is being worked out.
    bool isSummarising() const { return summaryJob_.isPending(); }

    InspectorThumbnailFan *fan() const { return fan_; }
    QString countText() const;
    QString sizeText() const;
    GlimoraButton *clearButton() const { return clearButton_; }
    QWidget *collectionsSection() const { return collections_; }

    void clearSelection();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Puts the first of `captures` on the fan, unless it shows them already.
    void showOnFan(const QList<Capture> &captures);
    void showCaptures();
    static Summary summaryWithoutMemberships(const QList<Capture> &captures,
                                             const QList<CaptureCollection> &collections);
    void summariseOnWorker(std::function<Summary(const QList<CaptureCollection> &)> summarise);
    void showSummary(const Summary &summary);
    void showTexts();
    void applyColours();

    LibraryViewModel &library_;
    QList<Capture> captures_;
    // The selection the summary is for, while set through setSelection().
    std::optional<SelectedCaptures> selection_;
    // The number the count shows.
    qsizetype shownCount_ = 0;
    InspectorThumbnailFan *fan_;
    // What the fan was last given.
    std::optional<QList<Capture>> fanCaptures_;
    QLabel *count_;
    QLabel *size_;
    QWidget *collections_ = nullptr;
    GlimoraButton *clearButton_;
    std::optional<qint64> totalSize_;
    LatestJob summaryJob_{ this };
};

} // namespace glimora
