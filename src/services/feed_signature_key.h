#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

struct evp_pkey_st;

namespace glimora {

// The Ed25519 public key the release feed is signed with. It is configured as
// the base64 text of the raw 32-byte key, so a feed that does not carry a
// signature made with the matching private key is never believed, even when
// it arrives over a hijacked connection or from a compromised mirror.
class FeedSignatureKey {
public:
    // Surrounding white space and line breaks are ignored; anything that is
    // not base64 of exactly 32 bytes gives nothing.
    static std::optional<FeedSignatureKey> fromBase64(const QString &text);

    // Whether `signature` (64 bytes) is this key's Ed25519 signature of
    // exactly `message`.
    bool verifies(const QByteArray &message, const QByteArray &signature) const;

private:
    struct KeyDeleter {
        void operator()(evp_pkey_st *key) const;
    };
    std::shared_ptr<evp_pkey_st> key_;
};

} // namespace glimora
