/*
 * Turns a new list of captures into the smallest set of model signals that is practical. Captures
 * are matched by id: the old rows are checked for removals and order, then the difference goes out
 * either as row runs or, through applyAsLayoutChange, as one rearrangement. Both paths end with
 * the stored list equal to the new one, values included.
 */
#include "ui/browser/shown_captures_model.h"

#include <QHash>
#include <utility>
#include <vector>

namespace glimora {

namespace {

// Consecutive positions flagged in `flags`, as [first, last] pairs.
std::vector<std::pair<int, int>> runsOf(const std::vector<char> &flags)
{
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < int(flags.size()); ++i) {
        if (!flags[size_t(i)])
            continue;
        // Flags 0 1 1 0 1 give the runs [1, 2] and [4, 4].
        if (!runs.empty() && runs.back().second == i - 1)
            runs.back().second = i;
        else
            runs.emplace_back(i, i);
    }
    return runs;
}

} // namespace

void ShownCapturesModel::setCaptures(const QList<Capture> &captures)
{
    // With an empty side there is nothing to match. Two empty lists must return early, since a row
    // range from 0 to -1 is not valid.
    if (captures_.isEmpty() || captures.isEmpty()) {
        if (captures_.isEmpty() && captures.isEmpty())
            return;
        if (captures_.isEmpty()) {
            beginInsertRows({}, 0, int(captures.size()) - 1);
            captures_ = captures;
            endInsertRows();
        } else {
            beginRemoveRows({}, 0, int(captures_.size()) - 1);
            captures_.clear();
            endRemoveRows();
        }
        return;
    }

    QHash<QString, int> newRow;
    newRow.reserve(captures.size());
    for (int row = 0; row < captures.size(); ++row)
        newRow.insert(captures[row].id, row);

    // The captures that stay must keep their order for plain removals and
    // insertions; otherwise the whole list is rearranged at once.
    std::vector<char> removed(size_t(captures_.size()), 0);
    std::vector<char> kept(size_t(captures.size()), 0);
    int last = -1;
    bool ordered = true;
    for (int row = 0; row < captures_.size(); ++row) {
        const auto found = newRow.constFind(captures_[row].id);
        if (found == newRow.cend()) {
            removed[size_t(row)] = 1;
            continue;
        }
        // Old A B C against new C A finds rows 1, none and 0: the step back from 1 to 0 shows a
        // changed order.
        if (*found < last)
            ordered = false;
        last = *found;
        kept[size_t(*found)] = 1;
    }
    std::vector<char> inserted(kept.size());
    for (size_t i = 0; i < kept.size(); ++i)
        inserted[i] = !kept[i];
    const auto removals = runsOf(removed);
    const auto insertions = runsOf(inserted);
    // The limit counts runs, not rows: 500 neighbouring rows leaving together count as one.
    if (!ordered || qsizetype(removals.size() + insertions.size()) > maximumRuns) {
        applyAsLayoutChange(captures);
        return;
    }

    // Removals from the back so earlier rows keep their numbers; then the
    // insertions from the front, each at its final row.
    for (auto run = removals.rbegin(); run != removals.rend(); ++run) {
        // Old A B C D and new A X D: removing run [1, 2] leaves A D, then inserting run [1, 1]
        // gives A X D.
        beginRemoveRows({}, run->first, run->second);
        captures_.remove(run->first, run->second - run->first + 1);
        endRemoveRows();
    }
    for (const auto &[first, lastRow] : insertions) {
        beginInsertRows({}, first, lastRow);
        for (int row = first; row <= lastRow; ++row)
            captures_.insert(row, captures[row]);
        endInsertRows();
    }
    // Same ids in the same places; their values may still have changed.
    captures_ = captures;
    // Neither list is empty here, so both end indexes are valid.
    Q_EMIT dataChanged(index(0), index(int(captures_.size()) - 1));
}

void ShownCapturesModel::applyAsLayoutChange(const QList<Capture> &captures)
{
    // Must come before the list is swapped, so that views can note their state against the old
    // rows.
    Q_EMIT layoutAboutToBeChanged();
    QHash<QString, int> newRow;
    newRow.reserve(captures.size());
    for (int row = 0; row < captures.size(); ++row)
        newRow.insert(captures[row].id, row);
    // The old list is kept because a persistent index knows only its row; the id found there leads
    // to the new row.
    const QList<Capture> previous = std::exchange(captures_, captures);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &old : before) {
        const int row = old.row() < previous.size() ? newRow.value(previous[old.row()].id, -1) : -1;
        // An index whose capture has left becomes invalid but still takes its place, as the two
        // lists are paired by position.
        after.append(row >= 0 ? index(row) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged();
}

int ShownCapturesModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : int(captures_.size());
}

QVariant ShownCapturesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= captures_.size())
        return {};
    const Capture &capture = captures_[index.row()];
    if (role == Qt::DisplayRole)
        return capture.filename;
    if (role == IDRole)
        return capture.id;
    return {};
}

} // namespace glimora
