/*
 * Sends calls through the remoting client to a demo server and checks that each outcome reaches
 * the right handler, in order and on the calling thread. The fixture adds an echo method and notes
 * results and fault codes in one list. The server can be told to hold its answers, which lets the
 * tests choose the order of arrival and act while calls are open. Other tests cover large answers,
 * each kind of failure, and destroying the client with a call under way.
 */
#include "platform/remoting/RemotingClient.h"

#include "demo/DemoServer.h"
#include "platform/http/HttpClient.h"
#include "platform/remoting/AmfValue.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

#include <QThread>

namespace {

using namespace platform;
using demo::Misbehaviour;
using support::waitUntil;

class RemotingClientTest : public testing::Test
{
protected:
    RemotingClientTest()
    {
        server.addMethod("Test", "echo", [](const QVariantList &arguments) { return arguments; });
    }

    /// Notes the result, or the fault's code, in `outcomes`.
    void start(const QVariantList &arguments, const QString &method = "echo")
    {
        // The RemoteService is a temporary and is gone before the answer arrives, so the handlers
        // must not depend on it.
        RemoteService(*client, "amfphp", "Test")
            .call(
                method, arguments,
                [this](const QVariant &result) {
                    // Large answers are decoded on a worker, but the handler must still run on the
                    // thread that made the call.
                    EXPECT_EQ(QThread::currentThread(), uiThread);
                    outcomes.append(result);
                },
                [this](const RemotingFault &fault) { outcomes.append(fault.code); });
    }

    // Clears earlier outcomes, waits until nothing is open and expects exactly one outcome: the
    // result, or the fault's code as text.
    QVariant call(const QVariantList &arguments, const QString &method = "echo")
    {
        outcomes.clear();
        start(arguments, method);
        EXPECT_TRUE(waitUntil([this] { return client->isIdle(); }));
        EXPECT_EQ(outcomes.size(), 1);
        return outcomes.value(0);
    }

    void startHeld(const QVariantList &arguments)
    {
        server.misbehave("Test.*", Misbehaviour::Hold);
        // Counts from the present number because other answers may be held already. On return the
        // call has reached the server and stays open until it is released.
        const int before = server.heldAnswers();
        start(arguments);
        ASSERT_TRUE(waitUntil([&] { return server.heldAnswers() > before; }));
    }

    QThread *uiThread = QThread::currentThread();
    demo::DemoServer server;
    support::ManualClock clock;
    HttpClient http{clock};
    // In an optional so that a test can destroy the client early, while the HTTP client it uses
    // lives on.
    std::optional<RemotingClient> client{std::in_place, http, server.gatewayUrl()};
    QVariantList outcomes;
};

TEST_F(RemotingClientTest, CallsAMethod)
{
    const QVariantList arguments{7, "Café", 53.4};
    EXPECT_EQ(call(arguments), QVariant(arguments));
    EXPECT_EQ(server.calls("Test.echo").value(0).arguments, arguments);

    EXPECT_EQ(call({}, "onbekend"), QVariant("Server.NoMethod"));
    // Takes the place of the echo method from the fixture. A fault thrown on the server must
    // arrive with its own code.
    server.addMethod("Test", "echo",
                     [](const QVariantList &) -> QVariant { throw RemotingFault{"12"}; });
    EXPECT_EQ(call({}), QVariant("12"));
}

TEST_F(RemotingClientTest, ReadsALargeAnswer)
{
    QVariantList records;
    for (int id = 0; id < 4000; ++id) {
        // 4000 pictures of 20000 bytes make about 80 MB. The fill byte follows the id, so
        // neighbouring records differ.
        records.append(QVariant::fromValue(
            amf::Object{"vo.A", {"id", "foto"}, {id, QByteArray(20000, static_cast<char>(id))}}));
    }
    server.addMethod("Test", "all", [records](const QVariantList &) { return records; });
    EXPECT_TRUE(call({}, "all") == QVariant(records));
}

TEST_F(RemotingClientTest, ASmallAnswerWaitsForTheLargeOneBeforeIt)
{
    // Decoded on the worker, long enough for the small answer to come in meanwhile.
    const QVariantList records(
        2000, QVariant::fromValue(amf::Object{"vo.A", {"foto"}, {QByteArray(20000, 'x')}}));
    server.addMethod("Test", "all", [records](const QVariantList &) { return records; });
    // Both answers are held first, so that the test sets the order in which they leave the server.
    server.misbehave("Test.*", Misbehaviour::Hold);
    start({}, "all");
    start({"klein"});
    ASSERT_TRUE(waitUntil([this] { return server.heldAnswers() == 2; }));

    server.release("Test.all");
    // The small answer is let go only once the large one is being decoded. It then comes in while
    // the worker is busy and must not be handed over first.
    ASSERT_TRUE(waitUntil([this] { return client->isDecoding(); }));
    server.release();
    ASSERT_TRUE(waitUntil([this] { return client->isIdle(); }));
    ASSERT_EQ(outcomes.size(), 2);
    EXPECT_EQ(outcomes.at(0).toList().size(), records.size());
    EXPECT_EQ(outcomes.at(1), QVariant(QVariantList{"klein"}));
}

TEST_F(RemotingClientTest, MeetsEveryMisbehaviour)
{
    const auto unfit = QVariant::fromValue(amf::Object{"vo.OnbekendVO", {"onbekend_id"}, {1}});
    // An unfit record is no fault for the client: the second of the values 1, 2, 3 comes back as
    // an object with an unknown alias, and the list is passed on whole.
    const std::pair<Misbehaviour, QVariant> cases[] = {
        {Misbehaviour::Fault, "Server.Demo"},
        {Misbehaviour::HttpError, "Client.Status"},
        {Misbehaviour::FailureText, demo::failureText},
        {Misbehaviour::Garbage, "Client.Malformed"},
        {Misbehaviour::CutOff, "Client.CutOff"},
        {Misbehaviour::UnfitRecord, QVariantList{1, unfit, 3}},
        {Misbehaviour::Drop, "Client.Transport"},
    };
    for (const auto &[how, outcome] : cases) {
        server.misbehave("Test.echo", how);
        EXPECT_EQ(call({1, 2, 3}), outcome);
        server.heal("Test.echo");
        // The same client must work again after each failure.
        EXPECT_EQ(call({1, 2}), QVariant(QVariantList{1, 2}));
    }
}

TEST_F(RemotingClientTest, GivesUpOnASilentServer)
{
    startHeld({});
    // The clock moves on by a whole limit at each check, so the wait also ends if a timer was set
    // anew in between.
    ASSERT_TRUE(waitUntil([this] {
        clock.advance(HttpClient::silenceLimit);
        return client->isIdle();
    }));
    EXPECT_EQ(outcomes, QVariantList{"Client.Silence"});
}

TEST_F(RemotingClientTest, AnAnswerThatOvertakesGoesToItsOwnCall)
{
    startHeld({"eerste"});
    QVariant second;
    // Called directly, so that this result lands in its own variable and not among the outcomes of
    // the first call.
    client->call({"amfphp", "Test", "echo", {"tweede"}},
                 [&](const QVariant &result) { second = result; });
    ASSERT_TRUE(waitUntil([this] { return server.heldAnswers() == 2; }));

    // Lets the second answer go while the first is still held, so answers cannot be matched to
    // calls by order alone.
    server.releaseNewest();
    ASSERT_TRUE(waitUntil([&] { return second.isValid(); }));
    EXPECT_EQ(second.toList(), QVariantList{"tweede"});
    EXPECT_TRUE(outcomes.isEmpty());

    server.release();
    ASSERT_TRUE(waitUntil([this] { return client->isIdle(); }));
    EXPECT_EQ(outcomes.value(0).toList(), QVariantList{"eerste"});
}

TEST_F(RemotingClientTest, HandlersMayBeEmpty)
{
    // The ten odd numbers call a known method and the ten even ones an unknown method, so both a
    // result and a fault arrive without a handler.
    for (int i = 0; i < 20; ++i)
        client->call({"amfphp", "ExceptionService", i % 2 ? "logException" : "onbekend", {i}});
    ASSERT_TRUE(waitUntil([this] { return client->isIdle(); }));
    EXPECT_EQ(server.calls("ExceptionService.logException").size(), 10);
}

TEST_F(RemotingClientTest, NoHandlerRunsOnceTheClientIsDestroyed)
{
    startHeld({});
    // This service is not covered by the pattern "Test.*", so its answer arrives while the echo
    // call is still held. The client is then destroyed from inside its own handler, and the code
    // that called the handler must not touch the client afterwards.
    client->call({"amfphp", "ExceptionService", "logException"},
                 [this](const QVariant &) { client.reset(); });
    ASSERT_TRUE(waitUntil([this] { return !client; }));

    server.heal();
    // The HTTP client outlives the remoting client and must still come to rest. The empty list
    // shows that neither handler of the held call ran.
    ASSERT_TRUE(waitUntil([this] { return http.isIdle(); }));
    EXPECT_TRUE(outcomes.isEmpty());
}

} // namespace
