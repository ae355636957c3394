#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace glimora {

// The stores' files whose latest save failed. The stores save again at
// every change and at quit; a file that keeps failing is said once, and
// again only after one of its saves has succeeded since.
class StoreSaveFailures {
public:
    struct Failure {
        QString filePath;
        QString reason;
        bool operator==(const Failure &) const = default;
    };

    // A save of `filePath` failed. The text to show when that is news,
    // else nothing (the file's earlier failure was said and holds).
    std::optional<QString> noteFailure(const QString &filePath, const QString &reason);
    void noteSaved(const QString &filePath);

    // In the order they first failed, each with its latest reason.
    const QList<Failure> &failing() const { return failing_; }
    bool isEmpty() const { return failing_.isEmpty(); }

    // What the window says when a file's save has just failed.
    static QString failureText(const Failure &failure);
    // What the quit says of the files still failing after its last saves
    // (none for an empty list).
    static QString quitText(const QList<Failure> &failures);

private:
    QList<Failure> failing_;
};

} // namespace glimora
