#pragma once

#include "framework/EventBus.h"
#include "framework/Injector.h"
#include "framework/WiringError.h"

#include <map>

namespace framework {

/// Runs a new command for every dispatch of a mapped event type or signal class. A mapping is a
/// handler like any other: it runs before the handlers that were attached after it.
class CommandMap
{
public:
    explicit CommandMap(Injector &injector)
        : m_injector(injector)
    {
    }

    template<typename Event, typename Command>
    void mapEvent()
    {
        add<Event, Command>(m_injector.get<EventBus>().listen<Event>(runner<Command>()));
    }

    template<typename Event, typename Command>
    void unmapEvent()
    {
        m_mappings.erase({TypeId::of<Event>(), TypeId::of<Command>()});
    }

    /// Also makes the signal a shared object.
    template<typename Signal, typename Command>
    void mapSignal()
    {
        m_injector.mapSingleton<Signal>();
        add<Signal, Command>(m_injector.get<Signal>().listen(runner<Command>()));
    }

private:
    template<typename Command>
    auto runner()
    {
        return [&injector = m_injector](const auto &...request) {
            Command(injector).execute(request...);
        };
    }

    template<typename Request, typename Command>
    void add(Subscription subscription)
    {
        const std::pair key(TypeId::of<Request>(), TypeId::of<Command>());
        if (!m_mappings.emplace(key, std::move(subscription)).second)
            throw WiringError("Mapped to the same command twice", key.first.name());
    }

    Injector &m_injector;
    std::map<std::pair<TypeId, TypeId>, Subscription> m_mappings;
};

} // namespace framework
