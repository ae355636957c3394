#pragma once

#include "foundation/app_language.h"

#include <QLocale>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTranslator>
#include <QVariantList>
#include <map>
#include <memory>

namespace glimora {

// The language of all user-visible text: the locale for dates and numbers and
// the string table ("bundle") that localize() reads. One shared instance lives
// for the whole process. Tables are Qt translations compiled into the binary
// (":/i18n/glimora_<code>.qm"), keyed by the English text in the context
// "Glimora". The English table is the base: it adapts macOS wording to Linux
// and answers any key a language's table lacks.
//
// The shared instance also installs its tables into QCoreApplication, beside
// Qt's own table for the language (its dialogs, text fields' context menus
// and key names), so a switch at run time sends LanguageChange to every widget,
// and keeps QLocale's default at its locale, so that what reads QLocale()
// follows a switch too.
class Localization : public QObject {
    Q_OBJECT
public:
    using Bundle = std::shared_ptr<QTranslator>;

    static constexpr const char *translationContext = "Glimora";

    // Created on first use from the language stored under "appLanguage" in
    // the standard user defaults (unknown or absent: system).
    static Localization &shared();

    // A private instance for the given language; it installs nothing into the
    // application.
    explicit Localization(AppLanguage language, QObject *parent = nullptr);
    ~Localization() override;

    QLocale locale() const;
    // The first day of a week in the user's region.
    Qt::DayOfWeek firstDayOfWeek() const;
    // Equal locales notify nobody. The shared instance makes the new locale
    // QLocale's default and installs Qt's own table for it before it
    // notifies. Main thread only.
    void setLocale(const AppLocale &locale);

    Bundle bundle() const;
    // The same table notifies nobody. Main thread only.
    void setBundle(Bundle bundle);

    // The table for a locale: the compiled translation named after the
    // supported language code of the locale, else the application's own
    // (English) table. Each table is loaded once and then shared.
    static Bundle bundleFor(const QLocale &locale);
    static Bundle applicationBundle();
    // Qt's own table for a locale ("qtbase_de.qm"), from Qt's translations
    // folder or else from the copies installed beside the program
    // (share/glimora/translations); null when neither holds one. Each table
    // is loaded once and then shared.
    static Bundle qtBundleFor(const QLocale &locale);
    static QStringList qtTranslationFolders();

    // Switches to a language while running: nothing happens when its locale
    // (appLocale(): the language in the user's region) is already current;
    // otherwise the locale, then the bundle, change.
    void applyLanguage(AppLanguage language);

    // The text for a key in this instance's table, with the placeholders
    // filled; the key itself (filled) when no table has it.
    QString localizedString(const QString &key, const QVariantList &arguments = {}) const;
    // The translated text for a key without filling anything; null when no
    // table has it. n picks the plural form (-1: none).
    QString lookup(const QString &key, int n = -1) const;
    static QString lookup(const Bundle &bundle, const QString &key, int n = -1);

Q_SIGNALS:
    void localeChanged(const QLocale &locale);
    void bundleChanged();

private:
    // Makes this the instance whose tables the application translates with.
    void installIntoApplication();
    void installTranslators(const Bundle &previous, const Bundle &current);

    mutable QMutex mutex_;
    AppLocale locale_;
    Bundle bundle_;
    Bundle qtBundle_; // installed with the application's tables only
    bool installsTranslators_ = false;
};

// Looks up a user-visible text by its English key in the current language's
// table and fills its placeholders in order: "%@" takes text, "%lld" takes an
// integer (and the integer of the key's first "%lld" picks the plural form).
// Translations may reorder with "%1$@" / "%2$lld". A key without a
// translation gives the English text with the values filled in.
//
// Keys are found by scripts/update-translations.py: pass them as string
// literals, or mark a literal kept elsewhere with
// QT_TRANSLATE_NOOP("Glimora", "…").
QString localize(const QString &key, const QVariantList &arguments = {});

// The same lookup in the table of the given locale rather than the current one.
QString localize(const QString &key, const QVariantList &arguments, const QLocale &locale);

// The same lookup for a key that differs from its English default text
// ("DesktopViewport", "DesktopFolder").
QString localizeWithDefault(const QString &key, const QString &defaultValue);

// Fills "%@", "%lld" and their positional forms ("%2$@") in a format text with
// the arguments, and "%%" with "%". Placeholders without an argument stay.
// Integers are written in plain digits; with a locale, in its digits with its
// digit grouping ("1,604" in English, "1.604" in German), as localize() does.
QString fillPlaceholders(const QString &format, const QVariantList &arguments);
QString fillPlaceholders(const QString &format, const QVariantList &arguments, const QLocale &locale);

} // namespace glimora
