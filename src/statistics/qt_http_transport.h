#pragma once

#include "statistics/http_transport.h"

#include <memory>

class QNetworkAccessManager;

namespace glimora {

// The transport over Qt's network access: the request is sent as prepared,
// with the transfer timeout, deadline and reply cap it names and without any
// credentials: no cookies are sent or kept, no authentication is reused and
// no authentication or proxy-authentication request is ever answered.
// Redirects are never followed: a redirect status is handed back as the
// response, so the body never travels to another host or over plain http.
//
// The network manager is created on the thread of the first request and
// belongs to it; the transport must be used and destroyed there.
class QtHttpTransport final : public HTTPTransport {
public:
    QtHttpTransport();
    ~QtHttpTransport() override;

    QFuture<HTTPResponse> send(const HTTPRequest &request) override;

private:
    QNetworkAccessManager &manager();

    std::unique_ptr<QNetworkAccessManager> manager_;
};

} // namespace glimora
