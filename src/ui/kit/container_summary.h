#pragma once

#include "library/library_view_model.h"

#include <QFont>
#include <QString>
#include <optional>

namespace glimora {

// The facts about a container that its card and its row show: how many
// captures, how large, when last updated. The card spreads them over two
// lines, the row puts them on one.
namespace ContainerSummary {

// "12 captures", and " · 3.4 MB" when the container holds at least a byte.
QString countText(const LibraryViewModel::ProjectSummary &summary);
// countText() as a line `width` wide shows it, and the font it is drawn in.
struct CountLine {
    QString text;
    QFont font;
};
// Whole in `font` when it fits; else whole in that font drawn smaller, down
// to `minimumScale` of its size, as a longer language needs; else, in the
// smallest, the count gives way and the size stays whole after it ("1 件の…
// · 460 バイト"); a size too wide to follow even a cut count is left out,
// and the count alone is cut.
CountLine countLine(const LibraryViewModel::ProjectSummary &summary, const QFont &font, qreal width,
                    qreal minimumScale = 1);
// `prefix` ("Updated " on cards, "updated " on rows; plain English) before
// the relative time of the last update; nothing without one.
std::optional<QString> updatedText(const LibraryViewModel::ProjectSummary &summary, Date now, const QString &prefix);

} // namespace ContainerSummary

} // namespace glimora
