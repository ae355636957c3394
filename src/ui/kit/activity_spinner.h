#pragma once

#include "foundation/palette.h"

#include <QBasicTimer>
#include <QColor>
#include <QWidget>
#include <optional>

namespace glimora {

// The indeterminate progress spinner of small controls: twelve spokes
// around the centre whose brightest spoke turns once a second, in step with
// the kit's animation clock. It spins
// only while shown, takes no pointer events and is hidden from assistive
// technology (its control carries the meaning).
class ActivitySpinner : public QWidget {
    Q_OBJECT
public:
    // The desktop's spinner sizes, in points.
    static constexpr qreal smallSize = 16;
    static constexpr qreal miniSize = 10;

    // `diameter` is the drawn size (a control size, possibly scaled);
    // without a colour the spinner is grey, in the secondary label colour.
    // Colours are resolved for the appearance the spinner is painted in.
    explicit ActivitySpinner(qreal diameter, std::optional<DynamicColor> color = std::nullopt,
                             QWidget *parent = nullptr);

    qreal diameter() const { return diameter_; }
    bool isSpinning() const { return timer_.isActive(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    qreal diameter_;
    std::optional<DynamicColor> color_;
    QBasicTimer timer_;
};

} // namespace glimora
