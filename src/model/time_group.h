#pragma once

#include "foundation/text_enum.h"

namespace glimora {

// The refinement of a capture list by age.
enum class TimeGroup { today, yesterday, thisWeek, thisMonth, older };

template <> struct TextEnum<TimeGroup> {
    static constexpr const char *typeName = "TimeGroup";
    static constexpr std::array allCases{
        TimeGroup::today, TimeGroup::yesterday, TimeGroup::thisWeek, TimeGroup::thisMonth, TimeGroup::older};
    static constexpr std::array<const char *, 5> rawValues{"today", "yesterday", "thisWeek", "thisMonth", "older"};
};

// The title shown to the user, in the interface language.
QString title(TimeGroup value);

} // namespace glimora
