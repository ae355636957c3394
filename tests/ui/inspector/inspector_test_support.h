#pragma once

#include "ui/browser/browser_test_support.h"
#include "statistics/analytics.h"
#include "statistics/analytics_client_actor.h"
#include "statistics/analytics_consent.h"
#include "support/capture_builder.h"
#include "support/recorded_statistics.h"

namespace glimora::test {

// A browser fixture whose statistics count (their notice was seen) and
// start from nothing, with helpers to put captures into the library.
class InspectorFixture : public BrowserFixture {
public:
    InspectorFixture()
    {
        fixture.defaults().setBool(QString::fromLatin1(AnalyticsConsent::noticeSeenKey), true);
        model->analytics().client()->discardAll().waitForFinished();
    }

    CaptureBuilder make(const QString &filename) const { return CaptureBuilder(fixture.libraryPath(), filename); }

    // Replaces the library's captures.
    void setCaptures(const QList<Capture> &captures) { model->setCaptures(captures); }

    void inspect(const Capture &capture) { select({ capture.id }, capture.id); }

    int recorded(const AnalyticsEvent &event) const { return recordedCount(*model, event); }
};

} // namespace glimora::test
