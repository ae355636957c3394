#pragma once

#include "foundation/palette.h"
#include "ui/kit/hover_button.h"

#include <QColor>

namespace glimora {

// How a labelled command button is drawn: its kind and the minimum height of
// its label area (callers always pass both; screens use 26, 32 and 40).
// A destructive button that is a dialog's default (Return chooses it) is
// `prominent`: filled with the system red like a primary button with the
// accent, so it stands apart from Cancel beside it.
struct GlimoraButtonStyle {
    enum class Kind { primary, secondary, destructive };

    Kind kind;
    qreal height;
    bool prominent = false;

    bool isFilled() const { return kind == Kind::primary || (kind == Kind::destructive && prominent); }
};

// The labelled command button of dialogs, editors and screens: a full-width
// pill with continuous corners, its text centred. The fill follows the kind
// and the hover; the whole button is at 0.45 opacity when disabled, else
// 0.8 while pressed. Pressing animates with Motion::press, hovering with
// Motion::hover. Only the pill's shape takes clicks.
class GlimoraButton : public HoverButton {
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 7;
    static constexpr qreal horizontalPadding = 12;
    static constexpr qreal fontSize = 13;
    static constexpr qreal disabledOpacity = 0.45;
    static constexpr qreal pressedOpacity = 0.8;

    GlimoraButton(const QString &text, GlimoraButtonStyle style, QWidget *parent = nullptr);

    GlimoraButtonStyle buttonStyle() const { return style_; }

    // What is drawn now, for the current appearance and animation state.
    QColor fillColor() const;
    QColor borderColor() const;
    QColor textColor() const;
    qreal opacity() const;

    // An extra factor on the whole button's opacity, for a row of buttons
    // shown dimmed: cheaper than an opacity effect on their parent, which
    // renders them through an offscreen pixmap on every paint.
    void setDimming(qreal factor);
    qreal dimming() const { return dimming_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The drawing of a button for views that paint buttons of their own
    // rather than hold widgets: the same look for the same style, text,
    // hover amount (0…1) and opacity, in `rect` (painter coordinates).
    static QColor fillColor(const GlimoraButtonStyle &style, EffectiveAppearance appearance, qreal hover);
    static QColor borderColor(const GlimoraButtonStyle &style, EffectiveAppearance appearance);
    static QColor textColor(const GlimoraButtonStyle &style, EffectiveAppearance appearance);
    static QSize sizeHint(const QString &text, const GlimoraButtonStyle &style);
    static void paint(QPainter &painter, const QRectF &rect, const QString &text, const GlimoraButtonStyle &style,
                      EffectiveAppearance appearance, qreal hover, qreal opacity);
    // The label alone, at the painter's opacity: paint() is the pill and then this.
    static void paintLabel(QPainter &painter, const QRectF &rect, const QString &text, const GlimoraButtonStyle &style,
                           EffectiveAppearance appearance);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;

private:
    static QFont labelFont(const GlimoraButtonStyle &style);
    QRectF pillRect() const;

    GlimoraButtonStyle style_;
    AnimatedValue press_;
    qreal dimming_ = 1;
};

} // namespace glimora
