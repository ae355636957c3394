/*
 * Makes the keys, signatures and certificates that update feed tests need, using OpenSSL. The
 * signer keeps one key for its lifetime, signs the raw document and then wraps document and
 * signature as base64 in a JSON envelope, so the signature covers the bytes a reader gets after
 * decoding. The TLS part builds a certificate in OpenSSL, hands it and its key to Qt as PEM text,
 * and returns two configurations that fit each other.
 */
#include "support/update_feed_fixture.h"

#include <QSslCertificate>
#include <QSslKey>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace glimora::test {

namespace {

// The caller owns the returned key.
EVP_PKEY *generateKey(int type)
{
    EVP_PKEY *key = nullptr;
    EVP_PKEY_CTX *context = EVP_PKEY_CTX_new_id(type, nullptr);
    if (context && EVP_PKEY_keygen_init(context) == 1) {
        // An EC key needs its curve chosen before generation; Ed25519 has no parameters to set.
        if (type == EVP_PKEY_EC)
            EVP_PKEY_CTX_set_ec_paramgen_curve_nid(context, NID_X9_62_prime256v1);
        EVP_PKEY_keygen(context, &key);
    }
    EVP_PKEY_CTX_free(context);
    return key;
}

QByteArray readBio(BIO *bio)
{
    char *data = nullptr;
    // The pointer leads into the BIO's own buffer, so the bytes are copied out before the caller
    // frees it.
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, size);
}

} // namespace

// With EVP_PKEY_free stored as the deleter, the header needs only a forward declaration of the key
// type.
FeedSigner::FeedSigner()
    : key_(generateKey(EVP_PKEY_ED25519), EVP_PKEY_free)
{
}

FeedSigner::~FeedSigner() = default;

QString FeedSigner::publicKeyBase64() const
{
    unsigned char raw[32];
    // Holds the buffer's size on the way in and the number of bytes written on the way out.
    size_t length = sizeof raw;
    EVP_PKEY_get_raw_public_key(key_.get(), raw, &length);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(raw), qsizetype(length)).toBase64());
}

QByteArray FeedSigner::sign(const QByteArray &message) const
{
    unsigned char signature[64];
    size_t length = sizeof signature;
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    // The digest stays null because Ed25519 does its own hashing; it also takes the message in one
    // call, not in pieces. The signature is 64 bytes.
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key_.get());
    EVP_DigestSign(context, signature, &length, reinterpret_cast<const unsigned char *>(message.constData()),
                   size_t(message.size()));
    EVP_MD_CTX_free(context);
    return QByteArray(reinterpret_cast<const char *>(signature), qsizetype(length));
}

QByteArray FeedSigner::signedFeed(const QByteArray &document) const
{
    return "{\"feed\": \"" + document.toBase64() + "\", \"signature\": \"" + sign(document).toBase64() + "\"}";
}

QByteArray FeedSigner::feedWithRelease(const QString &version, const QString &page) const
{
    // Version and page go into the JSON unescaped, so they must not contain quotes or backslashes.
    return signedFeed("{\"releases\": [{\"version\": \"" + version.toUtf8() + "\", \"page\": \"" + page.toUtf8() + "\"}]}");
}

LoopbackTls LoopbackTls::make()
{
    EVP_PKEY *key = generateKey(EVP_PKEY_EC);
    X509 *certificate = X509_new();
    // The field counts from zero: 2 means X.509 version 3, which extensions require.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from a minute ago until an hour from now, so a small clock difference does not make it
    // not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    // This is the certificate's own name object, so the entry added to it lands in the
    // certificate. Using it as the issuer too makes the certificate self-issued.
    X509_NAME *name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509V3_CTX extensions;
    X509V3_set_ctx_nodb(&extensions);
    X509V3_set_ctx(&extensions, certificate, certificate, nullptr, nullptr, 0);
    // A client connecting by address looks for it among the alternative names, and CA:TRUE lets
    // the certificate serve as its own trust anchor.
    const char *const entries[][2] = {{"subjectAltName", "IP:127.0.0.1"}, {"basicConstraints", "critical,CA:TRUE"}};
    for (const auto &entry : entries) {
        X509_EXTENSION *extension = X509V3_EXT_conf(nullptr, &extensions, entry[0], entry[1]);
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Signing comes last, because the signature covers the fields and extensions set above.
    X509_sign(certificate, key, EVP_sha256());

    BIO *certificateText = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certificateText, certificate);
    BIO *keyText = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(keyText, key, nullptr, nullptr, 0, nullptr, nullptr);
    // Qt parses its own copies of both PEM texts, so the OpenSSL objects can be freed before the
    // configurations are filled.
    const QSslCertificate qtCertificate(readBio(certificateText), QSsl::Pem);
    const QSslKey qtKey(readBio(keyText), QSsl::Ec, QSsl::Pem);
    BIO_free(certificateText);
    BIO_free(keyText);
    X509_free(certificate);
    EVP_PKEY_free(key);

    LoopbackTls tls;
    tls.server = QSslConfiguration::defaultConfiguration();
    tls.server.setLocalCertificate(qtCertificate);
    tls.server.setPrivateKey(qtKey);
    // The server asks the client for no certificate.
    tls.server.setPeerVerifyMode(QSslSocket::VerifyNone);
    tls.client = QSslConfiguration::defaultConfiguration();
    tls.client.setCaCertificates({qtCertificate});
    return tls;
}

} // namespace glimora::test
