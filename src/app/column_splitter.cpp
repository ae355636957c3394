#include "app/column_splitter.h"

#include "foundation/palette.h"

#include <QPainter>

namespace glimora {

namespace {

class DividerHandle : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor background = palette().color(QPalette::Window);
        painter.fillRect(rect(), background);
        painter.fillRect(rect(), Palette::divider().resolved(Palette::appearanceOf(palette())));
    }
};

} // namespace

ColumnSplitter::ColumnSplitter(QWidget *parent)
    : QSplitter(Qt::Horizontal, parent)
{
    setHandleWidth(1);
}

QSplitterHandle *ColumnSplitter::createHandle()
{
    return new DividerHandle(orientation(), this);
}

} // namespace glimora
