#include "app/ContextMain.h"
#include "controller/reference/LinkCommands.h"
#include "messages/reference/LinkSignals.h"
#include "models/reference/CategorieCollections.h"
#include "models/reference/DeelnemerCollection.h"
#include "models/reference/PlaatsCollections.h"
#include "models/reference/VerhuurtypeCollection.h"

namespace kelvaro {

void ContextMain::wireReference()
{
    m_injector.mapSingleton<HoofdcategorieCollection>();
    m_injector.mapSingleton<BungalowparkCollection>();
    m_injector.mapSingleton<AppartementencomplexCollection>();
    m_injector.mapSingleton<VerhuurtypeCollection>();
    m_injector.mapSingleton<ContentIndelingCollection>();
    m_injector.mapSingleton<DeelnemerCollection>();

    // The model holds a full and a filtered one of each: reach them through the model.
    m_injector.mapClass<SubcategorieCollection>();
    m_injector.mapClass<IndelingCollection>();
    m_injector.mapClass<SubindelingCollection>();
    m_injector.mapClass<LokatieCollection>();

    m_commands.mapSignal<SubcategorieLinkSignal, SubcategorieLinkCommand>();
    m_commands.mapSignal<IndelingLinkSignal, IndelingLinkCommand>();
    m_commands.mapSignal<SubindelingLinkSignal, SubindelingLinkCommand>();
    m_commands.mapSignal<DeelnemerLinkSignal, DeelnemerLinkCommand>();
}

} // namespace kelvaro
