#pragma once

#include <QLabel>

namespace glimora {

// A plain-text label in the interface font, drawn in one of the desktop's
// label colours for the appearance it is shown in. It follows palette
// changes, so a switch between light and dark recolours it at once.
class ToneLabel : public QLabel {
    Q_OBJECT
public:
    enum class Tone { primary, secondary, tertiary };

    ToneLabel(const QFont &font, Tone tone, QWidget *parent = nullptr);

    Tone tone() const { return tone_; }
    // The colour the text is drawn in now.
    QColor textColor() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColour();

    Tone tone_;
};

} // namespace glimora
