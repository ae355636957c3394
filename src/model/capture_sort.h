#pragma once

#include "foundation/text_enum.h"

namespace glimora {

// The capture browser's order; stored as "sortOrder".
enum class CaptureSort { newest, oldest, name, size, lastViewed };

template <> struct TextEnum<CaptureSort> {
    static constexpr const char *typeName = "CaptureSort";
    static constexpr std::array allCases{
        CaptureSort::newest, CaptureSort::oldest, CaptureSort::name, CaptureSort::size, CaptureSort::lastViewed};
    static constexpr std::array<const char *, 5> rawValues{"newest", "oldest", "name", "size", "lastViewed"};
};

// The title shown to the user, in the interface language.
QString title(CaptureSort value);

} // namespace glimora
