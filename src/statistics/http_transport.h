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
    // Inactivity: the exchange fails when no data moves for this long.
    int timeoutMilliseconds = 10000;
    // The whole exchange fails when it has not ended this long after it
    // started, however steadily a server trickles its answer.
    int deadlineMilliseconds = 30000;
    // A reply body longer than this fails the exchange; no more than this
    // is ever held in memory.
    qint64 maximumReplyBytes = 65536;

    QByteArray header(const QByteArray &name) const;
};

struct HTTPResponse {
    int statusCode = 0;
    QByteArray body;
};

// A request that produced no usable HTTP response: no network, a timeout or
// a missed deadline, a reply that is not HTTP or is too long. Carried by the
// transport's future.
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
