#pragma once

#include "controller/filter/ContentStandaardFilterLinkCommand.h"
#include "framework/Command.h"

namespace kelvaro {

/// Initialises the filters with the application model, in every start-up sequence.
class FilterInitializeCommand : public framework::Command
{
public:
    using Command::Command;
    void execute();
};

} // namespace kelvaro
