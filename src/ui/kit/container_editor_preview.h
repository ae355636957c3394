#pragma once

#include "model/container_appearance.h"

#include <QWidget>

namespace glimora {

// A live preview of the container being edited: its icon tile beside the
// name (or, while the name is empty, the placeholder in a fainter colour)
// and a detail line, on a rounded, bordered, subtly filled box. The name is
// shortened in its middle, the detail (often a folder path) at its start.
// Screen readers hear it as one element, "Preview: <shown name>".
class ContainerEditorPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal tileSize = 40;
    static constexpr qreal spacing = 12;
    static constexpr qreal textSpacing = 2;
    static constexpr qreal padding = 12;
    static constexpr qreal cornerRadius = 10;
    static constexpr qreal nameSize = 15;
    static constexpr qreal detailSize = 11.5;

    ContainerEditorPreview(ContainerAppearance appearance, const QString &name, const QString &placeholder,
                           const QString &detail, QWidget *parent = nullptr);

    ContainerAppearance appearance() const { return appearance_; }
    void setAppearance(ContainerAppearance appearance);
    QString name() const { return name_; }
    void setName(const QString &name);
    void setPlaceholder(const QString &placeholder);

    // The name when it has a character (blanks count), else the placeholder.
    QString shownName() const;
    bool showsPlaceholder() const { return name_.isEmpty(); }
    QString detail() const { return detail_; }
    void setDetail(const QString &detail);
    QColor nameColor() const;
    // The texts as they fit the current width.
    QString elidedName() const;
    QString elidedDetail() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF textRect() const;
    void updateAccessibleName();

    ContainerAppearance appearance_;
    QString name_;
    QString placeholder_;
    QString detail_;
};

} // namespace glimora
