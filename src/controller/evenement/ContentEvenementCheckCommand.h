#pragma once

#include "framework/Command.h"

namespace kelvaro {

/// Gives tile n to the n-th event when that event is valid, and fills the tile's manager.
class ContentEvenementCheckCommand : public framework::Command
{
public:
    using Command::Command;
    void execute();
};

} // namespace kelvaro
