#pragma once

#include <QToolButton>

namespace glimora {

// A tool button whose text asks for its whole width but takes less when its
// layout has no more room, cut at its end with an ellipsis then: a long name
// on it never widens the column that holds it. text() stays the whole text.
class ElidedToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit ElidedToolButton(QWidget *parent = nullptr);

    // What the button shows of its text at its present width.
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    void initStyleOption(QStyleOptionToolButton *option) const override;

private:
    // The room the style takes around the text.
    int chromeWidth() const;

    mutable bool isMeasuring_ = false;
};

} // namespace glimora
