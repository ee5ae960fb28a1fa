#pragma once

#include "framework/Subscription.h"
#include "framework/TypeId.h"

#include <map>

namespace framework {

/// Delivers events, which are plain structs, to the handlers of their type. Every handler has run
/// when dispatch() returns; what a handler dispatches is handled first, nested. UI thread only.
class EventBus
{
public:
    template<typename Event, typename Handler>
    Subscription listen(Handler handler)
    {
        return m_handlers[TypeId::of<Event>()].attach(
            [handler = std::move(handler)](const void *event) {
                handler(*static_cast<const Event *>(event));
            });
    }

    template<typename Event>
    void dispatch(const Event &event) const
    {
        if (const auto found = m_handlers.find(TypeId::of<Event>()); found != m_handlers.end())
            found->second.dispatch(&event);
    }

private:
    std::map<TypeId, HandlerList> m_handlers;
};

} // namespace framework
