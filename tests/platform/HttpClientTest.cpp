/*
 * Runs the HTTP client against a local demo server, and once against a bare TCP socket where the
 * test must control each byte. The fixture collects answers and faults in two lists, and every
 * request has to end in exactly one of them. Time comes from a manual clock, so the silence limit
 * is tested without waiting for it. The remaining tests cover the decoding of text and the start
 * and stop of the demo server itself.
 */
#include "platform/http/HttpClient.h"

#include "demo/DemoServer.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

using namespace platform;
using namespace std::chrono_literals;
using demo::Misbehaviour;
using support::waitUntil;
using Kind = HttpFault::Kind;

class HttpClientTest : public testing::Test
{
protected:
    // Empties both lists first, so that they hold the outcome of the latest request only. The verb
    // is a member pointer, which lets head() take the place of get().
    void start(const QUrl &url, decltype(&HttpClient::get) verb = &HttpClient::get)
    {
        responses.clear();
        faults.clear();
        (http.*verb)(
            url, [this](const HttpResponse &response) { responses.append(response); },
            [this](const HttpFault &fault) { faults.append(fault); });
        // Holds for unusable addresses too: a request is still open when the call returns, so its
        // handlers run later and never inside the call.
        EXPECT_FALSE(http.isIdle());
    }

    void fetch(const QUrl &url, decltype(&HttpClient::get) verb = &HttpClient::get)
    {
        start(url, verb);
        ASSERT_TRUE(waitUntil([this] { return http.isIdle(); }));
        ASSERT_EQ(responses.size() + faults.size(), 1);
    }

    demo::DemoServer server;
    support::ManualClock clock;
    HttpClient http{clock};
    QList<HttpResponse> responses;
    QList<HttpFault> faults;
};

TEST_F(HttpClientTest, FetchesAPageAndProbes)
{
    // The page sends é as the single byte e9 and names its charset, while the address carries it
    // as the UTF-8 bytes C3 A9. Both must come out as the same text.
    server.addPage("/bus/*", [](const demo::Query &query) {
        return demo::Page{"text/html; charset=ISO-8859-1", query.value("halte").toLatin1()};
    });
    fetch(server.url("/bus/tabel?halte=Caf%C3%A9"));
    EXPECT_EQ(responses.value(0).text(), "Café");
    EXPECT_EQ(server.calls("/bus/tabel").value(0).query.value("halte"), "Café");

    fetch(server.url(), &HttpClient::head);
    EXPECT_EQ(responses.value(0).status, 200);
    EXPECT_EQ(server.calls(demo::DemoServer::probe).size(), 1);

    fetch(server.url("/nergens"));
    EXPECT_EQ(faults.value(0).status, 404);
}

TEST_F(HttpClientTest, TakesALargeAnswerWholeAndInOrder)
{
    // Many times what a reply holds at once.
    QByteArray body(9'000'000, Qt::Uninitialized);
    // Neighbouring bytes differ, so a shifted piece shows: i = 1 gives 7919 >> 8 = 30 and i = 2
    // gives 61. The product passes 32 bits before the end, which the 64-bit index allows for.
    for (qsizetype i = 0; i < body.size(); ++i)
        body[i] = char(i * 7919 >> 8);
    server.addPage("/groot", [&](const demo::Query &) {
        return demo::Page{"application/octet-stream", body};
    });
    fetch(server.url("/groot"));
    ASSERT_EQ(responses.size(), 1);
    // Compared inside EXPECT_TRUE so that a failure does not print nine million bytes.
    EXPECT_TRUE(responses.front().body == body);
}

TEST_F(HttpClientTest, TellsFaultsApart)
{
    for (const auto &[how, kind] : {std::pair(Misbehaviour::HttpError, Kind::Status),
                                    {Misbehaviour::Fault, Kind::Status},
                                    {Misbehaviour::CutOff, Kind::CutOff},
                                    {Misbehaviour::Drop, Kind::Transport}}) {
        // Replaces the misbehaviour of the round before. An HTTP error status is a fault of its
        // own kind, apart from a body that ends early and a connection that breaks.
        server.misbehave(demo::DemoServer::probe, how);
        fetch(server.url());
        ASSERT_EQ(faults.size(), 1);
        EXPECT_EQ(faults[0].kind, kind);
    }
    server.heal();
    fetch(server.url());
    EXPECT_EQ(responses.size(), 1);
}

TEST_F(HttpClientTest, OnlyReachesWebServers)
{
    // The temporary server is gone at the end of this statement, which leaves an address whose
    // port no longer listens.
    const QUrl closed = demo::DemoServer().url();
    for (const QUrl &url : {closed, QUrl::fromLocalFile(FIXTURES_DIR "/wire/fault.amf"),
                            QUrl("data:,x"), QUrl("http://"), QUrl()}) {
        fetch(url);
        ASSERT_EQ(faults.size(), 1);
        EXPECT_EQ(faults[0].kind, Kind::Transport);
    }
}

TEST_F(HttpClientTest, OnlyThirtySecondsWithoutAByteAreSilence)
{
    QTcpServer slow;
    ASSERT_TRUE(slow.listen(QHostAddress::LocalHost));
    // The socket server never answers by itself, so the test decides when bytes arrive.
    start(QUrl(QString("http://127.0.0.1:%1/").arg(slow.serverPort())));
    ASSERT_TRUE(waitUntil([&] { return slow.hasPendingConnections(); }));
    QTcpSocket *socket = slow.nextPendingConnection();
    ASSERT_TRUE(waitUntil([&] { return socket->bytesAvailable() > 0; }));

    clock.advance(29s);
    // The count shows when the client has noticed the bytes, because it sets a new timer then.
    // Advancing the clock before that would run out the first timer instead.
    const auto timers = clock.pendingTimers();
    // Promises nine bytes and sends three, so the answer stays unfinished.
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc");
    ASSERT_TRUE(waitUntil([&] { return clock.pendingTimers() > timers; }));
    // Now 58.999 s have passed since the request but only 29.999 s since the last bytes, so there
    // must be no fault yet.
    clock.advance(30s - 1ms);
    EXPECT_TRUE(faults.isEmpty());

    clock.advance(1ms);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults[0].kind, Kind::Silence);
    // After giving up, the client must also close the connection, and that must not be reported as
    // a second fault.
    EXPECT_TRUE(waitUntil([&] { return socket->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(responses.size() + faults.size(), 1);
}

TEST(HttpResponse, DecodesTextByItsCharset)
{
    // The charset in the content type goes first, then a meta tag in the body, then UTF-8. So the
    // tag counts in "text/html" but not beside charset=utf-8, and the unknown name "onzin" falls
    // back to UTF-8. Names are matched without regard to case or quotes, and a byte order mark is
    // dropped.
    const std::tuple<QByteArray, QByteArray, QString> cases[] = {
        {"text/html", "é €", "é €"},
        {"text/html", "\xef\xbb\xbf{}", "{}"},
        {"text/html; charset=onzin", "é", "é"},
        {"text/html; Charset=\"Windows-1252\"", "\xe9 \x80 \x92 \x9f", "é € ’ Ÿ"},
        {"text/html; charset=utf-16le", QByteArray("\xe9\0", 2), "é"},
        {"text/html", "<meta charset='iso-8859-1'>\xe9", "<meta charset='iso-8859-1'>é"},
        {"text/html; charset=utf-8", "<meta charset=latin1>é", "<meta charset=latin1>é"},
    };
    for (const auto &[type, body, text] : cases)
        EXPECT_EQ((HttpResponse{200, type, body}.text()), text);
}

TEST(DemoServer, RefusesATakenPort)
{
    const demo::DemoServer first;
    EXPECT_THROW(demo::DemoServer(first.url().port()), std::runtime_error);
}

TEST(DemoServer, StopsDespiteIdleConnectionsAndHeldAnswers)
{
    // In an optional, so that the test can destroy the server while a connection and a request are
    // still open.
    std::optional<demo::DemoServer> server(std::in_place);
    server->misbehave("*", Misbehaviour::Hold);
    QTcpSocket idle;
    idle.connectToHost(QHostAddress::LocalHost, server->url().port());
    ASSERT_TRUE(idle.waitForConnected());
    support::ManualClock clock;
    HttpClient http(clock);
    http.get(server->url(), {}, {});
    ASSERT_TRUE(waitUntil([&] { return server->heldAnswers() == 1; }));

    // Real time, unlike the manual clock: the destructor itself is what might block.
    const QDeadlineTimer deadline(3s);
    server.reset();
    EXPECT_FALSE(deadline.hasExpired());
    // The held request must still end on the client's side once its server is gone.
    EXPECT_TRUE(waitUntil([&] { return http.isIdle(); }));
}

} // namespace
