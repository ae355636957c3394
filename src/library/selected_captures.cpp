#include "library/selected_captures.h"

#include <vector>

namespace glimora {

SelectedCaptures::Found SelectedCaptures::found() const
{
    Found result;
    if (ids.isEmpty())
        return result;
    // Which captures are selected, first, so that a whole list selected
    // (Select All in a large library) is not copied capture by capture.
    std::vector<char> selected;
    selected.reserve(size_t(library.size() + desktop.size()));
    qsizetype libraryCount = 0;
    qsizetype desktopCount = 0;
    for (const Capture &capture : library) {
        selected.push_back(ids.contains(capture.id) ? 1 : 0);
        libraryCount += selected.back();
    }
    for (const Capture &capture : desktop) {
        selected.push_back(ids.contains(capture.id) ? 1 : 0);
        desktopCount += selected.back();
    }
    result.matchesIDs = (libraryCount == 0 || desktopCount == 0) && libraryCount + desktopCount == ids.size();
    if (desktopCount == 0 && libraryCount == library.size()) {
        result.captures = library;
        return result;
    }
    if (libraryCount == 0 && desktopCount == desktop.size()) {
        result.captures = desktop;
        return result;
    }
    result.captures.reserve(libraryCount + desktopCount);
    size_t at = 0;
    for (const QList<Capture> *list : {&library, &desktop}) {
        for (const Capture &capture : *list) {
            if (selected[at++])
                result.captures.append(capture);
        }
    }
    return result;
}

std::optional<QList<Capture>> SelectedCaptures::firstCaptures(qsizetype count, qsizetype lookingAtMost) const
{
    QList<Capture> first;
    qsizetype looked = 0;
    for (const QList<Capture> *list : {&library, &desktop}) {
        for (const Capture &capture : *list) {
            if (first.size() == count)
                return first;
            if (looked++ == lookingAtMost)
                return std::nullopt;
            if (ids.contains(capture.id))
                first.append(capture);
        }
    }
    // Every listed capture looked at: fewer may be selected.
    return first;
}

bool SelectedCaptures::isSameAs(const SelectedCaptures &other) const
{
    // Sets sharing their data begin at the same place; two empty sets are
    // the same selection whatever their data.
    const bool sameIDs = ids.isEmpty() ? other.ids.isEmpty()
                                       : !other.ids.isEmpty() && ids.constBegin() == other.ids.constBegin();
    return sameIDs && library.isSharedWith(other.library) && library.size() == other.library.size()
           && desktop.isSharedWith(other.desktop) && desktop.size() == other.desktop.size();
}

} // namespace glimora
