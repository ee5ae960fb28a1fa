/*
 * Passes the application model to its own filter manager, which is initialised from it.
 */
#include "controller/filter/FilterCommands.h"
#include "models/ApplicationModel.h"
#include "models/filter/FilterManager.h"

namespace kelvaro {

void FilterInitializeCommand::execute()
{
    auto &model = inject<ApplicationModel>();
    model.filterManager.initialize(model);
}

} // namespace kelvaro
