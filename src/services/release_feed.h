#pragma once

#include "services/feed_signature_key.h"
#include "services/release_version.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <variant>

namespace glimora {

// One release the feed announces: its number and the https page that
// describes it and offers it for download.
struct ReleaseFeedEntry {
    ReleaseVersion version;
    QUrl page;
};

// Why a fetched feed was not believed. The description is the user text.
enum class ReleaseFeedError {
    malformed,        // not the format below
    signatureInvalid, // not signed with this build's key
};
QString description(ReleaseFeedError error);

// The release feed, our own small format. The file is a JSON object of two
// base64 texts:
//
//   {"feed": "<base64 of the signed document>",
//    "signature": "<base64 of the Ed25519 signature of those decoded bytes>"}
//
// and the signed document, once its signature holds, is UTF-8 JSON:
//
//   {"releases": [{"version": "1.5.0", "page": "https://example.com/1.5.0"}, …]}
//
// Every release needs a dotted numeric "version" and a "page" whose text
// starts with "https://"; other keys are ignored, so later builds may add
// some. Signing the exact bytes (not a re-serialised form) keeps the check
// independent of how JSON is written. Nothing in the feed is ever run or
// downloaded: it only tells which release is newest and where to read about
// it.
//
// With OpenSSL 3, a key pair and a signature are made like this:
//   openssl genpkey -algorithm ed25519 -out feed-key.pem
//   openssl pkey -in feed-key.pem -pubout -outform DER | tail -c 32 | base64
//       (the build's GLIMORA_UPDATE_PUBLIC_KEY)
//   openssl pkeyutl -sign -rawin -inkey feed-key.pem -in document.json | base64 -w0
//       (the "signature"; "feed" is `base64 -w0 document.json`)
namespace ReleaseFeed {

// The newest release of a feed whose signature `key` verifies.
std::variant<ReleaseFeedEntry, ReleaseFeedError> newestRelease(const QByteArray &file, const FeedSignatureKey &key);

} // namespace ReleaseFeed

} // namespace glimora
