#pragma once

#include <QRectF>
#include <QWidget>
#include <optional>

namespace glimora {

// The setup sidebar's footer: a drive glyph beside "Nothing indexed yet"
// and, when known, the free space of the home folder's volume, each
// wrapped to the column's width, never cut. One element for assistive
// technology.
class OnboardingSidebarFooter : public QWidget {
    Q_OBJECT
public:
    static constexpr int horizontalPadding = 22;
    static constexpr int verticalPadding = 14;
    static constexpr int partSpacing = 11;
    static constexpr qreal statusWidth = 22;
    static constexpr qreal statusHeight = 18;
    static constexpr qreal driveSymbolSize = 15;
    static constexpr qreal lineSpacing = 3;

    explicit OnboardingSidebarFooter(std::optional<qint64> freeSpace, QWidget *parent = nullptr);

    // Shows another figure; public so that a gallery can show a fixed one
    // rather than whatever the disk holds when it is drawn.
    void setFreeSpace(std::optional<qint64> freeSpace);

    QString statusLine() const;
    // Absent while the free space is unknown.
    std::optional<QString> freeLine() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Where the two texts go at a width, top to bottom.
    struct TextRects {
        QRectF status;
        QRectF free;  // empty without a free-space line
        qreal bottom = 0;
    };
    TextRects textRects(qreal width) const;
    void refresh();

    std::optional<qint64> freeSpace_;
};

} // namespace glimora
