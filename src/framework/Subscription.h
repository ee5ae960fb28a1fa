#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace framework {

class HandlerList;

/// Keeps one handler attached. It may outlive the bus or signal that it came from.
class [[nodiscard]] Subscription
{
public:
    Subscription() = default;
    ~Subscription() { reset(); }
    Subscription(Subscription &&other) noexcept = default;
    Subscription &operator=(Subscription &&other) noexcept;

    /// Detaches the handler. It is not called again, not even by a dispatch that is under way.
    void reset();

private:
    friend class HandlerList;
    struct Handler;

    std::shared_ptr<Handler> m_handler;
};

/// The handlers of one event type or signal, called in the order in which they were attached.
/// A handler may dispatch, attach and detach; one attached during a dispatch misses that dispatch.
class HandlerList
{
public:
    Subscription attach(std::function<void(const void *)> call);
    void dispatch(const void *payload) const;

private:
    std::vector<std::weak_ptr<Subscription::Handler>> m_handlers;
};

} // namespace framework
