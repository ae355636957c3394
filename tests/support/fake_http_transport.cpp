#include "support/fake_http_transport.h"

namespace glimora::test {

QFuture<HTTPResponse> FakeHttpTransport::send(const HTTPRequest &request)
{
    auto promise = std::make_shared<QPromise<HTTPResponse>>();
    promise->start();
    QFuture<HTTPResponse> future = promise->future();

    QMutexLocker lock(&mutex_);
    requests_.append(request);
    if (script_.empty()) {
        held_.push_back(promise);
        return future;
    }
    Reply reply = std::move(script_.front());
    script_.pop_front();
    lock.unlock();

    if (const auto *response = std::get_if<HTTPResponse>(&reply))
        promise->addResult(*response);
    else
        promise->setException(std::get<TransportError>(reply));
    promise->finish();
    return future;
}

void FakeHttpTransport::reply(int status, const QByteArray &body)
{
    QMutexLocker lock(&mutex_);
    script_.push_back(HTTPResponse{status, body});
}

void FakeHttpTransport::fail(TransportError::Kind kind)
{
    QMutexLocker lock(&mutex_);
    script_.push_back(TransportError(kind, QStringLiteral("scripted failure")));
}

bool FakeHttpTransport::answerHeld(int status, const QByteArray &body)
{
    std::shared_ptr<QPromise<HTTPResponse>> promise;
    {
        QMutexLocker lock(&mutex_);
        if (held_.empty())
            return false;
        promise = held_.front();
        held_.pop_front();
    }
    promise->addResult(HTTPResponse{status, body});
    promise->finish();
    return true;
}

int FakeHttpTransport::heldCount() const
{
    QMutexLocker lock(&mutex_);
    return int(held_.size());
}

QList<HTTPRequest> FakeHttpTransport::requests() const
{
    QMutexLocker lock(&mutex_);
    return requests_;
}

int FakeHttpTransport::requestCount() const
{
    QMutexLocker lock(&mutex_);
    return int(requests_.size());
}

HTTPRequest FakeHttpTransport::lastRequest() const
{
    QMutexLocker lock(&mutex_);
    return requests_.isEmpty() ? HTTPRequest() : requests_.last();
}

} // namespace glimora::test
