/*
 * Ties each handler's life to its Subscription: the list holds weak pointers, and the Subscription
 * holds the lasting strong one.
 */
#include "framework/Subscription.h"

namespace framework {

struct Subscription::Handler
{
    std::function<void(const void *)> call;
    bool attached = true;
};

Subscription &Subscription::operator=(Subscription &&other) noexcept
{
    if (this != &other) {
        reset();
        m_handler = std::move(other.m_handler);
    }
    return *this;
}

void Subscription::reset()
{
    // Cleared before the pointer is released, because a running dispatch may hold a lock that
    // keeps the handler alive.
    if (m_handler)
        m_handler->attached = false;
    m_handler.reset();
}

Subscription HandlerList::attach(std::function<void(const void *)> call)
{
    // Entries of ended subscriptions stay in the list until the next attach clears them here.
    std::erase_if(m_handlers, [](const auto &handler) { return handler.expired(); });

    Subscription subscription;
    subscription.m_handler = std::make_shared<Subscription::Handler>();
    subscription.m_handler->call = std::move(call);
    m_handlers.push_back(subscription.m_handler);
    return subscription;
}

void HandlerList::dispatch(const void *payload) const
{
    // Iterates over a copy, since a handler that attaches another would change the vector during
    // the loop.
    const auto snapshot = m_handlers;
    for (const auto &entry : snapshot) {
        // The lock keeps a handler that detaches itself alive until it has returned.
        if (const auto handler = entry.lock(); handler && handler->attached)
            handler->call(payload);
    }
}

} // namespace framework
