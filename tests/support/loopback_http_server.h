#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QUrl>
#include <deque>
#include <memory>
#include <utility>

class QTcpSocket;

namespace glimora::test {

// A tiny HTTP/1.1 server for transport tests, bound to 127.0.0.1 only. It
// records every request and answers each with the next scripted response
// (or the default one), then closes the connection. listenTls() serves
// https with the given certificate instead.
class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;

        bool hasHeader(const QByteArray &name) const;
        QByteArray header(const QByteArray &name) const;
    };

    struct Response {
        int status = 202;
        QByteArray body;
        // Extra header lines ("Set-Cookie", …).
        QList<std::pair<QByteArray, QByteArray>> headers;
        // Never answer: the client's timeout has to end the exchange.
        bool hang = false;
        // Close the connection without any answer.
        bool closeWithoutReply = false;
        // After the status and headers (without a length), write this chunk
        // every `streamIntervalMs` for as long as the connection lasts.
        QByteArray streamChunk;
        int streamIntervalMs = 0;

        static Response reply(int status, QByteArray body = {}, QList<std::pair<QByteArray, QByteArray>> headers = {})
        {
            Response response;
            response.status = status;
            response.body = std::move(body);
            response.headers = std::move(headers);
            return response;
        }
        static Response silence()
        {
            Response response;
            response.hang = true;
            return response;
        }
        // An endless body: `chunk` every `intervalMs`.
        static Response stream(int status, QByteArray chunk, int intervalMs)
        {
            Response response;
            response.status = status;
            response.streamChunk = std::move(chunk);
            response.streamIntervalMs = intervalMs;
            return response;
        }
        static Response hangUp()
        {
            Response response;
            response.closeWithoutReply = true;
            return response;
        }
    };

    explicit LoopbackHttpServer(QObject *parent = nullptr);
    ~LoopbackHttpServer() override;

    bool listen();
    bool listenTls(const QSslConfiguration &serverConfiguration);
    quint16 port() const { return server_->serverPort(); }
    QUrl url(const QString &path = QStringLiteral("/functions/v1/analytics")) const;

    void enqueue(Response response) { script_.push_back(std::move(response)); }
    void setDefaultResponse(Response response) { defaultResponse_ = std::move(response); }
    const QList<Request> &requests() const { return requests_; }

Q_SIGNALS:
    void requestReceived();

private:
    void accept();
    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Response &response);

    std::unique_ptr<QTcpServer> server_;
    bool tls_ = false;
    std::deque<Response> script_;
    Response defaultResponse_;
    QList<Request> requests_;
};

} // namespace glimora::test
