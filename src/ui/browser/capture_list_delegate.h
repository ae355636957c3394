#pragma once

#include <QStyledItemDelegate>

namespace glimora {

class CaptureListView;

// Paints the cells of the capture list: the Name cell with its thumbnail,
// middle-elided name and favourite star; placeholders ("None") in the
// secondary colour; sizes with digits of equal width. Every text is drawn
// as plain text.
class CaptureListDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CaptureListDelegate(CaptureListView &view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Draws text with every digit in a cell of the widest digit's width, so
    // that figures line up from row to row.
    static void drawTabularText(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font);

private:
    CaptureListView &view_;
};

} // namespace glimora
