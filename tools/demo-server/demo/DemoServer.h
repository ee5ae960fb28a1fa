#pragma once

#include "demo/Misbehaviour.h"

#include <QUrl>

#include <condition_variable>
#include <map>
#include <mutex>

namespace demo {

/// One request that reached the server.
struct Call
{
    QString target;
    QString source; ///< Of a remoting call, like the next two.
    QString method;
    QVariantList arguments;
    Query query;
};

/// The stand-in for the publisher: a remoting gateway and web pages, on the loopback address, that
/// keeps a log and misbehaves on request. Every member may be called from any thread.
///
/// A request's *target* is "Source.method" for a remoting call, and the path for a page; the
/// probe's is "/". In a *pattern* for targets, "*" stands for any text.
class DemoServer
{
public:
    /// May throw a platform::RemotingFault to answer with it.
    using MethodHandler = std::function<QVariant(const QVariantList &arguments)>;
    using PageHandler = std::function<Page(const Query &query)>;

    static inline const QString probe = QStringLiteral("/");
    static inline const QString everything = QStringLiteral("*");

    /// Listens at once; port 0 takes a free one. Throws std::runtime_error when it cannot.
    explicit DemoServer(quint16 port = 0);
    ~DemoServer();

    QUrl url(const QString &path = probe) const;
    QUrl gatewayUrl() const;

    /// A later method or page replaces an earlier one. Handlers run on the server's threads, one
    /// at a time.
    void addMethod(const QString &source, const QString &method, MethodHandler handler);
    void addPage(const QString &pattern, PageHandler handler);

    /// Runs `code` while no handler runs, so that it may read or change what they use.
    template<typename Code>
    auto withLock(Code code)
    {
        const std::scoped_lock lock(m_handlerMutex);
        return code();
    }

    /// In the order of arrival, whatever became of them.
    QList<Call> calls(const QString &pattern = everything) const;
    /// Also tells `observer` of every request as it arrives, on the server's threads.
    void setObserver(std::function<void(const Call &)> observer);
    void clearCalls();

    /// Lasts until healed. Where patterns overlap, the latest holds.
    void misbehave(const QString &pattern, Misbehaviour how);
    /// Also releases the answers held for these targets.
    void heal(const QString &pattern = everything);

    int heldAnswers(const QString &pattern = everything) const;
    /// Sends the answers that are held now; later ones are held again.
    void release(const QString &pattern = everything);
    /// Sends only the answer held last, which so overtakes the others.
    void releaseNewest();

private:
    HttpListener::Reply serve(const HttpListener::Request &request);
    HttpListener::Reply serveMethod(const HttpListener::Request &request);
    HttpListener::Reply servePage(const Query &query);
    platform::RemotingAnswer runMethod(const Call &call);
    Page runPage(const Query &query);
    Misbehaviour admit(const Call &call);
    HttpListener::Reply deliver(const QString &target, Misbehaviour how, const Page &page);

    std::recursive_mutex m_handlerMutex;
    QMap<QString, MethodHandler> m_methods;
    QList<std::pair<QString, PageHandler>> m_pages; ///< The latest first.

    mutable std::mutex m_mutex;
    QList<Call> m_calls;
    std::function<void(const Call &)> m_observer;
    QList<std::pair<QString, Misbehaviour>> m_misbehaviours; ///< The latest first.
    std::map<quint64, QString> m_held;
    quint64 m_lastHeld = 0;
    std::condition_variable m_released;

    /// Last, because its threads use all of the above.
    HttpListener m_listener;
};

} // namespace demo
