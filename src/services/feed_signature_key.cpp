/*
 * Turns base64 text into an OpenSSL Ed25519 public key and checks detached signatures against it.
 * fromBase64 hands out an object only once OpenSSL has accepted the key, and verifies builds a new
 * digest context on each call, so calls share nothing but the key.
 */
#include "services/feed_signature_key.h"

#include <openssl/evp.h>

namespace glimora {

namespace {

constexpr qsizetype publicKeyBytes = 32;
constexpr qsizetype signatureBytes = 64;

struct DigestContextDeleter {
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};

} // namespace

void FeedSignatureKey::KeyDeleter::operator()(evp_pkey_st *key) const
{
    EVP_PKEY_free(key);
}

std::optional<FeedSignatureKey> FeedSignatureKey::fromBase64(const QString &text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Padded base64 of 32 bytes is 44 characters ending in one "="; a stray character fails the
    // decoding instead of being skipped.
    if (!decoded || decoded.decoded.size() != publicKeyBytes)
        return std::nullopt;
    EVP_PKEY *key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                reinterpret_cast<const unsigned char *>(decoded.decoded.constData()),
                                                size_t(decoded.decoded.size()));
    if (!key)
        return std::nullopt;
    FeedSignatureKey result;
    // Copies of the object share this one key, which the deleter frees with the last of them.
    result.key_.reset(key, KeyDeleter{});
    return result;
}

bool FeedSignatureKey::verifies(const QByteArray &message, const QByteArray &signature) const
{
    // key_ is null in a default-constructed or moved-from object, which therefore verifies
    // nothing.
    if (!key_ || signature.size() != signatureBytes)
        return false;
    std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context(EVP_MD_CTX_new());
    // Ed25519 hashes internally: no digest is named, and the whole message
    // goes through one EVP_DigestVerify call.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key_.get()) != 1)
        return false;
    // Compared with 1 because OpenSSL returns 0 for a mismatch and may return a negative value for
    // other errors, which would read as true.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char *>(message.constData()),
                            size_t(message.size()))
        == 1;
}

} // namespace glimora
