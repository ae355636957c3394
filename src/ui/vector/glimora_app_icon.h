#pragma once

#include <QWidget>

namespace glimora {

// The application icon in a square frame, in the artwork's own colours.
class GlimoraAppIcon : public QWidget {
    Q_OBJECT
public:
    explicit GlimoraAppIcon(qreal size, QWidget *parent = nullptr);

    qreal iconSize() const { return size_; }
    QSize sizeHint() const override;

    static constexpr const char *resourceName = "glimora-icon";
    // Parts painted "currentColor" take `foreground`.
    static void paint(QPainter &painter, const QRectF &frame, const QColor &foreground);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal size_;
};

} // namespace glimora
