/*
 * Chooses the statistics endpoint, posts a body to it and turns the reply into an
 * AnalyticsUploadResult. An override URL has to pass isAcceptableEndpoint, otherwise the built-in
 * endpoint is used. send hands the request to the transport and waits through a future watcher,
 * then parseResponse maps the status code and the optional JSON body to a result. Transport
 * problems and unexpected replies all end as a failed result, so the callback has one path for
 * success and failure.
 */
#include "statistics/analytics_api.h"

#include "foundation/bundle_info.h"
#include "foundation/json.h"

#include <QHostAddress>
#include <QFutureWatcher>
#include <algorithm>
#include <cmath>

namespace glimora {

namespace {

// Starts with a slash, which is why defaultEndpoint strips the trailing ones from the base.
const QString endpointPath = QStringLiteral("/functions/v1/analytics");

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Only address literals are parsed here and no name is looked up, so a host name other than
    // "localhost" is refused even if it would resolve to this machine.
    QHostAddress address;
    if (!address.setAddress(host))
        return false;
    return address.isLoopback();
}

std::optional<double> clampedDelay(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number())
        return std::nullopt;
    const double value = it->get<double>();
    // std::clamp would hand NaN back unchanged, so it has to be sorted out first. Other numbers
    // are pulled into range: -5 becomes 0 and 4000000 becomes 2592000.
    if (std::isnan(value))
        return std::nullopt;
    return std::clamp(value, 0.0, AnalyticsAPI::maximumServerDelay);
}

} // namespace

std::optional<QUrl> AnalyticsAPI::defaultEndpoint()
{
    QString base = BundleInfo::statisticsBaseURL().trimmed();
    if (base.isEmpty())
        return std::nullopt;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl url(base + endpointPath, QUrl::StrictMode);
    // StrictMode makes a malformed base invalid instead of repairing it, and a base without a host
    // gives no endpoint at all.
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

bool AnalyticsAPI::isAcceptableEndpoint(const QString &text)
{
    // The scheme is checked on the raw text: QUrl would lower-case it.
    const bool https = text.startsWith(QLatin1String("https://"));
    const bool http = text.startsWith(QLatin1String("http://"));
    if (!https && !http)
        return false;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    // Plain http is accepted for loopback hosts only; https may name any host.
    return https || isLoopbackHost(url.host());
}

std::optional<QUrl> AnalyticsAPI::chooseEndpoint(const std::optional<QString> &overrideText)
{
    if (overrideText && isAcceptableEndpoint(*overrideText))
        return QUrl(*overrideText, QUrl::StrictMode);
    // An override that is not acceptable is ignored without a message, and the result may still be
    // empty when there is no base URL.
    return defaultEndpoint();
}

QString AnalyticsAPI::appVersion(const QString &bundleVersion)
{
    return bundleVersion.isEmpty() ? QStringLiteral("0.0.0") : bundleVersion;
}

HTTPRequest AnalyticsAPI::makeRequest(const QByteArray &body) const
{
    HTTPRequest request;
    // Without an endpoint the URL is empty; send checks canSend before it builds a request.
    request.url = endpoint_.value_or(QUrl());
    request.method = "POST";
    // Only the content type: no authorisation header, key or credential.
    request.headers = {{"Content-Type", "application/json"}};
    request.body = body;
    request.timeoutMilliseconds = 10000;
    return request;
}

void AnalyticsAPI::send(const QByteArray &body, QObject *context, std::function<void(AnalyticsUploadResult)> done) const
{
    // The watcher reports every ending (result, exception, cancellation) on
    // the context's thread, also for a future that is already finished.
    auto *watcher = new QFutureWatcher<HTTPResponse>(context);
    // Connected before setFuture below, so that the end of a future that has already finished is
    // not missed.
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        // Starts as failed, so an exception or a cancelled future without a result needs no branch
        // of its own.
        AnalyticsUploadResult result = AnalyticsUploadResult::failed();
        QFuture<HTTPResponse> finished = watcher->future();
        try {
            finished.waitForFinished(); // rethrows a transport error
            if (finished.resultCount() > 0) {
                const HTTPResponse response = finished.result();
                result = parseResponse(response.statusCode, response.body);
            }
        } catch (...) {
        }
        done(result);
    });
    if (!canSend()) {
        // A missing endpoint also goes through the watcher, so the callback still comes later from
        // the event loop and not from inside this call.
        watcher->setFuture(QtFuture::makeExceptionalFuture<HTTPResponse>(
            TransportError(TransportError::Kind::failed, QStringLiteral("No statistics endpoint is configured."))));
        return;
    }
    watcher->setFuture(transport_->send(makeRequest(body)));
}

AnalyticsUploadResult AnalyticsAPI::parseResponse(int status, const QByteArray &body)
{
    // A body that is empty, not JSON or not an object counts as no body.
    Json object;
    if (!body.isEmpty()) {
        try {
            Json parsed = json::parse(body);
            if (parsed.is_object())
                object = std::move(parsed);
        } catch (const DecodingError &) {
        }
    }
    const bool hasBody = object.is_object();

    switch (status) {
    case 202: {
        if (!hasBody)
            return AnalyticsUploadResult::accepted();
        const auto enabled = object.find("enabled");
        // Only a literal false disables uploads; a missing field, 0 or the text "false" still
        // counts as accepted.
        if (enabled != object.end() && enabled->is_boolean() && !enabled->get<bool>())
            return AnalyticsUploadResult::disabled();
        return AnalyticsUploadResult::accepted(clampedDelay(object, "next_after_s"));
    }
    case 400:
    case 413:
        return AnalyticsUploadResult::rejected();
    case 429:
        // The delay stays empty when the body is unusable or "retry_after" is not a number.
        return AnalyticsUploadResult::rateLimited(hasBody ? clampedDelay(object, "retry_after") : std::nullopt);
    default:
        // Every other status lands here, 200 included, since 202 is the only one that means
        // accepted.
        return AnalyticsUploadResult::failed();
    }
}

} // namespace glimora
