#pragma once

#include <QByteArray>
#include <QException>
#include <QFuture>
#include <QList>
#include <QString>
#include <QUrl>
#include <utility>

namespace glimora {

// A request as the statistics code prepares it; the transport performs it
// unchanged.
struct HTTPRequest {
    QUrl url;
    QByteArray method = "POST";
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int timeoutMilliseconds = 10000;

    QByteArray header(const QByteArray &name) const;
};

struct HTTPResponse {
    int statusCode = 0;
    QByteArray body;
};

// A request that produced no HTTP response: no network, a timeout, a reply
// that is not HTTP. Carried by the transport's future.
class TransportError : public QException {
public:
    enum class Kind { failed, timedOut, malformedResponse };

    explicit TransportError(Kind kind, QString description = {}) : kind_(kind), description_(std::move(description)) {}
    Kind kind() const { return kind_; }
    QString description() const { return description_; }

    void raise() const override { throw *this; }
    TransportError *clone() const override { return new TransportError(*this); }

private:
    Kind kind_;
    QString description_;
};

// The one seam between the statistics code and the network.
class HTTPTransport {
public:
    virtual ~HTTPTransport() = default;
    // Performs the request. The future gives the status and body of the HTTP
    // response, or holds a TransportError. Called on, and finishing on, the
    // statistics client's thread.
    virtual QFuture<HTTPResponse> send(const HTTPRequest &request) = 0;
};

} // namespace glimora
