#pragma once

#include "services/feed_signature_key.h"
#include "services/release_feed.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

class QNetworkAccessManager;


namespace glimora {

class Clock;
class UserDefaults;

// What one update check found.
struct UpdateCheckResult {
    enum class Outcome { updateAvailable, upToDate, failed };
    enum class Trigger { user, automatic };

    Outcome outcome = Outcome::failed;
    Trigger trigger = Trigger::user;
    QString currentVersion;
    // The feed's newest release (updateAvailable and upToDate).
    std::optional<ReleaseFeedEntry> newest;
    // Why the check failed (failed only): user text.
    QString failure;
};

// The application's own updater. It only ever reads: it fetches the signed
// release feed over https, compares the newest release with the running
// version and reports what it found; showing the result and opening the
// release page is left to its owner. It never downloads or runs anything.
//
// Automatic checks are its own stored setting; while they are on and the
// updater has started, it checks once a day, timed from the last check.
// Lives on the GUI thread; the network work is asynchronous.
class CheckOnlyUpdater : public QObject {
    Q_OBJECT
public:
    struct Options {
        // Asked at every check for the feed's address.
        std::function<QString()> feedURLText;
        QString publicKey;      // base64 of the raw Ed25519 key
        QString currentVersion; // the running release's number
        UserDefaults *defaults = nullptr;
        const Clock *clock = nullptr;
        // Silence longer than this ends a check (Qt's transfer timeout)…
        int timeoutMs = 30000;
        // …and so does a check still running after this, however steadily
        // the server trickles bytes.
        int deadlineMs = 30000;
        qint64 maximumFeedBytes = 256 * 1024;
        qint64 automaticCheckIntervalMs = 24LL * 60 * 60 * 1000;
        // Tests only: trust a loopback server's own certificate authority.
        std::optional<QSslConfiguration> tlsConfiguration;
    };

    // The stored settings: whether to check automatically (absent: on) and
    // when the last check started (seconds since 2001).
    static const QString automaticChecksKey;
    static const QString lastCheckKey;

    explicit CheckOnlyUpdater(Options options, QObject *parent = nullptr);
    ~CheckOnlyUpdater() override;

    // Reads the signing key; a key that is not usable keeps the updater from
    // running. True on success, else false with the reason in `error`.
    bool start(QString *error);
    bool hasStarted() const { return started_; }

    // Starts a check unless one is running. Before a successful start the
    // check fails at once, saying why the updater could not start.
    void checkForUpdates(UpdateCheckResult::Trigger trigger);
    bool isChecking() const { return reply_ != nullptr; }

    bool automaticallyChecksForUpdates() const;
    void setAutomaticallyChecksForUpdates(bool enabled);

Q_SIGNALS:
    void checkFinished(const glimora::UpdateCheckResult &result);
    void checkingChanged(bool checking);

private:
    void scheduleAutomaticCheck();
    void failNow(UpdateCheckResult::Trigger trigger, const QString &failure);
    void abortWith(const QString &failure);
    void collect();
    void finish();
    UpdateCheckResult evaluate(const QByteArray &file) const;
    UpdateCheckResult resultWith(UpdateCheckResult::Outcome outcome) const;

    Options options_;
    QNetworkAccessManager *network_ = nullptr;
    std::optional<FeedSignatureKey> key_;
    QString startFailure_;
    bool started_ = false;
    QTimer automaticTimer_;
    QTimer deadline_;

    // The running check.
    QPointer<QNetworkReply> reply_;
    UpdateCheckResult::Trigger trigger_ = UpdateCheckResult::Trigger::user;
    QByteArray received_;
    QString abortReason_;
};

} // namespace glimora

Q_DECLARE_METATYPE(glimora::UpdateCheckResult)
