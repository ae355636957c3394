#include "app/appearance_applier.h"

#include "platform/desktop_color_scheme.h"
#include "ui/kit/interface_style.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

namespace glimora {

AppearanceApplier::AppearanceApplier(DesktopColorScheme *colorScheme, QObject *parent)
    : QObject(parent)
    , colorScheme_(colorScheme ? colorScheme : new DesktopColorScheme(this))
{
    connect(colorScheme_, &DesktopColorScheme::changed, this, [this] {
        if (preference_ == AppearancePreference::system)
            scheduleUpdate();
    });
    // The platform announces a new theme to every window with ThemeChange.
    qApp->installEventFilter(this);
}

AppearanceApplier &AppearanceApplier::shared()
{
    static AppearanceApplier *const applier = new AppearanceApplier(nullptr, qApp);
    return *applier;
}

void AppearanceApplier::apply(AppearancePreference preference)
{
    preference_ = preference;
    update();
}

bool AppearanceApplier::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ThemeChange && hasApplied_ && preference_ == AppearancePreference::system)
        scheduleUpdate();
    return QObject::eventFilter(watched, event);
}

void AppearanceApplier::scheduleUpdate()
{
    // Every window receives its own ThemeChange: answer them once.
    if (updateScheduled_)
        return;
    updateScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        updateScheduled_ = false;
        update();
    });
}

QPalette AppearanceApplier::platformPalette() const
{
    if (!hasApplied_)
        return QApplication::palette();
    // Our palette hides the platform's: an application palette that sets no
    // role resolves to the platform's (the style's, overlaid by the theme's).
    QPalette probe(Qt::black);
    probe.setResolveMask(0);
    QApplication::setPalette(probe);
    return QApplication::palette();
}

void AppearanceApplier::update()
{
    if (!hasApplied_) {
        // Our palettes are drawn for Fusion, whatever the desktop's style,
        // with the kit's own scroll bars and menus over it.
        if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(new InterfaceStyle(fusion));
    }
    std::optional<EffectiveAppearance> desktop;
    QPalette platform;
    if (preference_ == AppearancePreference::system) {
        desktop = colorScheme_ ? colorScheme_->preferredAppearance() : std::nullopt;
        if (!desktop)
            platform = platformPalette();
    }
    const EffectiveAppearance appearance = effectiveAppearance(preference_, desktop, platform);
    Palette::setCurrentAppearance(appearance);
    QApplication::setPalette(Palette::interfacePalette(appearance));
    const bool changed = !hasApplied_ || appearance != appearance_;
    hasApplied_ = true;
    appearance_ = appearance;
    if (changed)
        Q_EMIT appearanceChanged(appearance);
}

} // namespace glimora
