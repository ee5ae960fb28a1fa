/*
 * Names the commands for the default filters by giving the shared table commands one service
 * interface, so check, refresh, reload and delete check all work on the same service. It also
 * declares the command that sets up the filter manager.
 */
#pragma once

#include "controller/filter/ContentStandaardFilterLinkCommand.h"
#include "controller/sync/TableCommands.h"
#include "services/filter/IContentStandaardFilterService.h"

namespace kelvaro {

using ContentStandaardFilterCheckTableCommand = CheckTableCommand<IContentStandaardFilterService>;
using ContentStandaardFilterRefreshCommand = RefreshCommand<IContentStandaardFilterService>;
using ContentStandaardFilterReloadCommand = ReloadCommand<IContentStandaardFilterService>;
using ContentStandaardFilterDataDeleteCheckCommand =
    DataDeleteCheckCommand<IContentStandaardFilterService>;

/// Initialises the filters with the application model, in every start-up sequence.
class FilterInitializeCommand : public framework::Command
{
public:
    using Command::Command;
    // Defined in its own source file, so this header needs neither the application model nor the
    // filter manager.
    void execute();
};

} // namespace kelvaro
