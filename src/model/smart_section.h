#pragma once

#include "foundation/text_enum.h"

namespace glimora {

// The sections of the sidebar's Smart group.
enum class SmartSection { unorganised, duplicates, cleanup, sources, rules };

template <> struct TextEnum<SmartSection> {
    static constexpr const char *typeName = "SmartSection";
    static constexpr std::array allCases{
        SmartSection::unorganised, SmartSection::duplicates, SmartSection::cleanup, SmartSection::sources,
        SmartSection::rules};
    static constexpr std::array<const char *, 5> rawValues{
        "unorganised", "duplicates", "cleanup", "sources", "rules"};
};

// The title shown to the user, in the interface language.
QString title(SmartSection value);

// True for the sections shown as an ordinary capture list with its chips;
// the others have screens of their own.
bool usesCaptureGrid(SmartSection section);

} // namespace glimora
