/*
 * Builds the row values of an agenda record for the lists. setValues() fills the plain row and
 * leaves its mark empty; setValuesVandaag() starts from that row and adds a colour worked out from
 * `now`. Both check the record's type themselves, so another kind of record passes through without
 * a mark.
 */
#include "views/agenda/ContentAgendaRenderer.h"

#include "vo/agenda/ContentAgendaVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

const auto WatTeDoen = u"WAT TE DOEN"_s;

// The order of the tests matters: the fixed title stays green whatever its times, and a happening
// that has run completely is red before the test for a partly elapsed one can make it orange.
QString marked(const ContentAgendaVO &agenda, const QDateTime &now)
{
    if (agenda.titel == WatTeDoen)
        return u"Green"_s;
    if (agenda.reedsVerstrekenCompleet(now))
        return u"Red"_s;
    if (agenda.reedsVerstrekenVoorBepaaldePeriode(now))
        return u"Orange"_s;
    return u"Green"_s;
}

} // namespace

QString shownDate(const QString &date)
{
    // Characters other than digits are skipped, so "0000-00-00" counts as zeros, and so does an
    // empty text. One digit above zero keeps the date as stored.
    const bool zeros =
        std::all_of(date.cbegin(), date.cend(), [](QChar c) { return c == u'0' || !c.isDigit(); });
    return zeros ? u""_s : date;
}

RowValues ContentAgendaRenderer::setValues(const ContentVO &record, const QDateTime &now)
{
    const auto *agenda = dynamic_cast<const ContentAgendaVO *>(&record);
    if (!agenda)
        return {};
    const QString datum = shownDate(agenda->datum_weergave);
    const QString tijden = agenda->tijdenString(true, false, now);
    QString line = datum;
    // Times are shown behind a date only; without one the line stays empty.
    if (!datum.isEmpty())
        line += u' ' + tijden;
    return {
        .titel = agenda->titel.isNull() ? u""_s : agenda->titel,
        .categorie = line,
        .adres = agenda->adresUitgebreid(),
        .omschrijving1 = agenda->omschrijving_kort_1.isNull() ? u""_s : agenda->omschrijving_kort_1,
        .omschrijving2 = agenda->omschrijving_kort_2.isNull() ? u""_s : agenda->omschrijving_kort_2,
        .omschrijving3 = agenda->omschrijving_kort_3.isNull() ? u""_s : agenda->omschrijving_kort_3,
        .datum = u""_s,
        .afstand = agenda->afstandLabel(),
        .afstandInfo = u"Voor route zie details"_s,
        .thumbnail = agenda->afbeelding_hoofd_thumbnail,
        .marked = u""_s,
    };
}

RowValues ContentAgendaRenderer::setValuesVandaag(const ContentVO &record, const QDateTime &now)
{
    RowValues values = setValues(record, now);
    if (const auto *agenda = dynamic_cast<const ContentAgendaVO *>(&record))
        values.marked = marked(*agenda, now);
    return values;
}

} // namespace kelvaro
