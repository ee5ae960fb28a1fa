#pragma once

#include "framework/Command.h"
#include "messages/agenda/AgendaEvents.h"

namespace kelvaro {

/// Takes the search between two dates and leaves it: the agenda has no such read.
class ContentAgendaGetBySearchArgumentCommand : public framework::Command
{
public:
    using Command::Command;
    void execute(const ContentAgendaGetBySearchArgumentEvent &) {}
};

} // namespace kelvaro
