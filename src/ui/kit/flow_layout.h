#pragma once

#include <QLayout>
#include <QList>
#include <QSize>
#include <limits>
#include <vector>

namespace glimora {

// Places its items like words in a paragraph: left to right in their order,
// starting a new line whenever the next item would not fit the width. Each
// item keeps its ideal size (its size hint); nothing is stretched, shrunk or
// justified, lines share their top edge and start at the left. An item wider
// than the layout takes a line of its own and overflows. The layout's height
// follows its width. Nothing is cached: every request measures anew.
class FlowLayout : public QLayout {
    Q_OBJECT
public:
    // One line of items.
    struct Row {
        std::vector<int> indices; // positions of the line's items, in order
        qreal y = 0;              // top of the line, from the top of the layout
        qreal width = 0;          // the items' widths plus the spacing between them
        qreal height = 0;         // the tallest item's height
    };

    explicit FlowLayout(int spacing, QWidget *parent = nullptr);
    ~FlowLayout() override;

    // The line breaking for items of the given ideal sizes within maxWidth.
    static std::vector<Row> rows(const std::vector<QSize> &sizes, int spacing, qreal maxWidth);
    // The same for this layout's shown items and spacing; indices count
    // every item, hidden ones included.
    std::vector<Row> rows(qreal maxWidth = std::numeric_limits<qreal>::infinity()) const;

    int spacing() const override { return spacing_; }
    void setSpacing(int spacing) override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    // Without a proposed width everything lies on one line.
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    static QSize shownSize(const QLayoutItem &item, qreal maxWidth);
    static qreal reportedHeight(const std::vector<Row> &lines);

    QList<QLayoutItem *> items_;
    int spacing_;
};

} // namespace glimora
