#include "model/normalized_host.h"

#include <gtest/gtest.h>

using namespace glimora;

TEST(NormalizedHostTest, Table)
{
    const auto none = std::optional<QString>();
    const struct {
        std::optional<QString> text;
        std::optional<QString> expected;
    } cases[] = {
        {QString("  HTTPS://www.Photos.TEST:8443/albums/1?sort=new#top \n"), QString("photos.test")},
        {QString("photos.test"), QString("photos.test")},
        {QString("www.photos.test."), QString("photos.test")},
        {QString("www.www.photos.test"), QString("www.photos.test")},
        {QString("photos.test..."), QString("photos.test")},
        {QString("https://photos.test.../path"), QString("photos.test")},
        {QString("shop.photos.test"), QString("shop.photos.test")},
        {QString("http://user:secret@photos.test:80/"), QString("photos.test")},
        {QString("photos.test/a path with spaces"), QString("photos.test")},
        {QString("https://[2001:DB8::1]:8080/"), QString("2001:db8::1")},
        {QString("http://192.168.0.1"), QString("192.168.0.1")},
        {QString("www."), QString("www")},
        {QString("www.x"), QString("x")},
        {QString("Bücher.TEST"), QString("bücher.test")},
        {QString("ftp://files.photos.test"), QString("files.photos.test")},
        {QString(""), none},
        {QString("   "), none},
        {none, none},
        {QString("file:///Users/me/shot.png"), none},
        {QString("photos.test?next=https://other.test"), none},
        {QString("https://"), none},
        {QString("https://..."), none},
        {QString("photos test"), none},
        {QString("photos.test:port"), none},
        {QString("https://[::1"), none},
        // Without "://" the text gains "https://", so "mailto:" reads as user info.
        {QString("mailto:someone@photos.test"), QString("photos.test")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(normalizedHost(c.text), c.expected) << (c.text ? c.text->toStdString() : std::string("<absent>"));
    }
}
