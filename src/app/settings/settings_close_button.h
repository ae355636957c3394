#pragma once

#include <QAbstractButton>

namespace glimora {

// The settings panel's close button: a cross on a small filled circle, the
// whole circle clickable, Esc its shortcut.
class SettingsCloseButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int frameSize = 28;
    static constexpr qreal iconSize = 14;

    explicit SettingsCloseButton(QWidget *parent = nullptr);

    QSize sizeHint() const override { return QSize(frameSize, frameSize); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
};

} // namespace glimora
