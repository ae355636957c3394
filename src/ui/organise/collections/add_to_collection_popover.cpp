/*
 * Builds the popover's widgets once and then keeps them level with the collection store. The
 * store's change signal and the two capture signals of the library lead to refresh(), which
 * rebuilds the rows only when the list of collection ids differs, refills titles, counts and
 * marks, and ends by resizing the window. A click goes the other way: it calls the library, and
 * the rows follow from the signals. Resizing or moving the arrow recomputes the bubble, which
 * serves both as the window's mask and as the painted outline, so the two must come from the same
 * bubble().
 */
#include "ui/organise/collections/add_to_collection_popover.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "library/library_view_model.h"
#include "services/collection_store.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/organise/collections/popover_row.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace glimora {

namespace {

// There is no default case, so a compiler can warn when a membership value is added without a
// mark. No membership leaves the switch and gets an empty mark.
PopoverRow::Mark markFor(CollectionMembership membership)
{
    switch (membership) {
    case CollectionMembership::all:
        return {PhosphorIcon::check, true};
    case CollectionMembership::some:
        return {PhosphorIcon::minus, false};
    case CollectionMembership::none:
        break;
    }
    return {};
}

// Only holds one unit of height in the layout and fills nothing itself; paintEvent() draws the
// visible line at this place. It has no parent until the caller's layout adopts it.
QWidget *divider()
{
    auto *line = new QWidget;
    line->setFixedHeight(1);
    line->setAutoFillBackground(false);
    line->setAttribute(Qt::WA_StyledBackground, false);
    return line;
}

} // namespace

AddToCollectionPopover::AddToCollectionPopover(LibraryViewModel &library, const QStringList &captureIDs,
                                               std::function<void()> onNewCollection, QWidget *parent)
    : QWidget(parent), library_(library), captureIDs_(captureIDs)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *column = new QVBoxLayout(this);
    // The arrow takes room at the trailing edge, outside the content.
    column->setContentsMargins(padding, padding, padding + int(arrowLength), padding);
    column->setSpacing(spacing);

    title_ = new QLabel(titleText());
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(kitFont(titleSize, QFont::DemiBold));
    title_->setContentsMargins(10, 6, 10, 0);
    column->addWidget(title_);

    list_ = new QScrollArea;
    list_->setFrameShape(QFrame::NoFrame);
    list_->setWidgetResizable(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The viewport must not fill either, or it would cover the panel that the popover paints
    // beneath it.
    list_->viewport()->setAutoFillBackground(false);
    listContent_ = new QWidget;
    listContent_->setAutoFillBackground(false);
    listColumn_ = new QVBoxLayout(listContent_);
    listColumn_->setContentsMargins(0, 0, 0, 0);
    listColumn_->setSpacing(rowSpacing);
    list_->setWidget(listContent_);
    // The rows lie on the panel itself (setWidget turned filling on).
    listContent_->setAutoFillBackground(false);
    column->addWidget(list_);

    empty_ = new QLabel(localize(QStringLiteral("No Collections yet.")));
    empty_->setTextFormat(Qt::PlainText);
    empty_->setFont(kitFont(emptySize));
    empty_->setContentsMargins(10, 6, 10, 6);
    column->addWidget(empty_);

    auto *rule = new QWidget;
    auto *ruleLayout = new QVBoxLayout(rule);
    ruleLayout->setContentsMargins(0, 2, 0, 2);
    ruleLayout->addWidget(divider());
    // paintEvent() finds the widget by this name to place the line; with another name the gap
    // would stay but nothing would be drawn in it.
    rule->setObjectName(QStringLiteral("divider"));
    column->addWidget(rule);

    newCollection_ = new PopoverRow(localize(QStringLiteral("New Collection")), std::nullopt, {PhosphorIcon::plus, true});
    connect(newCollection_, &QAbstractButton::clicked, this, [onNewCollection = std::move(onNewCollection)] {
        if (onNewCollection)
            onNewCollection();
    });
    column->addWidget(newCollection_);

    setFixedWidth(contentWidth + int(arrowLength));
    applyColours();
    // The counts show present members only, so they can change with the captures while the
    // collections stay the same. That is why the two capture signals refresh the rows as well.
    connect(&library_.collectionStore(), &CollectionStore::collectionsChanged, this, &AddToCollectionPopover::refresh);
    connect(&library_, &LibraryViewModel::capturesChanged, this, &AddToCollectionPopover::refresh);
    connect(&library_, &LibraryViewModel::desktopCapturesChanged, this, &AddToCollectionPopover::refresh);
    // Needs the list, the empty label and the outer layout to exist, as it shows or hides the
    // first two and sizes the popover through the third.
    refresh();
}

QString AddToCollectionPopover::titleText() const
{
    // None or one capture gives the plain title; three captures give "Add 3 captures to", with the
    // count filled in by localize().
    if (captureIDs_.size() < 2)
        return localize(QStringLiteral("Add to Collection"));
    return localize(QStringLiteral("Add %lld captures to"), {qlonglong(captureIDs_.size())});
}

void AddToCollectionPopover::applyColours()
{
    // The colour is resolved for the current appearance and stored in the labels' palettes, so it
    // has to be set again after each palette change. Only the labels' palettes are changed, not
    // the popover's own, so changeEvent() does not call itself again through this.
    const QColor secondary = SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette()));
    for (QLabel *label : {title_, empty_}) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, secondary);
        label->setPalette(colours);
    }
}

void AddToCollectionPopover::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColours();
    if (event->type() == QEvent::LanguageChange) {
        title_->setText(titleText());
        empty_->setText(localize(QStringLiteral("No Collections yet.")));
        newCollection_->setTitle(localize(QStringLiteral("New Collection")));
    }
}

void AddToCollectionPopover::setArrowY(qreal y)
{
    // Kept as given and clamped only in bubble(), so when the popover grows later the tip can move
    // back to the wanted place.
    arrowY_ = y;
    updateShape();
    update();
}

QPainterPath AddToCollectionPopover::bubble() const
{
    // The half-unit inset puts the one-unit border on pixel centres. The body ends at 249.5 and
    // the arrow's tip at 257.5, just inside the window's width of 258.
    const QRectF body(0.5, 0.5, contentWidth - 1, height() - 1);
    // Keeps the whole arrow base clear of the rounded corners, 18 from either end: at a height of
    // 200 a wanted 190 becomes 182, while the default 20 stays. The height must be at least 36, or
    // the clamp's bounds would cross.
    const qreal tipY = std::clamp(arrowY_, cornerRadius + arrowWidth / 2, height() - cornerRadius - arrowWidth / 2);
    QPainterPath shape;
    shape.addRoundedRect(body, cornerRadius, cornerRadius);
    QPainterPath arrow;
    // The base starts one unit inside the body so that the two shapes overlap and unite into a
    // single outline, without a border line between panel and arrow.
    arrow.moveTo(body.right() - 1, tipY - arrowWidth / 2);
    arrow.lineTo(body.right() + arrowLength, tipY);
    arrow.lineTo(body.right() - 1, tipY + arrowWidth / 2);
    arrow.closeSubpath();
    return shape.united(arrow);
}

void AddToCollectionPopover::updateShape()
{
    // Whether the window system blends a translucent window with what lies
    // below cannot be asked portably (a compositor may also come and go), so
    // the window always takes the bubble's shape: with a compositor, too,
    // the corners show what lies below.
    setMask(QRegion(bubble().toFillPolygon().toPolygon()));
}

void AddToCollectionPopover::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateShape();
}

void AddToCollectionPopover::refresh()
{
    const QList<CaptureCollection> &collections = library_.collectionStore().collections();
    QList<QUuid> ids;
    ids.reserve(collections.size());
    for (const CaptureCollection &collection : collections)
        ids.append(collection.id);
    // The rows match the store's collections by index, so a new, removed or moved collection needs
    // new rows. A change of name, count or membership leaves the ids alone and keeps the widgets,
    // including a row whose click is still being handled.
    if (ids != rowIDs_) {
        rowIDs_ = ids;
        rebuildRows();
    }
    const QHash<QUuid, CollectionMembership> memberships = library_.collectionStore().memberships(captureIDs_);
    const QLocale locale = Localization::shared().locale();
    for (qsizetype index = 0; index < collections.size(); ++index) {
        const CaptureCollection &collection = collections[index];
        // A collection absent from the answer counts as holding none of the captures.
        const CollectionMembership membership = memberships.value(collection.id, CollectionMembership::none);
        PopoverRow *row = rows_[index];
        row->setTitle(collection.name);
        row->setDetail(locale.toString(qlonglong(library_.presentMembers(collection))));
        row->setMark(markFor(membership));
        row->setMarkedSelected(membership == CollectionMembership::all);
    }
    list_->setVisible(!collections.isEmpty());
    empty_->setVisible(collections.isEmpty());
    updateListHeight();
}

void AddToCollectionPopover::rebuildRows()
{
    // Deleting a row also takes it out of the list's layout. The new rows stay blank until
    // refresh() fills them right afterwards.
    qDeleteAll(rows_);
    rows_.clear();
    for (const QUuid &id : std::as_const(rowIDs_)) {
        auto *row = new PopoverRow(QString(), std::nullopt, {});
        // The id is captured by value, so a row acts on its own collection whatever its position.
        connect(row, &QAbstractButton::clicked, this, [this, id] { toggleMembership(id); });
        listColumn_->addWidget(row);
        rows_.append(row);
    }
}

void AddToCollectionPopover::toggleMembership(const QUuid &collection)
{
    // Held captures take precedence over the ids. The marks are still worked out from captureIDs_,
    // so both should describe the same captures.
    if (!heldCaptures_.isEmpty())
        library_.toggleMembershipOf(heldCaptures_, collection);
    else
        library_.toggleMembership(captureIDs_, collection);
}

void AddToCollectionPopover::updateListHeight()
{
    // As high as the rows, up to the limit; beyond it the list scrolls.
    const int rowsHeight = int(rows_.size() * PopoverRow::rowHeight + std::max<qsizetype>(0, rows_.size() - 1) * rowSpacing);
    list_->setFixedHeight(std::min(rowsHeight, maximumListHeight));
    // The layout has to take in the new list height first, as adjustSize() works from its size
    // hint. The resize that follows updates the mask.
    if (layout())
        layout()->activate();
    adjustSize();
}

void AddToCollectionPopover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QPainterPath shape = bubble();
    const QColor background = Palette::panelBackground().resolved(appearance);
    // Every pixel the window shows is opaque first: a window system that
    // cannot blend would show a half-covered edge pixel darkened.
    for (const QRect &shown : mask())
        painter.fillRect(shown, background);
    painter.fillPath(shape, background);
    painter.setPen(QPen(Palette::panelBorder().resolved(appearance), 1));
    painter.drawPath(shape);

    // The divider between the list and "New Collection".
    if (const QWidget *rule = findChild<QWidget *>(QStringLiteral("divider"))) {
        // Strips the margins of 2 above and below: a divider widget whose top is at 100 gets its
        // line at 102.
        const QRect line = rule->geometry().adjusted(0, 2, 0, -2);
        painter.fillRect(QRectF(line.left(), line.top(), line.width(), 1), Palette::divider().resolved(appearance));
    }
}

} // namespace glimora
