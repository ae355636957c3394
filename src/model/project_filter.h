#pragma once

#include "foundation/text_enum.h"

namespace glimora {

// The chips of the projects overview.
enum class ProjectFilter { all, withCaptures, empty, recentlyActive };

template <> struct TextEnum<ProjectFilter> {
    static constexpr const char *typeName = "ProjectFilter";
    static constexpr std::array allCases{
        ProjectFilter::all, ProjectFilter::withCaptures, ProjectFilter::empty, ProjectFilter::recentlyActive};
    static constexpr std::array<const char *, 4> rawValues{"all", "withCaptures", "empty", "recentlyActive"};
};

// The title shown to the user, in the interface language.
QString title(ProjectFilter value);

} // namespace glimora
