#pragma once

#include "library/library_view_model.h"

#include <QString>
#include <optional>

namespace glimora {

// The facts about a container that its card and its row show: how many
// captures, how large, when last updated. The card spreads them over two
// lines, the row puts them on one.
namespace ContainerSummary {

// "12 captures", and " · 3.4 MB" when the container holds at least a byte.
QString countText(const LibraryViewModel::ProjectSummary &summary);
// `prefix` ("Updated " on cards, "updated " on rows; plain English) before
// the relative time of the last update; nothing without one.
std::optional<QString> updatedText(const LibraryViewModel::ProjectSummary &summary, Date now, const QString &prefix);

} // namespace ContainerSummary

} // namespace glimora
