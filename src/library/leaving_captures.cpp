/*
 * Filters the library, desktop, selection and metadata records by one set of ids, then derives the
 * columns and project digests from the filtered library list.
 */
#include "library/leaving_captures.h"

namespace glimora {

namespace {

// Order is kept, and captures sharing a listed id all go: a, b, a without a leaves only b.
QList<Capture> without(const QList<Capture> &list, const QSet<QString> &ids)
{
    QList<Capture> left;
    left.reserve(list.size());
    for (const Capture &capture : list) {
        if (!ids.contains(capture.id))
            left.append(capture);
    }
    // A list nothing left stays the very list, so that its columns stay too.
    return left.size() == list.size() ? list : left;
}

} // namespace

LeavingCaptures LeavingCaptures::of(QSet<QString> ids, QList<Capture> library, QList<Capture> desktop,
                                    QSet<QString> selection, std::optional<Entries> entries, int newestLimit)
{
    LeavingCaptures leaving;
    leaving.libraryLeft = without(library, ids);
    leaving.desktopLeft = without(desktop, ids);
    for (const QString &id : std::as_const(selection)) {
        if (!ids.contains(id))
            leaving.selectionLeft.insert(id);
    }
    // Without records, `entriesLeft` stays empty and `columns` unset, while the digests are still
    // worked out.
    if (entries) {
        leaving.entriesLeft = *entries;
        for (const QString &id : std::as_const(ids))
            leaving.entriesLeft.remove(id);
        leaving.columns = PreparedLibraryColumns::build(leaving.libraryLeft, leaving.entriesLeft, library);
    }
    leaving.digestsLeft = ProjectDigests::of(leaving.libraryLeft, newestLimit);
    // The inputs are moved in last because the steps above still read them; with `ids` moved out
    // earlier, the filters could find nothing to drop.
    leaving.ids = std::move(ids);
    leaving.library = std::move(library);
    leaving.desktop = std::move(desktop);
    leaving.selection = std::move(selection);
    leaving.entries = std::move(entries);
    return leaving;
}

} // namespace glimora
