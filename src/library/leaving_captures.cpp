#include "library/leaving_captures.h"

namespace glimora {

namespace {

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

LeavingCaptures LeavingCaptures::of(QSet<QString> ids, QList<Capture> library, QList<Capture> desktop)
{
    LeavingCaptures leaving;
    leaving.libraryLeft = without(library, ids);
    leaving.desktopLeft = without(desktop, ids);
    leaving.ids = std::move(ids);
    leaving.library = std::move(library);
    leaving.desktop = std::move(desktop);
    return leaving;
}

} // namespace glimora
