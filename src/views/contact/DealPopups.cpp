/*
 * Fills the labels of two deal popups from a listing's record. Each displayContent() first casts
 * the listing to the type that holds its deal fields, then replaces the whole set of texts in one
 * assignment; the base class signals the change afterwards.
 */
#include "views/contact/DealPopups.h"

#include "utils/Utils.h"
#include "views/contact/PopupTexts.h"
#include "vo/content/AanbiedingVO.h"
#include "vo/content/ContentOvernachtenVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

/// An amount that was never given shows as nothing rather than as "nan".
QString currency(double amount)
{
    // NaN stands for an amount not given; zero is an amount and is still formatted.
    return std::isnan(amount) ? QString() : Utils::NumberToCurrency(amount);
}

} // namespace

void PopupAanbiedingMediator::displayContent(const ContentVO &content)
{
    const auto *offer = dynamic_cast<const AanbiedingVO *>(&content);
    // A record of another type leaves the labels empty, since onRegister() cleared them just
    // before.
    if (!offer)
        return;
    m_texts.byName = {
        {u"lblTitel"_s, offer->aanbieding_titel},
        {u"lblOmschrijving"_s, offer->aanbieding_omschrijving},
        {u"lblDatumStart"_s, PopupTexts::shownDate(offer->aanbieding_datum_start)},
        {u"lblDatumEinde"_s, PopupTexts::shownDate(offer->aanbieding_datum_einde)},
        {u"lblPrijsVan"_s, currency(offer->aanbieding_prijs_van)},
        {u"lblPrijsVoor"_s, currency(offer->aanbieding_prijs_voor)},
    };
    m_picture = offer->aanbieding_afbeelding_thumbnail;
}

void PopupLastMinuteMediator::displayContent(const ContentVO &content)
{
    const auto *deal = dynamic_cast<const ContentOvernachtenVO *>(&content);
    if (!deal)
        return;
    // The period joins two shown dates, so A and B read "A tot B". The price label says "Prijs
    // vanaf" only when the deal has several periods.
    m_texts.byName = {
        {u"txtPeriode"_s, PopupTexts::shownDate(deal->last_minute_periode_vrij_van) + u" tot "_s
                              + PopupTexts::shownDate(deal->last_minute_periode_vrij_tot)},
        {u"txtBeschikbaarheid"_s, deal->lastMinuteBeschikbaarheid()},
        {u"txtPrijsVanaf"_s, currency(deal->last_minute_prijs_voor)},
        {u"lblPrijsVanaf"_s,
         deal->lastMinuteMeerderePeriodesBeschikbaar() ? u"Prijs vanaf"_s : u"Prijs"_s},
        {u"txtOmschrijving"_s, deal->last_minute_info},
    };
}

} // namespace kelvaro
