/*
 * Checks how release versions are parsed and compared, and how a signed release feed is turned
 * into its newest entry or an error. Version text goes through a strict parser before it is
 * compared part by part. The feed tests share a generated signer and the public key read from it,
 * so each can build a genuine file or one with a single defect. Two errors are told apart:
 * signatureInvalid for bytes the key does not vouch for, and malformed for a bad shape or bad
 * content.
 */
#include "services/release_feed.h"
#include "services/release_version.h"
#include "support/update_feed_fixture.h"

#include <gtest/gtest.h>

namespace glimora {
namespace {

TEST(ReleaseVersionTest, ComparesComponentsNumerically)
{
    struct Case {
        const char *a;
        const char *b;
        int order;
    };
    // Compared as text, "1.10" would sort below "1.9"; as numbers, 10 beats 9. Parts missing at
    // the end count as zero, so "3" equals "3.0.0".
    const Case cases[] = {
        {"1.10", "1.9", 1}, {"1.4", "1.4.0", 0}, {"2.0", "10.0", -1}, {"1.0.1", "1.0", 1}, {"3", "3.0.0", 0}, {"0.9.9", "1", -1},
    };
    for (const Case &c : cases) {
        const auto a = ReleaseVersion::parse(QString::fromLatin1(c.a));
        const auto b = ReleaseVersion::parse(QString::fromLatin1(c.b));
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        // Only the sign of compare() matters here, so it is folded to 1, 0 or -1 first.
        EXPECT_EQ(a->compare(*b) > 0 ? 1 : a->compare(*b) < 0 ? -1 : 0, c.order) << c.a << " vs " << c.b;
    }
}

TEST(ReleaseVersionTest, RefusesAnythingButDottedDigits)
{
    // "1234567890" would fit a 32-bit int, so its refusal is not about overflow. The last text has
    // digits outside ASCII, hence fromUtf8.
    for (const char *text : {"", "1.", ".1", "1..2", "1.2a", "+1", " 1", "1 ", "-1.0", "1.2.3.4.5.6.7", "1234567890", "١.٢"})
        EXPECT_FALSE(ReleaseVersion::parse(QString::fromUtf8(text))) << text;
}

class ReleaseFeedTest : public ::testing::Test {
protected:
    test::FeedSigner signer;
    // Built from signer, so it must stay declared after it: members are initialised in order of
    // declaration.
    FeedSignatureKey key = *FeedSignatureKey::fromBase64(signer.publicKeyBase64());
};

TEST_F(ReleaseFeedTest, PicksTheNewestReleaseOfASignedFeed)
{
    // The newest release stands in the middle, so taking the first or last entry would fail, and
    // so would comparing versions as text. The extra "notes" member must not spoil its entry.
    const QByteArray file = signer.signedFeed(R"({"releases": [
        {"version": "1.9", "page": "https://glimora.example/1.9"},
        {"version": "1.10", "page": "https://glimora.example/1.10", "notes": "ignored"},
        {"version": "1.2", "page": "https://glimora.example/1.2"}]})");
    const auto newest = ReleaseFeed::newestRelease(file, key);
    ASSERT_TRUE(std::holds_alternative<ReleaseFeedEntry>(newest));
    EXPECT_EQ(std::get<ReleaseFeedEntry>(newest).version.text(), QStringLiteral("1.10"));
    EXPECT_EQ(std::get<ReleaseFeedEntry>(newest).page, QUrl(QStringLiteral("https://glimora.example/1.10")));
}

TEST_F(ReleaseFeedTest, RefusesFeedsNotSignedWithTheBuildsKey)
{
    const QByteArray document = R"({"releases": [{"version": "9.0", "page": "https://evil.example/"}]})";
    test::FeedSigner stranger;
    // The signature of one document over another's bytes.
    const QByteArray original = R"({"releases": [{"version": "1.0", "page": "https://glimora.example/"}]})";
    // The signature is genuine and made with the right key, but over other bytes than the feed
    // carries.
    const QByteArray tampered = "{\"feed\": \"" + document.toBase64() + "\", \"signature\": \"" + signer.sign(original).toBase64() + "\"}";
    for (const QByteArray &file : {stranger.signedFeed(document), tampered,
                                   QByteArray("{\"feed\": \"" + document.toBase64() + "\", \"signature\": \"\"}")}) {
        const auto result = ReleaseFeed::newestRelease(file, key);
        ASSERT_TRUE(std::holds_alternative<ReleaseFeedError>(result)) << file.constData();
        EXPECT_EQ(std::get<ReleaseFeedError>(result), ReleaseFeedError::signatureInvalid);
    }
}

TEST_F(ReleaseFeedTest, ReportsMalformedFeeds)
{
    // The first four fail in the outer wrapper, and report malformed although their signatures are
    // no good either. The others are properly signed, so only their content can be refused. In the
    // last, one bad entry spoils the feed despite a good 2.0 beside it.
    const QList<QByteArray> files = {
        "not json",
        "[]",
        R"({"feed": 1, "signature": "AA=="})",
        R"({"feed": "%%%", "signature": "AA=="})",
        signer.signedFeed("not json"),
        signer.signedFeed(R"({"releases": []})"),
        signer.signedFeed(R"({"releases": [{"version": "1.0"}]})"),
        signer.signedFeed(R"({"releases": [{"version": "1.0 beta", "page": "https://glimora.example/"}]})"),
        signer.signedFeed(R"({"releases": [{"version": "1.0", "page": "http://glimora.example/"}]})"),
        signer.signedFeed(R"({"releases": [{"version": "1.0", "page": "HTTPS://glimora.example/"}]})"),
        signer.signedFeed(R"({"releases": [{"version": "2.0", "page": "https://glimora.example/"}, 7]})"),
    };
    for (const QByteArray &file : files) {
        const auto result = ReleaseFeed::newestRelease(file, key);
        ASSERT_TRUE(std::holds_alternative<ReleaseFeedError>(result)) << file.constData();
        EXPECT_EQ(std::get<ReleaseFeedError>(result), ReleaseFeedError::malformed) << file.constData();
    }
}

TEST(FeedSignatureKeyTest, AcceptsOnlyA32ByteBase64Key)
{
    test::FeedSigner signer;
    EXPECT_TRUE(FeedSignatureKey::fromBase64(QStringLiteral("\n ") + signer.publicKeyBase64() + QStringLiteral("\n")));
    // "AAAA" is valid base64 but gives only three bytes, so decoding alone is not enough.
    for (const char *text : {"", "   ", "not base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"})
        EXPECT_FALSE(FeedSignatureKey::fromBase64(QString::fromLatin1(text))) << text;
}

} // namespace
} // namespace glimora
