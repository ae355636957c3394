#pragma once

#include <QColor>
#include <QPalette>
#include <optional>

namespace glimora {

// The appearance a view is drawn in: what the appearance preference resolves
// to once "system" has been looked up.
enum class EffectiveAppearance { light, dark };

// A named interface colour with one value per appearance.
class DynamicColor {
public:
    DynamicColor(QColor light, QColor dark) : light_(light), dark_(dark) {}

    QColor light() const { return light_; }
    QColor dark() const { return dark_; }
    // The dark value for the dark appearance; the light value for the light
    // appearance and for an appearance that matches neither (nullopt).
    QColor resolved(std::optional<EffectiveAppearance> appearance) const;
    // Resolved against the appearance the application currently shows.
    QColor resolved() const;

private:
    QColor light_;
    QColor dark_;
};

// The application's shared colours. Each is created once, on first use.
namespace Palette {

const DynamicColor &accent();
const DynamicColor &onAccent();
const DynamicColor &wordmarkInk();
const DynamicColor &cardFill();
const DynamicColor &border();
const DynamicColor &imagePlaceholder();
const DynamicColor &sidebarBackground();
const DynamicColor &divider();
const DynamicColor &panelBackground();
const DynamicColor &panelBorder();
const DynamicColor &illustrationFill();
const DynamicColor &illustrationBackdrop();
// The same value in both appearances.
const DynamicColor &folderBlue();
const DynamicColor &strongForeground();
const DynamicColor &subtleFill();

// The appearance the application currently shows. The appearance applier
// sets it whenever it applies a palette; light until then.
EffectiveAppearance currentAppearance();
void setCurrentAppearance(EffectiveAppearance appearance);

// The widget palette for an appearance, built from the colours above, for the
// Fusion style.
QPalette interfacePalette(EffectiveAppearance appearance);

// The appearance a Qt palette stands for, judged by its window colour, so a
// view under a palette of its own can resolve colours against it.
EffectiveAppearance appearanceOf(const QPalette &palette);

} // namespace Palette

} // namespace glimora
