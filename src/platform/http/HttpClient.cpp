#include "platform/http/HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

using Kind = HttpFault::Kind;

// Several times the largest honest answer; an endless one must not take all memory.
constexpr qsizetype maxBodySize = 512 << 20;
// What a reply holds before the UI thread takes it: each take copies at most this much.
constexpr qint64 readSlice = 1 << 20;
// Room reserved ahead on the server's word. Past this a body grows as it comes, so that a false
// length cannot claim more memory than the answer brings.
constexpr qint64 maxReserved = 128 << 20;

HttpFault makeFault(Kind kind, const QString &detail, int status = 0)
{
    switch (kind) {
    case Kind::Status:
        return {kind, status, u"De server meldt fout %1."_s.arg(status), detail};
    case Kind::CutOff:
        return {kind, status, u"Het antwoord van de server is afgebroken."_s, detail};
    case Kind::Silence:
        return {kind, status, u"De server antwoordt niet."_s, detail};
    case Kind::Transport:
        break;
    }
    return {kind, status, u"De server is niet bereikbaar."_s, detail};
}

bool isSuccess(int status)
{
    return status / 100 == 2;
}

} // namespace

HttpClient::HttpClient(Clock &clock)
    : m_clock(clock)
    , m_network(std::make_unique<QNetworkAccessManager>())
{
}

HttpClient::~HttpClient()
{
    while (!isIdle())
        take(m_transfers.begin()->first);
}

void HttpClient::get(const QUrl &url, ResultHandler onResult, FaultHandler onFault)
{
    const auto send = [&] { return m_network->get(QNetworkRequest(url)); };
    start(url, send, std::move(onResult), std::move(onFault));
}

void HttpClient::head(const QUrl &url, ResultHandler onResult, FaultHandler onFault)
{
    const auto send = [&] { return m_network->head(QNetworkRequest(url)); };
    start(url, send, std::move(onResult), std::move(onFault));
}

void HttpClient::post(const QUrl &url, const QByteArray &contentType, const QByteArray &body,
                      ResultHandler onResult, FaultHandler onFault)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    const auto send = [&] { return m_network->post(request, body); };
    start(url, send, std::move(onResult), std::move(onFault));
}

void HttpClient::start(const QUrl &url, const std::function<QNetworkReply *()> &send,
                       ResultHandler onResult, FaultHandler onFault)
{
    const quint64 id = ++m_lastId;
    Transfer &transfer = m_transfers[id] = {std::move(onResult), std::move(onFault)};
    QObject *context = m_network.get();

    // Qt would also read local files and resources.
    if (url.scheme() != u"http" && url.scheme() != u"https") {
        const HttpFault fault = makeFault(Kind::Transport, u"Not an HTTP address"_s);
        QMetaObject::invokeMethod(
            context, [this, id, fault] { fail(id, fault); }, Qt::QueuedConnection);
        return;
    }

    transfer.reply = send();
    transfer.reply->setReadBufferSize(readSlice);
    // Queued, so that no handler runs inside a signal of a reply that it may destroy.
    const auto watch = [&](auto signal, void (HttpClient::*handler)(quint64)) {
        const auto call = [this, id, handler] {
            if (m_transfers.contains(id))
                (this->*handler)(id);
        };
        QObject::connect(transfer.reply, signal, context, call, Qt::QueuedConnection);
    };
    watch(&QNetworkReply::uploadProgress, &HttpClient::onProgress);
    watch(&QNetworkReply::metaDataChanged, &HttpClient::onProgress);
    watch(&QNetworkReply::readyRead, &HttpClient::onProgress);
    watch(&QNetworkReply::finished, &HttpClient::onFinished);
    onProgress(id);
}

void HttpClient::onProgress(quint64 id)
{
    Transfer &transfer = m_transfers.at(id);
    transfer.silence = m_clock.after(
        silenceLimit, [this, id] { fail(id, makeFault(Kind::Silence, u"Timed out"_s)); });
    // Room for the whole answer at once: growing step by step would copy a large answer again
    // and again, each time on the UI thread.
    const qint64 announced =
        transfer.reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (transfer.body.capacity() < announced)
        transfer.body.reserve(std::min(announced, maxReserved));
    takeAvailable(transfer);
    if (transfer.body.size() > maxBodySize)
        fail(id, makeFault(Kind::CutOff, u"The answer is too large"_s));
}

void HttpClient::onFinished(quint64 id)
{
    QNetworkReply &reply = *m_transfers.at(id).reply;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError || !isSuccess(status)) {
        const Kind kind = status == 0         ? Kind::Transport
                          : isSuccess(status) ? Kind::CutOff
                                              : Kind::Status;
        return fail(id, makeFault(kind, reply.errorString(), status));
    }

    takeAvailable(m_transfers.at(id));
    Transfer transfer = take(id);
    if (transfer.onResult)
        transfer.onResult({status, reply.rawHeader("Content-Type"), std::move(transfer.body)});
}

void HttpClient::takeAvailable(Transfer &transfer)
{
    const qsizetype start = transfer.body.size();
    const qint64 available = transfer.reply->bytesAvailable();
    if (available <= 0)
        return;
    transfer.body.resize(start + available);
    const qint64 read = transfer.reply->read(transfer.body.data() + start, available);
    transfer.body.resize(start + std::max<qint64>(read, 0));
}

void HttpClient::fail(quint64 id, const HttpFault &fault)
{
    if (const FaultHandler onFault = take(id).onFault)
        onFault(fault);
}

HttpClient::Transfer HttpClient::take(quint64 id)
{
    Transfer transfer = std::move(m_transfers.extract(id).mapped());
    transfer.silence.cancel();
    if (transfer.reply) {
        if (transfer.reply->isRunning())
            transfer.reply->abort();
        transfer.reply->deleteLater();
    }
    return transfer;
}

} // namespace platform
