#pragma once

#include <QAbstractButton>

namespace glimora {

// The small on/off switch of a rule's row. It paints the value it is given
// and never flips itself: a click only emits clicked(), and the row asks the
// model, whose answer (stored at once, after a check, or not at all) comes
// back through setOn(). A rule waiting for a scan keeps showing its stored
// position that way.
class RuleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    // The desktop's mini switch.
    static constexpr qreal trackWidth = 26;
    static constexpr qreal trackHeight = 15;
    static constexpr qreal knobInset = 1.5;
    static constexpr qreal disabledOpacity = 0.45;

    explicit RuleSwitch(QWidget *parent = nullptr);

    bool isOn() const { return isChecked(); }
    void setOn(bool on) { setChecked(on); }

    // What is drawn now.
    QColor trackColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Checkable only so that assistive technology reads its state.
    void nextCheckState() override {}
};

} // namespace glimora
