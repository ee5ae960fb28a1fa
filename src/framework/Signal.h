#pragma once

#include "framework/Subscription.h"

#include <tuple>

namespace framework {

/// A request with typed values. Each class derived from it is one shared object, mapped to the
/// command that carries the request out:
///
///     struct GoToSectionSignal : Signal<Section, bool> {};
template<typename... Values>
class Signal
{
public:
    template<typename Handler>
    Subscription listen(Handler handler)
    {
        return m_handlers.attach([handler = std::move(handler)](const void *values) {
            std::apply(handler, *static_cast<const Payload *>(values));
        });
    }

    void dispatch(const Values &...values) const
    {
        const Payload payload(values...);
        m_handlers.dispatch(&payload);
    }

private:
    using Payload = std::tuple<Values...>;

    HandlerList m_handlers;
};

} // namespace framework
