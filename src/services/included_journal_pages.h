#pragma once

#include "foundation/json.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace glimora {

// The move journal's pages (by file name) whose moves a store's state
// holds, written inside the store's own file with its data: one atomic
// replace, so that whatever moment a kill picks, the next launch can tell
// which pages that file already includes and replays only the others
// (a page replayed against records that already follow it would carry
// them on to other files wherever paths were reused).
//
// Page names are unique (each holds a UUID) and never given again, so a
// name left in a file after its page went is only dead weight, dropped at
// the next save. A file without the key (an earlier version's) includes
// no page. A damaged value keeps what it can: the names that are text stay
// (each one dropped would have its page replayed against records that
// already hold its moves), and what is dropped is logged.
class IncludedJournalPages {
public:
    static constexpr const char *key = "includedJournalPages";

    bool isEmpty() const { return names_.isEmpty(); }
    bool contains(const QString &pageName) const { return names_.contains(pageName); }
    // True when any name was new.
    bool add(const QStringList &pageNames);
    // True when any name was held.
    bool remove(const QStringList &pageNames);
    // The names, sorted, as the files hold them.
    QStringList names() const;

    // Adds the key to a store's root object; nothing when empty, so that a
    // file without pages to tell of is what it always was.
    void writeInto(Json &root) const;
    // The key of a store's root object, read leniently (see above).
    static IncludedJournalPages readFrom(const Json &root);

    friend bool operator==(const IncludedJournalPages &, const IncludedJournalPages &) = default;

private:
    QSet<QString> names_;
};

} // namespace glimora
