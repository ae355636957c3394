/*
 * Combines the five fields that equality compares into one hash, each date entering as its seconds
 * value.
 */
#include "model/project.h"

#include <QHashFunctions>

namespace glimora {

using ::qHash;

size_t qHash(const Project &project, size_t seed)
{
    return qHashMulti(seed, project.name, project.url, project.captureCount,
                      project.createdAt.secondsSinceReferenceDate(), project.modifiedAt.secondsSinceReferenceDate());
}

} // namespace glimora
