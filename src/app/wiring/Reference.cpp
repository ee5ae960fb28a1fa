/*
 * Wires the reference tables, such as Hoofdcategorie, Lokatie and Deelnemer, from collection to
 * service to command. The work on a table is split into steps, each with its own signal and
 * command class: table check, refresh and, for some tables, reload, delete check and link. The
 * order in which the steps run depends on when the signals are sent, not on the order of the lines
 * here. Some collections are shared through the injector, while others are held by the model.
 */
#include "app/ContextMain.h"
#include "controller/reference/LinkCommands.h"
#include "controller/reference/ReferenceCommands.h"
#include "messages/reference/LinkSignals.h"
#include "messages/sync/SyncSignals.h"
#include "models/reference/CategorieCollections.h"
#include "models/reference/DeelnemerCollection.h"
#include "models/reference/PlaatsCollections.h"
#include "models/reference/VerhuurtypeCollection.h"
#include "services/reference/DeelnemerService.h"
#include "services/reference/ReferenceServices.h"

namespace kelvaro {

// A new table needs its collection, its service with an interface, and a line for each signal it
// has to answer.
void ContextMain::wireReference()
{
    // These six are shared by whoever injects them. VerhuurtypeCollection and
    // ContentIndelingCollection have no service or command of their own in this method.
    m_injector.mapSingleton<HoofdcategorieCollection>();
    m_injector.mapSingleton<BungalowparkCollection>();
    m_injector.mapSingleton<AppartementencomplexCollection>();
    m_injector.mapSingleton<VerhuurtypeCollection>();
    m_injector.mapSingleton<ContentIndelingCollection>();
    m_injector.mapSingleton<DeelnemerCollection>();

    // The model holds a full and a filtered one of each: reach them through the model.
    m_injector.mapClass<SubcategorieCollection>();
    // An injected IndelingCollection is a new object, not one of the two in the model, so what is
    // put into it does not show up there. With mapSingleton the full and the filtered one would be
    // the same object, and filtering would cut down the full list too.
    m_injector.mapClass<IndelingCollection>();
    m_injector.mapClass<SubindelingCollection>();
    m_injector.mapClass<LokatieCollection>();

    m_injector.mapSingleton<IHoofdcategorieService, HoofdcategorieService>();
    m_injector.mapSingleton<IBungalowparkService, BungalowparkService>();
    m_injector.mapSingleton<IAppartementencomplexService, AppartementencomplexService>();
    // Its collection is mapped with mapClass, but the service is shared, as are those for
    // Indeling, Subindeling and Lokatie.
    m_injector.mapSingleton<ISubcategorieService, SubcategorieService>();
    m_injector.mapSingleton<IIndelingService, IndelingService>();
    m_injector.mapSingleton<ISubindelingService, SubindelingService>();
    m_injector.mapSingleton<ILokatieService, LokatieService>();
    m_injector.mapSingleton<IDeelnemerService, DeelnemerService>();

    // clang-format off
    m_commands.mapSignal<HoofdcategorieCheckTableSignal, HoofdcategorieCheckTableCommand>();
    m_commands.mapSignal<HoofdcategorieRefreshSignal, HoofdcategorieRefreshCommand>();
    m_commands.mapSignal<HoofdcategorieReloadSignal, HoofdcategorieReloadCommand>();
    m_commands.mapSignal<BungalowparkCheckTableSignal, BungalowparkCheckTableCommand>();
    m_commands.mapSignal<BungalowparkRefreshSignal, BungalowparkRefreshCommand>();
    m_commands.mapSignal<BungalowparkReloadSignal, BungalowparkReloadCommand>();
    m_commands.mapSignal<AppartementencomplexCheckTableSignal, AppartementencomplexCheckTableCommand>();
    m_commands.mapSignal<AppartementencomplexRefreshSignal, AppartementencomplexRefreshCommand>();
    m_commands.mapSignal<AppartementencomplexReloadSignal, AppartementencomplexReloadCommand>();
    m_commands.mapSignal<SubcategorieCheckTableSignal, SubcategorieCheckTableCommand>();
    m_commands.mapSignal<SubcategorieRefreshSignal, SubcategorieRefreshCommand>();
    m_commands.mapSignal<SubcategorieReloadSignal, SubcategorieReloadCommand>();
    // Among these tables a delete check is mapped for Subcategorie and Indeling.
    m_commands.mapSignal<SubcategorieDataDeleteCheckSignal, SubcategorieDataDeleteCheckCommand>();
    m_commands.mapSignal<IndelingCheckTableSignal, IndelingCheckTableCommand>();
    m_commands.mapSignal<IndelingRefreshSignal, IndelingRefreshCommand>();
    m_commands.mapSignal<IndelingReloadSignal, IndelingReloadCommand>();
    m_commands.mapSignal<IndelingDataDeleteCheckSignal, IndelingDataDeleteCheckCommand>();
    m_commands.mapSignal<SubindelingCheckTableSignal, SubindelingCheckTableCommand>();
    m_commands.mapSignal<SubindelingRefreshSignal, SubindelingRefreshCommand>();
    m_commands.mapSignal<SubindelingReloadSignal, SubindelingReloadCommand>();
    m_commands.mapSignal<LokatieCheckTableSignal, LokatieCheckTableCommand>();
    m_commands.mapSignal<LokatieRefreshSignal, LokatieRefreshCommand>();
    m_commands.mapSignal<LokatieReloadSignal, LokatieReloadCommand>();
    m_commands.mapSignal<DeelnemerCheckTableSignal, DeelnemerCheckTableCommand>();
    // Deelnemer departs from the pattern above: it has a table check and a refresh but no reload
    // here, and its other two requests in this block are events.
    m_commands.mapSignal<DeelnemerRefreshSignal, DeelnemerRefreshCommand>();
    m_commands.mapEvent<DeelnemerGetByIDEvent, DeelnemerGetByIDCommand>();
    m_commands.mapEvent<DeelnemerSendMailEvent, DeelnemerSendMailCommand>();
    // clang-format on

    m_commands.mapSignal<SubcategorieLinkSignal, SubcategorieLinkCommand>();
    // Linking is a step apart from refresh and reload, mapped for Subcategorie, Indeling,
    // Subindeling and Deelnemer.
    m_commands.mapSignal<IndelingLinkSignal, IndelingLinkCommand>();
    m_commands.mapSignal<SubindelingLinkSignal, SubindelingLinkCommand>();
    m_commands.mapSignal<DeelnemerLinkSignal, DeelnemerLinkCommand>();
}

} // namespace kelvaro
