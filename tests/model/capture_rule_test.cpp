/*
 * Checks capture rules, which pair one Condition with one Action, from their JSON form to their
 * effect on a capture. The helpers condition and rule parse literal text, and rule supplies the
 * required keys so that a test spells out just the keys it varies. Decoding takes the moment of
 * reading as an argument, which keeps the default dates independent of the clock. Decoding and
 * usability are separate steps: a condition may read well and still be unusable. Matching takes
 * the source host as its own argument beside the capture.
 */
#include "model/capture_rule.h"
#include "model/collection.h"

#include <gtest/gtest.h>

using namespace glimora;

namespace {

using Condition = CaptureRule::Condition;
using Action = CaptureRule::Action;

// The quarter second is exact in binary and sets this default apart from 2024-12-14T07:06:40Z, the
// same moment in whole seconds, which other rows use.
const Date readingMoment = Date::fromUnixSeconds(1734160000.25);

// The second argument is the path at which errors are reported, which the key-count checks below
// compare.
Condition condition(const char *text)
{
    return Condition::fromJson(json::parse(text), QStringLiteral("condition"));
}

// The extra keys are spliced in just before the closing brace, so the text must be empty or start
// with a comma.
CaptureRule rule(const std::string &extraKeys)
{
    const std::string text = R"({"id":"0D8F4B5E-1C1A-4B7B-9C1E-2E3F4A5B6C7D","name":"Invoices",)"
                             R"("condition":{"isDesktopScreenshot":{}},"action":{"favourite":{}})"
        + extraKeys + "}";
    return CaptureRule::fromJson(json::parse(QByteArray::fromStdString(text)), readingMoment);
}

// Sets what the size and shape conditions read. Source and format keep their defaults, and the
// default source must not be desktop for the isDesktopScreenshot check to hold.
Capture capture(qint64 fileSize = 0, std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt)
{
    Capture c;
    c.id = QStringLiteral("/lib/a.png");
    c.fileSize = fileSize;
    c.pixelWidth = width;
    c.pixelHeight = height;
    return c;
}

} // namespace

TEST(CaptureRuleTest, SingleKeyFormReadsExactlyOneCaseName)
{
    struct Case {
        const char *json;
        std::optional<Condition> expected; // nothing: must fail
    };
    // An unknown key such as note is ignored beside a known one. A case without a value still
    // needs an object, whose contents do not matter, so true, null and 3 fail. Values are checked
    // for type but not for sense: -3 MB is read, and the blanks around a domain are kept.
    const Case cases[] = {
        {R"({"formatIs":{"_0":"pdf"},"note":1})", Condition::formatIs(CaptureFormat::pdf)},
        {R"({"isDesktopScreenshot":{"anything":[1,2]}})", Condition::isDesktopScreenshot()},
        {R"({"shapeIs":{"_0":"veryTall"}})", Condition::shapeIs(CaptureShape::veryTall)},
        {R"({"fileSizeGreaterThanMB":{"_0":-3}})", Condition::fileSizeGreaterThanMB(-3)},
        {R"({"sourceDomainEquals":{"_0":" Photos.test "}})", Condition::sourceDomainEquals(" Photos.test ")},
        {R"({"isDesktopScreenshot":true})", std::nullopt},
        {R"({"isDesktopScreenshot":null})", std::nullopt},
        {R"({"isDesktopScreenshot":3})", std::nullopt},
        {R"({"formatIs":{"_0":"gif"}})", std::nullopt},
        {R"({"formatIs":{}})", std::nullopt},
        {R"({"formatIs":{"_0":null}})", std::nullopt},
        {R"({"shapeIs":{"_0":"very_tall"}})", std::nullopt},
        {R"({"fileSizeGreaterThanMB":{"_0":"5"}})", std::nullopt},
        {R"({"fileSizeGreaterThanMB":{"_0":1.5}})", std::nullopt},
        {R"([])", std::nullopt},
    };
    for (const auto &c : cases) {
        if (c.expected) {
            EXPECT_EQ(condition(c.json), *c.expected) << c.json;
        } else {
            EXPECT_THROW(condition(c.json), DecodingError) << c.json;
        }
    }

    // Two known names, one unknown name and no name at all give the same error, because only known
    // names are counted: two, zero and zero where one is needed.
    for (const char *text : {R"({"formatIs":{"_0":"png"},"shapeIs":{"_0":"square"}})", R"({"other":{}})", "{}"}) {
        try {
            condition(text);
            ADD_FAILURE() << text;
        } catch (const DecodingError &error) {
            EXPECT_EQ(error.description(), "Invalid number of keys found, expected one.") << text;
            EXPECT_EQ(error.codingPath(), "condition") << text;
        }
    }
}

TEST(CaptureRuleTest, ActionsUseTheSameFormAndRoundTrip)
{
    const QUuid collection = *uuidFromText(QStringLiteral("7C9E6679-7425-40DE-944B-E07FC1F90AE7"));
    const Action actions[] = {Action::moveToProject("Clients"), Action::addToCollection(collection),
                              Action::addTag("Invoices"), Action::favourite()};
    // No path is passed here, unlike in the condition helper, so the argument must be optional.
    for (const Action &action : actions)
        EXPECT_EQ(Action::fromJson(action.toJson()), action);
    // The empty object is required, as the reader refuses a case name with a bare value such as
    // true or null.
    EXPECT_EQ(Action::favourite().toJson(), json::parse(R"({"favourite":{}})"));
    // The ID is written in capitals without braces, whereas QUuid::toString by default gives
    // lower-case letters in braces.
    EXPECT_EQ(Action::addToCollection(collection).toJson(),
              json::parse(R"({"addToCollection":{"_0":"7C9E6679-7425-40DE-944B-E07FC1F90AE7"}})"));
    EXPECT_THROW(Action::fromJson(json::parse(R"({"addToCollection":{"_0":"not-a-uuid"}})")), DecodingError);
    EXPECT_THROW(Action::fromJson(json::parse(R"({"addTag":{"_0":"a"},"favourite":{}})")), DecodingError);
}

TEST(CaptureRuleTest, MissingOptionalKeysTakeTheirDefaults)
{
    const CaptureRule minimal = rule("");
    EXPECT_TRUE(minimal.isEnabled);
    EXPECT_EQ(minimal.appliedCount, 0);
    EXPECT_EQ(minimal.scope, CaptureRuleScope::existingAndFuture);
    // With neither date given, both fall back to the moment handed to fromJson.
    EXPECT_EQ(minimal.createdAt, readingMoment);
    EXPECT_EQ(minimal.activeFrom, readingMoment);

    // Null counts as missing for these keys, so the two rules must be equal in full.
    const CaptureRule nulls = rule(R"(,"isEnabled":null,"appliedCount":null,"scope":null,"createdAt":null)");
    EXPECT_EQ(nulls, minimal);

    // A given createdAt also supplies the missing activeFrom. Had activeFrom taken the reading
    // moment, it would be 0.25 seconds later.
    const CaptureRule dated = rule(R"(,"createdAt":"2024-12-14T07:06:40Z")");
    EXPECT_EQ(dated.activeFrom, dated.createdAt);
    EXPECT_EQ(dated.createdAt, Date::fromUnixSeconds(1734160000));
}

TEST(CaptureRuleTest, StrictKeysFailTheRule)
{
    // The two dates use different forms, and the first two rows swap them: activeFrom must be a
    // number and createdAt must be text. The condition, name and id rows repeat a key from the
    // base text, so they exercise the bad value only if the parser lets the later one win.
    const char *const failing[] = {
        R"(,"activeFrom":"2024-12-14T07:06:40Z")",
        R"(,"createdAt":1734160000)",
        R"(,"scope":"futureonly")",
        R"(,"isEnabled":"true")",
        R"(,"appliedCount":1.5)",
        R"(,"condition":{"formatIs":{"_0":"gif"}})",
        R"(,"name":null)",
        R"(,"id":"7C9E6679")",
    };
    for (const char *extra : failing)
        EXPECT_THROW(rule(extra), DecodingError) << extra;
}

TEST(CaptureRuleTest, EncodesAllNineKeysWithBothDateForms)
{
    CaptureRule stored = rule(R"(,"scope":"futureOnly","appliedCount":4,"isEnabled":false)");
    // The .9 tells cutting from rounding: the text must end in 07:06:40Z, where rounding would
    // give 07:06:41Z.
    stored.createdAt = Date::fromUnixSeconds(1734160000.9);
    // Half a second is exact in binary, so the number form can be compared for equality before and
    // after the round trip.
    stored.activeFrom = Date::fromUnixSeconds(1734160000.5);
    const Json encoded = stored.toJson();
    EXPECT_EQ(encoded.size(), 9u);
    EXPECT_EQ(encoded.at("createdAt"), "2024-12-14T07:06:40Z");
    EXPECT_EQ(encoded.at("activeFrom").get<double>(), 1734160000.5);
    EXPECT_EQ(encoded.at("id"), "0D8F4B5E-1C1A-4B7B-9C1E-2E3F4A5B6C7D");

    // The fallback ends in .25, so it would show up below if either date were lost on the way.
    const CaptureRule reread = CaptureRule::fromJson(json::parse(json::encodePretty(encoded)), readingMoment);
    EXPECT_EQ(reread.createdAt, Date::fromUnixSeconds(1734160000)); // cut to whole seconds
    EXPECT_EQ(reread.activeFrom, stored.activeFrom);
    EXPECT_EQ(reread.scope, CaptureRuleScope::futureOnly);
    EXPECT_EQ(reread.appliedCount, 4);

    // Equality takes in the applied count, so one more application makes a rule differ from its
    // earlier copy.
    CaptureRule counted = reread;
    ++counted.appliedCount;
    EXPECT_NE(counted, reread);
}

TEST(CaptureRuleTest, SummariesAndUsability)
{
    struct Case {
        Condition condition;
        const char *summary;
        bool usable;
    };
    // An empty domain is shown as an ellipsis while blanks are shown as they are, yet both are
    // unusable. A size limit is usable only above zero, although 0 and -2 still get a summary.
    const Case cases[] = {
        {Condition::sourceDomainEquals(""), "source domain is \u2026", false},
        {Condition::sourceDomainEquals("   "), "source domain is    ", false},
        {Condition::sourceDomainContains("blog"), "source domain contains blog", true},
        {Condition::isDesktopScreenshot(), "source is Desktop Screenshots", true},
        {Condition::formatIs(CaptureFormat::jpeg), "file format is JPG", true},
        {Condition::shapeIs(CaptureShape::landscape), "orientation is Landscape", true},
        {Condition::fileSizeGreaterThanMB(0), "file size is greater than 0 MB", false},
        {Condition::fileSizeGreaterThanMB(-2), "file size is greater than -2 MB", false},
        {Condition::fileSizeGreaterThanMB(5), "file size is greater than 5 MB", true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.condition.summary(), QString::fromUtf8(c.summary));
        EXPECT_EQ(c.condition.isUsable(), c.usable) << c.summary;
    }
    EXPECT_FALSE(Action::moveToProject(" \n").isUsable());
    EXPECT_FALSE(Action::addTag("").isUsable());
    // A freshly made ID belongs to no collection, so usability says nothing about whether the
    // target exists.
    EXPECT_TRUE(Action::addToCollection(QUuid::createUuid()).isUsable());
    EXPECT_EQ(title(CaptureRuleCondition::Kind::shapeIs), "Orientation is");
    EXPECT_EQ(title(CaptureRuleAction::Kind::favourite), "Favourite");
    EXPECT_EQ(rawValue(CaptureRuleCondition::Kind::fileSizeGreaterThanMB), "fileSizeGreaterThanMB");
    // The stored name is the lower-case "favourite"; the capitalised form is just the title, and
    // fromRaw gives no value for it.
    EXPECT_FALSE(fromRaw<CaptureRuleAction::Kind>("Favourite"));
    EXPECT_EQ(allCases<CaptureRuleCondition::Kind>().size(), 6u);
}

TEST(CaptureRuleTest, DomainConditionsNormaliseTheRuleButNotTheHost)
{
    // The domain conditions judge the host argument, so an otherwise empty capture will do.
    const Capture any = capture();
    const Condition equals = Condition::sourceDomainEquals("https://WWW.Photos.Test/albums?x=1");
    EXPECT_TRUE(equals.matches(any, QStringLiteral("photos.test")));
    EXPECT_FALSE(equals.matches(any, QStringLiteral("Photos.test")));
    EXPECT_FALSE(equals.matches(any, std::nullopt));
    // A blank rule is reduced to nothing, and must not match a host that is empty as well.
    EXPECT_FALSE(Condition::sourceDomainEquals("   ").matches(any, QStringLiteral("")));

    // Trimmed and lowered to "blog", then searched for anywhere in the host. It need not be a
    // whole label, so myblogs.test matches.
    const Condition contains = Condition::sourceDomainContains("  Blog ");
    EXPECT_TRUE(contains.matches(any, QStringLiteral("news.blog.example")));
    EXPECT_TRUE(contains.matches(any, QStringLiteral("myblogs.test")));
    EXPECT_FALSE(contains.matches(any, QStringLiteral("BLOG.test")));
    EXPECT_FALSE(contains.matches(any, std::nullopt));
}

TEST(CaptureRuleTest, SizeFormatSourceAndShapeConditions)
{
    // A megabyte is 1,000,000 bytes here and the limit itself does not count: 5,000,000 bytes fail
    // and one byte more passes.
    const Condition fiveMB = Condition::fileSizeGreaterThanMB(5);
    EXPECT_FALSE(fiveMB.matches(capture(5'000'000), std::nullopt));
    EXPECT_TRUE(fiveMB.matches(capture(5'000'001), std::nullopt));
    // LLONG_MAX is 9,223,372,036,854,775,807. This limit in bytes would be 224,193 above it, so a
    // plain 64-bit product would overflow; no size can exceed it. One megabyte less fits, and the
    // largest size is 775,807 bytes above that.
    EXPECT_FALSE(Condition::fileSizeGreaterThanMB(9'223'372'036'855).matches(capture(LLONG_MAX), std::nullopt));
    EXPECT_TRUE(Condition::fileSizeGreaterThanMB(9'223'372'036'854).matches(capture(LLONG_MAX), std::nullopt));

    Capture desktop = capture();
    desktop.source = CaptureSource::desktop;
    desktop.format = CaptureFormat::pdf;
    EXPECT_TRUE(Condition::isDesktopScreenshot().matches(desktop, std::nullopt));
    EXPECT_FALSE(Condition::isDesktopScreenshot().matches(capture(), std::nullopt));
    EXPECT_TRUE(Condition::formatIs(CaptureFormat::pdf).matches(desktop, std::nullopt));

    struct Case {
        int width;
        int height;
        std::vector<CaptureShape> shapes;
    };
    // Shapes can overlap: 2 by 5 is both portrait and very tall. There is also a gap around
    // square, since 105 by 100 and 95 by 100 fit no shape at all. A zero side fits none either.
    const Case cases[] = {
        {105, 100, {}},
        {95, 100, {}},
        {100, 100, {CaptureShape::square}},
        {2, 5, {CaptureShape::portrait, CaptureShape::veryTall}},
        {5, 2, {CaptureShape::landscape, CaptureShape::veryWide}},
        {1920, 1080, {CaptureShape::landscape}},
        {0, 100, {}},
    };
    for (const auto &c : cases) {
        // Matches are gathered in the order of allCases, so the expected lists must follow that
        // order too.
        std::vector<CaptureShape> matched;
        for (CaptureShape shape : allCases<CaptureShape>()) {
            if (Condition::shapeIs(shape).matches(capture(0, c.width, c.height), std::nullopt))
                matched.push_back(shape);
        }
        EXPECT_EQ(matched, c.shapes) << c.width << "x" << c.height;
    }
    // One missing side is enough to rule out a shape.
    EXPECT_FALSE(Condition::shapeIs(CaptureShape::square).matches(capture(0, std::nullopt, 100), std::nullopt));
}
