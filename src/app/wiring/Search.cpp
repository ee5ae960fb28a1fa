#include "app/ContextMain.h"
#include "models/search/ContentSearchCollection.h"
#include "models/search/SearchManager.h"
#include "views/browse/KindListMediators.h"
#include "views/search/SearchPopupMediators.h"

namespace kelvaro {

void ContextMain::wireSearch()
{
    m_injector.mapSingleton<ContentSearchCollection>();
    m_injector.mapSingleton<SearchManager>();

    mapScreen<ContentZoekResultatenListMediator>(Section::VIEW_ZOEK_RESULTATEN,
                                                 "ContentZoekResultatenListView");
    mapPopup<PopupZoekenMediator>("PopupZoekenView");
    mapPopup<PopupProgressMediator>("PopupProgressView");
    mapPopup<PopupGeenZoekResultatenMediator>("PopupGeenZoekResultatenView");
}

} // namespace kelvaro
