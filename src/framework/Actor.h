#pragma once

#include "framework/EventBus.h"
#include "framework/Injector.h"

#include <algorithm>
#include <any>
#include <vector>

namespace framework {

/// The base of everything that takes part in the application: models, services, commands and
/// mediators. A subclass inherits the constructor and declares what it needs as members:
///
///     ViewManager &m_viewManager = inject<ViewManager>();
class Actor
{
public:
    explicit Actor(Injector &injector)
        : m_injector(injector)
        , m_eventBus(injector.get<EventBus>())
    {
    }
    virtual ~Actor() = default;
    Q_DISABLE_COPY_MOVE(Actor)

protected:
    Injector &injector() const { return m_injector; }

    template<typename T>
    T &inject() const
    {
        return m_injector.get<T>();
    }

    template<typename Event>
    void dispatch(const Event &event) const
    {
        m_eventBus.dispatch(event);
    }

    /// Dispatches the shared signal of that class.
    template<typename Signal, typename... Values>
    void request(const Values &...values) const
    {
        inject<Signal>().dispatch(values...);
    }

    /// Calls a member function for every event of its parameter's type, until stopListening() or
    /// the end of this object. Listening again with the same function changes nothing.
    template<typename Self, typename Event>
    void listen(void (Self::*handler)(const Event &))
    {
        if (std::ranges::any_of(m_listeners, isListener(handler)))
            return;
        auto call = std::bind_front(handler, static_cast<Self *>(this));
        m_listeners.push_back({handler, m_eventBus.listen<Event>(std::move(call))});
    }

    /// Calls `handler`, with the event if it takes one, until the end of this object.
    template<typename Event, typename Handler>
    void listen(Handler handler)
    {
        auto call = [handler = std::move(handler)]([[maybe_unused]] const Event &event) {
            if constexpr (std::is_invocable_v<Handler, const Event &>)
                handler(event);
            else
                handler();
        };
        m_listeners.push_back({{}, m_eventBus.listen<Event>(std::move(call))});
    }

    template<typename Self, typename Event>
    void stopListening(void (Self::*handler)(const Event &))
    {
        std::erase_if(m_listeners, isListener(handler));
    }

    /// Ends everything that listen() began.
    void stopListening() { m_listeners.clear(); }

private:
    struct Listener
    {
        std::any handler;
        Subscription subscription;
    };

    template<typename Handler>
    static auto isListener(Handler handler)
    {
        return [handler](const Listener &listener) {
            const auto *known = std::any_cast<Handler>(&listener.handler);
            return known && *known == handler;
        };
    }

    Injector &m_injector;
    EventBus &m_eventBus;
    std::vector<Listener> m_listeners;
};

} // namespace framework
