#include "ui/inspector/inspector_multi_selection.h"

#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "library/future_outcome.h"
#include "library/library_view_model.h"
#include "model/capture_id_list.h"
#include "services/collection_store.h"
#include "ui/browser/browser_divider.h"
#include "ui/inspector/inspector_collections_slot.h"
#include "ui/kit/plain_selection.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/thumbnail_loader.h"
#include "ui/kit/thumbnail_view.h"
#include "ui/vector/decorative_accessibility.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace glimora {

namespace {

constexpr qreal turnDegrees = -5;
constexpr qreal stepAcross = -12;
constexpr qreal stepDown = 6;
constexpr qreal shadowRadius = 6;
constexpr qreal shadowOpacity = 0.25;

// A transparent picture of the fan's whole area.
QImage blankLayer(const QSize &size, qreal ratio)
{
    QImage layer((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    return layer;
}

// The card's edge, over what the card shows, under the painter's transform.
void paintCardEdge(QPainter &painter, const QRectF &bounds, const QPalette &palette)
{
    painter.setRenderHints(QPainter::Antialiasing);
    paintContinuousRoundedRect(painter, InspectorThumbnailFan::cardRect(bounds), InspectorThumbnailFan::cornerRadius,
                               Qt::transparent, Palette::border().resolved(Palette::appearanceOf(palette)), 1);
}

} // namespace

InspectorThumbnailFan::InspectorThumbnailFan(QWidget *parent) : QWidget(parent), shadow_(shadowRadius)
{
    setFixedHeight(int(height));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    hideFromAccessibility(this);
}

InspectorThumbnailFan::~InspectorThumbnailFan() = default;

void InspectorThumbnailFan::setCaptures(const QList<Capture> &captures)
{
    const qsizetype count = std::min<qsizetype>(captures.size(), maxThumbnails);
    // The same pictures (captures moved or renamed keep theirs) leave the
    // fan as it is drawn.
    std::vector<qint64> shownBefore;
    for (const std::unique_ptr<ThumbnailLoader> &loader : loaders_)
        shownBefore.push_back(loader->availableImage().cacheKey());
    loaders_.resize(size_t(count));
    for (qsizetype position = 0; position < count; ++position) {
        std::unique_ptr<ThumbnailLoader> &loader = loaders_[size_t(position)];
        if (loader) {
            // Whether the card changes is decided below, for all at once.
            const QSignalBlocker quiet(loader.get());
            loader->setCapture(captures.at(position));
            continue;
        }
        loader = std::make_unique<ThumbnailLoader>(captures.at(position), ThumbnailSize::grid);
        connect(loader.get(), &ThumbnailLoader::changed, this, [this, position] { cardChanged(size_t(position)); });
        if (isVisible())
            loader->start();
    }
    std::vector<qint64> shownNow;
    for (const std::unique_ptr<ThumbnailLoader> &loader : loaders_)
        shownNow.push_back(loader->availableImage().cacheKey());
    if (shownNow != shownBefore || std::find(shownNow.begin(), shownNow.end(), 0) != shownNow.end())
        pictureChanged();
}

QRectF InspectorThumbnailFan::cardRect(const QRectF &bounds)
{
    QRectF card(0, 0, cardWidth, cardHeight);
    card.moveCenter(bounds.center());
    return card;
}

QTransform InspectorThumbnailFan::cardTransform(int position, const QRectF &bounds)
{
    // Turned about its own centre, then moved.
    const QPointF centre = cardRect(bounds).center();
    QTransform transform;
    transform.translate(stepAcross * position + centre.x(), stepDown * position + centre.y());
    transform.rotate(turnDegrees * position);
    transform.translate(-centre.x(), -centre.y());
    return transform;
}

QSize InspectorThumbnailFan::sizeHint() const
{
    return { int(cardWidth) + 2 * 24, int(height) };
}

void InspectorThumbnailFan::pictureChanged()
{
    pictureIsCurrent_ = false;
    cardIsCurrent_.assign(cardIsCurrent_.size(), false);
    // Another capture or appearance: parts painted for the old one go.
    fading_.assign(fading_.size(), std::nullopt);
    wantedLayers_.assign(wantedLayers_.size(), 0);
    askedLayers_.clear();
    ++layerRequest_;
    update();
}

void InspectorThumbnailFan::cardChanged(size_t position)
{
    pictureIsCurrent_ = false;
    if (position < cardIsCurrent_.size())
        cardIsCurrent_[position] = false;
    update();
}

void InspectorThumbnailFan::paintEvent(QPaintEvent *)
{
    // The turned cards with their shadows are costly to draw, and the fan
    // is repainted under every frame of the inspector's cross-fade: it is
    // drawn once into a picture and blitted until something in it changes.
    drawPicture();
    QPainter(this).drawPixmap(0, 0, picture_);
}

void InspectorThumbnailFan::drawPicture()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (!pictureIsCurrent_ || picture_.size() != pixels || picture_.devicePixelRatio() != ratio) {
        const bool resized = picture_.isNull() || picture_.size() != pixels || picture_.devicePixelRatio() != ratio;
        cards_.resize(loaders_.size());
        cardIsCurrent_.resize(loaders_.size(), false);
        fading_.resize(loaders_.size());
        wantedLayers_.resize(loaders_.size(), 0);
        drawnImages_.resize(loaders_.size(), 0);
        for (size_t position = 0; position < cards_.size(); ++position) {
            if (cardIsCurrent_[position] && !resized)
                continue;
            drawCard(position, resized);
            cardIsCurrent_[position] = true;
        }
        if (resized) {
            picture_ = QPixmap(pixels);
            picture_.setDevicePixelRatio(ratio);
        }
        picture_.fill(Qt::transparent);
        QPainter painter(&picture_);
        // The last card first, so the first lies on top.
        for (size_t position = cards_.size(); position-- > 0;)
            painter.drawImage(0, 0, cards_[position]);
        pictureIsCurrent_ = true;
    }
}

QImage InspectorThumbnailFan::blankCard() const
{
    return blankLayer(size(), devicePixelRatioF());
}

void InspectorThumbnailFan::drawCard(size_t position, bool resized)
{
    ThumbnailLoader &loader = *loaders_[position];
    const QImage image = loader.availableImage();
    const qreal opacity = loader.imageOpacity(!image.isNull());
    std::optional<FadingCard> &fading = fading_[position];
    QImage &card = cards_[position];
    // A card showing one picture that is to show another (the selection's
    // first captures changed) keeps it until the new card's layers are made
    // on a worker, as a fade does: painting a turned card with its shadow
    // costs the GUI thread several milliseconds.
    const bool replacesPicture = !image.isNull() && !card.isNull() && !resized && drawnImages_[position] != 0
        && drawnImages_[position] != image.cacheKey();
    const bool fades
        = !image.isNull() && (opacity < 1 || wantedLayers_[position] == image.cacheKey() || replacesPicture);
    const bool hasLayers = fading && fading->imageKey == image.cacheKey() && !resized;
    if (resized || card.isNull())
        card = blankCard();
    if (!fades || (resized && !hasLayers)) {
        // No fade, or the layers no longer fit: the card as it shows now.
        fading.reset();
        wantedLayers_[position] = 0;
        card.fill(Qt::transparent);
        QPainter painter(&card);
        paintCard(painter, int(position));
        drawnImages_[position] = image.isNull() ? 0 : image.cacheKey();
        return;
    }
    if (!hasLayers) {
        // Until its layers come the card shows what it showed, the
        // placeholder the fade starts from.
        wantedLayers_[position] = image.cacheKey();
        QTimer::singleShot(0, this, &InspectorThumbnailFan::requestLayers);
        return;
    }
    // The layers paintCard() draws, with the thumbnail at its opacity.
    QPainter painter(&card);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, fading->base);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, fading->thumbnail);
    painter.setOpacity(1);
    painter.setTransform(cardTransform(int(position), QRectF(rect())));
    paintCardEdge(painter, rect(), palette());
    if (opacity >= 1) {
        // The fade is over: the layers go.
        fading.reset();
        wantedLayers_[position] = 0;
        drawnImages_[position] = image.cacheKey();
    }
}

void InspectorThumbnailFan::requestLayers()
{
    std::vector<std::pair<int, QImage>> orders;
    std::vector<qint64> asked(loaders_.size(), 0);
    for (size_t position = 0; position < loaders_.size() && position < wantedLayers_.size(); ++position) {
        if (wantedLayers_[position] == 0 || (fading_[position] && fading_[position]->imageKey == wantedLayers_[position]))
            continue;
        const QImage image = loaders_[position]->availableImage();
        if (image.cacheKey() != wantedLayers_[position])
            continue;
        asked[position] = image.cacheKey();
        orders.emplace_back(int(position), image);
    }
    if (orders.empty() || asked == askedLayers_)
        return;
    askedLayers_ = asked;
    const quint64 request = ++layerRequest_;
    const CardLook look{ size(), devicePixelRatioF(),
                         Palette::imagePlaceholder().resolved(Palette::appearanceOf(palette())), shadow_ };
    using Layers = std::vector<std::pair<int, FadingCard>>;
    QFuture<Layers> painting = QtConcurrent::run([look, orders] {
        Layers made;
        for (const auto &[position, image] : orders)
            made.emplace_back(position, paintLayers(look, position, image));
        return made;
    });
    // Through a watcher that goes with the fan, not `then(this, …)`: Qt 6.4
    // runs that continuation into a fan being destroyed.
    whenEnded(painting, this, [this, request, look](FutureOutcome<Layers> made) {
        if (!made.result || request != layerRequest_)
            return;
        askedLayers_.clear();
        const bool fits = look.size == size() && look.ratio == devicePixelRatioF();
        for (const auto &[position, layers] : *made.result) {
            const size_t at = size_t(position);
            if (!fits || at >= wantedLayers_.size() || wantedLayers_[at] != layers.imageKey)
                continue;
            fading_[at] = layers;
            cardChanged(at);
        }
        // A card that wants other layers by now asks again.
        requestLayers();
    });
}

InspectorThumbnailFan::FadingCard InspectorThumbnailFan::paintLayers(CardLook look, int position, const QImage &image)
{
    FadingCard layers{ image.cacheKey(), blankLayer(look.size, look.ratio), blankLayer(look.size, look.ratio) };
    const QRectF bounds(QPointF(0, 0), QSizeF(look.size));
    const QRectF card = cardRect(bounds);
    const QPainterPath shape = continuousRoundedRect(card, cornerRadius);
    {
        QPainter base(&layers.base);
        base.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        base.setTransform(cardTransform(position, bounds));
        look.shadow.paint(base, shape, QColor(0, 0, 0, int(255 * shadowOpacity)), QPointF(0, 2));
        base.setClipPath(shape);
        base.fillRect(card, look.placeholder);
    }
    QPainter thumbnail(&layers.thumbnail);
    thumbnail.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    thumbnail.setTransform(cardTransform(position, bounds));
    thumbnail.setClipPath(shape);
    ThumbnailView::paintImage(thumbnail, card, nullptr, image, ThumbnailContentMode::fill, look.placeholder, 1);
    return layers;
}

void InspectorThumbnailFan::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        pictureChanged();
    QWidget::changeEvent(event);
}

void InspectorThumbnailFan::paintCard(QPainter &painter, int position)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF bounds(rect());
    const QRectF card = cardRect(bounds);
    const QPainterPath shape = continuousRoundedRect(card, cornerRadius);
    painter.setTransform(cardTransform(position, bounds));
    shadow_.paint(painter, shape, QColor(0, 0, 0, int(255 * shadowOpacity)), QPointF(0, 2));
    painter.save();
    painter.setClipPath(shape);
    ThumbnailView::paint(painter, card, *loaders_[size_t(position)], ThumbnailContentMode::fill, palette());
    painter.restore();
    paintCardEdge(painter, rect(), palette());
}

void InspectorThumbnailFan::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    for (const std::unique_ptr<ThumbnailLoader> &loader : loaders_)
        loader->start();
    // Drawn in an event of its own once laid out, rather than inside the
    // first paint of the inspector that shows it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            drawPicture();
    });
}

void InspectorThumbnailFan::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    for (const std::unique_ptr<ThumbnailLoader> &loader : loaders_)
        loader->stop();
}

MultiSelectionInspector::MultiSelectionInspector(LibraryViewModel &library, const QList<Capture> &captures,
                                                 QWidget *parent)
    : QScrollArea(parent), library_(library), fan_(new InspectorThumbnailFan), count_(new QLabel),
      size_(new QLabel),
      clearButton_(new GlimoraButton(QString(), GlimoraButtonStyle{ GlimoraButtonStyle::Kind::secondary, 32 }))
{
    // A container: Tab goes to the controls inside it, never to the area itself.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(18, 16, 18, 20);
    column->setSpacing(20);

    auto *summary = new QVBoxLayout;
    summary->setSpacing(14);
    summary->addWidget(fan_);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    count_->setTextFormat(Qt::PlainText);
    count_->setFont(kitFont(16, QFont::DemiBold));
    size_->setTextFormat(Qt::PlainText);
    size_->setFont(kitFont(12));
    // The line keeps its height while a large selection's size is worked out.
    size_->setMinimumHeight(size_->fontMetrics().height());
    texts->addWidget(count_);
    texts->addWidget(size_);
    summary->addLayout(texts);
    column->addLayout(summary);
    column->addWidget(new BrowserDivider);
    // Its captures follow in showCaptures().
    collections_ = makeInspectorCollectionsSection(library_, {}, {}, content);
    if (collections_) {
        column->addWidget(collections_);
        column->addWidget(new BrowserDivider);
    }
    column->addWidget(clearButton_);
    column->addStretch(1);
    setWidget(content);
    // The column's own background shows through (setWidget turns filling on).
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);

    connect(clearButton_, &QAbstractButton::clicked, this, &MultiSelectionInspector::clearSelection);
    captures_ = captures;
    showCaptures();
    applyColours();
}

void MultiSelectionInspector::setCaptures(const QList<Capture> &captures)
{
    if (!selection_ && captures == captures_)
        return;
    selection_.reset();
    captures_ = captures;
    showCaptures();
}

void MultiSelectionInspector::setSelection(const SelectedCaptures &selection)
{
    if (selection_ && selection_->isSameAs(selection))
        return;
    selection_ = selection;
    shownCount_ = selection.ids.size();
    // No size until the summary's: the one shown was another selection's
    // (or none, "Zero kB").
    totalSize_.reset();
    // The fan's captures are found at once where they are near the top of
    // the lists (Select All finds them in as many lookups), so the fan shows
    // with the count and is drawn before the inspector is, with no fade;
    // else they come with the summary.
    if (const auto first = selection.firstCaptures(InspectorThumbnailFan::maxThumbnails, fanLookupLimit))
        showOnFan(*first);
    summariseOnWorker([selection](const QList<CaptureCollection> &collections) {
        return summarise(selection, collections);
    });
    showTexts();
}

qint64 MultiSelectionInspector::totalSize(const QList<Capture> &captures)
{
    qint64 total = 0;
    for (const Capture &capture : captures)
        total += capture.fileSize;
    return total;
}

MultiSelectionInspector::Summary MultiSelectionInspector::summaryWithoutMemberships(
    const QList<Capture> &captures, const QList<CaptureCollection> &collections)
{
    Summary summary;
    summary.captures = captures;
    summary.captureIDs = captureIDList(captures);
    summary.totalSize = totalSize(captures);
    summary.collections = collections;
    return summary;
}

MultiSelectionInspector::Summary MultiSelectionInspector::summarise(const QList<Capture> &captures,
                                                                    const QList<CaptureCollection> &collections)
{
    Summary summary = summaryWithoutMemberships(captures, collections);
    summary.memberships = CollectionStore::membershipsIn(collections, summary.captureIDs);
    return summary;
}

MultiSelectionInspector::Summary MultiSelectionInspector::summarise(const SelectedCaptures &selection,
                                                                    const QList<CaptureCollection> &collections)
{
    const SelectedCaptures::Found found = selection.found();
    if (!found.matchesIDs)
        return summarise(found.captures, collections);
    // The selection's own set stands for the captures' ids: the members are
    // looked up in it, rather than tens of thousands of ids hashed afresh.
    Summary summary = summaryWithoutMemberships(found.captures, collections);
    summary.memberships = CollectionStore::membershipsIn(collections, selection.ids);
    return summary;
}

QString MultiSelectionInspector::countText() const
{
    return count_->text();
}

QString MultiSelectionInspector::sizeText() const
{
    return size_->text();
}

void MultiSelectionInspector::clearSelection()
{
    library_.setPrimarySelectionID(std::nullopt);
    library_.setSelectedCaptureIDs({});
}

void MultiSelectionInspector::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        showTexts();
    else if (event->type() == QEvent::PaletteChange)
        applyColours();
    QScrollArea::changeEvent(event);
}

void MultiSelectionInspector::showOnFan(const QList<Capture> &captures)
{
    const QList<Capture> first = captures.mid(0, InspectorThumbnailFan::maxThumbnails);
    // The same captures again (a summary bringing those shown at once)
    // leave the fan as it is drawn, thumbnails still on their way included.
    if (fanCaptures_ && *fanCaptures_ == first)
        return;
    fanCaptures_ = first;
    fan_->setCaptures(first);
}

void MultiSelectionInspector::showCaptures()
{
    showOnFan(captures_);
    shownCount_ = captures_.size();
    if (captures_.size() < summaryOnWorkerFrom) {
        summaryJob_.cancel();
        totalSize_ = totalSize(captures_);
        if (collections_)
            setInspectorCollectionsSectionCaptures(collections_, captureIDList(captures_), captures_);
        showTexts();
        return;
    }
    // Tens of thousands of captures: their ids, sizes and memberships are
    // gone through on a worker, and what was shown of them stays until then.
    summariseOnWorker([captures = captures_](const QList<CaptureCollection> &collections) {
        return summarise(captures, collections);
    });
    showTexts();
}

void MultiSelectionInspector::summariseOnWorker(std::function<Summary(const QList<CaptureCollection> &)> summarise)
{
    const QList<CaptureCollection> collections = library_.collectionStore().collections();
    summaryJob_.start<Summary>([summarise = std::move(summarise), collections] { return summarise(collections); },
                               [this](const Summary &summary) { showSummary(summary); });
}

void MultiSelectionInspector::showSummary(const Summary &summary)
{
    if (selection_) {
        // The captures themselves came with the summary.
        captures_ = summary.captures;
        shownCount_ = captures_.size();
        showOnFan(captures_);
    }
    totalSize_ = summary.totalSize;
    if (collections_)
        setInspectorCollectionsSectionCaptures(collections_, summary.captureIDs, summary.captures, summary.memberships,
                                               summary.collections);
    showTexts();
}

void MultiSelectionInspector::showTexts()
{
    const QString number = Localization::shared().locale().toString(qlonglong(shownCount_));
    showFormattedText(*count_, localize(QStringLiteral("%@ captures selected"), { number }));
    showFormattedText(*size_, totalSize_ ? formatByteCount(*totalSize_) : QString());
    clearButton_->setText(localize(QStringLiteral("Clear Selection")));
}

void MultiSelectionInspector::applyColours()
{
    QPalette colours = size_->palette();
    colours.setColor(QPalette::WindowText, SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
    size_->setPalette(colours);
}

} // namespace glimora
