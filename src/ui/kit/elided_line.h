#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QStaticText>
#include <QString>

class QPainter;

namespace glimora {

// One line of text, elided on the right to a width, laid out once and drawn
// as often as needed: views that paint the same label again and again (cards
// rebuilt as a grid scrolls, faces redrawn on hover) spare eliding and shaping
// it every time. Laid out again only when the text, the width or the font
// changes or the rectangle's size changes, and then taken from the lines
// laid out lately for any view when one matches. Draws what
// QPainter::drawText() draws for the elided text aligned left and top in a
// single line. GUI thread only.
class ElidedLine {
public:
    // The lines laid out lately, kept for every view: 1,024 of them, about
    // 2 MiB (counted in MemoryBudget).
    static constexpr int sharedLineCapacity = 1024;

    void paint(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font);

private:
    QString text_;
    QSizeF size_{ -1, -1 };
    QFont font_;
    QStaticText line_;
    bool needsClip_ = false;
    bool isCut_ = false;
};

} // namespace glimora
