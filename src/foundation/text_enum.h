#pragma once

#include <QString>
#include <optional>
#include <span>

namespace glimora {

// Text-valued enumerations store their raw value. Each such enum provides
//   QString rawValue(Enum);
//   template <> std::optional<Enum> fromRaw<Enum>(const QString &);  // exact, case-sensitive
//   template <> std::span<const Enum> allCases<Enum>();              // declaration order
// so call sites read fromRaw<AppLanguage>(text) and allCases<AppLanguage>().
template <typename Enum>
std::optional<Enum> fromRaw(const QString &raw);

template <typename Enum>
std::span<const Enum> allCases();

} // namespace glimora
