/*
 * Describes one sidebar destination as a case plus an optional payload, usable as a key in both Qt
 * and standard hash containers. The static factories are the way to build one from a case, and
 * they pair each case with its payload type. Readers check kind() or ask a payload accessor, which
 * looks at the variant's type and not at the case.
 */
#pragma once

#include "model/smart_section.h"
#include "model/source_key.h"

#include <QString>
#include <QUuid>
#include <optional>
#include <variant>

namespace glimora {

// A sidebar destination. Lives only in the view model's state; never stored.
class SidebarItem {
public:
    enum class Case {
        allCaptures, recents, favorites, desktopScreenshots, project, projects, collections, collection, smart,
        source
    };

    static SidebarItem allCaptures() { return SidebarItem(Case::allCaptures); }
    static SidebarItem recents() { return SidebarItem(Case::recents); }
    static SidebarItem favorites() { return SidebarItem(Case::favorites); }
    static SidebarItem desktopScreenshots() { return SidebarItem(Case::desktopScreenshots); }
    static SidebarItem project(const QString &name) { return SidebarItem(Case::project, name); }
    static SidebarItem projects() { return SidebarItem(Case::projects); }
    static SidebarItem collections() { return SidebarItem(Case::collections); }
    static SidebarItem collection(const QUuid &id) { return SidebarItem(Case::collection, id); }
    static SidebarItem smart(SmartSection section) { return SidebarItem(Case::smart, section); }
    static SidebarItem source(const SourceKey &key) { return SidebarItem(Case::source, key); }

    Case kind() const { return case_; }
    // Each payload accessor gives a value only for its own case.
    std::optional<QString> projectName() const { return payload<QString>(); }
    std::optional<QUuid> collectionID() const { return payload<QUuid>(); }
    std::optional<SmartSection> smartSection() const { return payload<SmartSection>(); }
    std::optional<SourceKey> sourceKey() const { return payload<SourceKey>(); }

    // Same case and equal payloads (project names as exact text).
    friend bool operator==(const SidebarItem &, const SidebarItem &) = default;

private:
    using Payload = std::variant<std::monostate, QString, QUuid, SmartSection, SourceKey>;

    // Private, because nothing here checks that the payload suits the case; the factories
    // guarantee it. Without a payload the variant holds monostate, which no accessor asks for.
    explicit SidebarItem(Case kind, Payload payload = {}) : case_(kind), payload_(std::move(payload)) {}

    // Picks the payload by type alone. This works while each payload type belongs to one case: a
    // second case carrying a QString would also answer projectName(). An empty project name still
    // gives a value, not nullopt.
    template <typename T>
    std::optional<T> payload() const
    {
        if (const T *value = std::get_if<T>(&payload_))
            return *value;
        return std::nullopt;
    }

    Case case_;
    Payload payload_;
};

// The case first, then the payload.
size_t qHash(const SidebarItem &item, size_t seed = 0);

} // namespace glimora

template <> struct std::hash<glimora::SidebarItem> {
    size_t operator()(const glimora::SidebarItem &item) const noexcept { return glimora::qHash(item); }
};
