#include "library/capture_rekeys.h"

namespace glimora {

void CaptureRekeys::note(const QString &from, const QString &to)
{
    if (from == to)
        return;
    next_.insert(from, to);
}

QString CaptureRekeys::follow(const QString &id, const std::function<bool(const QString &)> &isListed) const
{
    if (next_.isEmpty() || isListed(id))
        return id;
    // A file moved back and forth makes a cycle: each step is taken once.
    QString at = id;
    for (qsizetype steps = 0; steps < next_.size(); ++steps) {
        const auto next = next_.constFind(at);
        if (next == next_.cend())
            return id;
        at = *next;
        if (isListed(at))
            return at;
    }
    return id;
}

} // namespace glimora
