/*
 * Turns the chosen language into a locale identifier and that into the locale used for formatting.
 * For the system choice the identifier comes from the preferred languages; the region comes from
 * the system locale in either case. supportedLanguageCode() decides what counts as a match in both
 * steps. The two sources can be replaced by functions that share one mutex.
 */
#include "foundation/app_language.h"

#include "foundation/localization.h"
#include "foundation/user_defaults.h"

#include <QMutex>
#include <array>

namespace glimora {

namespace {


// Guards both provider functions below. It is held only while one is copied or replaced, not while
// it runs.
QMutex providerMutex;
std::function<QStringList()> &provider()
{
    static std::function<QStringList()> value;
    return value;
}

std::function<QLocale()> &systemLocaleProvider()
{
    static std::function<QLocale()> value;
    return value;
}

// "AppleLanguages" only takes effect at the next start, so it is read once.
const std::optional<QStringList> &startupLanguageOverride()
{
    // A static local is initialised once, even with several threads calling, so a later
    // applyOverride() does not change the value. An empty list counts as no override and lets the
    // desktop's languages answer.
    static const std::optional<QStringList> value = []() -> std::optional<QStringList> {
        const std::optional<QStringList> stored = UserDefaults::standard().stringList(QString::fromLatin1(appleLanguagesKey));
        if (!stored || stored->isEmpty())
            return std::nullopt;
        return stored;
    }();
    return value;
}

} // namespace

AppLanguage storedAppLanguage(const UserDefaults &defaults)
{
    const std::optional<QString> stored = defaults.string(QString::fromLatin1(appLanguageKey));
    if (!stored)
        return AppLanguage::system;
    return fromRaw<AppLanguage>(*stored).value_or(AppLanguage::system);
}

QString displayName(AppLanguage language)
{
    switch (language) {
    case AppLanguage::system:
        return localize(QStringLiteral("System / Default"));
    case AppLanguage::english:
        return QStringLiteral("English");
    case AppLanguage::spanish:
        return QStringLiteral("Español");
    case AppLanguage::simplifiedChinese:
        return QStringLiteral("简体中文");
    case AppLanguage::korean:
        return QStringLiteral("한국어");
    case AppLanguage::japanese:
        return QStringLiteral("日本語");
    case AppLanguage::german:
        return QStringLiteral("Deutsch");
    case AppLanguage::french:
        return QStringLiteral("Français");
    case AppLanguage::brazilianPortuguese:
        return QStringLiteral("Português (Brasil)");
    case AppLanguage::italian:
        return QStringLiteral("Italiano");
    }
    return {};
}

std::optional<QString> supportedLanguageCode(const QString &identifier)
{
    // Brings both spellings to one form: "pt_BR" and "pt-BR" become "pt-br", so the tests below
    // need lower case and hyphens only.
    const QString text = identifier.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    const auto startsWith = [&](const char *prefix) { return text.startsWith(QLatin1String(prefix)); };

    for (const char *code : { "es", "ko", "ja", "de", "fr", "it" }) {
        if (startsWith(code))
            return QString::fromLatin1(code);
    }
    // A bare "pt" counts as Brazilian, while "pt-PT" gives nothing.
    if (startsWith("pt")) {
        // European Portuguese is not offered, and no later rule applies to it.
        if (startsWith("pt-br") || text == QLatin1String("pt"))
            return QStringLiteral("pt-BR");
        return std::nullopt;
    }
    if (startsWith("zh")) {
        // Looked for anywhere in the text: "zh-Hant-TW" and "zh-HK" give nothing, while "zh-CN"
        // and a bare "zh" go on to "zh-Hans".
        for (const char *traditional : { "hant", "tw", "hk", "mo" }) {
            if (text.contains(QLatin1String(traditional)))
                return std::nullopt;
        }
        return QStringLiteral("zh-Hans");
    }
    if (startsWith("en"))
        return QStringLiteral("en");
    return std::nullopt;
}

QString localeIdentifier(AppLanguage language, const QStringList &preferredLanguages)
{
    switch (language) {
    case AppLanguage::system:
        // Unsupported entries are skipped, not treated as the end: "nl-NL", "pt-PT", "de-AT" gives
        // "de". An empty list falls through to English.
        for (const QString &preferred : preferredLanguages) {
            if (const std::optional<QString> code = supportedLanguageCode(preferred))
                return *code;
        }
        return QStringLiteral("en");
    case AppLanguage::english:
        return QStringLiteral("en");
    case AppLanguage::spanish:
        return QStringLiteral("es");
    case AppLanguage::simplifiedChinese:
        return QStringLiteral("zh-Hans");
    case AppLanguage::korean:
        return QStringLiteral("ko");
    case AppLanguage::japanese:
        return QStringLiteral("ja");
    case AppLanguage::german:
        return QStringLiteral("de");
    case AppLanguage::french:
        return QStringLiteral("fr");
    case AppLanguage::brazilianPortuguese:
        return QStringLiteral("pt-BR");
    case AppLanguage::italian:
        return QStringLiteral("it");
    }
    return QStringLiteral("en");
}

QString localeIdentifier(AppLanguage language)
{
    // A fixed language ignores the list, so the preferred languages are not fetched for it.
    if (language != AppLanguage::system)
        return localeIdentifier(language, {});
    return localeIdentifier(language, preferredLanguages());
}

AppLocale appLocale(const QString &identifier, const QLocale &system)
{
    const QLocale language(identifier);
    const QLocale::Territory region = system.territory();
    // Leaving out the week day lets AppLocale's default take it from the language's own locale.
    if (system.language() == QLocale::C || region == QLocale::AnyTerritory)
        return {language};
    // An unsupported system language gives an empty optional, which equals no identifier. With
    // "en", a system of en_GB is returned whole.
    if (supportedLanguageCode(system.name()) == identifier)
        return {system};
    // QLocale falls back to another territory when it has no data for the one asked for, so the
    // result must be checked before use. "fr" on a de_CH system gives fr_CH and passes. "de" on
    // en_US comes back with a different territory and drops to the last return, which keeps German
    // formats and a week starting on Sunday.
    const QLocale inRegion(language.language(), language.script(), region);
    if (inRegion.territory() == region && supportedLanguageCode(inRegion.name()) == identifier)
        return {inRegion, system.firstDayOfWeek()};
    return {language, system.firstDayOfWeek()};
}

AppLocale appLocale(AppLanguage language)
{
    return appLocale(localeIdentifier(language), systemLocale());
}

QLocale locale(AppLanguage language, const QStringList &preferredLanguages)
{
    // Only the languages come from the caller; the region is still that of systemLocale().
    return appLocale(localeIdentifier(language, preferredLanguages), systemLocale()).locale;
}

QLocale locale(AppLanguage language)
{
    return appLocale(language).locale;
}

// The empty list is enough here, since localeIdentifier() reads it only for system, which is
// handled before.
void applyOverride(AppLanguage language, UserDefaults &defaults)
{
    const QString key = QString::fromLatin1(appleLanguagesKey);
    if (language == AppLanguage::system)
        defaults.remove(key);
    else
        defaults.setStringList(key, { localeIdentifier(language, {}) });
}

QStringList preferredLanguages()
{
    // Copied under the lock and called after its release. QMutex is not recursive, so a provider
    // that called back into these functions would otherwise deadlock.
    std::function<QStringList()> injected;
    {
        QMutexLocker lock(&providerMutex);
        injected = provider();
    }
    if (injected)
        return injected();
    if (const std::optional<QStringList> &override = startupLanguageOverride())
        return *override;
    return QLocale::system().uiLanguages();
}

void setPreferredLanguagesProvider(std::function<QStringList()> newProvider)
{
    QMutexLocker lock(&providerMutex);
    provider() = std::move(newProvider);
}

QLocale systemLocale()
{
    std::function<QLocale()> injected;
    {
        QMutexLocker lock(&providerMutex);
        injected = systemLocaleProvider();
    }
    // Without a provider the system is asked anew on each call.
    return injected ? injected() : QLocale::system();
}

void setSystemLocaleProvider(std::function<QLocale()> newProvider)
{
    QMutexLocker lock(&providerMutex);
    systemLocaleProvider() = std::move(newProvider);
}

} // namespace glimora
