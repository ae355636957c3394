#pragma once

#include "ui/kit/glimora_button.h"

namespace glimora {

// The story's primary button: "Continue" followed, 8 points on, by an arrow
// to the right, on the kit's primary pill.
class StoryContinueButton : public GlimoraButton {
    Q_OBJECT
public:
    static constexpr qreal arrowSize = 12;
    static constexpr qreal arrowSpacing = 8;

    explicit StoryContinueButton(QWidget *parent = nullptr);

    QString label() const { return label_; }
    void setLabel(const QString &label);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString label_;
};

} // namespace glimora
