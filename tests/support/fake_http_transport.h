#pragma once

#include "statistics/http_transport.h"

#include <QFuture>
#include <QList>
#include <QMutex>
#include <QPromise>
#include <deque>
#include <memory>
#include <variant>

namespace glimora::test {

// A scripted HTTP transport. Each request takes the next scripted reply (a
// response, or a transport error); with no reply scripted it is held until
// the test answers it with `answerHeld`. Thread-safe: the statistics client
// calls it on its own thread while the test reads the recorded requests.
class FakeHttpTransport final : public HTTPTransport {
public:
    using Reply = std::variant<HTTPResponse, TransportError>;

    QFuture<HTTPResponse> send(const HTTPRequest &request) override;

    // Queues replies for the coming requests, in order.
    void reply(int status, const QByteArray &body = {});
    void fail(TransportError::Kind kind = TransportError::Kind::failed);

    // Answers the oldest held request; false when none is held.
    bool answerHeld(int status, const QByteArray &body = {});
    int heldCount() const;

    QList<HTTPRequest> requests() const;
    int requestCount() const;
    HTTPRequest lastRequest() const;

private:
    mutable QMutex mutex_;
    std::deque<Reply> script_;
    std::deque<std::shared_ptr<QPromise<HTTPResponse>>> held_;
    QList<HTTPRequest> requests_;
};

} // namespace glimora::test
