#pragma once

#include <QtGlobal>

#include "foundation/text_enum.h"

namespace glimora {

// Where a capture was found: the library folder or the connected Desktop.
enum class CaptureSource : quint8 { glimoraFolder, desktop };

template <> struct TextEnum<CaptureSource> {
    static constexpr const char *typeName = "CaptureSource";
    static constexpr std::array allCases{CaptureSource::glimoraFolder, CaptureSource::desktop};
    static constexpr std::array<const char *, 2> rawValues{"glimoraFolder", "desktop"};
};

} // namespace glimora
