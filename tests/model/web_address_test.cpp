#include "model/web_address.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

// Addresses as files and browsers give them: QUrl normalises most of them.
const char *const addresses[] = {
    "https://example.com/shots/1",
    "HTTPS://Example.COM/shots/1",
    "https://example.com:443/shots/1",
    "https://example.com:8443/a?b=c#d",
    "https://user:secret@example.com/private",
    "https://EXAMPLE.com./x",
    "https://example.com/a b/ü?q=1 2#x y",
    "https://example.com/%7Euser/%41%2f",
    "https://example.com/~user/A%2F",
    "https://例え.jp/ページ",
    "https://xn--r8jz45g.jp/",
    "https://Bücher.de/",
    "https://xn--bcher-kva.de/",
    "https://xn--bcher-kva.example/",
    "http://[2001:DB8::1]:8080/",
    "http://192.168.0.1/",
    "https://example.com",
    "https://example.com?",
    "https://example.com#",
    "https://mail.example/#/inbox#msg-2",
    "file:///tmp/x.html",
    "mailto:someone@example.com",
    "https:///no-host",
    "",
};

} // namespace

// What callers read of an address is what the QUrl it replaces gave:
// its encoded text, its host and the URL itself, also after the text has
// been stored and taken back without parsing.
TEST(WebAddressTest, ReadsAsTheQUrlItWasMadeOf)
{
    for (const char *text : addresses) {
        const QUrl url(QString::fromUtf8(text));
        const WebAddress address(url);
        EXPECT_EQ(QString(address.encoded()), url.toString(QUrl::FullyEncoded)) << text;
        EXPECT_EQ(address.toUrl(), url) << text;
        EXPECT_EQ(address.host(), url.host()) << text;
        const QLatin1String encoded = address.encoded();
        const WebAddress stored = WebAddress::fromEncoded(QByteArrayView(encoded.data(), encoded.size()));
        EXPECT_EQ(stored, address) << text;
        EXPECT_EQ(stored.host(), url.host()) << text;
    }
}

// A second "#" in a fragment (hash-routed pages make such addresses) is
// written "%23" in the text, which stays as it was stored, and reads back
// as the "#" recorded; the text the QUrl writes is the stored one, so a
// store written from the URL round-trips exactly.
TEST(WebAddressTest, ASecondHashInTheFragmentReadsAsRecorded)
{
    const QString recorded = QStringLiteral("https://mail.example/#/inbox#msg-2#end");
    const WebAddress address(QUrl{recorded});
    EXPECT_EQ(QString(address.encoded()), "https://mail.example/#/inbox%23msg-2%23end");
    const QLatin1String encoded = address.encoded();
    const WebAddress stored = WebAddress::fromEncoded(QByteArrayView(encoded.data(), encoded.size()));
    for (const WebAddress &read : { address, stored }) {
        EXPECT_EQ(read.toUrl(), QUrl(recorded));
        EXPECT_EQ(read.toUrl().toString(), recorded);
        EXPECT_EQ(read.toUrl().toEncoded(), QByteArray(encoded.data(), encoded.size()));
    }
    // The path and query keep their "%23": only a fragment holds a "#".
    const WebAddress elsewhere(QUrl(QStringLiteral("https://a.example/x%23y?q=%23#top")));
    EXPECT_EQ(elsewhere.toUrl().toString(), "https://a.example/x%23y?q=%23#top");
}

// Every address reads back to the text it is kept as.
TEST(WebAddressTest, TheURLWritesTheTextKept)
{
    for (const char *text : addresses) {
        const WebAddress address{QUrl(QString::fromUtf8(text))};
        EXPECT_EQ(address.toUrl().toEncoded(), QByteArray(address.encoded().data(), address.encoded().size())) << text;
    }
}

// Addresses are equal exactly where their URLs are, and equal ones hash
// alike, so grouping and change detection see what they saw before.
TEST(WebAddressTest, EqualExactlyWhereTheURLsAre)
{
    for (const char *first : addresses) {
        for (const char *second : addresses) {
            const QUrl a(QString::fromUtf8(first));
            const QUrl b(QString::fromUtf8(second));
            EXPECT_EQ(WebAddress(a) == WebAddress(b), a == b) << first << " / " << second;
            if (WebAddress(a) == WebAddress(b))
                EXPECT_EQ(qHash(WebAddress(a), 7), qHash(WebAddress(b), 7)) << first << " / " << second;
        }
    }
    EXPECT_EQ(WebAddress(), WebAddress(QUrl()));
    EXPECT_EQ(WebAddress().toUrl(), QUrl());
}
