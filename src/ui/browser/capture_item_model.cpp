#include "ui/browser/capture_item_model.h"

#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "library/capture_row_lookup.h"
#include "library/free_on_worker.h"
#include "library/future_outcome.h"
#include "library/library_view_model.h"
#include "model/capture_date.h"
#include "model/capture_kind.h"
#include "services/metadata_store.h"
#include "ui/kit/plain_tool_tip.h"

#include <QFont>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace glimora {

CaptureItemModel::CaptureItemModel(LibraryViewModel &library, QObject *parent)
    : QAbstractTableModel(parent)
    , library_(library)
{
}

CaptureItemModel::~CaptureItemModel()
{
    // A long list's rows and ids, unless handed back, go on a worker.
    if (rowOfID_.size() >= CaptureRowLookup::preparedFrom)
        freeOnWorker(std::make_pair(std::move(rowOfID_), std::move(ids_)));
}

void CaptureItemModel::handBackRows()
{
    if (captures_.size() < CaptureRowLookup::preparedFrom || !ids_)
        return;
    CaptureRowLookup::handBack(captures_, CaptureRowLookup::Lookup{ std::exchange(rowOfID_, {}), std::move(*ids_) });
    ids_.reset();
}

void CaptureItemModel::setCaptures(const QList<Capture> &captures)
{
    if (captures.isSharedWith(captures_))
        return;
    if (captures == captures_) {
        // Kept as given: the next call with the same list (the capture area
        // passes it again on every selection change) is then recognised
        // without comparing every capture. Its rows are the ones held.
        CaptureRowLookup::forget(captures);
        captures_ = captures;
        return;
    }
    const qsizetype oldCount = captures_.size();
    const qsizetype newCount = captures.size();
    // Growing or shrinking at the end is announced as such; anything else is
    // a layout change whose persistent indexes are moved to their ids' new
    // rows (or dropped), which keeps the views' current rows and selection.
    bool prefixUnchanged = true;
    for (qsizetype row = 0; row < std::min(oldCount, newCount) && prefixUnchanged; ++row)
        prefixUnchanged = captures_.at(row).id == captures.at(row).id;
    if (prefixUnchanged && newCount > oldCount) {
        beginInsertRows({}, int(oldCount), int(newCount - 1));
        captures_ = captures;
        rebuildRows();
        endInsertRows();
    } else if (prefixUnchanged && newCount < oldCount) {
        beginRemoveRows({}, int(newCount), int(oldCount - 1));
        captures_ = captures;
        rebuildRows();
        endRemoveRows();
    } else if (!prefixUnchanged) {
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::NoLayoutChangeHint);
        const QModelIndexList before = persistentIndexList();
        QStringList ids;
        ids.reserve(before.size());
        for (const QModelIndex &index : before)
            ids.append(captures_.at(index.row()).id);
        captures_ = captures;
        rebuildRows();
        QModelIndexList after;
        after.reserve(before.size());
        for (qsizetype at = 0; at < before.size(); ++at) {
            const int row = rowOf(ids[at]);
            after.append(row < 0 ? QModelIndex() : index(row, before[at].column()));
        }
        changePersistentIndexList(before, after);
        Q_EMIT layoutChanged({}, QAbstractItemModel::NoLayoutChangeHint);
    } else {
        CaptureRowLookup::forget(captures);
        captures_ = captures;
    }
    // Same ids in the same places: the captures' values may still differ.
    if (!captures_.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(captures_.size()) - 1, columnCount_ - 1));
    Q_EMIT capturesChanged();
}

void CaptureItemModel::rebuildRows()
{
    // A long list from the browser's worker comes with its rows and ids
    // looked up.
    std::optional<CaptureRowLookup::Lookup> prepared = CaptureRowLookup::take(captures_);
    CaptureRowLookup::Rows previous =
        std::exchange(rowOfID_, prepared ? std::move(prepared->rows) : CaptureRowLookup::of(captures_));
    std::optional<QSet<QString>> previousIDs =
        std::exchange(ids_, prepared ? std::optional<QSet<QString>>(std::move(prepared->ids)) : std::nullopt);
    if (previous.size() >= CaptureRowLookup::preparedFrom)
        freeOnWorker(std::make_pair(std::move(previous), std::move(previousIDs)));
    if (!ids_ && captures_.size() >= CaptureRowLookup::preparedFrom)
        prepareIDs();
}

void CaptureItemModel::prepareIDs()
{
    // A long list shown again without them (one the browser kept from
    // before) has its ids made on a worker, ready for Select All.
    const QList<Capture> list = captures_;
    // Through a watcher that goes with the model, not `then(this, …)`: Qt
    // 6.4 runs that continuation into a model being destroyed.
    whenEnded(QtConcurrent::run([list] { return captureIDs(list); }), this,
              [this, list](FutureOutcome<QSet<QString>> made) {
                  if (!made.result)
                      return;
                  if (!ids_ && captures_.isSharedWith(list))
                      ids_ = std::move(*made.result);
                  else
                      freeOnWorker(std::move(*made.result));
              });
}

const QSet<QString> &CaptureItemModel::ids() const
{
    if (!ids_)
        ids_ = captureIDs(captures_);
    return *ids_;
}

void CaptureItemModel::refreshTexts()
{
    if (!captures_.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(captures_.size()) - 1, columnCount_ - 1));
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount_ - 1);
}

int CaptureItemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(captures_.size());
}

int CaptureItemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnCount_;
}

QString CaptureItemModel::typeText(const Capture &capture) const
{
    const std::optional<CaptureKind> stored = library_.metadata().metadataFor(capture.id).kind;
    const std::optional<CaptureKind> kind = stored ? stored : capture.inferredKind;
    // Left in English, as the other placeholders of the table.
    return kind ? title(*kind) : QStringLiteral("Unknown");
}

QVariant CaptureItemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= captures_.size())
        return {};
    const Capture &capture = captures_[index.row()];
    switch (role) {
    case captureIDRole:
        return capture.id;
    case favoriteRole:
        return library_.metadata().metadataFor(capture.id).isFavorite;
    case placeholderRole:
        if (index.column() == projectColumn)
            return !capture.projectName;
        return false;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignLeading);
    case Qt::ToolTipRole:
        if (index.column() == nameColumn)
            return plainToolTip(capture.filename);
        return {};
    case Qt::AccessibleTextRole:
        if (index.column() == nameColumn && library_.metadata().metadataFor(capture.id).isFavorite)
            return data(index, Qt::DisplayRole).toString() + QStringLiteral(", ") + localize(QStringLiteral("Favorite"));
        // Sizes and dates are read with plain spaces.
        if (index.column() == sizeColumn || index.column() == capturedColumn)
            return withPlainSpaces(data(index, Qt::DisplayRole).toString());
        return data(index, Qt::DisplayRole);
    case Qt::DisplayRole:
        switch (Column(index.column())) {
        case nameColumn: {
            const qsizetype dot = capture.filename.lastIndexOf(QLatin1Char('.'));
            return dot > 0 ? capture.filename.left(dot) : capture.filename;
        }
        case projectColumn:
            return capture.projectName.value_or(QStringLiteral("None"));
        case typeColumn:
            return typeText(capture);
        case formatColumn:
            return formatLabel(capture.format);
        case sizeColumn:
            return formatByteCount(capture.fileSize);
        case capturedColumn:
            return formatMediumDateTime(captureDate(capture));
        case columnCount_:
            break;
        }
        return {};
    default:
        return {};
    }
}

QVariant CaptureItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (Column(section)) {
    case nameColumn:
        return localize(QStringLiteral("Name"));
    case projectColumn:
        return localize(QStringLiteral("Project"));
    case typeColumn:
        return localize(QStringLiteral("Type"));
    case formatColumn:
        return localize(QStringLiteral("Format"));
    case sizeColumn:
        return localize(QStringLiteral("Size"));
    case capturedColumn:
        return localize(QStringLiteral("Captured"));
    case columnCount_:
        break;
    }
    return {};
}

Qt::ItemFlags CaptureItemModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

} // namespace glimora
