#pragma once

#include "foundation/text_enum.h"

namespace glimora {

// How captures and the overviews are laid out; stored as "viewMode" and
// "containerViewMode". Titles are phrased as commands (button help texts).
enum class LibraryViewMode { largeGrid, grid, list };

template <> struct TextEnum<LibraryViewMode> {
    static constexpr const char *typeName = "LibraryViewMode";
    static constexpr std::array allCases{LibraryViewMode::largeGrid, LibraryViewMode::grid, LibraryViewMode::list};
    static constexpr std::array<const char *, 3> rawValues{"largeGrid", "grid", "list"};
};

// The title shown to the user, in the interface language.
QString title(LibraryViewMode value);

} // namespace glimora
