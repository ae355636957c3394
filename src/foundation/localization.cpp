/*
 * Finds user-visible texts in translation tables, fills in their arguments and switches locale and
 * table at run time. A lookup asks the language's table, then the English one, and the caller
 * falls back to the key or a default text; fillPlaceholders() then writes the arguments into the
 * result. Tables come from a process-wide cache, so the same table is the same pointer, and the
 * code compares pointers to decide whether anything changed. The instance mutex guards the locale
 * and the bundle, and is released before signals are sent or translators swapped.
 */
#include "foundation/localization.h"

#include "foundation/user_defaults.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QThread>
#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace glimora {

namespace {

// One placeholder of a format text: "%@" (text) or "%lld" (integer), either
// taking the next argument or, as "%2$@", a numbered one.
struct Placeholder {
    // Start is the index of the "%", and length covers the whole placeholder: "%2$lld" has length
    // 6 and argument 1.
    qsizetype start = 0;
    qsizetype length = 0;
    bool isInteger = false;
    int argument = 0; // zero-based
    bool isPercent = false; // "%%"
};

// Scans from left to right and returns the placeholders in text order. Numbered ones do not
// advance the counter of the plain ones: "%@ %2$@ %@" yields the arguments 0, 1 and 1. A "%" that
// starts no known form, or ends the text, is left out and so remains ordinary text.
std::vector<Placeholder> placeholders(const QString &format)
{
    std::vector<Placeholder> found;
    int nextArgument = 0;
    for (qsizetype at = format.indexOf(QLatin1Char('%')); at >= 0 && at + 1 < format.size();
         at = format.indexOf(QLatin1Char('%'), at)) {
        qsizetype cursor = at + 1;
        if (format.at(cursor) == QLatin1Char('%')) {
            // The argument -1 is no valid index, so isPercent has to be tested before the argument
            // is used.
            found.push_back({ at, 2, false, -1, true });
            at += 2;
            continue;
        }
        // An optional position: digits followed by "$".
        int position = -1;
        qsizetype digitsEnd = cursor;
        // At most three digits are read, so the position always fits an int; "%1234$@" is not
        // taken as a placeholder.
        while (digitsEnd < format.size() && format.at(digitsEnd).isDigit() && digitsEnd - cursor < 3)
            ++digitsEnd;
        bool invalidPosition = false;
        // Digits without a "$" are no position. The cursor then stays on the first digit, no
        // specifier matches, and "%5 items" is plain text.
        if (digitsEnd > cursor && digitsEnd < format.size() && format.at(digitsEnd) == QLatin1Char('$')) {
            position = format.mid(cursor, digitsEnd - cursor).toInt() - 1;
            invalidPosition = position < 0; // "%0$@" names no argument
            cursor = digitsEnd + 1;
        }
        const QStringView rest = QStringView(format).mid(cursor);
        qsizetype specifierLength = 0;
        bool isInteger = false;
        if (rest.startsWith(QLatin1String("@"))) {
            specifierLength = 1;
        } else if (rest.startsWith(QLatin1String("lld"))) {
            specifierLength = 3;
            isInteger = true;
        }
        if (specifierLength == 0 || invalidPosition) {
            // Only the "%" is skipped, so a placeholder that follows directly is still found.
            at += 1;
            continue;
        }
        const int argument = position >= 0 ? position : nextArgument++;
        found.push_back({ at, cursor + specifierLength - at, isInteger, argument, false });
        at = cursor + specifierLength;
    }
    return found;
}

// The plural form follows the value of the key's first integer placeholder.
// Plural rules read the magnitude, and -1 would mean "no count" to Qt.
int numerusArgument(const QString &key, const QVariantList &arguments)
{
    // The key is scanned rather than the translation, which may reorder its placeholders and is
    // not known before the lookup. For "%@ has %lld items" with a name and 3, the result is 3.
    for (const Placeholder &placeholder : placeholders(key)) {
        if (!placeholder.isInteger)
            continue;
        if (placeholder.argument >= arguments.size())
            return -1;
        const qlonglong value = arguments.at(placeholder.argument).toLongLong();
        // The magnitude of LLONG_MIN does not fit in qlonglong, so negating it would overflow;
        // other large values are capped at INT_MAX below.
        if (value == LLONG_MIN)
            return INT_MAX;
        return int(std::min<qlonglong>(value < 0 ? -value : value, INT_MAX));
    }
    return -1;
}

// Keeps a reference to each loaded table. QCoreApplication does not own the translators installed
// in it, so something else has to keep them alive.
struct BundleCache {
    QMutex mutex;
    std::map<QString, Localization::Bundle> bundles; // by translation file name
};

BundleCache &bundleCache()
{
    static BundleCache cache;
    return cache;
}

// A table by its file name, from the first folder that holds it; null when
// none does. Absent tables are remembered too, so each name is looked for once.
Localization::Bundle loadTable(const QString &name, const QStringList &folders)
{
    // The lock is held through loading, so two threads asking for the same name share one table.
    // The cache key is the name alone: the folders of the first call decide, and later calls get
    // that result whatever folders they pass.
    BundleCache &cache = bundleCache();
    QMutexLocker lock(&cache.mutex);
    auto existing = cache.bundles.find(name);
    if (existing != cache.bundles.end())
        return existing->second;
    auto translator = std::make_shared<QTranslator>();
    const bool loaded = std::any_of(folders.begin(), folders.end(),
                                    [&](const QString &folder) { return translator->load(name, folder); });
    // A translator that loaded nothing is dropped, so that null marks an absent table in the
    // cache.
    if (!loaded)
        translator.reset();
    cache.bundles.emplace(name, translator);
    return translator;
}

Localization::Bundle loadBundle(const QString &code)
{
    // "zh-Hans" becomes "glimora_zh_Hans", looked up in the resources compiled into the program.
    const QString name = QStringLiteral("glimora_") + QString(code).replace(QLatin1Char('-'), QLatin1Char('_'));
    return loadTable(name, { QStringLiteral(":/i18n") });
}

// Qt names its tables after the language and, where it has several, the
// country: Simplified Chinese is "zh_CN".
QString qtTableName(const QString &code)
{
    if (code == QLatin1String("zh-Hans"))
        return QStringLiteral("qtbase_zh_CN");
    return QStringLiteral("qtbase_") + QString(code).replace(QLatin1Char('-'), QLatin1Char('_'));
}

// Runs work on the application's thread (translators are installed there).
template <typename Work>
void onApplicationThread(Work work)
{
    // Without an application the work is dropped. On another thread it is only queued and runs
    // after this call has returned, so the work must hold copies of what it uses, not references
    // to the caller's variables.
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    if (QThread::currentThread() == application->thread())
        work();
    else
        QMetaObject::invokeMethod(application, work, Qt::QueuedConnection);
}

// Makes a locale the default of QLocale(). Qt swaps its default without a
// lock, so a thread that copies it meanwhile may take the one before: every
// locale once made the default is kept, so that no such copy refers to a
// freed one. A run meets as many as the languages chosen in it.
void makeDefault(const QLocale &locale)
{
    static QMutex mutex;
    static std::vector<QLocale> madeDefault;
    QMutexLocker lock(&mutex);
    auto kept = std::find(madeDefault.begin(), madeDefault.end(), locale);
    if (kept == madeDefault.end())
        kept = madeDefault.insert(madeDefault.end(), locale);
    QLocale::setDefault(*kept);
}

} // namespace

// The static initialiser runs once, and threads arriving meanwhile wait for it. The instance moves
// to the application's thread even if a worker asks first. The application object must exist by
// then, or the initial tables are not installed. As it is held by a plain pointer, no destructor
// runs at exit.
Localization &Localization::shared()
{
    static Localization *const instance = [] {
        auto *localization = new Localization(storedAppLanguage(UserDefaults::standard()));
        if (QCoreApplication *application = QCoreApplication::instance())
            localization->moveToThread(application->thread());
        localization->installIntoApplication();
        return localization;
    }();
    return *instance;
}

// The bundle is derived from locale_, so locale_ must stay declared before bundle_ in the class.
Localization::Localization(AppLanguage language, QObject *parent)
    : QObject(parent)
    , locale_(appLocale(language))
    , bundle_(bundleFor(locale_.locale))
{
}

Localization::~Localization() = default;

void Localization::installIntoApplication()
{
    installsTranslators_ = true;
    makeDefault(locale());
    qtBundle_ = qtBundleFor(locale());
    const Bundle base = applicationBundle();
    const Bundle current = bundle();
    const Bundle qt = qtBundle_;
    // Qt searches the translator installed last first, so the English base goes in first and
    // answers last. The comparison with the base keeps English from being installed twice.
    onApplicationThread([base, current, qt] {
        if (base)
            QCoreApplication::installTranslator(base.get());
        if (current && current != base)
            QCoreApplication::installTranslator(current.get());
        if (qt)
            QCoreApplication::installTranslator(qt.get());
    });
}

QLocale Localization::locale() const
{
    QMutexLocker lock(&mutex_);
    return locale_.locale;
}

Qt::DayOfWeek Localization::firstDayOfWeek() const
{
    QMutexLocker lock(&mutex_);
    return locale_.firstDayOfWeek;
}

void Localization::setLocale(const AppLocale &locale)
{
    {
        // The lock ends with this block because the mutex is not recursive: a slot of
        // localeChanged that calls locale() would otherwise deadlock.
        QMutexLocker lock(&mutex_);
        if (locale_ == locale)
            return;
        locale_ = locale;
    }
    if (installsTranslators_) {
        makeDefault(locale.locale);
        // qtBundle_ is not guarded by the mutex and relies on setLocale() running on the main
        // thread only. Two locales that share a Qt table give the same pointer, and then nothing
        // is swapped.
        const Bundle previous = std::exchange(qtBundle_, qtBundleFor(locale.locale));
        if (previous != qtBundle_)
            installTranslators(previous, qtBundle_);
    }
    Q_EMIT localeChanged(locale.locale);
}

Localization::Bundle Localization::bundle() const
{
    QMutexLocker lock(&mutex_);
    return bundle_;
}

void Localization::setBundle(Bundle bundle)
{
    Bundle previous;
    {
        QMutexLocker lock(&mutex_);
        if (bundle_ == bundle)
            return;
        // The old table is kept in hand, since installTranslators() has to remove exactly the one
        // that was installed.
        previous = std::exchange(bundle_, bundle);
    }
    if (installsTranslators_)
        installTranslators(previous, bundle);
    Q_EMIT bundleChanged();
}

void Localization::installTranslators(const Bundle &previous, const Bundle &current)
{
    // The English base stays installed underneath; only the language's own
    // table is swapped. Each change sends LanguageChange to the widgets.
    const Bundle base = applicationBundle();
    // The captured copies keep both tables alive until the work has run, even when it is queued
    // from another thread.
    onApplicationThread([base, previous, current] {
        if (previous && previous != base)
            QCoreApplication::removeTranslator(previous.get());
        if (current && current != base)
            QCoreApplication::installTranslator(current.get());
    });
}

// The result is never null. A supported language without a table gets the very object
// applicationBundle() returns, which the installing code recognises as the base.
Localization::Bundle Localization::bundleFor(const QLocale &locale)
{
    const std::optional<QString> code = supportedLanguageCode(locale.name());
    if (!code || *code == QLatin1String("en"))
        return applicationBundle();
    if (Bundle bundle = loadBundle(*code))
        return bundle;
    return applicationBundle();
}

// Null is an ordinary result here; the installing code skips it, and Qt's own texts then stay
// untranslated.
Localization::Bundle Localization::qtBundleFor(const QLocale &locale)
{
    const std::optional<QString> code = supportedLanguageCode(locale.name());
    if (!code)
        return nullptr;
    return loadTable(qtTableName(*code), qtTranslationFolders());
}

QStringList Localization::qtTranslationFolders()
{
    // Qt's own folder comes first, so the installed copies serve only tables missing there. For a
    // program in /usr/bin the second folder is /usr/share/glimora/translations.
    // applicationDirPath() needs an application object, hence the test.
    QStringList folders{ QLibraryInfo::path(QLibraryInfo::TranslationsPath) };
    // An installed program finds its copies at <prefix>/share/glimora/translations.
    if (QCoreApplication::instance())
        folders.append(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/glimora/translations"));
    return folders;
}

// The fallback is an empty translator rather than null, so callers always get a table and can
// compare against one fixed pointer; it translates nothing, so lookups end at the key.
Localization::Bundle Localization::applicationBundle()
{
    static const Bundle bundle = [] {
        Bundle english = loadBundle(QStringLiteral("en"));
        // Without compiled tables the keys themselves are shown.
        return english ? english : std::make_shared<QTranslator>();
    }();
    return bundle;
}

void Localization::applyLanguage(AppLanguage language)
{
    const AppLocale target = appLocale(language);
    {
        // This lock must be released before setLocale(), which takes the same mutex.
        QMutexLocker lock(&mutex_);
        if (target == locale_)
            return;
    }
    // localeChanged is sent while the old table is still current; a listener that rereads texts
    // should wait for bundleChanged.
    setLocale(target);
    setBundle(bundleFor(target.locale));
}

QString Localization::lookup(const Bundle &bundle, const QString &key, int n)
{
    // Holds the UTF-8 bytes for both lookups, as translate() is given only a pointer to them.
    const QByteArray source = key.toUtf8();
    if (bundle) {
        QString text = bundle->translate(translationContext, source.constData(), nullptr, n);
        // An empty translation counts as missing, so the English table is asked next.
        if (!text.isEmpty())
            return text;
    }
    const Bundle base = applicationBundle();
    if (base && base != bundle) {
        QString text = base->translate(translationContext, source.constData(), nullptr, n);
        if (!text.isEmpty())
            return text;
    }
    return {};
}

QString Localization::lookup(const QString &key, int n) const
{
    // bundle() returns a shared copy, so the lookup runs without the lock while the table stays
    // alive.
    return lookup(bundle(), key, n);
}

// The plural form is chosen before the values are filled in: "%lld files" with 1604 looks up the
// form for 1604 and, untranslated in English, becomes "1,604 files".
QString Localization::localizedString(const QString &key, const QVariantList &arguments) const
{
    const QString text = lookup(key, numerusArgument(key, arguments));
    return fillPlaceholders(text.isEmpty() ? key : text, arguments, locale());
}

QString localize(const QString &key, const QVariantList &arguments)
{
    return Localization::shared().localizedString(key, arguments);
}

QString localize(const QString &key, const QVariantList &arguments, const QLocale &locale)
{
    // The current locale and table are not touched; the table for the given locale is loaded on
    // first use and cached.
    const QString text = Localization::lookup(Localization::bundleFor(locale), key, numerusArgument(key, arguments));
    return fillPlaceholders(text.isEmpty() ? key : text, arguments, locale);
}

QString localizeWithDefault(const QString &key, const QString &defaultValue)
{
    // Asks lookup() directly, because localizedString() would return the key instead of reporting
    // a miss. Nothing is filled in, so the text should hold no placeholders.
    const QString text = Localization::shared().lookup(key);
    return text.isEmpty() ? defaultValue : text;
}

QString fillPlaceholders(const QString &format, const QVariantList &arguments)
{
    return fillPlaceholders(format, arguments, QLocale::c());
}

QString fillPlaceholders(const QString &format, const QVariantList &arguments, const QLocale &locale)
{
    // The C locale stands for plain digits: Qt groups its numbers too.
    const bool plainDigits = locale.language() == QLocale::C;
    const auto integerText = [&](qlonglong value) {
        return plainDigits ? QString::number(value) : locale.toString(value);
    };
    // Without arguments the format is returned untouched, any "%%" included.
    if (arguments.isEmpty())
        return format;
    QString result;
    result.reserve(format.size());
    qsizetype copied = 0;
    // Copies the text between placeholders and moves `copied` past each one. "%lld of %lld" with 3
    // and 1604 becomes "3 of 1,604" in English. Inserted arguments are not scanned again, so a
    // "%@" inside a name stays as it is.
    for (const Placeholder &placeholder : placeholders(format)) {
        result.append(QStringView(format).mid(copied, placeholder.start - copied));
        copied = placeholder.start + placeholder.length;
        // Must precede the bounds check, which the argument -1 of "%%" would pass.
        if (placeholder.isPercent) {
            result.append(QLatin1Char('%'));
        } else if (placeholder.argument < arguments.size()) {
            const QVariant &argument = arguments.at(placeholder.argument);
            result.append(placeholder.isInteger ? integerText(argument.toLongLong()) : argument.toString());
        } else {
            result.append(QStringView(format).mid(placeholder.start, placeholder.length));
        }
    }
    // Adds the text after the last placeholder, or the whole format when it has none.
    result.append(QStringView(format).mid(copied));
    return result;
}

} // namespace glimora
