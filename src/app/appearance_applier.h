#pragma once

#include "foundation/appearance_preference.h"
#include "foundation/palette.h"

#include <QObject>
#include <QPointer>

namespace glimora {

class DesktopColorScheme;

// Shows an appearance preference in every widget: the Fusion style (under
// the interface style) with our own light or dark palette. "system" follows the desktop portal's colour
// scheme and, where the desktop states none, the lightness of the platform's
// own palette; it is re-evaluated when either changes. Needs a QApplication.
class AppearanceApplier : public QObject {
    Q_OBJECT
public:
    // colorScheme is not owned; without one the applier asks the portal itself.
    explicit AppearanceApplier(DesktopColorScheme *colorScheme = nullptr, QObject *parent = nullptr);

    // The application's applier, created on first use.
    static AppearanceApplier &shared();

    void apply(AppearancePreference preference);
    AppearancePreference preference() const { return preference_; }
    // What the widgets show now.
    EffectiveAppearance appearance() const { return appearance_; }

Q_SIGNALS:
    void appearanceChanged(EffectiveAppearance appearance);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();
    void scheduleUpdate();
    QPalette platformPalette() const;

    QPointer<DesktopColorScheme> colorScheme_;
    AppearancePreference preference_ = AppearancePreference::dark;
    EffectiveAppearance appearance_ = EffectiveAppearance::light;
    bool hasApplied_ = false;
    bool updateScheduled_ = false;
};

} // namespace glimora
