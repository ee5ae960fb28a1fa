#include "views/shell/ViewHost.h"

#include "framework/MediatorMap.h"
#include "views/shell/ScreenMediator.h"
#include "views/shell/ViewFactory.h"

#include "framework/WiringError.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

QQuickItem *itemOf(const std::unique_ptr<MediatedView> &screen)
{
    return screen ? qobject_cast<QQuickItem *>(screen->view()) : nullptr;
}

} // namespace

ViewHost::ViewHost(framework::Injector &injector)
    : Actor(injector)
{
}

ViewHost::~ViewHost() = default;

void ViewHost::clear()
{
    if (m_current)
        m_current->mediator().detach();
    // As in releaseOutgoing(), the window lets go of the screens before they die.
    const auto current = std::move(m_current);
    releaseOutgoing();
}

void ViewHost::pushView(const QString &viewClass, bool forward, const QVariantMap &data)
{
    // Ahead of other events, so that the answers to what the same tap asked for find the new
    // screen.
    if (!std::exchange(m_request, Request{viewClass, forward, data}))
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
}

void ViewHost::customEvent(QEvent *)
{
    Request request = *std::exchange(m_request, std::nullopt);
    auto &stack = inject<ViewManager>();
    try {
        show(std::move(request));
        m_shownPlace = stack.place();
    } catch (const framework::WiringError &error) {
        // No exception may pass through Qt's event loop. A screen that this build cannot make
        // leaves the user where they are, and the back stack with them, which the navigation has
        // moved on already.
        qCritical("Cannot show a screen: %s", error.what());
        if (m_shownPlace)
            stack.restore(*m_shownPlace);
    }
}

void ViewHost::show(Request request)
{
    auto &factory = inject<ViewFactory>();
    // Both are checked before the current screen lets go of its mediator.
    auto mediator = inject<framework::MediatorMap>().createMediator(request.viewClass);
    factory.check(request.viewClass);

    releaseOutgoing();
    if (m_current)
        m_current->mediator().detach();
    try {
        mediator->attach();
        request.data.insert(u"parent"_s, QVariant::fromValue(m_screenLayer));
        m_outgoing = std::exchange(
            m_current, factory.create(request.viewClass, std::move(mediator), request.data));
    } catch (const framework::WiringError &) {
        // As if it were shown again.
        if (m_current)
            m_current->mediator().attach();
        throw;
    }

    Q_EMIT screensChanged();
    Q_EMIT pushed(request.forward);
}

QQuickItem *ViewHost::current() const
{
    return itemOf(m_current);
}

QQuickItem *ViewHost::outgoing() const
{
    return itemOf(m_outgoing);
}

ScreenMediator *ViewHost::currentMediator() const
{
    return m_current ? qobject_cast<ScreenMediator *>(&m_current->mediator()) : nullptr;
}

void ViewHost::setLayers(QQuickItem *screens, QQuickItem *popups)
{
    m_screenLayer = screens;
    inject<ViewFactory>().setPopupLayer(popups);
}

void ViewHost::releaseOutgoing()
{
    const auto released = std::move(m_outgoing);
    Q_EMIT screensChanged();
}

} // namespace kelvaro
