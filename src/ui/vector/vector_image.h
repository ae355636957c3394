#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>

class QPainter;

namespace glimora {

struct SVGDocument;

// Draws an SVG resource (see loadSVGDocument) scaled to fit its frame,
// keeping the artwork's aspect ratio, centred. A template image fills every
// shape with one colour; otherwise shapes keep their own colours and only
// those painted "currentColor" take the foreground colour.
class VectorImage : public QWidget {
    Q_OBJECT
public:
    // Without a colour the foreground is the widget's window-text colour,
    // which it inherits from its parent.
    VectorImage(QString name, bool isTemplate, std::optional<QColor> color, QWidget *parent = nullptr);

    const QString &name() const { return name_; }
    bool isTemplate() const { return isTemplate_; }
    const std::optional<QColor> &color() const { return color_; }

    // Paints the resource into a frame; nothing when it cannot be loaded.
    // Untransformed painters get a rendering cached by size, colour and
    // device pixel ratio, so rows of icons cost a blit each. Safe on any
    // thread.
    static void paint(QPainter &painter, const QRectF &frame, const QString &name, bool isTemplate,
                      const QColor &foreground);
    // Fills the document's shapes into a frame, every time (no cache).
    static void drawDocument(QPainter &painter, const SVGDocument &document, const QRectF &frame, bool isTemplate,
                             const QColor &foreground);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString name_;
    bool isTemplate_;
    std::optional<QColor> color_;
};

} // namespace glimora
