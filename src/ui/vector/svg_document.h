#pragma once

#include <QByteArray>
#include <QColor>
#include <QPainterPath>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace glimora {

// A vector drawing read from an SVG file: the filled shapes of its elements
// in document coordinates, in drawing order (later shapes lie on top). Only
// a small subset of SVG is understood: "svg", "path" and "rect" elements, the
// inherited presentation attributes fill, stroke, stroke-width,
// stroke-linecap and stroke-linejoin, and paints of black, white, #rgb,
// #rrggbb or the current colour.
struct SVGDocument {
    // What a shape is filled with: a colour of its own, or the colour given
    // at drawing time.
    struct Paint {
        enum class Kind { color, currentColor };
        Kind kind = Kind::currentColor;
        QColor color;

        static Paint makeColor(QColor value) { return {Kind::color, value}; }
        static Paint makeCurrentColor() { return {}; }
        bool operator==(const Paint &) const = default;
    };

    struct Shape {
        QPainterPath path; // non-zero winding
        Paint paint;
        bool isStroke = false; // the outline of a stroke, computed once here
    };

    QSizeF size; // the document coordinate space
    std::vector<Shape> shapes;

    // The document in these bytes, or nullopt when the XML is malformed or
    // the document has no size or no shape.
    static std::optional<SVGDocument> parse(const QByteArray &data);
};

// The paint of an attribute text; nullopt (no paint) for an absent text,
// "none" or an empty one. Forms that are not understood paint in the current
// colour.
std::optional<SVGDocument::Paint> parseSVGPaint(const std::optional<QString> &text);

} // namespace glimora
