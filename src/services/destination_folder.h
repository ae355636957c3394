#pragma once

#include <QString>
#include <optional>

namespace glimora {

// A folder inside the library, held open so that the file operations write
// into exactly that folder. It is reached from the library folder without
// following any link on the way (openat2 with RESOLVE_BENEATH and
// RESOLVE_NO_SYMLINKS, else O_NOFOLLOW one component at a time): a project
// folder that was replaced by a link to a folder elsewhere is refused, so
// nothing is ever written outside the library. The library folder itself is
// the user's choice and may be a link.
class DestinationFolder {
public:
    // Opens `folder`, which must be `libraryFolder` or lie beneath it (both
    // absolute paths). nullopt with an errno value in `error` otherwise:
    // EXDEV for a folder outside the library, ELOOP for a path through a
    // link, or what opening reported.
    static std::optional<DestinationFolder> open(const QString &libraryFolder, const QString &folder, int *error);

    DestinationFolder(DestinationFolder &&other) noexcept;
    DestinationFolder &operator=(DestinationFolder &&other) = delete;
    DestinationFolder(const DestinationFolder &) = delete;
    DestinationFolder &operator=(const DestinationFolder &) = delete;
    ~DestinationFolder();

    int fd() const { return fd_; }
    // Whether anything (a dangling link included) has this name in the folder.
    bool hasEntry(const QString &name) const;
    // The entries other than `except` whose names read as `composedName` (a
    // name in composed form, see NameRule) though their bytes differ, such
    // as one written in decomposed form elsewhere; the first such name.
    std::optional<QString> entryNamedAlike(const QString &composedName, const QString &except = QString()) const;
    // A path to the entry `name` of this very folder, through the process's
    // own descriptor, for code that works with paths: whatever happens to the
    // folder's own path meanwhile, it leads here.
    QString entryPath(const QString &name) const;

private:
    explicit DestinationFolder(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace glimora
