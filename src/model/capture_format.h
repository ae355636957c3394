#pragma once

#include <QtGlobal>

#include "foundation/text_enum.h"

namespace glimora {

// The file formats that become captures.
enum class CaptureFormat : quint8 { png, jpeg, pdf };

template <> struct TextEnum<CaptureFormat> {
    static constexpr const char *typeName = "CaptureFormat";
    static constexpr std::array allCases{CaptureFormat::png, CaptureFormat::jpeg, CaptureFormat::pdf};
    static constexpr std::array<const char *, 3> rawValues{"png", "jpeg", "pdf"};
};

// The format for a file-name extension, compared after lower-casing: "png",
// "jpg"/"jpeg" and "pdf" are the complete list; anything else (the empty
// extension included) is no capture at all.
std::optional<CaptureFormat> captureFormatFromFileExtension(const QString &fileExtension);

// The short name shown for a format ("PNG", "JPG", "PDF"), the same in
// every language.
QString formatLabel(CaptureFormat format);

} // namespace glimora
