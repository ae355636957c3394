/*
 * Decides whether this build can update itself and passes start and check requests on to the
 * attached updater. Starting needs three things: a usable feed URL, a non-blank key and an
 * updater. The start request and the updater may arrive in either order, so whichever comes second
 * triggers the start. Configuration is worked out afresh from the stored bundle values at each
 * question.
 */
#include "services/software_update_controller.h"

#include "foundation/bundle_info.h"
#include "foundation/log.h"

namespace glimora {

namespace {

// Turns an empty string into an absent value, so the tests and fallbacks below need only handle a
// missing optional.
std::optional<QString> setting(const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

} // namespace

SoftwareUpdateController::BundleValues SoftwareUpdateController::BundleValues::fromBundle()
{
    return BundleValues{setting(BundleInfo::updateFeedURL()), setting(BundleInfo::updatePublicKey()),
                        setting(BundleInfo::version()), setting(BundleInfo::buildNumber())};
}

SoftwareUpdateController::SoftwareUpdateController(BundleValues bundle)
    : bundle_(std::move(bundle))
{
}

std::optional<QUrl> SoftwareUpdateController::feedURL() const
{
    if (!bundle_.feedURL)
        return std::nullopt;
    const QString &text = *bundle_.feedURL;
    // QUrl lower-cases the scheme, so the test reads the text as written.
    if (!text.startsWith(QLatin1String("https:")))
        return std::nullopt;
    // Strict mode makes malformed text invalid instead of letting QUrl repair it, so a mistyped
    // feed counts as no feed.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

bool SoftwareUpdateController::hasPublicKey() const
{
    return bundle_.publicKey && !bundle_.publicKey->trimmed().isEmpty();
}

bool SoftwareUpdateController::isConfigured() const
{
    return feedURL().has_value() && hasPublicKey();
}

void SoftwareUpdateController::attach(std::shared_ptr<SoftwareUpdater> updater)
{
    updater_ = std::move(updater);
    // Covers a start request that came before the updater did; without the remembered flag that
    // request would be lost.
    if (updater_ && wasAskedToStart_ && isConfigured())
        updater_->start();
}

void SoftwareUpdateController::startIfAllowed()
{
    // Recorded even when nothing can start yet, because attach() reads it later.
    wasAskedToStart_ = true;
    if (updater_ && isConfigured())
        updater_->start();
}

void SoftwareUpdateController::checkForUpdates()
{
    if (updater_ && isConfigured()) {
        // The user may ask before startIfAllowed() has run. Repeating the call is harmless, since
        // a successful start takes effect only once.
        updater_->start();
        updater_->checkForUpdates();
        return;
    }
    qCInfo(Log::updates).noquote() << QStringLiteral("Update check ignored: this build has no update feed or no public key");
}

bool SoftwareUpdateController::showsCheckForUpdates() const
{
    return isConfigured() && updater_;
}

bool SoftwareUpdateController::canCheckForUpdates() const
{
    return isConfigured() && updater_ && updater_->canCheckForUpdates();
}

bool SoftwareUpdateController::automaticallyChecksForUpdates() const
{
    // Depends on the updater alone, not on isConfigured().
    return updater_ ? updater_->automaticallyChecksForUpdates() : false;
}

void SoftwareUpdateController::setAutomaticallyChecksForUpdates(bool enabled)
{
    if (updater_)
        updater_->setAutomaticallyChecksForUpdates(enabled);
}

QString SoftwareUpdateController::versionString() const
{
    const QString shortVersion = bundle_.version.value_or(QStringLiteral("0"));
    const QString build = bundle_.build.value_or(QStringLiteral("0"));
    // A missing value reads as "0": version "1.4" without a build gives "1.4 (0)", and with
    // neither the result is just "0".
    if (build == shortVersion)
        return shortVersion;
    return shortVersion + QStringLiteral(" (") + build + QLatin1Char(')');
}

} // namespace glimora
