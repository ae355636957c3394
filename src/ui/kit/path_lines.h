#pragma once

#include <QString>
#include <QStringList>

class QFont;

namespace glimora {

// A file-system path in lines of `width`, broken where a person would: each
// line ends after the last "/" (with the spaces that follow it, as in
// "Downloads / Glimora") that fits on it, and a name is broken only when it
// alone is wider than a line, then between its words where it can. Works on
// any path form and script; the lines joined give the path back.
QStringList pathLines(const QString &path, const QFont &font, qreal width);

} // namespace glimora
