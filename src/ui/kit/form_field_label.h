#pragma once

#include <QLabel>
#include <functional>

namespace glimora {

// The small caption above a form field: the text `text` gives (asked again
// after every change of the interface language), 12 pt semibold, in the
// secondary label colour.
class FormFieldLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr qreal fontSize = 12;

    explicit FormFieldLabel(std::function<QString()> text, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColour();

    std::function<QString()> text_;
};

// Gives a label a text colour of its own, resolved for its appearance.
void setLabelColour(QLabel &label, const QColor &colour);

} // namespace glimora
