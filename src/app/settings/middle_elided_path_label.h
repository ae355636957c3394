#pragma once

#include <QLabel>

namespace glimora {

// A file-system path shown as it is, selectable, on at most two lines
// aligned to the trailing edge. A path too long for two lines loses
// characters from its middle, replaced by an ellipsis, so both its start
// and its file or folder name stay visible. Lines break as pathLines()
// breaks them: after a "/" where they can, inside a name only when it alone
// is too long. What a user selects or copies leaves those line breaks out.
class MiddleElidedPathLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int maximumLines = 2;

    explicit MiddleElidedPathLabel(QWidget *parent = nullptr);

    QString path() const { return path_; }
    void setPath(const QString &path);

    // The lines shown for `path` in `font` at `width`.
    static QStringList shownLines(const QString &path, const QFont &font, int width);

    // The selected part of the shown text without the line breaks that
    // only wrap it, as copying gives it.
    QString selectedPathText() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void relayout();

    QString path_;
    // Where the shown text has a line break of its own wrapping.
    QList<int> breaks_;
};

} // namespace glimora
