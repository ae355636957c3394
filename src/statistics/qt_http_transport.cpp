#include "statistics/qt_http_transport.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QThread>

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

    QNetworkReply *reply = manager().sendCustomRequest(networkRequest, request.method, request.body);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, promise] {
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid()) {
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
