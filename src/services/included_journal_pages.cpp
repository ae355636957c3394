/*
 * Keeps a set of page names in memory and carries it to and from one key of a store's root JSON
 * object. names() puts the unordered set in sorted order and writeInto() writes that list, so
 * equal sets give equal lists. readFrom() starts from an empty set and fills it with the texts the
 * value holds.
 */
#include "services/included_journal_pages.h"

#include "foundation/log.h"

#include <algorithm>

namespace glimora {

bool IncludedJournalPages::add(const QStringList &pageNames)
{
    // Inserting can only grow the set, so its size tells: {a} given [a, b] goes from 1 to 2 and
    // returns true, given [a] it stays at 1.
    const qsizetype before = names_.size();
    for (const QString &name : pageNames)
        names_.insert(name);
    return names_.size() != before;
}

bool IncludedJournalPages::remove(const QStringList &pageNames)
{
    bool removed = false;
    // remove() stands left of the ||, so it runs for every name; on the right it would be skipped
    // after the first hit.
    for (const QString &name : pageNames)
        removed = names_.remove(name) || removed;
    return removed;
}

QStringList IncludedJournalPages::names() const
{
    QStringList sorted(names_.cbegin(), names_.cend());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

void IncludedJournalPages::writeInto(Json &root) const
{
    if (names_.isEmpty())
        return;
    Json names = Json::array();
    for (const QString &name : this->names())
        names.push_back(json::toStd(name));
    root[key] = std::move(names);
}

IncludedJournalPages IncludedJournalPages::readFrom(const Json &root)
{
    IncludedJournalPages included;
    const auto found = root.find(key);
    if (found == root.end() || found->is_null())
        return included;
    // A lone name in place of the list (a hand edit) is still that page's.
    if (found->is_string()) {
        included.names_.insert(QString::fromStdString(found->get<std::string>()));
        qCCritical(Log::metadata).noquote()
            << QStringLiteral("The move journal's page names were one text in place of a list: it is kept as one name");
        return included;
    }
    if (!found->is_array()) {
        qCCritical(Log::metadata).noquote()
            << QStringLiteral("The move journal's page names could not be read (%1 in place of a list): "
                              "every page is replayed against this file")
                   .arg(QString::fromUtf8(found->type_name()));
        return included;
    }
    qsizetype dropped = 0;
    for (const Json &name : *found) {
        if (name.is_string())
            included.names_.insert(QString::fromStdString(name.get<std::string>()));
        else
            ++dropped;
    }
    // The set drops duplicates, so ["a", "a", 7] is logged as 1 left out and 1 kept.
    if (dropped > 0)
        qCCritical(Log::metadata).noquote()
            << QStringLiteral("%1 of the move journal's page names could not be read (not text) and are left out; "
                              "the %2 others are kept")
                   .arg(dropped)
                   .arg(included.names_.size());
    return included;
}

} // namespace glimora
