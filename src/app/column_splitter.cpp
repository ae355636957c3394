/*
 * Paints the gaps between columns through a custom handle, which asks the splitter whether the
 * column before it carries the mark left by setDrawsTrailingLine.
 */
#include "app/column_splitter.h"

#include "foundation/palette.h"

#include <QPainter>

namespace glimora {

namespace {

constexpr const char *drawsTrailingLineProperty = "glimoraDrawsTrailingLine";

class DividerHandle : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The background is filled first, so a handle without a line still shows the window's
        // colour.
        painter.fillRect(rect(), palette().color(QPalette::Window));
        const auto *columns = static_cast<const ColumnSplitter *>(splitter());
        if (columns->handleDrawsLine(columns->indexOf(this)))
            painter.fillRect(rect(), Palette::divider().resolved(Palette::appearanceOf(palette())));
    }
};

} // namespace

ColumnSplitter::ColumnSplitter(QWidget *parent)
    : QSplitter(Qt::Horizontal, parent)
{
    setHandleWidth(1);
}

void ColumnSplitter::setDrawsTrailingLine(QWidget &column)
{
    column.setProperty(drawsTrailingLineProperty, true);
}

bool ColumnSplitter::handleDrawsLine(int index) const
{
    // Index 0 asks for widget(-1), which QSplitter answers with null; the index test below then
    // yields false.
    const QWidget *before = widget(index - 1);
    return index > 0 && !(before && before->property(drawsTrailingLineProperty).toBool());
}

QSplitterHandle *ColumnSplitter::createHandle()
{
    return new DividerHandle(orientation(), this);
}

} // namespace glimora
