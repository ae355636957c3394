#pragma once

#include "foundation/text_enum.h"

#include <QtGlobal>

namespace glimora {

// What a capture shows: a desktop-sized page, a phone-sized page or a part
// of a page the user selected.
enum class CaptureKind : quint8 { desktop, mobile, selectedArea };

template <> struct TextEnum<CaptureKind> {
    static constexpr const char *typeName = "CaptureKind";
    static constexpr std::array allCases{CaptureKind::desktop, CaptureKind::mobile, CaptureKind::selectedArea};
    static constexpr std::array<const char *, 3> rawValues{"desktop", "mobile", "selectedArea"};
};

// Localised title ("Desktop" is looked up under "DesktopViewport").
QString title(CaptureKind kind);

// Guesses the kind from a pixel size: no kind without both sizes or with a
// size of 0 or less; tall and narrow is mobile, wide is desktop, the rest a
// selected area.
std::optional<CaptureKind> inferCaptureKind(std::optional<qint64> width, std::optional<qint64> height);

} // namespace glimora
