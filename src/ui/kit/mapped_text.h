#pragma once

#include <QList>
#include <QString>

namespace glimora {

// Text as a label shows it, each shown character tied to the part of a
// source text it stands for: most stand for themselves, a character put in
// to lay the text out (a line end, a break point) stands for nothing, and an
// ellipsis stands for the part it leaves out. A selection of the shown text
// maps back to the source it covers, so what a user selects or copies is
// the source itself, never the way it was laid out.
class MappedText {
public:
    // `source` shown as it is.
    explicit MappedText(const QString &source = {});

    // Builds a shown text piece by piece, in the source's order.
    static MappedText empty(const QString &source);
    // Source characters [from, to) shown as they are.
    void appendSource(qsizetype from, qsizetype to);
    // `shown` standing for source characters [from, to): nothing when
    // from == to.
    void appendStandIn(const QString &shown, qsizetype from, qsizetype to);
    // `character` put in before shown position `at`, standing for nothing.
    void insert(qsizetype at, QChar character);

    const QString &source() const { return source_; }
    const QString &shown() const { return shown_; }
    // The source behind shown characters [start, start + length).
    QString sourceOf(qsizetype start, qsizetype length) const;
    // Where a place between shown characters (0 to the shown size) falls in
    // the source, and back: the place before the first shown character that
    // stands for source at or after `at`.
    qsizetype sourcePosition(qsizetype at) const;
    qsizetype shownPosition(qsizetype at) const;
    // The place after the last shown character that stands for source
    // before `at` (an ellipsis over it too).
    qsizetype shownEnd(qsizetype at) const;

    friend bool operator==(const MappedText &, const MappedText &) = default;

private:
    QString source_;
    QString shown_;
    // Per shown character, the source range it stands for.
    QList<qsizetype> from_;
    QList<qsizetype> to_;
};

} // namespace glimora
