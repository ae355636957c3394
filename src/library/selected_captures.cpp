#include "library/selected_captures.h"

#include <vector>

namespace glimora {

QList<Capture> SelectedCaptures::captures() const
{
    QList<Capture> result;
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
    if (desktopCount == 0 && libraryCount == library.size())
        return library;
    if (libraryCount == 0 && desktopCount == desktop.size())
        return desktop;
    result.reserve(libraryCount + desktopCount);
    size_t at = 0;
    for (const QList<Capture> *list : {&library, &desktop}) {
        for (const Capture &capture : *list) {
            if (selected[at++])
                result.append(capture);
        }
    }
    return result;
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
