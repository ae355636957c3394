#pragma once

#include "foundation/date.h"
#include "model/capture.h"
#include "platform/file_identity.h"

#include <optional>

namespace glimora {

// What tells a capture's file from another file that comes to its path
// later: its inode and its birth time (the modification time where the file
// system records none). A rename or a move within the file system keeps
// both; a new file has another inode, or the inode of a deleted file with
// another birth time.
struct FileMark {
    quint64 inode = 0;
    Date createdAt;

    // Nothing for a capture no scanner read the inode of.
    static std::optional<FileMark> of(const Capture &capture)
    {
        if (!capture.fileID)
            return std::nullopt;
        return FileMark{*capture.fileID, capture.createdAt};
    }
    static FileMark of(const FileIdentity &identity) { return FileMark{identity.inode, identity.createdAt}; }

    friend bool operator==(const FileMark &, const FileMark &) = default;
};

// Whether the capture listed now is the file a holder marked; a capture or
// a holder without a mark is taken at its word (its path).
inline bool isSameFile(const std::optional<FileMark> &held, const Capture &listed)
{
    return !held || !listed.fileID || (*listed.fileID == held->inode && listed.createdAt == held->createdAt);
}

} // namespace glimora
