#pragma once

#include <QString>
#include <QUrl>
#include <exception>
#include <string>

namespace glimora {

// Why a library or Desktop scan could not start. Carried through QFuture as
// the exception of the scan's future; `description()` is the user text.
class ScanError : public std::exception {
public:
    enum class Kind { folderMissing, notAFolder, unreadable };

    static ScanError folderMissing(const QUrl &folder);
    static ScanError notAFolder(const QUrl &folder);
    // `underlying` is the listing's error text; it travels with the error
    // for the log but is not shown.
    static ScanError unreadable(const QUrl &folder, const QString &underlying);

    Kind kind() const { return kind_; }
    QUrl url() const { return url_; }
    QString underlying() const { return underlying_; }

    // Localised, with the folder's last path component in curly quotes.
    QString description() const;
    const char *what() const noexcept override { return what_.c_str(); }

    friend bool operator==(const ScanError &a, const ScanError &b)
    {
        return a.kind_ == b.kind_ && a.url_ == b.url_ && a.underlying_ == b.underlying_;
    }

private:
    ScanError(Kind kind, const QUrl &url, const QString &underlying);

    Kind kind_;
    QUrl url_;
    QString underlying_;
    std::string what_;
};

} // namespace glimora
