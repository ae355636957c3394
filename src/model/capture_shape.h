#pragma once

#include "foundation/text_enum.h"

namespace glimora {

// The refinement and rule condition by proportions; rules store the raw value
// as a JSON string (toJson / decodeTextEnum).
enum class CaptureShape { landscape, portrait, square, veryTall, veryWide };

template <> struct TextEnum<CaptureShape> {
    static constexpr const char *typeName = "CaptureShape";
    static constexpr std::array allCases{
        CaptureShape::landscape, CaptureShape::portrait, CaptureShape::square, CaptureShape::veryTall,
        CaptureShape::veryWide};
    static constexpr std::array<const char *, 5> rawValues{"landscape", "portrait", "square", "veryTall", "veryWide"};
};

// The title shown to the user, in the interface language.
QString title(CaptureShape value);

} // namespace glimora
