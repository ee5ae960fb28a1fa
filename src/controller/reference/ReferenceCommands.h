#pragma once

#include "controller/sync/TableCommands.h"
#include "messages/reference/DeelnemerEvents.h"
#include "services/reference/IReferenceServices.h"

namespace kelvaro {

using HoofdcategorieCheckTableCommand = CheckTableCommand<IHoofdcategorieService>;
using HoofdcategorieRefreshCommand = RefreshCommand<IHoofdcategorieService>;
using HoofdcategorieReloadCommand = ReloadCommand<IHoofdcategorieService>;

using BungalowparkCheckTableCommand = CheckTableCommand<IBungalowparkService>;
using BungalowparkRefreshCommand = RefreshCommand<IBungalowparkService>;
using BungalowparkReloadCommand = ReloadCommand<IBungalowparkService>;

using AppartementencomplexCheckTableCommand = CheckTableCommand<IAppartementencomplexService>;
using AppartementencomplexRefreshCommand = RefreshCommand<IAppartementencomplexService>;
using AppartementencomplexReloadCommand = ReloadCommand<IAppartementencomplexService>;

using SubcategorieCheckTableCommand = CheckTableCommand<ISubcategorieService>;
using SubcategorieRefreshCommand = RefreshCommand<ISubcategorieService>;
using SubcategorieReloadCommand = ReloadCommand<ISubcategorieService>;
using SubcategorieDataDeleteCheckCommand = DataDeleteCheckCommand<ISubcategorieService>;

using IndelingCheckTableCommand = CheckTableCommand<IIndelingService>;
using IndelingRefreshCommand = RefreshCommand<IIndelingService>;
using IndelingReloadCommand = ReloadCommand<IIndelingService>;
using IndelingDataDeleteCheckCommand = DataDeleteCheckCommand<IIndelingService>;

using SubindelingCheckTableCommand = CheckTableCommand<ISubindelingService>;
using SubindelingRefreshCommand = RefreshCommand<ISubindelingService>;
using SubindelingReloadCommand = ReloadCommand<ISubindelingService>;

using LokatieCheckTableCommand = CheckTableCommand<ILokatieService>;
using LokatieRefreshCommand = RefreshCommand<ILokatieService>;
using LokatieReloadCommand = ReloadCommand<ILokatieService>;

using DeelnemerCheckTableCommand = CheckTableCommand<IDeelnemerService>;
using DeelnemerRefreshCommand = RefreshCommand<IDeelnemerService>;
using DeelnemerGetByIDCommand = framework::ServiceCommand<&IDeelnemerService::localGetByID,
                                                          &DeelnemerGetByIDEvent::deelnemer_id>;
using DeelnemerSendMailCommand =
    framework::ServiceCommand<&IDeelnemerService::verzendBerichtVanGebruikerVanafApp,
                              &DeelnemerSendMailEvent::message>;

} // namespace kelvaro
