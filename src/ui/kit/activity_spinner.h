#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QWidget>
#include <optional>

namespace glimora {

// The indeterminate progress spinner of small controls: twelve spokes
// around the centre whose brightest spoke turns once a second. It spins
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
    explicit ActivitySpinner(qreal diameter, std::optional<QColor> color = std::nullopt, QWidget *parent = nullptr);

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
    std::optional<QColor> color_;
    int phase_ = 0;
    QBasicTimer timer_;
};

} // namespace glimora
