#pragma once

#include <QByteArrayView>
#include <QExplicitlySharedDataPointer>
#include <QLatin1String>
#include <QSharedData>
#include <QString>
#include <QUrl>
#include <cstdlib>

namespace glimora {

// A web address a capture carries (where it was downloaded from, the page it
// shows), held as the fully encoded text QUrl gives for it. A parsed QUrl
// keeps a private block and a string per component, about three times the
// text; the library holds one or two addresses per capture and only a few
// are ever opened or shown, so the QUrl is made when asked for.
//
// The text is QUrl's normal form (scheme and host lower-case, percent
// encoding as QUrl writes it), so equal texts are exactly the equal URLs,
// and the text is what the header cache and metadata files have always
// stored. The value is one pointer, as a QUrl is, to an immutable block
// that copies share: the count and length, then the text as Latin-1 bytes
// (half of what a QString of it takes).
class WebAddress {
public:
    // The empty address, as QUrl() is.
    WebAddress() = default;
    // The address as QUrl normalised it when parsing. An invalid URL gives
    // the empty address, as QUrl writes no text for one.
    explicit WebAddress(const QUrl &url);
    // Text that already is the form encoded() gives (what a file of ours
    // stored from it): taken as it is, without parsing.
    static WebAddress fromEncoded(QByteArrayView encoded);

    // QUrl::toString(QUrl::FullyEncoded): ASCII only.
    QLatin1String encoded() const;
    // The address as recorded, parsed from the text: equal to the QUrl it
    // was made of. QUrl writes a "#" inside the fragment as "%23" (hash-
    // routed pages make addresses such as "…/#/inbox#msg-2"), which is read
    // back as the "#" that browsers keep there; a "%23" written as such in
    // a fragment is rare, and reads as "#" too.
    QUrl toUrl() const;
    // QUrl::host() of the address, read from the text where it is a plain
    // ASCII name, else from the parsed URL.
    QString host() const;

    friend bool operator==(const WebAddress &a, const WebAddress &b) { return a.encoded() == b.encoded(); }

private:
    // One allocation: the reference count and length, then the bytes.
    struct Text : QSharedData {
        quint32 size = 0;
        const char *bytes() const { return reinterpret_cast<const char *>(this + 1); }
        static void operator delete(void *block) { std::free(block); }
    };
    explicit WebAddress(QByteArrayView encoded);

    QExplicitlySharedDataPointer<const Text> text_;
};

size_t qHash(const WebAddress &address, size_t seed = 0);

} // namespace glimora
