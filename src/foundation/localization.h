#pragma once

#include <QString>
#include <QVariantList>

namespace glimora {

// Looks up a user-visible text by its English key in the current language's
// table and fills its placeholders in order: "%@" takes text, "%lld" takes an
// integer (and the first integer picks the plural form). A key without a
// translation gives the English text with the values filled in.
QString localize(const QString &key, const QVariantList &arguments = {});

// The same lookup for a key that differs from its English default text
// ("DesktopViewport", "DesktopFolder").
QString localizeWithDefault(const QString &key, const QString &defaultValue);

} // namespace glimora
