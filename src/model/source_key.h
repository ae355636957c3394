#pragma once

#include <QHashFunctions>
#include <QString>
#include <functional>

namespace glimora {

// The key of one website group in the Sources section: the Desktop
// screenshots, one host, or captures whose origin is unknown.
class SourceKey {
public:
    enum class Case { desktop, host, unknown };

    static SourceKey desktop() { return SourceKey(Case::desktop, {}); }
    static SourceKey host(const QString &hostName) { return SourceKey(Case::host, hostName); }
    static SourceKey unknown() { return SourceKey(Case::unknown, {}); }

    Case kind() const { return case_; }
    // The host name of a `host` key; empty for the other cases.
    const QString &hostName() const { return host_; }

    // Same case, and for hosts exactly the same text.
    friend bool operator==(const SourceKey &, const SourceKey &) = default;

private:
    SourceKey(Case kind, const QString &host) : case_(kind), host_(host) {}

    Case case_;
    QString host_;
};

inline size_t qHash(const SourceKey &key, size_t seed = 0)
{
    return qHashMulti(seed, int(key.kind()), key.hostName());
}

} // namespace glimora

template <> struct std::hash<glimora::SourceKey> {
    size_t operator()(const glimora::SourceKey &key) const noexcept { return glimora::qHash(key); }
};
