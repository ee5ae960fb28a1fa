#include "platform/remoting/RemotingClient.h"

#include "platform/http/HttpClient.h"
#include "platform/worker/Worker.h"

#include <QPointer>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

/// The largest answer that the UI thread decodes itself.
constexpr qsizetype InlineAnswerBytes = 4096;

QString faultCode(HttpFault::Kind kind)
{
    switch (kind) {
    case HttpFault::Kind::Status:
        return u"Client.Status"_s;
    case HttpFault::Kind::CutOff:
        return u"Client.CutOff"_s;
    case HttpFault::Kind::Silence:
        return u"Client.Silence"_s;
    case HttpFault::Kind::Transport:
        break;
    }
    return u"Client.Transport"_s;
}

} // namespace

RemotingClient::RemotingClient(HttpClient &http, QUrl endpoint)
    : m_http(http)
    , m_endpoint(std::move(endpoint))
    , m_decoder(std::make_unique<Worker>())
{
}

RemotingClient::~RemotingClient() = default;

void RemotingClient::call(const RemotingCall &call, ResultHandler onResult, FaultHandler onFault)
{
    const quint32 number = ++m_lastNumber;
    m_calls[number] = {std::move(onResult), std::move(onFault)};

    // The HTTP client may outlive this one.
    const QPointer<QObject> alive(m_decoder.get());
    const QString messageId = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    m_http.post(
        m_endpoint, amfContentType, encodeCall(call, number, messageId),
        [this, alive, number](HttpResponse response) {
            if (alive)
                decode(number, std::move(response.body));
        },
        [this, alive, number](const HttpFault &fault) {
            if (alive)
                finish(number, RemotingFault{faultCode(fault.kind), fault.text, fault.detail});
        });
}

bool RemotingClient::isDecoding() const
{
    return !m_decoder->isIdle();
}

void RemotingClient::decode(quint32 number, QByteArray body)
{
    // A small answer, such as the empty list of a table without changes, is decoded sooner than
    // it could travel to the worker and back. Only while the worker is idle, so that the answers
    // keep the order in which they came.
    if (body.size() <= InlineAnswerBytes && m_decoder->isIdle()) {
        finish(number, decodeAnswer(std::exchange(body, {}), number));
        return;
    }
    // The bytes are gone before the handler starts on the result, which is as large again.
    m_decoder->run(
        [number, body = std::move(body)]() mutable {
            return decodeAnswer(std::exchange(body, {}), number);
        },
        [this, number](const RemotingAnswer &answer) { finish(number, answer); });
}

void RemotingClient::finish(quint32 number, const RemotingAnswer &answer)
{
    const Handlers handlers = std::move(m_calls.extract(number).mapped());
    if (const auto *result = std::get_if<QVariant>(&answer)) {
        if (handlers.onResult)
            handlers.onResult(*result);
    } else if (handlers.onFault) {
        handlers.onFault(std::get<RemotingFault>(answer));
    }
}

RemoteService::RemoteService(RemotingClient &client, QString destination, QString source)
    : m_client(&client)
    , m_destination(std::move(destination))
    , m_source(std::move(source))
{
}

void RemoteService::call(const QString &operation, const QVariantList &arguments,
                         RemotingClient::ResultHandler onResult,
                         RemotingClient::FaultHandler onFault) const
{
    m_client->call({m_destination, m_source, operation, arguments}, std::move(onResult),
                   std::move(onFault));
}

} // namespace platform
