#include "model/web_address.h"

#include <QHashFunctions>
#include <cstring>
#include <limits>
#include <new>

namespace glimora {

// An optional address then takes a capture no more room than an optional QUrl.
static_assert(sizeof(WebAddress) == sizeof(void *));

namespace {

// A host QUrl keeps as it appears in the encoded text: lower-case ASCII
// letters, digits, "-" and ".". An "xn--" label is kept decoded to Unicode
// where QUrl trusts its top-level domain, and any other character may be
// encoded differently, so those hosts are left to QUrl.
bool isPlainHost(QLatin1String host)
{
    for (const char c : host) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'))
            return false;
    }
    return !host.contains(QLatin1String("xn--"));
}

} // namespace

WebAddress::WebAddress(const QUrl &url) : WebAddress(QByteArrayView(url.toEncoded())) {}

WebAddress::WebAddress(QByteArrayView encoded)
{
    if (encoded.isEmpty())
        return;
    Q_ASSERT(encoded.size() <= qsizetype(std::numeric_limits<quint32>::max()));
    void *block = std::malloc(sizeof(Text) + size_t(encoded.size()));
    if (!block)
        throw std::bad_alloc();
    Text *text = new (block) Text;
    text->size = quint32(encoded.size());
    std::memcpy(static_cast<char *>(block) + sizeof(Text), encoded.data(), size_t(encoded.size()));
    text_.reset(text);
}

WebAddress WebAddress::fromEncoded(QByteArrayView encoded)
{
    return WebAddress(encoded);
}

QLatin1String WebAddress::encoded() const
{
    return text_ ? QLatin1String(text_->bytes(), qsizetype(text_->size)) : QLatin1String();
}

QUrl WebAddress::toUrl() const
{
    // Tolerant, as QUrl reads its own encoded form back from a stream.
    QString text(encoded());
    const qsizetype fragment = text.indexOf(QLatin1Char('#'));
    if (fragment >= 0 && text.indexOf(QLatin1String("%23"), fragment, Qt::CaseInsensitive) >= 0) {
        QString inner = text.sliced(fragment + 1);
        inner.replace(QLatin1String("%23"), QLatin1String("#"), Qt::CaseInsensitive);
        text.truncate(fragment + 1);
        text += inner;
    }
    return QUrl(text);
}

QString WebAddress::host() const
{
    const QLatin1String text = encoded();
    // "scheme://authority…": the scheme holds no ":" and the authority ends
    // at the path, query or fragment.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon > 0 && text.sliced(colon).startsWith(QLatin1String("://"))) {
        const QLatin1String rest = text.sliced(colon + 3);
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != QLatin1Char('/') && rest[end] != QLatin1Char('?')
               && rest[end] != QLatin1Char('#'))
            ++end;
        const QLatin1String authority = rest.first(end);
        // User info ("@") is rare; a port follows the host after ":".
        if (!authority.contains(QLatin1Char('@'))) {
            const qsizetype port = authority.indexOf(QLatin1Char(':'));
            const QLatin1String host = port < 0 ? authority : authority.first(port);
            if (isPlainHost(host))
                return QString(host);
        }
    }
    return toUrl().host();
}

size_t qHash(const WebAddress &address, size_t seed)
{
    const QLatin1String text = address.encoded();
    return qHash(QByteArrayView(text.data(), text.size()), seed);
}

} // namespace glimora
