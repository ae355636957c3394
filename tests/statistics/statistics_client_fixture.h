#pragma once

#include "foundation/user_defaults.h"
#include "statistics/analytics_client.h"
#include "statistics_test_support.h"
#include "support/fake_http_transport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace glimora::test {

// A client on the test's own thread with in-memory defaults (notice seen), a
// queue file in a temporary folder, a scripted transport and a hand-moved clock.
class StatisticsClientTest : public ::testing::Test {
protected:
    StatisticsClientTest()
    {
        defaults.setBool("statsNoticeSeen", true);
    }

    std::unique_ptr<AnalyticsClient> makeClient(std::optional<QUrl> endpoint = QUrl("https://stats.test/functions/v1/analytics"))
    {
        return std::make_unique<AnalyticsClient>(AnalyticsAPI(transport, std::move(endpoint)),
                                                 AnalyticsConsent(defaults, clock), queuePath(), clock,
                                                 AnalyticsClient::Environment{"1.0.0", "linux_6", "en"});
    }

    QString queuePath() const { return folder.filePath("Glimora Pro/analytics-queue.json"); }

    QByteArray queueBytes() const
    {
        QFile file(queuePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeQueue(const AnalyticsStoredState &state) { writeQueueBytes(state.encode()); }
    void writeQueueBytes(const QByteArray &bytes)
    {
        QDir().mkpath(folder.filePath("Glimora Pro"));
        QFile file(queuePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Flushes and waits until the flush has ended.
    void flush(AnalyticsClient &client) { ASSERT_TRUE(waitFor(client.flushQueue())); }

    QTemporaryDir folder;
    UserDefaults defaults; // in memory
    TestClock clock{utcDate(2025, 1, 5, 12)};
    std::shared_ptr<FakeHttpTransport> transport = std::make_shared<FakeHttpTransport>();
};

inline AnalyticsEntry makeEntry(const QString &day, const QString &name, AnalyticsProps props = {}, int count = 1)
{
    return AnalyticsEntry{day, name, std::move(props), count};
}

} // namespace glimora::test
