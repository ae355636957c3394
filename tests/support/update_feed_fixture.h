#pragma once

#include <QByteArray>
#include <QSslConfiguration>
#include <QString>
#include <memory>

struct evp_pkey_st;

namespace glimora::test {

// A throwaway Ed25519 key pair that signs release feeds in the app's format.
class FeedSigner {
public:
    FeedSigner();
    ~FeedSigner();

    // The public key as the build carries it: base64 of the raw 32 bytes.
    QString publicKeyBase64() const;
    QByteArray sign(const QByteArray &message) const;
    // The envelope {"feed", "signature"} around `document`, signed.
    QByteArray signedFeed(const QByteArray &document) const;
    // A signed document listing one release.
    QByteArray feedWithRelease(const QString &version, const QString &page = QStringLiteral("https://glimora.example/releases/latest")) const;

private:
    std::shared_ptr<evp_pkey_st> key_;
};

// A self-signed certificate for 127.0.0.1, made fresh for one test: the
// server's configuration and a client configuration that trusts only it.
struct LoopbackTls {
    QSslConfiguration server;
    QSslConfiguration client;

    static LoopbackTls make();
};

} // namespace glimora::test
