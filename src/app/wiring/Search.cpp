/*
 * Registers the search part of the application with the context: the shared collection and manager
 * first, then the mediators of its result screen and its popups. Objects are keyed by type in the
 * injector, while views are matched by name. Those names are plain strings, so a misspelt one
 * still compiles.
 */
#include "app/ContextMain.h"
#include "models/search/ContentSearchCollection.h"
#include "models/search/SearchManager.h"
#include "views/browse/KindListMediators.h"
#include "views/filter/ContentFilterMediator.h"
#include "views/search/SearchPopupMediators.h"

namespace kelvaro {

void ContextMain::wireSearch()
{
    m_injector.mapSingleton<ContentSearchCollection>();
    m_injector.mapSingleton<SearchManager>();

    // The result list is the one view here mapped with a Section as well as a name; the popups
    // have only their name.
    mapScreen<ContentZoekResultatenListMediator>(Section::VIEW_ZOEK_RESULTATEN,
                                                 "ContentZoekResultatenListView");
    mapPopup<PopupZoekenMediator>("PopupZoekenView");
    mapPopup<PopupProgressMediator>("PopupProgressView");
    mapPopup<PopupGeenZoekResultatenMediator>("PopupGeenZoekResultatenView");

    // The lists' own filter popups, which no control opens.
    mapPopup<ContentOvernachtenFilterMediator>("ContentOvernachtenFilterView");
    mapPopup<ContentEtenEnDrinkenFilterMediator>("ContentEtenEnDrinkenFilterView");
    mapPopup<ContentBedrijvenFilterMediator>("ContentBedrijvenFilterView");
    mapPopup<ContentWinkelenFilterMediator>("ContentWinkelenFilterView");
    mapPopup<ContentActiviteitenFilterMediator>("ContentActiviteitenFilterView");
    mapPopup<ContentHulpdienstenFilterMediator>("ContentHulpdienstenFilterView");
    mapPopup<ContentOverVorlaFilterMediator>("ContentOverVorlaFilterView");
    mapPopup<ContentZoekResultatenFilterMediator>("ContentZoekResultatenFilterView");
}

} // namespace kelvaro
