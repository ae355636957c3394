#include "services/included_journal_pages.h"

#include <algorithm>

namespace glimora {

bool IncludedJournalPages::add(const QStringList &pageNames)
{
    const qsizetype before = names_.size();
    for (const QString &name : pageNames)
        names_.insert(name);
    return names_.size() != before;
}

bool IncludedJournalPages::remove(const QStringList &pageNames)
{
    bool removed = false;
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
    if (found == root.end() || !found->is_array())
        return included;
    for (const Json &name : *found) {
        if (!name.is_string())
            return {};
        included.names_.insert(QString::fromStdString(name.get<std::string>()));
    }
    return included;
}

} // namespace glimora
