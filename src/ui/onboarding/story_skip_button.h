#pragma once

#include <QAbstractButton>

namespace glimora {

// "Skip" at the story's top right: just its text, in the secondary colour,
// dimmed while pressed.
class StorySkipButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal fontSize = 13;

    explicit StorySkipButton(QWidget *parent = nullptr);

    QColor textColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace glimora
