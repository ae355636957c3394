#pragma once

#include "statistics/http_transport.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace glimora {

// The outcome of one exchange with the statistics endpoint.
struct AnalyticsUploadResult {
    enum class Kind { accepted, rateLimited, disabled, rejected, failed };

    Kind kind = Kind::failed;
    // Seconds before the next upload, as the endpoint asked (accepted:
    // "next_after_s"; rate limited: "retry_after"), already clamped.
    std::optional<double> delay;

    static AnalyticsUploadResult accepted(std::optional<double> delay = {}) { return {Kind::accepted, delay}; }
    static AnalyticsUploadResult rateLimited(std::optional<double> delay = {}) { return {Kind::rateLimited, delay}; }
    static AnalyticsUploadResult disabled() { return {Kind::disabled, {}}; }
    static AnalyticsUploadResult rejected() { return {Kind::rejected, {}}; }
    static AnalyticsUploadResult failed() { return {Kind::failed, {}}; }

    friend bool operator==(const AnalyticsUploadResult &, const AnalyticsUploadResult &) = default;
};

// The statistics endpoint and the transport that reaches it.
class AnalyticsAPI {
public:
    // Delays the endpoint asks for are kept within 0 … 30 days, so that no
    // answer can push the schedule into the past or out of range.
    static constexpr double maximumServerDelay = 30.0 * 86400.0;

    AnalyticsAPI(std::shared_ptr<HTTPTransport> transport, std::optional<QUrl> endpoint)
        : transport_(std::move(transport)), endpoint_(std::move(endpoint)) {}

    // The built-in endpoint: the configured statistics base URL followed by
    // "/functions/v1/analytics"; none when the build has no base URL.
    static std::optional<QUrl> defaultEndpoint();
    // The endpoint to use: the "GlimoraAnalyticsEndpoint" override when it is
    // acceptable, else the built-in one. An override is accepted only as an
    // https URL, or an http URL to this machine's loopback address
    // (127.0.0.0/8, ::1, "localhost"), and never with user credentials in it.
    static std::optional<QUrl> chooseEndpoint(const std::optional<QString> &overrideText);
    static bool isAcceptableEndpoint(const QString &text);

    // The running version: the given bundle version, or "0.0.0" without one.
    static QString appVersion(const QString &bundleVersion);

    const std::optional<QUrl> &endpoint() const { return endpoint_; }
    bool canSend() const { return endpoint_.has_value() && transport_ != nullptr; }

    // The POST of `body` that `send` performs.
    HTTPRequest makeRequest(const QByteArray &body) const;
    // One POST of `body`. `done` is called once, later, on the thread of
    // `context` (never when `context` is gone first); transport errors,
    // non-HTTP replies, an abandoned exchange and a missing endpoint give
    // `failed`. Never throws.
    void send(const QByteArray &body, QObject *context, std::function<void(AnalyticsUploadResult)> done) const;
    static AnalyticsUploadResult parseResponse(int status, const QByteArray &body);

private:
    std::shared_ptr<HTTPTransport> transport_;
    std::optional<QUrl> endpoint_;
};

} // namespace glimora
