#include "foundation/name_rule.h"

#include <gtest/gtest.h>

namespace glimora {
namespace {

using Fault = NameRule::Fault;

TEST(NameRuleTest, NamesMustShowSomethingHoldNothingHiddenAndFitOneEntry)
{
    const QChar loneSurrogate(0xD800);
    const struct {
        const char *what;
        QString name;
        std::optional<Fault> fault;
    } cases[] = {
        {"plain", QStringLiteral("Client Work"), std::nullopt},
        {"accents and scripts", QStringLiteral("Café 名前 مرحبا"), std::nullopt},
        {"emoji joined into one", QStringLiteral("\U0001F469\u200D\U0001F4BB"), std::nullopt},
        {"a joiner a script needs", QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"), std::nullopt},
        {"empty", QString(), Fault::blank},
        {"zero-width spaces", QStringLiteral("\u200B\u200B"), Fault::blank},
        {"joiners and a Hangul filler", QStringLiteral("\u200D\u3164\u200C"), Fault::blank},
        {"a newline inside", QStringLiteral("a\nb"), Fault::hiddenCharacters},
        {"a tab inside", QStringLiteral("a\tb"), Fault::hiddenCharacters},
        {"an escape", QStringLiteral("\x1b[31mred"), Fault::hiddenCharacters},
        {"a delete", QStringLiteral("a\x7f"), Fault::hiddenCharacters},
        {"a right-to-left override", QStringLiteral("abc\u202Etxt.exe"), Fault::hiddenCharacters},
        {"an isolate", QStringLiteral("a\u2066b"), Fault::hiddenCharacters},
        {"a byte order mark", QStringLiteral("\uFEFFname"), Fault::hiddenCharacters},
        {"a line separator", QStringLiteral("a\u2028b"), Fault::hiddenCharacters},
        {"a lone surrogate", QStringLiteral("a") + loneSurrogate + QStringLiteral("b"), Fault::hiddenCharacters},
        {"255 bytes", QString(255, QLatin1Char('x')), std::nullopt},
        {"256 bytes", QString(256, QLatin1Char('x')), Fault::tooLong},
        {"86 three-byte characters", QString(86, QChar(0x540D)), Fault::tooLong},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NameRule::faultOf(NameRule::normalized(c.name)), c.fault) << c.what;
    // What is stored with the name counts.
    EXPECT_EQ(NameRule::faultOf(QString(251, QLatin1Char('x')), 4), std::nullopt);
    EXPECT_EQ(NameRule::faultOf(QString(252, QLatin1Char('x')), 4), Fault::tooLong);
}

TEST(NameRuleTest, NamesAreTrimmedComposedAndComparedIgnoringCase)
{
    EXPECT_EQ(NameRule::normalized(QStringLiteral(" \tCafe\u0301\n")), QStringLiteral("Caf\u00E9"));
    EXPECT_TRUE(NameRule::sameName(QStringLiteral("Caf\u00E9"), QStringLiteral("CAFE\u0301")));
    EXPECT_FALSE(NameRule::sameName(QStringLiteral("Cafe"), QStringLiteral("Caf\u00E9")));
}

} // namespace
} // namespace glimora
