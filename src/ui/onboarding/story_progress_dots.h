#pragma once

#include <QWidget>

namespace glimora {

// The story's page dots: `count` 8 pt circles, 8 pt apart, the current one
// in the accent colour. Read as "Step n of m".
class StoryProgressDots : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal dotSize = 8;
    static constexpr qreal spacing = 8;

    explicit StoryProgressDots(int count, QWidget *parent = nullptr);

    int count() const { return count_; }
    int current() const { return current_; }
    void setCurrent(int current);
    // The colour of dot `index` as drawn now.
    QColor dotColor(int index) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateAccessibleName();

    int count_;
    int current_ = 0;
};

} // namespace glimora
