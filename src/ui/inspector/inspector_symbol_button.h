#pragma once

#include "foundation/palette.h"

#include <QAbstractButton>
#include <functional>

namespace glimora {

// A borderless button that is only a symbol ("doc.on.doc", "star.fill"), at
// a glyph size, in a colour chosen for the appearance it is shown in. Its
// help text is also its accessible name unless one is set.
class InspectorSymbolButton : public QAbstractButton {
    Q_OBJECT
public:
    using ColourFor = std::function<QColor(EffectiveAppearance)>;
    static constexpr qreal pressedOpacity = 0.6;
    // The corners of the focus ring around the glyph.
    static constexpr qreal focusCornerRadius = 4;

    InspectorSymbolButton(const QString &symbolName, qreal size, ColourFor colour, QWidget *parent = nullptr);

    QString symbolName() const { return symbolName_; }
    void setSymbol(const QString &symbolName, ColourFor colour);
    // The secondary label colour, which most of these buttons use.
    static ColourFor secondary();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString symbolName_;
    qreal size_;
    ColourFor colour_;
};

} // namespace glimora
