#pragma once

#include <QWidget>

class QLabel;

namespace glimora {

// A note inside a sheet: the "info.circle" symbol beside a wrapped text,
// both 12 pt in the secondary colour and aligned at the top, 9 apart, padded
// 12 on a rounded box (radius 8) in the subtle fill, as wide as it is given.
class InfoNote : public QWidget {
    Q_OBJECT
public:
    static constexpr int padding = 12;
    static constexpr int spacing = 9;
    static constexpr qreal textSize = 12;
    static constexpr qreal cornerRadius = 8;

    explicit InfoNote(const QString &text = QString(), QWidget *parent = nullptr);

    QLabel *label() const { return label_; }
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRectF symbolRect() const;
    void applyColours();

    QWidget *symbolSpace_;
    QLabel *label_;
};

} // namespace glimora
