/*
 * Fills the rows that advertise a deal: a listing's current offer, or a last-minute period of an
 * overnight stay. Each function begins with the plain row from setValues and overwrites it when
 * the record's class can carry such a deal, so other records come out as plain rows. The two offer
 * functions share offerValues and differ only in the address line.
 */
#include "views/browse/ContentRenderer.h"

#include "utils/Utils.h"
#include "views/contact/PopupTexts.h"
#include "vo/content/AanbiedingVO.h"
#include "vo/content/ContentOvernachtenVO.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace kelvaro::ContentRenderer {
namespace {

// NaN stands for a price that was not given and is shown as an amount of 0.
QString currency(double amount)
{
    return Utils::NumberToCurrency(std::isnan(amount) ? 0 : amount);
}

QString period(const QString &from, const QString &to)
{
    return PopupTexts::shownDate(from) + u" tot "_s + PopupTexts::shownDate(to);
}

/// Neither part is trimmed nor left out when empty.
QString adresEnPlaats(const ContentVO &record)
{
    return record.adres() + u",  "_s + record.plaatsnaam;
}

// Does not test whether the offer is still running: a record of the offer class gets the offer
// texts in any case.
RowValues offerValues(const ContentVO &record, bool offerTitleAsAddress)
{
    const auto *offer = dynamic_cast<const AanbiedingVO *>(&record);
    if (!offer)
        return setValues(record);
    RowValues values = setValues(record);
    // Puts the title back as stored, where setValues had trimmed it.
    values.titel = record.titel;
    values.adres = offerTitleAsAddress ? offer->aanbieding_titel : adresEnPlaats(record);
    values.categorie = period(offer->aanbieding_datum_start, offer->aanbieding_datum_einde);
    values.omschrijving1 = offer->aanbieding_omschrijving_kort_1;
    values.omschrijving2 = offer->aanbieding_omschrijving_kort_2;
    values.omschrijving3 = u"van "_s + currency(offer->aanbieding_prijs_van) + u" voor "_s
                           + currency(offer->aanbieding_prijs_voor);
    values.afstand = record.afstandLabel();
    // Without a picture of its own the offer keeps the listing's thumbnail, already set by
    // setValues.
    if (!offer->aanbieding_afbeelding_thumbnail.isEmpty())
        values.thumbnail = offer->aanbieding_afbeelding_thumbnail;
    return values;
}

} // namespace

RowValues aanbiedingEtenEnDrinkenValues(const ContentVO &record, const QDateTime &)
{
    return offerValues(record, true);
}

RowValues aanbiedingValues(const ContentVO &record, const QDateTime &)
{
    return offerValues(record, false);
}

RowValues lastMinuteValues(const ContentVO &record, const QDateTime &now)
{
    RowValues values = setValues(record);
    const auto *deal = dynamic_cast<const ContentOvernachtenVO *>(&record);
    if (!deal)
        return values;
    values.titel = record.titel;
    values.adres = adresEnPlaats(record);
    // These stored, untrimmed texts are what the row shows when no deal is valid; the block below
    // replaces all three otherwise.
    values.omschrijving1 = record.omschrijving_kort_1;
    values.omschrijving2 = record.omschrijving_kort_2;
    values.omschrijving3 = record.omschrijving_kort_3;
    // Tested at every fill: a list read before midnight still holds yesterday's deals.
    if (deal->isLastMinuteGeactiveerd() && deal->lastMinuteGeldigeDatum(now)) {
        values.omschrijving1 = u"*** LAST MINUTE ***"_s;
        values.omschrijving1Style = u"LastMinute"_s;
        values.omschrijving2 =
            period(deal->last_minute_periode_vrij_van, deal->last_minute_periode_vrij_tot);
        // With several periods available the price is only the lowest starting point, hence
        // "vanaf" in the text.
        values.omschrijving3 =
            (deal->lastMinuteMeerderePeriodesBeschikbaar() ? u"Prijs vanaf "_s : u"Prijs "_s)
            + currency(deal->last_minute_prijs_voor);
    }
    return values;
}

} // namespace kelvaro::ContentRenderer
