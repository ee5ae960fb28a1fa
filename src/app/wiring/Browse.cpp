/*
 * Ties the list and detail screens of seven content kinds, and one picture screen, to their
 * sections and view names. No data is mapped here: the collections and services of these kinds
 * come from wireContent and their filters from wireFilter. The agenda has its own pair of screens
 * in wireAgenda.
 */
#include "app/ContextMain.h"
#include "views/browse/AfbeeldingMediator.h"
#include "views/browse/KindDetailMediators.h"
#include "views/browse/KindListMediators.h"

namespace kelvaro {

void ContextMain::wireBrowse()
{
    // List and detail of a kind have separate sections: VIEW_OVERNACHTEN goes with
    // ContentOvernachtenListView, VIEW_DETAIL_CONTENT_OVERNACHTEN with the matching detail view
    // below. A new kind needs both entries.
    mapScreen<ContentOvernachtenListMediator>(Section::VIEW_OVERNACHTEN,
                                              "ContentOvernachtenListView");
    mapScreen<ContentEtenEnDrinkenListMediator>(Section::VIEW_ETEN_EN_DRINKEN,
                                                "ContentEtenEnDrinkenListView");
    mapScreen<ContentBedrijvenListMediator>(Section::VIEW_BEDRIJVEN, "ContentBedrijvenListView");
    mapScreen<ContentWinkelenListMediator>(Section::VIEW_WINKELEN, "ContentWinkelenListView");
    mapScreen<ContentActiviteitenListMediator>(Section::VIEW_ACTIVITEITEN,
                                               "ContentActiviteitenListView");
    mapScreen<ContentHulpdienstenListMediator>(Section::VIEW_HULPDIENSTEN,
                                               "ContentHulpdienstenListView");
    mapScreen<ContentOverVorlaListMediator>(Section::VIEW_OVER_VORLA, "ContentOverVorlaListView");

    // Stands outside the list and detail pairs: one mediator and one section, not tied to a kind.
    mapScreen<AfbeeldingMediator>(Section::VIEW_AFBEELDING, "AfbeeldingView");

    // The same seven kinds in the same order as the lists above, which makes a gap easy to spot.
    // The view names are plain strings, so a misspelt one still compiles.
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
