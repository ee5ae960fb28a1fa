#pragma once

#include "framework/Actor.h"

namespace framework {

/// Carries out one request and is dropped. A subclass has an execute() that takes the event, or
/// the values of the signal, that it is mapped to.
class Command : public Actor
{
public:
    using Actor::Actor;
};

/// The class that a pointer to a member belongs to.
template<typename Member, typename Class>
Class *classOf(Member Class::*);
template<auto member>
using ClassOf = std::remove_pointer_t<decltype(classOf(member))>;

/// A command that is one call of one shared object. The operation gets the listed members of the
/// event; with none listed it gets the request as it came, or nothing if it takes nothing:
///
///     using SaveCommand = ServiceCommand<&IStore::save, &SaveEvent::key, &SaveEvent::text>;
///     using ReloadCommand = ServiceCommand<&IStore::reload>;
template<auto operation, auto... members>
class ServiceCommand : public Command
{
public:
    using Command::Command;

    template<typename... Request>
    void execute([[maybe_unused]] const Request &...request)
    {
        auto &service = inject<ClassOf<operation>>();
        if constexpr (sizeof...(members) > 0)
            (service.*operation)(std::invoke(members, request...)...);
        else if constexpr (std::is_invocable_v<decltype(operation), decltype(service)>)
            (service.*operation)();
        else
            (service.*operation)(request...);
    }
};

} // namespace framework
