#pragma once

#include "model/capture.h"

#include <QString>
#include <optional>

namespace glimora {

// The website a capture came from, by the first source that answers: the
// source URL the user stored, the host name the browser extension embedded,
// the host of the embedded page URL, the host of the download source.
std::optional<QString> captureSourceHost(const Capture &capture, const QString &storedSourceURL);

// The same rule without the stored source URL: what the file itself says.
// An embedded page URL is final: when it has no host the download source is
// not asked. A blank embedded host name counts as none, so it never forms a
// nameless group.
std::optional<QString> fileSourceHost(const Capture &capture);

} // namespace glimora
