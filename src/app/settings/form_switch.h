#pragma once

#include <QAbstractButton>

namespace glimora {

// The on/off switch of the settings form: a 32 by 18 point track, accent
// coloured when on, with a white knob. Like every button it emits clicked()
// only for the user's changes; setChecked() from code emits no click, so
// handlers connected to clicked() never react to the form's own refresh.
class FormSwitch : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int trackWidth = 32;
    static constexpr int trackHeight = 18;

    explicit FormSwitch(const QString &accessibleName, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace glimora
