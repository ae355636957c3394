#include "statistics/qt_http_transport.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QThread>
#include <QTimer>

namespace glimora {

QtHttpTransport::QtHttpTransport() = default;

QtHttpTransport::~QtHttpTransport()
{
    if (!manager_)
        return;
    // Replies still in flight are dropped with the manager; their promises end
    // cancelled, which the caller reads as a failed exchange.
    if (manager_->thread() == QThread::currentThread())
        manager_.reset();
    else
        manager_.release()->deleteLater();
}

QNetworkAccessManager &QtHttpTransport::manager()
{
    if (!manager_)
        manager_ = std::make_unique<QNetworkAccessManager>();
    return *manager_;
}

QFuture<HTTPResponse> QtHttpTransport::send(const HTTPRequest &request)
{
    auto promise = std::make_shared<QPromise<HTTPResponse>>();
    QFuture<HTTPResponse> future = promise->future();
    promise->start();

    QNetworkRequest networkRequest(request.url);
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    networkRequest.setTransferTimeout(request.timeoutMilliseconds);
    networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);

    // This machine's own addresses are reached directly, never through a proxy.
    const QHostAddress host(request.url.host());
    const bool loopback = host.isLoopback() || request.url.host() == QLatin1String("localhost");
    manager().setProxy(loopback ? QNetworkProxy(QNetworkProxy::NoProxy) : QNetworkProxy(QNetworkProxy::DefaultProxy));

    // A redirect could lead the statistics to any host, also over plain
    // http; its status is the answer instead.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    QNetworkReply *reply = manager().sendCustomRequest(networkRequest, request.method, request.body);
    // Qt stops reading from the connection once this much is buffered, so an
    // endless reply costs no more memory than the cap.
    reply->setReadBufferSize(request.maximumReplyBytes + 1);
    enum class Ending { normal, tooLong, deadline };
    auto ending = std::make_shared<Ending>(Ending::normal);
    const qint64 maximumReplyBytes = request.maximumReplyBytes;
    const auto checkLength = [reply, ending, maximumReplyBytes] {
        const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
        if (reply->bytesAvailable() > maximumReplyBytes
            || (declared.isValid() && declared.toLongLong() > maximumReplyBytes)) {
            *ending = Ending::tooLong;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, checkLength);
    QObject::connect(reply, &QIODevice::readyRead, reply, checkLength);
    QTimer::singleShot(request.deadlineMilliseconds, reply, [reply, ending] {
        *ending = Ending::deadline;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, promise, ending] {
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (*ending == Ending::tooLong) {
            promise->setException(TransportError(TransportError::Kind::failed,
                                                 QStringLiteral("The reply is longer than expected.")));
        } else if (*ending == Ending::deadline) {
            promise->setException(TransportError(TransportError::Kind::timedOut,
                                                 QStringLiteral("The exchange did not end in time.")));
        } else if (status.isValid()) {
            // Any HTTP answer is a response, whatever its status.
            promise->addResult(HTTPResponse{status.toInt(), reply->readAll()});
        } else if (reply->error() == QNetworkReply::OperationCanceledError) {
            // A transfer timeout reports itself as a cancellation; nothing
            // else cancels these requests.
            promise->setException(TransportError(TransportError::Kind::timedOut, reply->errorString()));
        } else if (reply->error() != QNetworkReply::NoError) {
            promise->setException(TransportError(TransportError::Kind::failed, reply->errorString()));
        } else {
            promise->setException(TransportError(TransportError::Kind::malformedResponse,
                                                 QStringLiteral("The reply is not an HTTP response.")));
        }
        promise->finish();
    });
    return future;
}

} // namespace glimora
