#pragma once

#include "foundation/text_enum.h"

#include <QtGlobal>
#include <optional>

namespace glimora {

// A browser viewport: one of four presets, or a custom width and height.
// Its plain label ("Phone · 390 × 844", "Custom · 1280 × 720") is what the
// capture metadata stores; parse() reads such text back.
class CaptureViewport {
public:
    enum class Preset { phone, tablet, desktop1440, desktop1920 };

    static CaptureViewport preset(Preset preset);
    static CaptureViewport custom(qint64 width, qint64 height);

    bool isPreset() const { return preset_.has_value(); }
    bool isCustom() const { return !preset_.has_value(); }
    // The preset of a preset value; absent for a custom size.
    std::optional<Preset> presetValue() const { return preset_; }
    // The size in browser pixels (a preset's own size for presets).
    qint64 width() const { return width_; }
    qint64 height() const { return height_; }

    // The plain English label; never localised (stored in the metadata).
    QString label() const;
    // The label with its title in the interface language.
    QString localizedLabel() const;

    // Trimmed text equal to a preset label gives that preset; otherwise the
    // first two runs of ASCII digits (both at least 1) give a custom size.
    static std::optional<CaptureViewport> parse(const QString &text);

    // Same case with equal payloads: a custom size equal to a preset's size
    // is not that preset.
    friend bool operator==(const CaptureViewport &a, const CaptureViewport &b)
    {
        return a.preset_ == b.preset_ && a.width_ == b.width_ && a.height_ == b.height_;
    }

private:
    CaptureViewport(std::optional<Preset> preset, qint64 width, qint64 height)
        : preset_(preset), width_(width), height_(height)
    {
    }

    std::optional<Preset> preset_;
    qint64 width_ = 0;
    qint64 height_ = 0;
};

template <> struct TextEnum<CaptureViewport::Preset> {
    static constexpr const char *typeName = "Preset";
    static constexpr std::array allCases{CaptureViewport::Preset::phone, CaptureViewport::Preset::tablet,
                                         CaptureViewport::Preset::desktop1440, CaptureViewport::Preset::desktop1920};
    static constexpr std::array<const char *, 4> rawValues{"phone", "tablet", "desktop1440", "desktop1920"};
};

qint64 presetWidth(CaptureViewport::Preset preset);
qint64 presetHeight(CaptureViewport::Preset preset);
// "Phone", "Tablet" or "Desktop" (both desktop presets), never localised.
QString plainTitle(CaptureViewport::Preset preset);
// The title in the interface language.
QString title(CaptureViewport::Preset preset);

size_t qHash(const CaptureViewport &viewport, size_t seed = 0);

} // namespace glimora
