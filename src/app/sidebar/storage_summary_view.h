#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>

namespace glimora {

class ActivitySpinner;
class LibraryViewModel;

// The sidebar's footer: how many captures of the library folder are indexed,
// how much room the folder takes and how much is free on its volume, beside
// a drive glyph that turns into a spinner while a scan runs. It only
// displays, and redraws whenever the figures it reads change.
class StorageSummaryView : public QWidget {
    Q_OBJECT
public:
    static constexpr int horizontalPadding = 22;
    static constexpr int verticalPadding = 14;
    static constexpr int partSpacing = 11;
    static constexpr qreal statusWidth = 22;
    static constexpr qreal statusHeight = 18;
    static constexpr qreal driveSymbolSize = 15;
    static constexpr qreal countSize = 12;
    static constexpr qreal detailSize = 11;
    static constexpr qreal lineSpacing = 3;
    static constexpr qreal detailSpacing = 1;

    explicit StorageSummaryView(LibraryViewModel &library, QWidget *parent = nullptr);

    // The lines as shown now; a detail line is absent while its figure is.
    QString countLine() const;
    std::optional<QString> sizeLine() const;
    std::optional<QString> freeLine() const;
    // Whether the spinner stands in for the drive glyph, and its help.
    bool isShowingSpinner() const;
    QString statusHelp() const;

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    QRectF statusFrame() const;
    // A long translation takes more lines, wrapped at words.
    static constexpr int wrapFlags = Qt::TextWordWrap;
    static qreal wrappedHeight(const QFont &font, const QString &text, qreal width);
    QStringList detailLines() const;
    qreal textWidth(int width) const;
    qreal contentHeight(int width) const;
    void refresh();

    LibraryViewModel &library_;
    ActivitySpinner *spinner_;
};

} // namespace glimora
