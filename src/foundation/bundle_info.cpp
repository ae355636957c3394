/*
 * Turns the build's GLIMORA_ macros into QString values; each must expand to a string literal, as
 * QStringLiteral takes nothing else, so a new value needs a rebuild.
 */
#include "foundation/bundle_info.h"

#include "bundle_config.h"

namespace glimora::BundleInfo {

QString version() { return QStringLiteral(GLIMORA_VERSION); }
QString buildNumber() { return QStringLiteral(GLIMORA_BUILD_NUMBER); }
QString bundleIdentifier() { return QStringLiteral(GLIMORA_BUNDLE_ID); }
QString updateFeedURL() { return QStringLiteral(GLIMORA_UPDATE_FEED_URL); }
QString updatePublicKey() { return QStringLiteral(GLIMORA_UPDATE_PUBLIC_KEY); }
QString statisticsBaseURL() { return QStringLiteral(GLIMORA_STATISTICS_BASE_URL); }
QString privacyURL() { return QStringLiteral(GLIMORA_PRIVACY_URL); }

} // namespace glimora::BundleInfo
