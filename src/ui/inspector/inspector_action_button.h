#pragma once

#include "ui/kit/glimora_button.h"

namespace glimora {

// A labelled command button of the inspector with a symbol before its
// text ("Open", "Reveal in Finder", …), drawn like every GlimoraButton.
class InspectorActionButton : public GlimoraButton {
    Q_OBJECT
public:
    static constexpr qreal symbolSize = 14;
    static constexpr qreal symbolSpacing = 6;

    InspectorActionButton(const QString &text, const QString &symbolName, GlimoraButtonStyle style,
                          QWidget *parent = nullptr);
    QString symbolName() const { return symbolName_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont labelFont() const;

    QString symbolName_;
};

} // namespace glimora
