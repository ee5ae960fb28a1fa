/*
 * Gives each kind of detail screen its settings, its extra footer buttons and, for two kinds, its
 * own map. The overrides cast the shown listing to the record class of their kind and add a button
 * only when that record has something behind it; the tap handler then opens the matching popup.
 * Offers and last-minute deals are tested against now(), so the buttons depend on the moment at
 * which they are added. The map overrides fall back on the base class when the record has no
 * usable point.
 */
#include "views/browse/KindDetailMediators.h"

#include "models/ApplicationModel.h"
#include "models/agenda/ContentAgendaCollection.h"
#include "models/content/KindCollections.h"
#include "models/content/MainCategory.h"
#include "models/reference/CategorieCollections.h"
#include "models/shell/GeolocationManager.h"
#include "views/agenda/PopupAgendaTijdenMediator.h"
#include "views/agenda/PopupOnlineBoekenAgendaMediator.h"
#include "views/contact/BookingPopups.h"
#include "views/contact/DealPopups.h"
#include "vo/agenda/ContentAgendaVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

namespace detail_kinds {
// clang-format off
const ContentDetailMediator::Kind overnachten{categories::overnachten.collection, true, true, true};
// The header declares these objects extern, so that PlainDetailMediator, which takes one by
// reference as its template argument, is bound to the same object wherever it is used.
const ContentDetailMediator::Kind etenEnDrinken{categories::etenEnDrinken.collection, true};
const ContentDetailMediator::Kind bedrijven{categories::bedrijven.collection, true};
const ContentDetailMediator::Kind winkelen{categories::winkelen.collection, true};
const ContentDetailMediator::Kind activiteiten{categories::activiteiten.collection, false, false};
const ContentDetailMediator::Kind hulpdiensten{categories::hulpdiensten.collection};
const ContentDetailMediator::Kind overVorla{categories::overVorla.collection, false, true, false, true};
const ContentDetailMediator::Kind agenda{categories::agenda.collection, false, true, false, false, true};
// clang-format on
} // namespace detail_kinds

namespace {

/// The listing is of kind R and has an active offer that has not ended.
template<typename R>
bool hasActueleAanbieding(const ContentVO *content, const QDateTime &now)
{
    // The cast of a null pointer is null as well, so a screen without a listing simply has no
    // offer.
    const auto *record = dynamic_cast<const R *>(content);
    return record && record->isAanbiedingActueel(now);
}

} // namespace

void ContentOvernachtenDetailMediator::addSpecificButtons()
{
    const auto *record = dynamic_cast<const ContentOvernachtenVO *>(content().get());
    if (!record)
        return;
    // The subcategory has a say too: when it is not found, or last minutes are not relevant to it,
    // the button stays away even if the record holds a valid deal.
    const auto subcategorie = m_model.subcategorieCollection.getItemByID(record->subcategorie_id);
    if (subcategorie && subcategorie->lastMinuteIsRelevant() && record->isLastMinuteGeactiveerd()
        && record->lastMinuteGeldigeDatum(now()))
        addButton({u"_btnLastMinute"_s, u"Last Minute"_s},
                  [this] { openListingPopup<PopupLastMinuteMediator>(); });
    // Booking information without a web address still gives the button, but a disabled one.
    if (record->heeftBoekingsInfo())
        addButton({u"_btnOnlineBoeken"_s, u"Boeken"_s, false, !record->url_boekingsinfo.isEmpty()},
                  [this] { openListingPopup<PopupOnlineBoekenOvernachtenMediator>(); });
}

void ContentEtenEnDrinkenDetailMediator::addSpecificButtons()
{
    // The argument chooses the attention style; the bedrijven screen passes false for the plain
    // one.
    if (hasActueleAanbieding<ContentEtenEnDrinkenVO>(content().get(), now()))
        addAanbiedingButton(true);
    const auto *record = dynamic_cast<const ContentEtenEnDrinkenVO *>(content().get());
    // One way to reserve is enough: a record with only a telephone number gets the button too.
    if (record
        && !(record->reserveren_url.isEmpty() && record->reserveren_email.isEmpty()
             && record->reserveren_telefoon.isEmpty()))
        addButton({u"_btnOnlineReserveren"_s, u"Reserveren"_s},
                  [this] { openListingPopup<PopupOnlineReserverenMediator>(); });
}

void ContentBedrijvenDetailMediator::addSpecificButtons()
{
    if (hasActueleAanbieding<ContentBedrijvenVO>(content().get(), now()))
        addAanbiedingButton(false);
}

void ContentWinkelenDetailMediator::addSpecificButtons()
{
    if (hasActueleAanbieding<ContentWinkelenVO>(content().get(), now()))
        addAanbiedingButton(true);
}

void ContentAgendaDetailMediator::addSpecificButtons()
{
    const auto *record = dynamic_cast<const ContentAgendaVO *>(content().get());
    // A happening that shows its HTML directly gets neither of the buttons below.
    if (!record || record->showHtmlDirectly())
        return;
    addButton({u"_btnTijdenEnKosten"_s, u"Tijden & Kosten"_s},
              [this] { popup<PopupAgendaTijdenMediator>().open(); });
    // Unlike the overnight screen's button of the same name, this one has the attention value set.
    if (record->heeftBoekingsInfo())
        addButton({u"_btnOnlineBoeken"_s, u"Boeken"_s, true, !record->url_boekingsinfo.isEmpty()},
                  [this] { openListingPopup<PopupOnlineBoekenAgendaMediator>(); });
}

void ContentAgendaDetailMediator::showStageWebViewGoogleMap()
{
    const auto *record = dynamic_cast<const ContentAgendaVO *>(content().get());
    // Without a point of its own the happening is left to the base class; the return keeps the
    // second map from being opened over that one.
    if (!record || !record->geolokatieIncluded()) {
        ContentDetailMediator::showStageWebViewGoogleMap();
        return;
    }
    setMapButtonAfterMapIsLoaded();
    showWeb(m_model.geolocationManager.mapsServiceUrl(record->geolokatie_latitude,
                                                      record->geolokatie_longitude),
            {}, WebPlace::PointMap, u"map"_s);
}

void ContentOverVorlaDetailMediator::showStageWebViewGoogleMap()
{
    // Two points are involved: geolokatieIncluded tells whether the record has its own, while the
    // map is drawn at geo_lat and geo_lon. The condition below is written as a negated "greater
    // than 0" because a comparison with NaN is false: latitude 52 with longitude NaN goes to the
    // address, whereas a test for "0 or less" would let it through.
    const auto *record = dynamic_cast<const ContentOverVorlaVO *>(content().get());
    // The map is drawn at the general point, which may be missing (NaN) or 0 where the listing's
    // own one is set: the address then tells where the listing is.
    if (!record || !record->geolokatieIncluded() || !(record->geo_lat > 0 && record->geo_lon > 0)) {
        ContentDetailMediator::showStageWebViewGoogleMap();
        return;
    }
    setMapButtonAfterMapIsLoaded();
    showWeb(m_model.geolocationManager.mapsServiceUrl(record->geo_lat, record->geo_lon), {},
            WebPlace::PointMap, u"map"_s);
}

} // namespace kelvaro
