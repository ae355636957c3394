/*
 * Reads a small subset of SVG into a flat list of filled paths. SVGDocument::parse() feeds XML
 * element events to an SVGReader, which keeps a stack of inherited attributes and turns each path
 * or rect into shapes as its start tag arrives. Strokes are converted to filled outlines here, so
 * drawing needs only fills. parseSVGPaint() decides the colour of both. Start and end events must
 * stay paired, or elements would inherit from the wrong parent.
 */
#include "ui/vector/svg_document.h"

#include "ui/vector/svg_number.h"
#include "ui/vector/svg_path_parser.h"

#include <QPainterPathStroker>
#include <QXmlStreamReader>
#include <array>
#include <algorithm>
#include <map>

namespace glimora {

namespace {

using Attributes = std::map<QString, QString>;

// Only these pass from parent to child; any other attribute is looked up on the element itself.
constexpr std::array inheritedAttributes{"fill", "stroke", "stroke-width", "stroke-linecap", "stroke-linejoin"};

std::optional<QString> attribute(const Attributes &attributes, const QString &name)
{
    const auto found = attributes.find(name);
    if (found == attributes.end())
        return std::nullopt;
    return found->second;
}

// Builds the document from the parser's element events.
class SVGReader {
public:
    void startElement(const QString &name, const Attributes &own)
    {
        // Starts from the parent's merged values, or at the root from SVG's default black fill,
        // and lets the element's own values win. A path without a fill inside a group with fill
        // "none" is therefore not filled.
        Attributes merged = attributeStack_.empty() ? Attributes{{QStringLiteral("fill"), QStringLiteral("black")}}
                                                    : attributeStack_.back();
        for (const char *key : inheritedAttributes) {
            if (const auto value = attribute(own, QString::fromLatin1(key)))
                merged[QString::fromLatin1(key)] = *value;
        }
        // Every element passes its presentation attributes on, groups included.
        attributeStack_.push_back(merged);

        if (name == QLatin1String("svg"))
            readSize(own);
        else if (name == QLatin1String("path"))
            readPath(own, merged);
        else if (name == QLatin1String("rect"))
            readRect(own, merged);
    }

    void endElement()
    {
        // Pops for elements of unknown names too, since startElement() pushes for each one.
        if (!attributeStack_.empty())
            attributeStack_.pop_back();
    }

    std::optional<QSizeF> size;
    std::vector<SVGDocument::Shape> shapes;

private:
    void readSize(const Attributes &own)
    {
        if (const auto viewBox = attribute(own, QStringLiteral("viewBox"))) {
            // Spaces and commas separate; a run of them counts as one.
            // Tabs and line breaks are not separators.
            std::vector<double> numbers;
            qsizetype partStart = 0;
            // Runs one step past the last character, so that the final number, which has no
            // separator after it, is read as well.
            for (qsizetype i = 0; i <= viewBox->size(); ++i) {
                if (i < viewBox->size() && viewBox->at(i) != u' ' && viewBox->at(i) != u',')
                    continue;
                if (const auto value = readSVGNumber(QStringView(*viewBox).mid(partStart, i - partStart)))
                    numbers.push_back(*value);
                partStart = i + 1;
            }
            // The last two of the four numbers are the width and height. Any other count falls
            // through to the width and height attributes, and both of those must be readable to
            // give a size.
            if (numbers.size() == 4) {
                size = QSizeF(numbers[2], numbers[3]);
                return;
            }
        }
        const auto width = readSVGNumber(attribute(own, QStringLiteral("width")).value_or(QString()));
        const auto height = readSVGNumber(attribute(own, QStringLiteral("height")).value_or(QString()));
        if (width && height)
            size = QSizeF(*width, *height);
    }

    void readPath(const Attributes &own, const Attributes &merged)
    {
        const auto data = attribute(own, QStringLiteral("d"));
        if (!data)
            return;
        // A path whose data cannot be parsed is left out, and the rest of the drawing is still
        // read.
        if (const auto path = SVGPathParser::parse(*data))
            emitShapes(*path, merged);
    }

    void readRect(const Attributes &own, const Attributes &merged)
    {
        const auto number = [&](const char *key) {
            return readSVGNumber(attribute(own, QString::fromLatin1(key)).value_or(QString())).value_or(0);
        };
        const auto rx = attribute(own, QStringLiteral("rx"));
        const auto ry = attribute(own, QStringLiteral("ry"));
        // A radius given alone serves for both directions: only rx of 4, or only ry of 4, gives 4
        // and 4.
        const double horizontal = rx ? number("rx") : ry ? number("ry") : 0;
        const double vertical = ry ? number("ry") : horizontal;
        // Normalizing turns a negative width or height into a positive one from the opposite edge:
        // x 10 with width -4 becomes x 6 with width 4. The clamps below rely on this, as
        // std::clamp needs an upper bound no lower than 0.
        const QRectF rect = QRectF(number("x"), number("y"), number("width"), number("height")).normalized();
        // Negative radii draw square corners.
        const double cornerWidth = std::clamp(horizontal, 0.0, rect.width() / 2);
        // Limited to half the side, so a radius of 8 on a side of 10 becomes 5.
        const double cornerHeight = std::clamp(vertical, 0.0, rect.height() / 2);
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        if (cornerWidth == 0 && cornerHeight == 0)
            path.addRect(rect);
        else
            path.addRoundedRect(rect, cornerWidth, cornerHeight, Qt::AbsoluteSize);
        emitShapes(path, merged);
    }

    void emitShapes(const QPainterPath &path, const Attributes &merged)
    {
        const auto fill = parseSVGPaint(attribute(merged, QStringLiteral("fill")));
        const auto stroke = parseSVGPaint(attribute(merged, QStringLiteral("stroke")));
        if (!fill && !stroke)
            return;
        // The fill goes in before the stroke, because later shapes lie on top. Each gets its own
        // path, since their outlines and paints differ.
        if (fill) {
            QPainterPath filled = path;
            filled.setFillRule(Qt::WindingFill);
            shapes.push_back({filled, *fill, false});
        }
        if (stroke) {
            const QString cap = attribute(merged, QStringLiteral("stroke-linecap")).value_or(QString());
            const QString join = attribute(merged, QStringLiteral("stroke-linejoin")).value_or(QString());
            // An absent or unreadable width counts as 1, SVG's default, while an explicit zero is
            // kept and tested below.
            const double width =
                readSVGNumber(attribute(merged, QStringLiteral("stroke-width")).value_or(QString())).value_or(1);
            QPainterPath outline;
            // A width of zero or less outlines nothing (the stroker would
            // quietly widen it to 1).
            if (width > 0) {
                QPainterPathStroker stroker;
                stroker.setWidth(width);
                stroker.setCapStyle(cap == QLatin1String("round")    ? Qt::RoundCap
                                    : cap == QLatin1String("square") ? Qt::SquareCap
                                                                     : Qt::FlatCap);
                stroker.setJoinStyle(join == QLatin1String("round")   ? Qt::RoundJoin
                                     : join == QLatin1String("bevel") ? Qt::BevelJoin
                                                                      : Qt::MiterJoin);
                // SVG's miter limit of 4 is measured across the whole stroke
                // width; Qt measures from the centre line, so half of it.
                stroker.setMiterLimit(2);
                outline = stroker.createStroke(path);
            }
            // Overlapping parts of the outline must add up to a solid area; the odd-even rule
            // would leave holes where a stroke crosses itself.
            outline.setFillRule(Qt::WindingFill);
            shapes.push_back({outline, *stroke, true});
        }
    }

    std::vector<Attributes> attributeStack_;
};

} // namespace

// Trims the text, then tries the forms in turn: no paint, the two named colours, and hex digits.
// Whatever matches none of them, such as "red" or "#12345", reaches the last line and takes the
// current colour.
std::optional<SVGDocument::Paint> parseSVGPaint(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const auto isTrimmed = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    qsizetype begin = 0;
    qsizetype end = text->size();
    while (begin < end && isTrimmed(text->at(begin)))
        ++begin;
    while (end > begin && isTrimmed(text->at(end - 1)))
        --end;
    const QStringView value = QStringView(*text).mid(begin, end - begin);

    if (value.isEmpty() || value == u"none")
        return std::nullopt;
    if (value == u"white")
        return SVGDocument::Paint::makeColor(QColor(255, 255, 255));
    if (value == u"black")
        return SVGDocument::Paint::makeColor(QColor(0, 0, 0));
    if (value.startsWith(u'#')) {
        QString hex = value.mid(1).toString();
        // Doubles each digit of the short form: "1af" becomes "11aaff", which the shifts below
        // split into 17, 170 and 255.
        if (hex.size() == 3)
            hex = QString(hex[0]) + hex[0] + hex[1] + hex[1] + hex[2] + hex[2];
        const bool allHexDigits = std::all_of(hex.begin(), hex.end(), [](QChar c) { return isxdigit(c.unicode()) && c.unicode() < 0x80; });
        if (hex.size() == 6 && allHexDigits) {
            const uint rgb = hex.toUInt(nullptr, 16);
            return SVGDocument::Paint::makeColor(QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff));
        }
    }
    return SVGDocument::Paint::makeCurrentColor();
}

std::optional<SVGDocument> SVGDocument::parse(const QByteArray &data)
{
    SVGReader reader;
    QXmlStreamReader xml(data);
    // Names are then compared as written, prefix included, and an undeclared prefix is not an
    // error.
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            Attributes own;
            for (const QXmlStreamAttribute &item : xml.attributes())
                own[item.qualifiedName().toString()] = item.value().toString();
            reader.startElement(xml.qualifiedName().toString(), own);
            break;
        }
        case QXmlStreamReader::EndElement:
            reader.endElement();
            break;
        default:
            break;
        }
    }
    // A syntax error also ends the loop, so shapes may have been gathered before it; they are
    // dropped rather than returned as half a drawing.
    if (xml.hasError() || !reader.size || reader.shapes.empty())
        return std::nullopt;
    // The shapes are moved out, which is fine because the reader ends with this call.
    return SVGDocument{*reader.size, std::move(reader.shapes)};
}

} // namespace glimora
