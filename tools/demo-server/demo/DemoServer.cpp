/*
 * Answers HTTP requests as a remoting gateway and as a web site, and can spoil or hold its
 * answers. serve() splits the two kinds, admit() logs the request and picks its misbehaviour, a
 * handler makes the answer, and deliver() sends it or waits for a release. Two locks divide the
 * state: m_handlerMutex covers the handlers and what they use, m_mutex the log, the rules and the
 * held answers. They are taken one after the other, so a held answer does not stop other handlers.
 */
#include "demo/DemoServer.h"

#include "demo/Gateway.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace demo {
namespace {

constexpr auto gatewayPath = "/gateway"_L1;

bool matches(const QString &pattern, const QString &target)
{
    if (!pattern.contains(u'*'))
        return pattern == target;
    // Escaping comes first, so that the dot in a target stays a plain dot; the escaped star is
    // then turned into "any text". "Foo.*" becomes "Foo\..*", which matches "Foo.bar" but not
    // "Fooxbar".
    const QString expression = QRegularExpression::escape(pattern).replace(u"\\*"_s, u".*"_s);
    return QRegularExpression(QRegularExpression::anchoredPattern(expression))
        .match(target)
        .hasMatch();
}

/// The value of the first rule whose pattern matches.
template<typename Value>
Value lookUp(const QList<std::pair<QString, Value>> &rules, const QString &target)
{
    for (const auto &[pattern, value] : rules) {
        if (matches(pattern, target))
            return value;
    }
    // For pages this is an empty handler, which runPage() answers with 404.
    return {};
}

QString targetOf(const QString &source, const QString &method)
{
    return source + u'.' + method;
}

} // namespace

DemoServer::DemoServer(quint16 port)
    : m_listener(port, [this](const HttpListener::Request &request) { return serve(request); })
{
    // The listener is already open here, so a request may come in while these are added. As the
    // oldest page, the probe gives way to any later pattern that matches "/".
    addPage(probe, [](const Query &) { return Page{"text/plain", "Kelvaro demo server\n"}; });

    // The call log is all the storage that these two need.
    const auto accept = [](const QVariantList &) { return QVariant(true); };
    addMethod(u"ExceptionService"_s, u"logException"_s, accept);
    addMethod(u"ApplicatieService"_s, u"saveAnalyticsInfo"_s, accept);
}

DemoServer::~DemoServer()
{
    // A thread that waits in deliver() would never finish, so held answers are let go before the
    // members are destroyed.
    heal();
}

QUrl DemoServer::url(const QString &path) const
{
    return {u"http://127.0.0.1:"_s + QString::number(m_listener.port()) + path};
}

QUrl DemoServer::gatewayUrl() const
{
    return url(gatewayPath);
}

void DemoServer::addMethod(const QString &source, const QString &method, MethodHandler handler)
{
    withLock([&] { m_methods[targetOf(source, method)] = std::move(handler); });
}

void DemoServer::addPage(const QString &pattern, PageHandler handler)
{
    // Older pages stay in the list behind the new one and still serve the paths that it does not
    // match.
    withLock([&] { m_pages.emplaceFront(pattern, std::move(handler)); });
}

QList<Call> DemoServer::calls(const QString &pattern) const
{
    const std::scoped_lock lock(m_mutex);
    QList<Call> calls = m_calls;
    calls.removeIf([&](const Call &call) { return !matches(pattern, call.target); });
    return calls;
}

void DemoServer::setObserver(std::function<void(const Call &)> observer)
{
    const std::scoped_lock lock(m_mutex);
    m_observer = std::move(observer);
}

void DemoServer::clearCalls()
{
    const std::scoped_lock lock(m_mutex);
    m_calls.clear();
}

void DemoServer::misbehave(const QString &pattern, Misbehaviour how)
{
    const std::scoped_lock lock(m_mutex);
    m_misbehaviours.emplaceFront(pattern, how);
}

void DemoServer::heal(const QString &pattern)
{
    // The new rule goes in front and hides older ones for these targets only: after holding "*",
    // healing "/a" leaves "/b" held. It must precede the release, or an answer arriving in between
    // would be held with nobody to release it.
    misbehave(pattern, Misbehaviour::None);
    release(pattern);
}

int DemoServer::heldAnswers(const QString &pattern) const
{
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(std::count_if(m_held.begin(), m_held.end(), [&](const auto &held) {
        return matches(pattern, held.second);
    }));
}

void DemoServer::release(const QString &pattern)
{
    const std::scoped_lock lock(m_mutex);
    // Erasing the entry is the release itself, as each waiting thread looks for its own ticket.
    // All are woken because they share one condition variable.
    std::erase_if(m_held, [&](const auto &held) { return matches(pattern, held.second); });
    m_released.notify_all();
}

void DemoServer::releaseNewest()
{
    const std::scoped_lock lock(m_mutex);
    if (!m_held.empty())
        m_held.erase(std::prev(m_held.end()));
    m_released.notify_all();
}

HttpListener::Reply DemoServer::serve(const HttpListener::Request &request)
{
    const bool isCall = request.isPost && request.query.path == gatewayPath;
    return isCall ? serveMethod(request) : servePage(request.query);
}

HttpListener::Reply DemoServer::serveMethod(const HttpListener::Request &request)
{
    const auto decoded = gateway::decodeRequest(request.body);
    // Such a body names no target, so it is refused before admit() and does not appear in the log.
    if (!decoded)
        return {{"text/plain", "Not a remoting call", 400}};

    const platform::RemotingCall &asked = decoded->call;
    const Call call{targetOf(asked.source, asked.operation), asked.source, asked.operation,
                    asked.arguments};
    const Misbehaviour how = admit(call);
    const auto answer = spoilAnswer(how, runsHandler(how) ? runMethod(call) : QVariant());
    return deliver(call.target, how,
                   {platform::amfContentType, gateway::encodeAnswer(*decoded, answer)});
}

HttpListener::Reply DemoServer::servePage(const Query &query)
{
    const Misbehaviour how = admit({.target = query.path, .query = query});
    return deliver(query.path, how, spoilPage(how, runsHandler(how) ? runPage(query) : Page()));
}

platform::RemotingAnswer DemoServer::runMethod(const Call &call)
{
    const std::scoped_lock lock(m_handlerMutex);
    // A copy is called, so a handler may replace itself through addMethod(): the lock is
    // recursive, and the running function stays alive.
    const MethodHandler handler = m_methods.value(call.target);
    if (!handler)
        return platform::RemotingFault{u"Server.NoMethod"_s, u"Onbekende methode "_s + call.target};
    try {
        return handler(call.arguments);
    } catch (const platform::RemotingFault &fault) {
        return fault;
    }
}

Page DemoServer::runPage(const Query &query)
{
    const std::scoped_lock lock(m_handlerMutex);
    const PageHandler handler = lookUp(m_pages, query.path);
    return handler ? handler(query) : Page{"text/plain", "Not Found", 404};
}

Misbehaviour DemoServer::admit(const Call &call)
{
    const std::scoped_lock lock(m_mutex);
    // Logged before the handler runs, so the call is on record even if its answer is spoiled or
    // held. The observer runs under m_mutex, which is not recursive, so it must not call members
    // that take it, such as calls() or release().
    m_calls.append(call);
    if (m_observer)
        m_observer(call);
    return lookUp(m_misbehaviours, call.target);
}

HttpListener::Reply DemoServer::deliver(const QString &target, Misbehaviour how, const Page &page)
{
    std::unique_lock lock(m_mutex);
    // Asked again, because nobody would release an answer that was healed while it was made.
    if (how == Misbehaviour::Hold && lookUp(m_misbehaviours, target) == how) {
        // A ticket for each answer keeps two held requests for the same target apart.
        const quint64 ticket = ++m_lastHeld;
        m_held[ticket] = target;
        // Waiting gives up m_mutex, so that release() can get in and other requests go on.
        m_released.wait(lock, [&] { return !m_held.contains(ticket); });
    }
    return spoilDelivery(how, page);
}

} // namespace demo
