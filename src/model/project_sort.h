#pragma once

#include "foundation/text_enum.h"

namespace glimora {

// The order of the projects overview; stored as "projectSort".
enum class ProjectSort { name, newest, oldest, mostCaptures, leastCaptures };

template <> struct TextEnum<ProjectSort> {
    static constexpr const char *typeName = "ProjectSort";
    static constexpr std::array allCases{
        ProjectSort::name, ProjectSort::newest, ProjectSort::oldest, ProjectSort::mostCaptures,
        ProjectSort::leastCaptures};
    static constexpr std::array<const char *, 5> rawValues{
        "name", "newest", "oldest", "mostCaptures", "leastCaptures"};
};

// The title shown to the user, in the interface language.
QString title(ProjectSort value);

} // namespace glimora
