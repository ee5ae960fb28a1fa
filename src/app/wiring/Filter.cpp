/*
 * Wires the content filters: a filter object per kind of content, the FilterManager, the standard
 * filters with their service and commands, and the selection screens and date popups. The filters
 * are singletons, so the screens and commands that inject the same filter work on one object, and
 * a change made through one is seen by the others.
 */
#include "app/ContextMain.h"
#include "controller/filter/FilterCommands.h"
#include "messages/sync/SyncSignals.h"
#include "models/filter/ContentStandaardFilterCollection.h"
#include "models/filter/FilterManager.h"
#include "services/filter/ContentStandaardFilterService.h"
#include "views/filter/ContentSelectieDatumsMediator.h"
#include "views/filter/ContentSelectieMediators.h"
#include "views/filter/PopupSelectDateMediator.h"

namespace kelvaro {

void ContextMain::wireFilter()
{
    // Nine filters: one for each of the seven kinds in wireContent, one for the agenda, and
    // ContentZoekResultatenFilter. A new kind needs a filter here besides its collection and
    // service in wireContent and its screens in wireBrowse.
    m_injector.mapSingleton<ContentOvernachtenFilter>();
    m_injector.mapSingleton<ContentEtenEnDrinkenFilter>();
    m_injector.mapSingleton<ContentBedrijvenFilter>();
    m_injector.mapSingleton<ContentWinkelenFilter>();
    m_injector.mapSingleton<ContentAgendaFilter>();
    m_injector.mapSingleton<ContentActiviteitenFilter>();
    m_injector.mapSingleton<ContentHulpdienstenFilter>();
    m_injector.mapSingleton<ContentOverVorlaFilter>();
    m_injector.mapSingleton<ContentZoekResultatenFilter>();
    m_injector.mapSingleton<FilterManager>();
    m_injector.mapSingleton<ContentStandaardFilterCollection>();
    m_injector.mapSingleton<IContentStandaardFilterService, ContentStandaardFilterService>();

    m_commands.mapSignal<FilterInitializeSignal, FilterInitializeCommand>();
    // The five ContentStandaardFilter signals follow the pattern of wireReference, with a command
    // class per step: link, table check, refresh, reload and delete check.
    m_commands.mapSignal<ContentStandaardFilterLinkSignal, ContentStandaardFilterLinkCommand>();
    m_commands.mapSignal<ContentStandaardFilterCheckTableSignal,
                         ContentStandaardFilterCheckTableCommand>();
    m_commands
        .mapSignal<ContentStandaardFilterRefreshSignal, ContentStandaardFilterRefreshCommand>();
    m_commands.mapSignal<ContentStandaardFilterReloadSignal, ContentStandaardFilterReloadCommand>();
    m_commands.mapSignal<ContentStandaardFilterDataDeleteCheckSignal,
                         ContentStandaardFilterDataDeleteCheckCommand>();

    using enum Section;
    // The using enum holds to the end of this function, which is why the sections below carry no
    // Section:: prefix.
    mapScreen<ContentSelectieCategorieMediator>(VIEW_CONTENT_SELECTIE_CATEGORIE,
                                                "ContentSelectieCategorieView");
    mapScreen<ContentSelectieIndelingMediator>(VIEW_CONTENT_SELECTIE_INDELING,
                                               "ContentSelectieIndelingView");
    mapScreen<ContentSelectieSubIndelingMediator>(VIEW_CONTENT_SELECTIE_SUBINDELING,
                                                  "ContentSelectieSubIndelingView");
    mapScreen<ContentSelectieLokatieMediator>(VIEW_CONTENT_SELECTIE_LOKATIE,
                                              "ContentSelectieLokatieView");
    mapScreen<ContentSelectiePeriodeMediator>(VIEW_CONTENT_SELECTIE_PERIODE,
                                              "ContentSelectiePeriodeView");
    mapScreen<ContentSelectieDatumsMediator>(VIEW_CONTENT_SELECTIE_DATUMS,
                                             "ContentSelectieDatumsView");
    // Both date popups use the one view PopupSelectDateView and differ in their mediator. The view
    // name alone therefore does not tell which popup is meant; the mediator type does.
    mapPopup<PopupSelectDateVanafMediator>("PopupSelectDateView");
    mapPopup<PopupSelectDateTotEnMetMediator>("PopupSelectDateView");
}

} // namespace kelvaro
