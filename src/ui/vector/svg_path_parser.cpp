/*
 * Turns SVG path data into a QPainterPath in two passes: the text is cut into command and number
 * tokens, then an interpreter walks the tokens once, left to right, and appends to the path.
 * Between commands the interpreter carries the current point, the start of the subpath, the last
 * curve control points and the command to repeat when numbers follow without a letter. Arcs become
 * cubic curves, with svgAngleBetween supplying their angles. The first missing operand or unknown
 * command abandons the whole path, so a caller never gets a partial one.
 */
#include "ui/vector/svg_path_parser.h"

#include "ui/vector/svg_number.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace glimora {

namespace SVGPathParser {

// Characters gather in `pending` until a letter, a separator, a minus or a second point ends the
// number. "M10-5.5.5" gives M, 10, -5.5 and 0.5: the minus ends "10" and the second point ends
// "-5.5".
std::vector<Token> tokenize(QStringView data)
{
    std::vector<Token> tokens;
    QString pending;
    const auto flush = [&] {
        // Empty text is no number either, so a run of separators such as ", " adds no token.
        if (const auto value = readSVGNumber(pending))
            tokens.push_back(Token::makeNumber(*value));
        pending.clear();
    };
    for (const char32_t c : data.toUcs4()) {
        // An e or E always stays with the number, so "1e3" is one token and neither letter can
        // become a command.
        const bool isExponent = c == U'e' || c == U'E';
        if (!isExponent && QChar::isLetter(c)) {
            flush();
            tokens.push_back(Token::makeCommand(c));
        } else if (c == U'-') {
            // A minus starts a new number, except right after an exponent mark.
            if (!pending.isEmpty() && !pending.endsWith(u'e') && !pending.endsWith(u'E'))
                flush();
            pending.append(u'-');
        } else if (c == U'.') {
            // A second decimal point starts a new number: "1.5.5" is 1.5 and 0.5.
            if (pending.contains(u'.'))
                flush();
            pending.append(u'.');
        } else if (QChar::isSpace(c) || c == U',') {
            flush();
        } else {
            pending.append(QString::fromUcs4(&c, 1));
        }
    }
    // The last number has nothing after it to end it.
    flush();
    return tokens;
}

namespace {

constexpr double pi = 3.14159265358979323846;

// Appends the elliptical arc from the path's current point `from` to `to` as
// cubic segments (endpoint to centre parameterisation, then a quarter-turn
// at most per segment).
void appendArc(QPainterPath &path, QPointF from, double rx, double ry, double rotationDegrees, bool largeArc,
               bool sweep, QPointF to)
{
    rx = std::abs(rx);
    ry = std::abs(ry);
    const double phi = rotationDegrees * pi / 180.0;
    const double s = std::sin(phi);
    const double c = std::cos(phi);

    // Half the chord, turned into the ellipse's own axes. With the chord's midpoint as origin the
    // two ends are (x1p, y1p) and its negative, which the centre and angle formulas below rely on.
    const double dx = (from.x() - to.x()) / 2;
    const double dy = (from.y() - to.y()) / 2;
    const double x1p = c * dx + s * dy;
    const double y1p = -s * dx + c * dy;

    // Above 1 the radii are too short to reach both ends, and both grow by the same factor until
    // they just do. Radii of 5 between (0,0) and (20,0) give 100 / 25 = 4, so each doubles to 10.
    const double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }

    const double rx2 = rx * rx;
    const double ry2 = ry * ry;
    const double denominator = rx2 * y1p * y1p + ry2 * x1p * x1p;
    double q = denominator == 0 ? 0 : (rx2 * ry2 - rx2 * y1p * y1p - ry2 * x1p * x1p) / denominator;
    // After the scaling above q should be 0, but rounding can leave it slightly negative, and its
    // square root would be NaN.
    if (q < 0)
        q = 0;
    // Two ellipses of these radii pass through both ends; the sign of the coefficient picks the
    // centre that fits the two flags.
    double coefficient = std::sqrt(q);
    if (largeArc == sweep)
        coefficient = -coefficient;

    const double cxp = coefficient * rx * y1p / ry;
    const double cyp = -coefficient * ry * x1p / rx;
    const double cx = c * cxp - s * cyp + (from.x() + to.x()) / 2;
    const double cy = s * cxp + c * cyp + (from.y() + to.y()) / 2;

    // Directions from the centre to the start and the end, divided by the radii so that the angles
    // are those of a unit circle.
    const QPointF u((x1p - cxp) / rx, (y1p - cyp) / ry);
    const QPointF v((-x1p - cxp) / rx, (-y1p - cyp) / ry);
    const double theta1 = svgAngleBetween(QPointF(1, 0), u);
    // The angle comes back between -pi and pi; a full turn is added or taken off when its sign
    // disagrees with the sweep flag. With sweep set, -pi/2 becomes 3pi/2.
    double delta = svgAngleBetween(u, v);
    if (!sweep && delta > 0)
        delta -= 2 * pi;
    else if (sweep && delta < 0)
        delta += 2 * pi;

    // Radii so small (1e-300) or large that the arithmetic above overflowed
    // leave no arc to draw: a straight line, as for zero radii.
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) || !std::isfinite(ry)
        || !std::isfinite(theta1) || !std::isfinite(delta)) {
        path.lineTo(to);
        return;
    }
    // Three quarters of a turn gives 3 segments, and a zero angle still gives 1, so the division
    // below holds. The finite check has to come first: converting NaN or infinity to int is
    // undefined.
    const int segments = std::max(1, int(std::ceil(std::abs(delta) / (pi / 2))));
    const double step = delta / segments;
    // Handle length of a cubic that follows an arc of this angle, about 0.5523 for a quarter turn.
    // A negative step makes it negative, which turns the handles the other way.
    const double k = 4.0 / 3.0 * std::tan(step / 4);

    const auto point = [&](double theta) {
        return QPointF(cx + rx * c * std::cos(theta) - ry * s * std::sin(theta),
                       cy + rx * s * std::cos(theta) + ry * c * std::sin(theta));
    };
    const auto derivative = [&](double theta) {
        return QPointF(-rx * c * std::sin(theta) - ry * s * std::cos(theta),
                       -rx * s * std::sin(theta) + ry * c * std::cos(theta));
    };
    for (int i = 0; i < segments; ++i) {
        const double a = theta1 + i * step;
        const double b = a + step;
        // The last segment ends on `to` itself, so rounding leaves no gap before the next command.
        const QPointF end = i == segments - 1 ? to : point(b);
        path.cubicTo(point(a) + k * derivative(a), end - k * derivative(b), end);
    }
}

// Reads tokens into a path; every operand must be a number token.
class Interpreter {
public:
    explicit Interpreter(std::vector<Token> tokens) : tokens_(std::move(tokens)) { path_.setFillRule(Qt::WindingFill); }

    // Each round runs one command with one set of operands. It either moves past a token or fails,
    // so the loop ends.
    std::optional<QPainterPath> run()
    {
        while (position_ < tokens_.size()) {
            char32_t command = previous_;
            if (tokens_[position_].kind == Token::Kind::command)
                command = tokens_[position_++].command;
            // Set before step(), because a move replaces it with the line command for the pairs
            // that follow.
            previous_ = command;
            if (!step(command))
                return std::nullopt;
        }
        return path_;
    }

private:
    bool number(double &value)
    {
        if (position_ >= tokens_.size() || tokens_[position_].kind != Token::Kind::number)
            return false;
        value = tokens_[position_++].number;
        return true;
    }

    // A point operand; relative ones are offset by the point the command
    // started at.
    bool point(QPointF &value, bool relative, QPointF origin)
    {
        double x = 0;
        double y = 0;
        if (!number(x) || !number(y))
            return false;
        value = relative ? QPointF(origin.x() + x, origin.y() + y) : QPointF(x, y);
        return true;
    }

    bool step(char32_t command)
    {
        // Commands are ASCII letters; any other letter names no command.
        if (command > 0x7f)
            return false;
        const char letter = char(command);
        const bool relative = letter >= 'a' && letter <= 'z';
        const char kind = char(relative ? letter - 'a' + 'A' : letter);
        // A smooth curve reflects the previous control point only directly after a curve of its
        // own family; any other command forgets that point.
        if (kind != 'C' && kind != 'S')
            cubicControl_.reset();
        if (kind != 'Q' && kind != 'T')
            quadraticControl_.reset();
        // Relative operands of one command all count from here, not from each other: "c1 1 2 2 3
        // 3" at (10,10) uses (11,11), (12,12) and (13,13).
        const QPointF start = current_;

        switch (kind) {
        case 'M': {
            QPointF to;
            if (!point(to, relative, start))
                return false;
            path_.moveTo(to);
            current_ = subpathStart_ = to;
            // Further pairs of numbers draw lines.
            previous_ = relative ? U'l' : U'L';
            return true;
        }
        case 'L': {
            QPointF to;
            if (!point(to, relative, start))
                return false;
            path_.lineTo(to);
            current_ = to;
            return true;
        }
        case 'H': {
            double x = 0;
            if (!number(x))
                return false;
            current_ = QPointF(relative ? start.x() + x : x, start.y());
            path_.lineTo(current_);
            return true;
        }
        case 'V': {
            double y = 0;
            if (!number(y))
                return false;
            current_ = QPointF(start.x(), relative ? start.y() + y : y);
            path_.lineTo(current_);
            return true;
        }
        case 'C': {
            QPointF c1, c2, to;
            if (!point(c1, relative, start) || !point(c2, relative, start) || !point(to, relative, start))
                return false;
            path_.cubicTo(c1, c2, to);
            current_ = to;
            cubicControl_ = c2;
            return true;
        }
        case 'S': {
            // The previous control point mirrored through the current point: (8,6) seen from
            // (10,10) gives (12,14).
            const QPointF c1 = cubicControl_ ? 2 * start - *cubicControl_ : start;
            QPointF c2, to;
            if (!point(c2, relative, start) || !point(to, relative, start))
                return false;
            path_.cubicTo(c1, c2, to);
            current_ = to;
            cubicControl_ = c2;
            return true;
        }
        case 'Q': {
            QPointF control, to;
            if (!point(control, relative, start) || !point(to, relative, start))
                return false;
            path_.quadTo(control, to);
            current_ = to;
            quadraticControl_ = control;
            return true;
        }
        case 'T': {
            const QPointF control = quadraticControl_ ? 2 * start - *quadraticControl_ : start;
            QPointF to;
            if (!point(to, relative, start))
                return false;
            path_.quadTo(control, to);
            current_ = to;
            // The mirrored point is kept, so a chain of T commands goes on reflecting.
            quadraticControl_ = control;
            return true;
        }
        case 'A': {
            double rx = 0, ry = 0, rotation = 0, largeArc = 0, sweep = 0;
            QPointF to;
            if (!number(rx) || !number(ry) || !number(rotation) || !number(largeArc) || !number(sweep)
                || !point(to, relative, start))
                return false;
            // appendArc divides by both radii, and equal ends give it no chord to place a centre
            // by.
            if (rx == 0 || ry == 0 || to == start)
                path_.lineTo(to);
            else
                appendArc(path_, start, rx, ry, rotation, largeArc != 0, sweep != 0, to);
            current_ = to;
            return true;
        }
        case 'Z':
            // A number right after a close-path would repeat it with operands.
            if (position_ < tokens_.size() && tokens_[position_].kind == Token::Kind::number)
                return false;
            path_.closeSubpath();
            // A relative command after the close counts from the start of the subpath.
            current_ = subpathStart_;
            return true;
        default:
            return false;
        }
    }

    std::vector<Token> tokens_;
    std::size_t position_ = 0;
    QPainterPath path_;
    QPointF current_;
    QPointF subpathStart_;
    // Data that opens with numbers is therefore read as a move.
    char32_t previous_ = U'M';
    std::optional<QPointF> cubicControl_;
    std::optional<QPointF> quadraticControl_;
};

} // namespace

std::optional<QPainterPath> parse(QStringView data)
{
    return Interpreter(tokenize(data)).run();
}

} // namespace SVGPathParser

// The arc cosine gives only the size of the angle; the sign comes from the cross product, so (1,0)
// to (0,-1) is -pi/2. A zero vector counts as angle 0, and the clamp keeps a cosine rounded just
// past 1 from giving NaN.
double svgAngleBetween(QPointF u, QPointF v)
{
    const double lengths = std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y());
    const double cosine = lengths == 0 ? 1 : std::clamp((u.x() * v.x() + u.y() * v.y()) / lengths, -1.0, 1.0);
    const double angle = std::acos(cosine);
    return u.x() * v.y() < u.y() * v.x() ? -angle : angle;
}

} // namespace glimora
