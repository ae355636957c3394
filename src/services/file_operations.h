#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <optional>
#include <string>

namespace glimora {

// Anything the file operations throw; `description()` is the text to show.
class FileOperationFailure : public std::exception {
public:
    virtual QString description() const = 0;
    const char *what() const noexcept override { return message_.c_str(); }

protected:
    void setMessage(const QString &text) { message_ = text.toStdString(); }

private:
    std::string message_;
};

// The failures the operations detect themselves, before touching anything.
// Plain English, never localised, except the texts for the parts of the name
// rule that have none of their own (see NameRule).
class FileOperationError : public FileOperationFailure {
public:
    enum class Case { alreadyExists, fileMissing, invalidName };
    // Which rule an invalid name broke: a file name holds no "/" or ":" and
    // does not start with "." (which hides it), besides the rule every name
    // follows.
    enum class NameFault { slashOrColon, leadingDot, blank, hiddenCharacters, tooLong };

    static FileOperationError alreadyExists(const QString &name) { return FileOperationError(Case::alreadyExists, name); }
    static FileOperationError fileMissing(const QString &name) { return FileOperationError(Case::fileMissing, name); }
    static FileOperationError invalidName(NameFault fault = NameFault::slashOrColon)
    {
        return FileOperationError(Case::invalidName, {}, fault);
    }

    Case kind() const { return kind_; }
    const QString &name() const { return name_; }
    NameFault nameFault() const { return nameFault_; }
    QString description() const override;

    friend bool operator==(const FileOperationError &a, const FileOperationError &b)
    {
        return a.kind_ == b.kind_ && a.name_ == b.name_ && a.nameFault_ == b.nameFault_;
    }

private:
    FileOperationError(Case kind, QString name, NameFault fault = NameFault::slashOrColon);

    Case kind_;
    QString name_;
    NameFault nameFault_;
};

// A failure the file system reported (permission, a full or read-only
// volume, a name taken by someone else at the last moment): what could not
// be done, then the system's own reason.
class FileSystemError : public FileOperationFailure {
public:
    enum class Operation { rename, move, createFolder, trash };

    // `code` is the errno value, 0 when the system gave none; `reason`
    // defaults to the system's text for `code`.
    FileSystemError(Operation operation, QString name, int code, QString reason = {});
    // The destination folder `folderName` could not be opened inside the
    // library (`code` from DestinationFolder::open): a link or a folder
    // outside the library gets a sentence of its own.
    static FileSystemError destination(Operation operation, const QString &name, const QString &folderName, int code);

    Operation operation() const { return operation_; }
    const QString &name() const { return name_; }
    int code() const { return code_; }
    QString description() const override;

private:
    Operation operation_;
    QString name_;
    int code_;
    QString reason_;
};

// The only operations that change the user's files. Each is synchronous,
// works on cleaned absolute paths and returns where the item is afterwards;
// each throws FileOperationError (nothing was touched) or FileSystemError.
// No operation ever replaces an existing item, and what they create lands in
// a folder reached from the library folder without following links (see
// DestinationFolder). The item an operation acts on is reached the same way
// from its source folder (the library folder, or the Desktop folder for a
// Desktop screenshot): a folder on the way that was swapped for a link to a
// folder elsewhere is refused, so nothing outside those folders changes.
namespace FileOperations {

// The name a file or folder gets: trimmed of white space at both ends and
// composed (NameRule::normalized). Throws FileOperationError::invalidName,
// telling which rule it broke, when it follows NameRule not (with
// `extraBytes` stored after it, such as an extension), starts with "." or
// holds "/" or ":".
QString checkedName(const QString &name, qsizetype extraBytes = 0);

// Gives the file at `url` (beneath `sourceFolderURL`) the name `newName`
// plus the file's own extension, in the same folder. With
// `markScreenCapture` (a Desktop screenshot), the file is first marked as a
// screen capture, so that it stays one whatever its new name says.
QString rename(const QString &url, const QString &newName, const QString &sourceFolderURL,
               bool markScreenCapture = false);
// The path `rename` gives the file at `url` for `newName`, touching
// nothing; empty when the name is refused.
QString renamedPath(const QString &url, const QString &newName);
// Moves the item at `url` (beneath `sourceFolderURL`) into `folderURL` (the
// library folder `libraryFolderURL` or a folder beneath it), under a free
// name there.
QString move(const QString &url, const QString &folderURL, const QString &libraryFolderURL,
             const QString &sourceFolderURL);
// `name` in `folderURL`, or "base 2.ext", "base 3.ext"… when taken. Only a
// test: the name can be taken before it is used.
QString uniqueURL(const QString &name, const QString &folderURL);
// Whether `candidate` is a name uniqueURL can give `name`: the name itself
// or its numbered form.
bool isUniqueNameOf(const QString &candidate, const QString &name);
// Creates the folder `name` (trimmed) in `parentURL` (the library folder
// `libraryFolderURL` or a folder beneath it); no missing parents.
QString createFolder(const QString &name, const QString &parentURL, const QString &libraryFolderURL);
// Moves the file or folder at `url` (beneath `sourceFolderURL`) to the
// desktop Trash.
void trash(const QString &url, const QString &sourceFolderURL);
// Moves the project folder at `url` to the desktop Trash: only a folder
// directly inside `libraryFolderURL`, never a link.
void trashProjectFolder(const QString &url, const QString &libraryFolderURL);
// Removes the folders `emptiedFolders` (paths relative to the folder `url`,
// the library folder `libraryFolderURL` or a folder beneath it) that are
// empty now, deepest first, and the folders around them that held nothing
// but folders removed that way; `url` itself stays. Any other folder, empty
// or not, is never removed, nor is a hidden folder, a link or anything that
// holds an entry; a folder that cannot be read is left as it is: nothing is
// thrown.
void removeEmptiedFolders(const QString &url, const QStringList &emptiedFolders, const QString &libraryFolderURL);

} // namespace FileOperations

} // namespace glimora
