#include "app/ContextMain.h"
#include "views/browse/AfbeeldingMediator.h"
#include "views/browse/KindDetailMediators.h"

namespace kelvaro {

void ContextMain::wireBrowse()
{
    mapScreen<AfbeeldingMediator>(Section::VIEW_AFBEELDING, "AfbeeldingView");

    mapScreen<ContentOvernachtenDetailMediator>(Section::VIEW_DETAIL_CONTENT_OVERNACHTEN,
                                                "ContentOvernachtenDetailView");
    mapScreen<ContentEtenEnDrinkenDetailMediator>(Section::VIEW_DETAIL_CONTENT_ETEN_EN_DRINKEN,
                                                  "ContentEtenEnDrinkenDetailView");
    mapScreen<ContentBedrijvenDetailMediator>(Section::VIEW_DETAIL_CONTENT_BEDRIJVEN,
                                              "ContentBedrijvenDetailView");
    mapScreen<ContentWinkelenDetailMediator>(Section::VIEW_DETAIL_CONTENT_WINKELEN,
                                             "ContentWinkelenDetailView");
    mapScreen<ContentActiviteitenDetailMediator>(Section::VIEW_DETAIL_CONTENT_ACTIVITEITEN,
                                                 "ContentActiviteitenDetailView");
    mapScreen<ContentHulpdienstenDetailMediator>(Section::VIEW_DETAIL_CONTENT_HULPDIENSTEN,
                                                 "ContentHulpdienstenDetailView");
    mapScreen<ContentOverVorlaDetailMediator>(Section::VIEW_DETAIL_CONTENT_OVER_VORLA,
                                              "ContentOverVorlaDetailView");
}

} // namespace kelvaro
