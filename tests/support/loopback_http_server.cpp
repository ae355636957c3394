/*
 * Serves scripted HTTP replies from the event loop of the thread it lives in. A new connection
 * goes through accept to readFrom, which gathers bytes until a whole request is there, records it,
 * takes the next scripted response and passes it to answer. What belongs to one connection, the
 * bytes so far and whether it was answered, is kept as properties on its socket. One of the listen
 * functions must be called before port or url, which read the server created there.
 */
#include "support/loopback_http_server.h"

#include <QHostAddress>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

namespace glimora::test {

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 202: return "Accepted";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

bool LoopbackHttpServer::Request::hasHeader(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray LoopbackHttpServer::Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    // An absent header and one with an empty value both give an empty result; hasHeader tells them
    // apart.
    return {};
}

LoopbackHttpServer::LoopbackHttpServer(QObject *parent)
    : QObject(parent)
{
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

bool LoopbackHttpServer::listen()
{
    server_ = std::make_unique<QTcpServer>();
    connect(server_.get(), &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
    // Port 0 lets the system choose a free port, so servers in parallel tests do not collide;
    // port() gives the chosen one.
    return server_->listen(QHostAddress(QHostAddress::LocalHost), 0);
}

bool LoopbackHttpServer::listenTls(const QSslConfiguration &serverConfiguration)
{
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(serverConfiguration);
    // Sockets become pending connections only once their handshake is done,
    // which this signal (not newConnection) announces.
    connect(server.get(), &QTcpServer::pendingConnectionAvailable, this, &LoopbackHttpServer::accept);
    server_ = std::move(server);
    tls_ = true;
    return server_->listen(QHostAddress(QHostAddress::LocalHost), 0);
}

QUrl LoopbackHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(tls_ ? QStringLiteral("https") : QStringLiteral("http")).arg(port()).arg(path));
}

void LoopbackHttpServer::accept()
{
    // One signal may stand for several waiting connections, so all of them are taken.
    while (QTcpSocket *socket = server_->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes that arrived before readyRead was connected would raise no signal here, so they
        // are read at once.
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void LoopbackHttpServer::readFrom(QTcpSocket *socket)
{
    // A request may arrive in pieces, so earlier bytes are kept on the socket and parsing starts
    // afresh with each read.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    socket->setProperty("buffer", buffer);
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;

    Request request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    // value() gives an empty array for a missing part, so a malformed request line leaves fields
    // empty instead of reading out of range.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            contentLength = value.toLongLong();
    }
    const QByteArray body = buffer.mid(headerEnd + 4);
    // With a Content-Length of 10 and 6 body bytes so far, this returns and the next read tries
    // again. Without the header the length is 0 and the request is complete at the blank line.
    if (body.size() < contentLength)
        return; // wait for the rest
    // Each connection gets one reply: later bytes neither record a second request nor use up
    // another scripted response.
    if (socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    request.body = body.left(contentLength);
    requests_.append(request);

    Response response = defaultResponse_;
    if (!script_.empty()) {
        response = std::move(script_.front());
        script_.pop_front();
    }
    // The request is already recorded and its response taken, so a directly connected slot sees it
    // in requests() before any reply is written.
    Q_EMIT requestReceived();
    answer(socket, response);
}

void LoopbackHttpServer::answer(QTcpSocket *socket, const Response &response)
{
    if (response.hang)
        return;
    if (response.closeWithoutReply) {
        socket->disconnectFromHost();
        return;
    }
    QByteArray text = "HTTP/1.1 " + QByteArray::number(response.status) + " " + reasonPhrase(response.status) + "\r\n";
    text += "Content-Type: application/json\r\n";
    for (const auto &[name, value] : response.headers)
        text += name + ": " + value + "\r\n";
    if (!response.streamChunk.isEmpty()) {
        // No length is sent, so the body lasts until the connection closes.
        text += "Connection: close\r\n\r\n";
        socket->write(text);
        // As a child of the socket, the timer stops when the socket is deleted after
        // disconnecting.
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket, chunk = response.streamChunk] {
            // Skips a tick while the client reads slowly: with 1000-byte chunks, nothing is added
            // once 4000 bytes are waiting, so the write buffer stays bounded.
            if (socket->bytesToWrite() < 4 * chunk.size())
                socket->write(chunk);
        });
        timer->start(response.streamIntervalMs);
        return;
    }
    text += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    text += "Connection: close\r\n\r\n";
    text += response.body;
    socket->write(text);
    // Closes only after the pending bytes are written, so the reply is not cut short.
    socket->disconnectFromHost();
}

} // namespace glimora::test
