#pragma once

#include "ui/kit/soft_shadow.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace glimora {

// A mock file-manager window listing an example library folder with five
// project folders: a title bar with window buttons, the location "Glimora",
// an "Example" badge and view modes; a sidebar of places; the folder rows
// with their item counts. Drawn from fixed data, not interactive, and read
// by assistive technology as one element naming the folders.
//
// The window is exactly 560 × 319 points; the widget adds a margin around
// it for the window's glow, which would otherwise be cut off at its edges.
class FinderIllustration : public QWidget {
    Q_OBJECT
public:
    struct ExampleFolder {
        QString name;
        int captureCount;
    };
    static const QList<ExampleFolder> &exampleFolders();

    static constexpr qreal windowWidth = 560;
    static constexpr qreal titleBarHeight = 48;
    static constexpr qreal contentHeight = 270;
    static constexpr qreal windowHeight = titleBarHeight + 1 + contentHeight;
    static constexpr qreal cornerRadius = 14;
    static constexpr qreal shadowRadius = 22;
    static constexpr int margin = 28;
    static constexpr qreal sidebarWidth = 176;
    static constexpr qreal sidebarRowHeight = 30;
    static constexpr qreal folderRowHeight = 50;
    static constexpr qreal folderListInset = 6;

    explicit FinderIllustration(QWidget *parent = nullptr);

    // The window within the widget.
    QRectF windowRect() const;
    // "Example Glimora folder with folders: " and the names in list order.
    static QString accessibleDescription();
    // The item count under a folder's name, in the current language.
    static QString countText(int captureCount);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void paintTitleBar(QPainter &painter, const QRectF &bar) const;
    void paintSidebar(QPainter &painter, const QRectF &area) const;
    void paintFolders(QPainter &painter, const QRectF &area) const;

    SoftShadow shadow_{shadowRadius};
};

} // namespace glimora
