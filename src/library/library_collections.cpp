// Collections: virtual groups of captures kept by the collection store. The
// operations here wrap the store's own with what the interface needs around
// them: the sheet closes, the sidebar follows, errors come back as text and
// the statistics are recorded. No file is ever touched.

#include "library/library_view_model.h"

#include <QSet>

namespace glimora {

QList<Capture> LibraryViewModel::presentCaptures(const QStringList &captureIDs) const
{
    const QSet<QString> wanted(captureIDs.cbegin(), captureIDs.cend());
    QList<Capture> present;
    QSet<QString> taken;
    for (const QList<Capture> *list : {&captures_, &desktopCaptures_}) {
        for (const Capture &capture : *list) {
            if (wanted.contains(capture.id) && !taken.contains(capture.id)) {
                taken.insert(capture.id);
                present.append(capture);
            }
        }
    }
    return present;
}

} // namespace glimora
