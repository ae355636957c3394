#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QStringView>
#include <optional>
#include <vector>

namespace glimora {

// The path-data language of SVG ("M10 20 L30 40 Z"), read the way the
// artwork files were written for: a tokenizer with the format's quirks
// ("-" and a second "." start new numbers, "+" is no separator, arc flags
// need separators) and an interpreter that turns the tokens into a path.
namespace SVGPathParser {

struct Token {
    enum class Kind { command, number };
    Kind kind;
    char32_t command = 0; // when kind is command
    double number = 0;    // when kind is number

    static Token makeCommand(char32_t letter) { return {Kind::command, letter, 0}; }
    static Token makeNumber(double value) { return {Kind::number, 0, value}; }
    bool operator==(const Token &) const = default;
};

std::vector<Token> tokenize(QStringView data);

// The path, or nullopt when the data is invalid (an operand missing or
// misplaced, a letter that names no command, a number after a close-path).
// Data without any token gives an empty, valid path.
std::optional<QPainterPath> parse(QStringView data);

} // namespace SVGPathParser

// The signed angle in radians from u to v.
double svgAngleBetween(QPointF u, QPointF v);

} // namespace glimora
