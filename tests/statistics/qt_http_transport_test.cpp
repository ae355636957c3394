#include "statistics/analytics_api.h"
#include "statistics/qt_http_transport.h"
#include "statistics_client_fixture.h"
#include "support/loopback_http_server.h"

using namespace glimora;
using namespace glimora::test;

namespace {

struct Exchange {
    std::optional<HTTPResponse> response;
    std::optional<TransportError::Kind> error;
};

Exchange perform(HTTPTransport &transport, const HTTPRequest &request)
{
    QFuture<HTTPResponse> future = transport.send(request);
    Exchange exchange;
    if (!waitFor(future, 10000))
        return exchange;
    try {
        future.waitForFinished();
        if (future.resultCount() > 0)
            exchange.response = future.result();
    } catch (const TransportError &error) {
        exchange.error = error.kind();
    }
    return exchange;
}

HTTPRequest requestTo(const QUrl &url, const QByteArray &body)
{
    return AnalyticsAPI(nullptr, url).makeRequest(body);
}

} // namespace

TEST(QtHttpTransport, PostsTheBodyWithoutCredentialsOrCookies)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.listen());
    // The first answer tries to set a cookie; the second request must not carry it.
    server.enqueue(LoopbackHttpServer::Response::reply(202, R"({"next_after_s":60})", {{"Set-Cookie", "session=secret; Path=/"}}));
    server.enqueue(LoopbackHttpServer::Response::reply(429, R"({"retry_after":5})"));
    QtHttpTransport transport;
    const QByteArray body = R"({"a":"b\/c"})";

    const Exchange first = perform(transport, requestTo(server.url(), body));
    ASSERT_TRUE(first.response);
    EXPECT_EQ(first.response->statusCode, 202);
    EXPECT_EQ(first.response->body, R"({"next_after_s":60})");
    const Exchange second = perform(transport, requestTo(server.url(), body));
    ASSERT_TRUE(second.response);
    EXPECT_EQ(second.response->statusCode, 429);

    ASSERT_EQ(server.requests().size(), 2);
    for (const LoopbackHttpServer::Request &request : server.requests()) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/functions/v1/analytics");
        EXPECT_EQ(request.header("Content-Type"), "application/json");
        EXPECT_EQ(request.body, body);
        EXPECT_FALSE(request.hasHeader("Authorization"));
        EXPECT_FALSE(request.hasHeader("Cookie"));
    }
}

TEST(QtHttpTransport, ServerErrorsAreResponsesAndSilenceIsATransportError)
{
    QtHttpTransport transport;
    LoopbackHttpServer failing;
    ASSERT_TRUE(failing.listen());
    failing.setDefaultResponse(LoopbackHttpServer::Response::reply(500, "oops"));
    const Exchange failed = perform(transport, requestTo(failing.url(), "{}"));
    ASSERT_TRUE(failed.response);
    EXPECT_EQ(failed.response->statusCode, 500);
    EXPECT_EQ(failed.response->body, "oops");

    LoopbackHttpServer closing; // hangs up without an answer (also on the retry)
    ASSERT_TRUE(closing.listen());
    closing.setDefaultResponse(LoopbackHttpServer::Response::hangUp());
    const Exchange closed = perform(transport, requestTo(closing.url(), "{}"));
    EXPECT_FALSE(closed.response);
    EXPECT_EQ(closed.error, TransportError::Kind::failed);

    LoopbackHttpServer silent; // never answers
    ASSERT_TRUE(silent.listen());
    silent.setDefaultResponse(LoopbackHttpServer::Response::silence());
    HTTPRequest hanging = requestTo(silent.url(), "{}");
    hanging.timeoutMilliseconds = 200; // the transfer timeout ends a silent exchange
    const Exchange timedOut = perform(transport, hanging);
    EXPECT_FALSE(timedOut.response);
    EXPECT_EQ(timedOut.error, TransportError::Kind::timedOut);
}

TEST(QtHttpTransport, RedirectsAreNeverFollowed)
{
    LoopbackHttpServer elsewhere; // stands for another host, over plain http
    ASSERT_TRUE(elsewhere.listen());
    const QByteArray target = QStringLiteral("http://localhost:%1/collect").arg(elsewhere.port()).toUtf8();
    QtHttpTransport transport;
    for (const int status : {307, 308}) {
        LoopbackHttpServer server;
        ASSERT_TRUE(server.listen());
        server.enqueue(LoopbackHttpServer::Response::reply(status, {}, {{"Location", target}}));
        const Exchange exchange = perform(transport, requestTo(server.url(), "{}"));
        ASSERT_TRUE(exchange.response) << status;
        EXPECT_EQ(exchange.response->statusCode, status);
        EXPECT_EQ(AnalyticsAPI::parseResponse(exchange.response->statusCode, exchange.response->body),
                  AnalyticsUploadResult::failed());
    }
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

TEST(QtHttpTransport, LongRepliesAndTricklingServersFailTheExchange)
{
    QtHttpTransport transport;
    LoopbackHttpServer large; // declares a long body
    ASSERT_TRUE(large.listen());
    large.setDefaultResponse(LoopbackHttpServer::Response::reply(202, QByteArray(1 << 20, ' ')));
    const Exchange declared = perform(transport, requestTo(large.url(), "{}"));
    EXPECT_FALSE(declared.response);
    EXPECT_EQ(declared.error, TransportError::Kind::failed);

    LoopbackHttpServer endless; // never stops sending, with no length given
    ASSERT_TRUE(endless.listen());
    endless.setDefaultResponse(LoopbackHttpServer::Response::stream(202, QByteArray(16384, ' '), 1));
    const Exchange streamed = perform(transport, requestTo(endless.url(), "{}"));
    EXPECT_FALSE(streamed.response);
    EXPECT_EQ(streamed.error, TransportError::Kind::failed);

    LoopbackHttpServer trickling; // one byte at a time, never idle long enough for the transfer timeout
    ASSERT_TRUE(trickling.listen());
    trickling.setDefaultResponse(LoopbackHttpServer::Response::stream(202, " ", 20));
    HTTPRequest request = requestTo(trickling.url(), "{}");
    request.timeoutMilliseconds = 1000;
    request.deadlineMilliseconds = 300;
    const Exchange trickled = perform(transport, request);
    EXPECT_FALSE(trickled.response);
    EXPECT_EQ(trickled.error, TransportError::Kind::timedOut);
}

TEST(QtHttpTransport, NobodyListeningIsATransportError)
{
    quint16 port = 0;
    {
        LoopbackHttpServer server;
        ASSERT_TRUE(server.listen());
        port = server.port();
    }
    QtHttpTransport transport;
    const Exchange exchange =
        perform(transport, requestTo(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port)), "{}"));
    EXPECT_FALSE(exchange.response);
    EXPECT_EQ(exchange.error, TransportError::Kind::failed);
}

TEST(AnalyticsEndpoint, OverrideMustBeHttpsOrLoopbackHttp)
{
    const std::pair<const char *, bool> rows[] = {
        {"https://stats.example.org/functions/v1/analytics", true},
        {"http://127.0.0.1:8080/functions/v1/analytics", true},
        {"http://127.3.4.5/x", true},
        {"http://localhost:9000/x", true},
        {"http://[::1]:9000/x", true},
        {"http://stats.example.org/functions/v1/analytics", false},
        {"http://128.0.0.1/x", false},
        {"http://localhost.example.org/x", false},
        {"HTTPS://stats.example.org/x", false},
        {"https://user:secret@stats.example.org/x", false},
        {"ftp://stats.example.org/x", false},
        {"stats.example.org", false},
        {"https://", false},
        {"", false},
    };
    for (const auto &[text, accepted] : rows)
        EXPECT_EQ(AnalyticsAPI::isAcceptableEndpoint(QString::fromUtf8(text)), accepted) << text;

    // A refused override falls back to the built-in endpoint, which is empty in
    // a build without a statistics base URL.
    EXPECT_EQ(AnalyticsAPI::chooseEndpoint(QString("http://stats.example.org/x")), AnalyticsAPI::defaultEndpoint());
    EXPECT_EQ(AnalyticsAPI::chooseEndpoint(QString("https://stats.example.org/x")), QUrl("https://stats.example.org/x"));
}

using StatisticsOverLoopback = StatisticsClientTest;

TEST_F(StatisticsOverLoopback, ClientUploadsThroughTheRealTransport)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.listen());
    server.enqueue(LoopbackHttpServer::Response::reply(202, R"({"next_after_s":60,"duplicate":true})"));
    AnalyticsClient client(AnalyticsAPI(std::make_shared<QtHttpTransport>(), server.url()),
                           AnalyticsConsent(defaults, clock), queuePath(), clock, {"1.0.0", "linux_6", "en"});
    client.recordEvent(AnalyticsEvent::captureOpened(CaptureOpenAction::revealed), 3);
    flush(client);

    ASSERT_EQ(server.requests().size(), 1);
    const Json body = json::parse(server.requests().first().body);
    EXPECT_EQ(body["app"], "glimora_pro");
    EXPECT_EQ(body["events"][0]["props"]["action"], "revealed");
    EXPECT_EQ(body["events"][0]["count"], 3);
    EXPECT_FALSE(client.state().outbox);
    EXPECT_EQ(client.state().nextAttemptAt, clock.now().addingSeconds(60));
}
