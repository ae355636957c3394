#pragma once

#include "foundation/text_enum.h"

namespace glimora {

// The capture browser's format and kind filter.
enum class CaptureFilter { all, desktop, mobile, selectedArea, png, jpg, pdf };

template <> struct TextEnum<CaptureFilter> {
    static constexpr const char *typeName = "CaptureFilter";
    static constexpr std::array allCases{
        CaptureFilter::all, CaptureFilter::desktop, CaptureFilter::mobile, CaptureFilter::selectedArea,
        CaptureFilter::png, CaptureFilter::jpg, CaptureFilter::pdf};
    static constexpr std::array<const char *, 7> rawValues{
        "all", "desktop", "mobile", "selectedArea", "png", "jpg", "pdf"};
};

// The title shown to the user, in the interface language (the format
// names "PNG", "JPEG", "PDF" stay plain in every language).
QString title(CaptureFilter value);

} // namespace glimora
