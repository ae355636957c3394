#pragma once

#include <QString>

namespace glimora::BundleInfo {

// What the application's information file holds, fixed at build time.
QString version();            // "CFBundleShortVersionString"
QString buildNumber();        // "CFBundleVersion"
QString bundleIdentifier();   // "com.tessoma.GlimoraPro"
QString updateFeedURL();      // empty when updates are not configured
QString updatePublicKey();
QString statisticsBaseURL();  // empty: nothing is uploaded
QString privacyURL();

} // namespace glimora::BundleInfo
