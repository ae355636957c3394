/*
 * Runs one feed check at a time as a chain of Qt signals. start() reads the signing key and arms
 * the automatic timer; that timer or the owner then calls checkForUpdates(), which sends the
 * request and connects the reply to collect(), abortWith() and finish(). The pointer reply_ is the
 * state they share: it is set while a check runs and cleared first thing when it ends. A fetched
 * check ends in finish(), whether it was answered, aborted or timed out; one refused before any
 * request goes through failNow(). Both report by checkFinished.
 */
#include "services/check_only_updater.h"

#include "foundation/clock.h"
#include "foundation/decoded_date.h"
#include "foundation/localization.h"
#include "foundation/user_defaults.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>

namespace glimora {

const QString CheckOnlyUpdater::automaticChecksKey = QStringLiteral("GlimoraAutomaticUpdateChecks");
const QString CheckOnlyUpdater::lastCheckKey = QStringLiteral("GlimoraLastUpdateCheck");

namespace {

// A longer chain of redirects ends the reply with an error, so the check fails.
constexpr int maximumRedirects = 5;

// QUrl lower-cases schemes: only the text as written tells "https" exactly.
bool isHttpsText(const QString &text)
{
    return text.startsWith(QLatin1String("https://")) && QUrl(text, QUrl::StrictMode).isValid();
}

} // namespace

CheckOnlyUpdater::CheckOnlyUpdater(Options options, QObject *parent)
    : QObject(parent), options_(std::move(options)), network_(new QNetworkAccessManager(this))
{
    // After this the clock is never null, so the methods below use it without a test.
    if (!options_.clock)
        options_.clock = &Clock::system();
    automaticTimer_.setSingleShot(true);
    // If a check is running when the timer fires, it is not doubled: the timer is set again,
    // counting from the date that check stored when it began.
    connect(&automaticTimer_, &QTimer::timeout, this, [this] {
        if (isChecking())
            scheduleAutomaticCheck();
        else
            checkForUpdates(UpdateCheckResult::Trigger::automatic);
    });
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this,
            [this] { abortWith(localize(QStringLiteral("The update feed did not answer in time."))); });
}

CheckOnlyUpdater::~CheckOnlyUpdater()
{
    // Disconnecting comes first because abort() emits finished at once, which would run finish()
    // and emit signals from an object being destroyed.
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
}

bool CheckOnlyUpdater::start(QString *error)
{
    // A repeated start neither reads the key again nor moves the timer.
    if (started_)
        return true;
    key_ = FeedSignatureKey::fromBase64(options_.publicKey);
    if (!key_) {
        // Kept as well as returned, since checkForUpdates() gives this reason for each check asked
        // for while the updater is not started.
        startFailure_ = localize(QStringLiteral("This build’s update signing key is not usable."));
        if (error)
            *error = startFailure_;
        return false;
    }
    startFailure_.clear();
    started_ = true;
    scheduleAutomaticCheck();
    return true;
}

bool CheckOnlyUpdater::automaticallyChecksForUpdates() const
{
    if (!options_.defaults || !options_.defaults->contains(automaticChecksKey))
        return true;
    return options_.defaults->boolValue(automaticChecksKey);
}

void CheckOnlyUpdater::setAutomaticallyChecksForUpdates(bool enabled)
{
    if (options_.defaults)
        options_.defaults->setBool(automaticChecksKey, enabled);
    // Switching off stops the timer but leaves a running check alone; switching on counts from the
    // last check, so an overdue one comes at once.
    scheduleAutomaticCheck();
}

void CheckOnlyUpdater::scheduleAutomaticCheck()
{
    automaticTimer_.stop();
    if (!started_ || !automaticallyChecksForUpdates())
        return;
    qint64 delayMs = 0;
    // A stored date out of range counts as no check at all.
    const std::optional<Date> stored = options_.defaults && options_.defaults->contains(lastCheckKey)
        ? decodedReferenceDate(options_.defaults->doubleValue(lastCheckKey))
        : std::nullopt;
    // With the default day between checks, a last check 6 hours ago leaves 86,400,000 − 21,600,000
    // = 64,800,000 ms, or 18 hours. One 30 hours ago gives a negative delay, which the clamp below
    // turns into 0: the check runs as soon as the event loop does.
    if (stored) {
        const Date last = *stored;
        const qint64 elapsedMs = qint64(options_.clock->now().secondsSince(last) * 1000.0);
        // A last check in the future (a clock set back) counts as just now.
        delayMs = options_.automaticCheckIntervalMs - std::max<qint64>(elapsedMs, 0);
    }
    automaticTimer_.start(std::chrono::milliseconds(std::clamp<qint64>(delayMs, 0, options_.automaticCheckIntervalMs)));
}

void CheckOnlyUpdater::checkForUpdates(UpdateCheckResult::Trigger trigger)
{
    if (isChecking()) {
        // The user asked while an automatic check runs: its result is then
        // the answer the user waits for, and is shown whatever it is.
        if (trigger == UpdateCheckResult::Trigger::user)
            trigger_ = trigger;
        return;
    }
    if (!started_) {
        failNow(trigger, startFailure_.isEmpty() ? localize(QStringLiteral("The updater has not started.")) : startFailure_);
        return;
    }
    // Stored when the check begins, not when it succeeds, so a failed fetch also waits out the
    // interval instead of being repeated at once.
    if (options_.defaults)
        options_.defaults->setDouble(lastCheckKey, options_.clock->now().secondsSinceReferenceDate());
    const QString feedText = options_.feedURLText ? options_.feedURLText() : QString();
    if (!isHttpsText(feedText)) {
        failNow(trigger, localize(QStringLiteral("The update feed’s address is not a secure https address.")));
        return;
    }

    QNetworkRequest request{QUrl(feedText, QUrl::StrictMode)};
    // Every hop is looked at before it is followed: only https may be left.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(maximumRedirects);
    request.setTransferTimeout(options_.timeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Accept", "application/json");
    // The feed needs no cookies: none are sent and none are kept.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (options_.tlsConfiguration)
        request.setSslConfiguration(*options_.tlsConfiguration);

    // What an earlier check left behind is cleared before the new reply exists: an old
    // abortReason_ would make abortWith() do nothing and finish() report a failure.
    trigger_ = trigger;
    received_.clear();
    abortReason_.clear();
    reply_ = network_->get(request);
    // Under the user-verified policy the reply waits at each hop until redirectAllowed is emitted.
    connect(reply_, &QNetworkReply::redirected, this, [this](const QUrl &target) {
        if (target.scheme() != QLatin1String("https")) {
            abortWith(localize(QStringLiteral("The update feed redirected to an address that is not secure.")));
            return;
        }
        Q_EMIT reply_->redirectAllowed();
    });
    // Refuses an oversized feed by its announced length, before the body is read. The header may
    // be absent, so collect() counts the bytes as well.
    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > options_.maximumFeedBytes)
            abortWith(localize(QStringLiteral("The update feed is larger than expected.")));
    });
    connect(reply_, &QNetworkReply::readyRead, this, &CheckOnlyUpdater::collect);
    connect(reply_, &QNetworkReply::finished, this, &CheckOnlyUpdater::finish);
    deadline_.start(std::chrono::milliseconds(options_.deadlineMs));
    Q_EMIT checkingChanged(true);
}

void CheckOnlyUpdater::collect()
{
    if (!reply_)
        return;
    received_ += reply_->readAll();
    // Exactly the maximum is still accepted: by default 262,144 bytes pass and 262,145 abort.
    if (received_.size() > options_.maximumFeedBytes)
        abortWith(localize(QStringLiteral("The update feed is larger than expected.")));
}

void CheckOnlyUpdater::abortWith(const QString &failure)
{
    // The first reason wins. As abort() runs finish() inside this call, reply_ is already null
    // when it returns, and callers must not use it afterwards.
    if (!reply_ || !abortReason_.isEmpty())
        return;
    abortReason_ = failure;
    reply_->abort(); // finishes the reply, and so the check, at once
}

void CheckOnlyUpdater::finish()
{
    QNetworkReply *reply = reply_;
    if (!reply)
        return;
    reply->disconnect(this);
    // Deleted later because this slot runs inside the reply's own signal.
    reply->deleteLater();
    reply_.clear();
    deadline_.stop();

    UpdateCheckResult result;
    // The order of the cases matters. An abort of our own also shows as OperationCanceledError, so
    // its reason is looked at first, or it would read as a timeout.
    if (!abortReason_.isEmpty()) {
        result = resultWith(UpdateCheckResult::Outcome::failed);
        result.failure = abortReason_;
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        // Only the transfer timeout cancels a reply this class did not abort.
        result = resultWith(UpdateCheckResult::Outcome::failed);
        result.failure = localize(QStringLiteral("The update feed did not answer in time."));
    } else if (const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
               status != 0 && status != 200) {
        // Tested before the general error so that a 404 is reported by its number. Without any
        // HTTP answer the status reads as 0 and the next case gives the network's error text.
        result = resultWith(UpdateCheckResult::Outcome::failed);
        result.failure = localize(QStringLiteral("The update feed could not be loaded (HTTP status %@)."), {QString::number(status)});
    } else if (reply->error() != QNetworkReply::NoError) {
        result = resultWith(UpdateCheckResult::Outcome::failed);
        result.failure = localize(QStringLiteral("The update feed could not be loaded: %@"), {reply->errorString()});
    } else {
        // Takes the bytes that came after the last readyRead; the limit is tested again because
        // collect() has not seen them.
        received_ += reply->readAll();
        if (received_.size() > options_.maximumFeedBytes) {
            result = resultWith(UpdateCheckResult::Outcome::failed);
            result.failure = localize(QStringLiteral("The update feed is larger than expected."));
        } else {
            result = evaluate(received_);
        }
    }
    received_.clear();
    // The result is complete and reply_ is cleared before any signal, so a listener may start
    // another check from here without changing this result.
    Q_EMIT checkingChanged(false);
    scheduleAutomaticCheck();
    Q_EMIT checkFinished(result);
}

UpdateCheckResult CheckOnlyUpdater::evaluate(const QByteArray &file) const
{
    // key_ is set here: a request is only sent once started_ is true, which needs a usable key.
    const auto newest = ReleaseFeed::newestRelease(file, *key_);
    if (const auto *error = std::get_if<ReleaseFeedError>(&newest)) {
        UpdateCheckResult result = resultWith(UpdateCheckResult::Outcome::failed);
        result.failure = description(*error);
        return result;
    }
    const auto &entry = std::get<ReleaseFeedEntry>(newest);
    const auto running = ReleaseVersion::parse(options_.currentVersion);
    // A running version that cannot be compared is never called up to date.
    if (!running) {
        UpdateCheckResult result = resultWith(UpdateCheckResult::Outcome::failed);
        result.failure = localize(QStringLiteral("This build’s version number cannot be compared."));
        return result;
    }
    // Only an older running version gives updateAvailable; an equal or newer one counts as up to
    // date.
    UpdateCheckResult result = resultWith(running->compare(entry.version) < 0 ? UpdateCheckResult::Outcome::updateAvailable
                                                                               : UpdateCheckResult::Outcome::upToDate);
    result.newest = entry;
    return result;
}

UpdateCheckResult CheckOnlyUpdater::resultWith(UpdateCheckResult::Outcome outcome) const
{
    UpdateCheckResult result;
    result.outcome = outcome;
    // Read when the result is made, so a user's request that joined an automatic check is
    // included.
    result.trigger = trigger_;
    result.currentVersion = options_.currentVersion;
    return result;
}

void CheckOnlyUpdater::failNow(UpdateCheckResult::Trigger trigger, const QString &failure)
{
    // Set first because resultWith() copies it. No checkingChanged is emitted on this path, as no
    // reply was started.
    trigger_ = trigger;
    UpdateCheckResult result = resultWith(UpdateCheckResult::Outcome::failed);
    result.failure = failure;
    // Reported from the event loop, as a fetched result would be, so callers
    // see the same order of events either way.
    QMetaObject::invokeMethod(this, [this, result] { Q_EMIT checkFinished(result); }, Qt::QueuedConnection);
}

} // namespace glimora
