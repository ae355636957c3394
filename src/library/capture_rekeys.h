#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace glimora {

// Where the model's own file work took each capture it moved: old id → new
// id, for everything that took a capture before it moved (an open sheet, a
// menu, a queued command, an inspector field) and acts on it later. The
// lists follow a move at once, so a held id that the lists no longer show
// is followed here, move after move, to the id the file has now.
//
// Kept for the session: a menu or sheet may stay open across any number of
// rescans. An id the lists show again (a new file at a path another one
// left) is taken as it is, never followed.
class CaptureRekeys {
public:
    void note(const QString &from, const QString &to);
    // The id of the capture once known as `id`, following its moves until
    // one `isListed` accepts; `id` itself when it is listed, never moved,
    // or its file moved somewhere no list shows.
    QString follow(const QString &id, const std::function<bool(const QString &)> &isListed) const;
    bool isEmpty() const { return next_.isEmpty(); }
    // Whether the model's file work ever moved the file once at `id`.
    bool hasMoved(const QString &id) const { return next_.contains(id); }
    void clear() { next_.clear(); }

private:
    QHash<QString, QString> next_;
};

} // namespace glimora
