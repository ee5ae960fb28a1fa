#pragma once

#include "platform/remoting/RemotingMessages.h"

#include <QUrl>

#include <functional>
#include <map>
#include <memory>

namespace platform {

class HttpClient;
class Worker;

/// Calls the methods of an AMF gateway.
///
/// Exactly one handler of each call runs: later, on the UI thread, and never once the client is
/// destroyed. Either may be empty. Calls may overlap, and end in any order.
class RemotingClient
{
public:
    using ResultHandler = std::function<void(const QVariant &)>;
    using FaultHandler = std::function<void(const RemotingFault &)>;

    RemotingClient(HttpClient &http, QUrl endpoint);
    ~RemotingClient();
    Q_DISABLE_COPY_MOVE(RemotingClient)

    void call(const RemotingCall &call, ResultHandler onResult = {}, FaultHandler onFault = {});

    bool isDecoding() const;
    bool isIdle() const { return m_calls.empty(); }

private:
    struct Handlers
    {
        ResultHandler onResult;
        FaultHandler onFault;
    };

    void decode(quint32 number, QByteArray body);
    void finish(quint32 number, const RemotingAnswer &answer);

    HttpClient &m_http;
    QUrl m_endpoint;
    quint32 m_lastNumber = 0;
    std::map<quint32, Handlers> m_calls;
    std::unique_ptr<Worker> m_decoder;
};

/// One of the gateway's services.
class RemoteService
{
public:
    RemoteService(RemotingClient &client, QString destination, QString source);

    void call(const QString &operation, const QVariantList &arguments = {},
              RemotingClient::ResultHandler onResult = {},
              RemotingClient::FaultHandler onFault = {}) const;

private:
    RemotingClient *m_client;
    QString m_destination;
    QString m_source;
};

} // namespace platform
