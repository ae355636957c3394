#pragma once

#include "foundation/date.h"

#include <QString>
#include <QUrl>
#include <functional>

namespace glimora {

// One first-level sub-folder of the library folder (not a package). Its name
// is its identity; equality covers all five fields.
struct Project {
    QString name;
    QUrl url;
    int captureCount = 0;
    Date createdAt = Date::distantPast();
    Date modifiedAt = Date::distantPast();

    friend bool operator==(const Project &, const Project &) = default;
};

size_t qHash(const Project &project, size_t seed = 0);

} // namespace glimora

template <> struct std::hash<glimora::Project> {
    size_t operator()(const glimora::Project &project) const noexcept { return glimora::qHash(project); }
};
