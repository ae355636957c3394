/*
 * Formats every key of the English translation table in each of nine languages and checks the text
 * that comes out. englishKeys() reads the keys, argumentKinds() works out which arguments a key
 * takes, and the test makes up arguments to match, calls localize() and looks for them in the
 * result. It then asks the language's own bundle for the key directly, since a fallback to English
 * could otherwise pass unseen.
 */
#include "foundation/localization.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

struct TableKey {
    QString source;
    bool counted = false;
};

// The keys of the English table, the one every language table mirrors.
std::vector<TableKey> englishKeys()
{
    QFile file(QStringLiteral(GLIMORA_TRANSLATIONS_DIR "/glimora_en.ts"));
    // An empty list fails the size check at the start of the test, so a table that cannot be
    // opened does not count as a pass.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<TableKey> keys;
    QXmlStreamReader xml(&file);
    // Set by a message element and used by the source element inside it, which comes later in the
    // document.
    bool counted = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message"))
            counted = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        else if (xml.name() == QLatin1String("source"))
            keys.push_back({ xml.readElementText(), counted });
    }
    return keys;
}

// The placeholders of a key in the order localize() numbers them: true for
// an integer ("%lld"), false for text ("%@").
std::vector<bool> argumentKinds(const QString &key)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:%|(\\d+)\\$)?(@|lld)?"));
    std::vector<bool> kinds;
    int next = 0;
    for (auto it = placeholder.globalMatch(key); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(2).isEmpty())
            continue;
        // A written position counts from 1; placeholders without one are numbered in turn. "%2$@
        // %1$lld" gives index 1 as text, then index 0 as an integer, so the result is {true,
        // false}.
        const int index = match.captured(1).isEmpty() ? next++ : match.captured(1).toInt() - 1;
        if (index >= int(kinds.size()))
            kinds.resize(index + 1, false);
        kinds[index] = match.captured(2) == QLatin1String("lld");
    }
    return kinds;
}

// Counts that reach every plural form of the nine languages.
constexpr qlonglong sampleCounts[] = { 0, 1, 2, 3, 5, 11, 21, 101 };

class TranslationTablesTest : public testing::TestWithParam<AppLanguage> {};

TEST_P(TranslationTablesTest, EveryKeyFormatsWithEachOfItsArgumentsAndNoPlaceholderLeft)
{
    const std::vector<TableKey> keys = englishKeys();
    ASSERT_GT(keys.size(), 200u) << "the English table was not found or is short";
    // Qualified because the variable being declared already hides the function of the same name.
    const QLocale locale = glimora::locale(GetParam());
    const Localization::Bundle bundle = Localization::bundleFor(locale);
    ASSERT_TRUE(bundle);
    static const QRegularExpression leftover(QStringLiteral("%(\\d+\\$?)?[A-Za-z@]"));

    for (const TableKey &key : keys) {
        const std::vector<bool> kinds = argumentKinds(key.source);
        const bool counted = !kinds.empty() && std::find(kinds.begin(), kinds.end(), true) != kinds.end();
        EXPECT_EQ(key.counted, counted) << key.source.toStdString();
        for (const qlonglong count : sampleCounts) {
            // Text arguments are markers that cannot occur in any table; the
            // first integer is the count, the others numbers no text holds.
            QVariantList arguments;
            QStringList expected;
            bool countUsed = false;
            for (std::size_t i = 0; i < kinds.size(); ++i) {
                if (!kinds[i]) {
                    arguments << QStringLiteral("\u27e8arg%1\u27e9").arg(i);
                } else {
                    // With a count of 5, "%lld of %lld" gets 5 and 90002 (90001 + 1), so the two
                    // can be told apart in the text.
                    arguments << (countUsed ? qlonglong(90001 + i) : count);
                    countUsed = true;
                }
                // Integers appear with the language's digit grouping.
                expected << (kinds[i] ? locale.toString(arguments.last().toLongLong()) : arguments.last().toString());
            }
            const QString text = localize(key.source, arguments, locale);
            const std::string where = rawValue(GetParam()).toStdString() + " " + key.source.toStdString() + " n="
                                      + std::to_string(count) + ": " + text.toStdString();
            EXPECT_FALSE(text.trimmed().isEmpty()) << where;
            EXPECT_FALSE(leftover.match(text).hasMatch()) << where;
            for (const QString &value : expected) {
                // The digit guards keep a count of 1 from being found inside 21 or 101. The value
                // is escaped because a grouping separator such as the full stop has its own
                // meaning in a pattern.
                const QRegularExpression whole(QStringLiteral("(?<!\\d)") + QRegularExpression::escape(value)
                                               + QStringLiteral("(?!\\d)"));
                EXPECT_TRUE(whole.match(text).hasMatch()) << where << " lacks " << value.toStdString();
            }
            // The language's own table answers; nothing falls back to English.
            const QByteArray source = key.source.toUtf8();
            // An empty answer means the table holds no text for the key; -1 asks for no plural
            // form.
            EXPECT_FALSE(bundle->translate(Localization::translationContext, source.constData(), nullptr,
                                           counted ? int(count) : -1)
                             .isEmpty())
                << where;
            // Without an integer the count never reaches the arguments, so more rounds would
            // repeat the first.
            if (!counted)
                break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, TranslationTablesTest,
                         testing::Values(AppLanguage::english, AppLanguage::spanish, AppLanguage::simplifiedChinese,
                                         AppLanguage::korean, AppLanguage::japanese, AppLanguage::german,
                                         AppLanguage::french, AppLanguage::brazilianPortuguese,
                                         AppLanguage::italian),
                         [](const testing::TestParamInfo<AppLanguage> &info) {
                             // This becomes part of the test's name, where GoogleTest takes only
                             // letters, digits and underscores, and it must differ for each
                             // language.
                             return rawValue(info.param).toStdString();
                         });

} // namespace
