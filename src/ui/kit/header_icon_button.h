#pragma once

#include "model/phosphor_icon.h"
#include "ui/kit/hover_button.h"

#include <functional>
#include <variant>

namespace glimora {

class ActivitySpinner;

// The square icon button of headers and bars: a toggle (sidebar, inspector,
// view modes) or a prominent one-shot action (Settings). It shows its
// glyph, or a small spinner while busy, on a rounded background whose
// colours follow the emphasis, the active state and the hover. Clicking
// runs the action, busy or not; the button never changes its own active
// state, the caller passes it.
class HeaderIconButton : public HoverButton {
    Q_OBJECT
public:
    enum class Emphasis { toggle, action };

    static constexpr qreal frameWidth = 32;
    static constexpr qreal frameHeight = 30;
    static constexpr qreal cornerRadius = 7;
    static constexpr qreal symbolSize = 14;
    static constexpr qreal phosphorSize = 16;
    static constexpr qreal pressedOpacity = 0.8;
    static constexpr qreal disabledToggleOpacity = 0.45;

    // A desktop symbol by name ("square.grid.2x2") or an icon of the set;
    // `help` (localised by the caller) is the tooltip and accessible name.
    HeaderIconButton(const QString &symbolName, const QString &help, bool isActive, bool isBusy, Emphasis emphasis,
                     std::function<void()> action, QWidget *parent = nullptr);
    HeaderIconButton(PhosphorIcon icon, const QString &help, bool isActive, bool isBusy, Emphasis emphasis,
                     std::function<void()> action, QWidget *parent = nullptr);

    Emphasis emphasis() const { return emphasis_; }
    QString help() const { return help_; }
    void setHelp(const QString &help);
    bool isActive() const { return isActive_; }
    void setActive(bool active);
    bool isBusy() const { return isBusy_; }
    void setBusy(bool busy);
    void setAction(std::function<void()> action) { action_ = std::move(action); }

    // What is drawn now, for the current appearance and animation state.
    QColor contentColor() const;
    QColor backgroundColor() const;
    qreal opacity() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
    void resizeEvent(QResizeEvent *event) override;
    void nextCheckState() override {}

private:
    using Glyph = std::variant<QString, PhosphorIcon>;

    HeaderIconButton(Glyph glyph, const QString &help, bool isActive, bool isBusy, Emphasis emphasis,
                     std::function<void()> action, QWidget *parent);
    // The content and background colours with the pointer away (0) or over
    // the button (1); the hover animation mixes them.
    QColor contentColorFor(bool hovered) const;
    QColor backgroundColorFor(bool hovered) const;
    QRectF frameRect() const;
    void placeSpinner();

    Glyph glyph_;
    QString help_;
    bool isActive_;
    bool isBusy_;
    Emphasis emphasis_;
    std::function<void()> action_;
    AnimatedValue press_;
    ActivitySpinner *spinner_;
};

} // namespace glimora
