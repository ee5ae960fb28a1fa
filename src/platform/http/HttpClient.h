#pragma once

#include "platform/clock/Clock.h"
#include "platform/http/HttpResponse.h"

#include <QUrl>

#include <map>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

/// Fetches http:// and https:// addresses; any other is a fault.
///
/// Exactly one handler of each request runs: later, on the UI thread, and never once the client is
/// destroyed. Either may be empty. Requests may overlap, and end in any order.
///
/// When a connection closes before the first byte of the answer, Qt sends the request again, also
/// a POST: a server may see it more than once.
class HttpClient
{
public:
    using ResultHandler = std::function<void(HttpResponse)>;
    using FaultHandler = std::function<void(const HttpFault &)>;

    /// A transfer may take any time, as long as no pause in it is this long.
    static constexpr std::chrono::seconds silenceLimit{30};

    explicit HttpClient(Clock &clock);
    ~HttpClient();
    Q_DISABLE_COPY_MOVE(HttpClient)

    void get(const QUrl &url, ResultHandler onResult, FaultHandler onFault);
    void head(const QUrl &url, ResultHandler onResult, FaultHandler onFault);
    void post(const QUrl &url, const QByteArray &contentType, const QByteArray &body,
              ResultHandler onResult, FaultHandler onFault);

    int pendingRequests() const { return int(m_transfers.size()); }
    bool isIdle() const { return m_transfers.empty(); }

private:
    struct Transfer
    {
        ResultHandler onResult;
        FaultHandler onFault;
        QNetworkReply *reply = nullptr;
        QByteArray body;
        Timer silence;
    };

    /// Moves what the reply holds into the body, without a copy in between.
    static void takeAvailable(Transfer &transfer);
    void start(const QUrl &url, const std::function<QNetworkReply *()> &send,
               ResultHandler onResult, FaultHandler onFault);
    void onProgress(quint64 id);
    void onFinished(quint64 id);
    void fail(quint64 id, const HttpFault &fault);
    Transfer take(quint64 id);

    Clock &m_clock;
    quint64 m_lastId = 0;
    std::map<quint64, Transfer> m_transfers;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace platform
