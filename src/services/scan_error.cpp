/*
 * Builds the errors that keep a scan from starting and words them for the user. Each factory fixes
 * the kind, and only unreadable carries an underlying text, which description leaves out of its
 * message.
 */
#include "services/scan_error.h"

#include "foundation/localization.h"


namespace glimora {

ScanError::ScanError(Kind kind, const QUrl &url, const QString &underlying)
    : kind_(kind), url_(url), underlying_(underlying)
{
    // Runs in the body because description reads kind_ and url_, which must be set first. Keeping
    // the text in a member lets what() return a pointer that stays valid as long as the error,
    // where a temporary's would dangle.
    what_ = description().toStdString();
}

ScanError ScanError::folderMissing(const QUrl &folder)
{
    return ScanError(Kind::folderMissing, folder, {});
}

ScanError ScanError::notAFolder(const QUrl &folder)
{
    return ScanError(Kind::notAFolder, folder, {});
}

ScanError ScanError::unreadable(const QUrl &folder, const QString &underlying)
{
    return ScanError(Kind::unreadable, folder, underlying);
}

QString ScanError::description() const
{
    // The URL's last path component, also for a folder URL with a trailing "/".
    const QVariantList name{url_.adjusted(QUrl::StripTrailingSlash).fileName(QUrl::FullyDecoded)};
    switch (kind_) {
    case Kind::folderMissing:
        return localize(QStringLiteral("The folder \u201C%@\u201D can\u2019t be found. It may have been moved, "
                                       "renamed or deleted."),
                        name);
    case Kind::notAFolder:
        return localize(QStringLiteral("\u201C%@\u201D is not a folder."), name);
    case Kind::unreadable:
        return localize(QStringLiteral("Glimora Pro doesn\u2019t have permission to read \u201C%@\u201D."), name);
    }
    return {};
}

} // namespace glimora
