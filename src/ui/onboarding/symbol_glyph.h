#pragma once

#include "foundation/palette.h"

#include <QWidget>
#include <functional>

namespace glimora {

// One desktop symbol ("folder.fill", "lock") as a small decorative view, at
// a font size, in a colour chosen for the appearance it is shown in.
class SymbolGlyph : public QWidget {
    Q_OBJECT
public:
    using ColourFor = std::function<QColor(EffectiveAppearance)>;

    SymbolGlyph(const QString &symbolName, qreal size, ColourFor colour, QWidget *parent = nullptr);

    QString symbolName() const { return symbolName_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString symbolName_;
    qreal size_;
    ColourFor colour_;
};

} // namespace glimora
