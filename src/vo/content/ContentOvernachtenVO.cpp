/*
 * Ties an accommodation's members to the column names of its own table and works out what its
 * last-minute deal offers. One field list serves two ends: toParamObject() hands it on whole,
 * while type() joins it, less content_id, with the options and the general listing's fields. The
 * last-minute methods work from the record's own strings, and the date test rests on isVerlopen().
 */
#include "vo/content/ContentOvernachtenVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

using R = ContentOvernachtenVO;

const Fields &ContentOvernachtenVO::storedFields()
{
    // content_id must stay second, because type() cuts this list by position and skips entry 1.
    // Any other entry there would drop out of type(), and content_id would be described twice.
    static const Fields fields{
        {"content_overnachten_id", &R::content_overnachten_id},
        {"content_id", &R::content_id},
        {"bungalowpark_id", &R::bungalowpark_id},
        {"appartementencomplex_id", &R::appartementencomplex_id},
        {"verhuurtype", &R::verhuurtype},
        {"verhuurbemiddeling_id", &R::verhuurbemiddeling_id},
        {"url_boekingsinfo", &R::url_boekingsinfo},
        {"email_boekingsinfo", &R::email_boekingsinfo},
        {"telefoon_boekingsinfo", &R::telefoon_boekingsinfo},
        {"last_minute_datum_aankomst", &R::last_minute_datum_aankomst},
        {"last_minute_datum_vertrek", &R::last_minute_datum_vertrek},
        {"last_minute_prijs_van", &R::last_minute_prijs_van},
        {"last_minute_prijs_voor", &R::last_minute_prijs_voor},
        {"last_minute_info", &R::last_minute_info},
        {"last_minute_geactiveerd", &R::last_minute_geactiveerd},
        {"last_minute_periode_vrij_van", &R::last_minute_periode_vrij_van},
        {"last_minute_periode_vrij_tot", &R::last_minute_periode_vrij_tot},
        {"last_minute_periode_week", &R::last_minute_periode_week},
        {"last_minute_periode_midweek", &R::last_minute_periode_midweek},
        {"last_minute_periode_weekend", &R::last_minute_periode_weekend},
    };
    return fields;
}

const record::Type &ContentOvernachtenVO::type()
{
    // content_id is ContentVO's already.
    static const Fields own = storedFields().mid(0, 1) + storedFields().mid(2)
                              + Fields{KELVARO_OVERNACHTEN_OPTIES(KELVARO_OPTIE_ENTRY)};
    static const auto type = record::Type::of<R, ContentVO>("ContentOvernachtenVO", own);
    return type;
}

QString ContentOvernachtenVO::hoofdcategorie_code() const
{
    return HOOFDCATEGORIE_CODE;
}

QVariantMap ContentOvernachtenVO::toParamObject() const
{
    // The options stay out of the parameters, since storedFields() does not list them.
    return paramObject(*this, storedFields(),
                       {"bungalowpark_id", "appartementencomplex_id", "verhuurbemiddeling_id"});
}

bool ContentOvernachtenVO::heeftBoekingsInfo() const
{
    return !url_boekingsinfo.isEmpty() || !email_boekingsinfo.isEmpty()
           || !telefoon_boekingsinfo.isEmpty();
}

QString ContentOvernachtenVO::lastMinuteBeschikbaarheid() const
{
    // The order is fixed by the tests: with midweek off and the others on, the text is "Weekend of
    // Week". With no period on it is empty.
    QStringList periods;
    if (isLastMinuteBeschikbaarWeekend())
        periods.append(u"Weekend"_s);
    if (isLastMinuteBeschikbaarMidweek())
        periods.append(u"Midweek"_s);
    if (isLastMinuteBeschikbaarWeek())
        periods.append(u"Week"_s);
    return periods.join(u" of "_s);
}

bool ContentOvernachtenVO::lastMinuteMeerderePeriodesBeschikbaar() const
{
    // Each period counts as 0 or 1, so weekend plus week gives 2 and passes, while a single period
    // does not.
    return int(isLastMinuteBeschikbaarWeekend()) + int(isLastMinuteBeschikbaarMidweek())
               + int(isLastMinuteBeschikbaarWeek())
           >= 2;
}

bool ContentOvernachtenVO::lastMinuteGeldigeDatum(const QDateTime &now) const
{
    // isVerlopen() counts a missing or unreadable date as past, so a deal without one is not
    // valid.
    return !isVerlopen(last_minute_periode_vrij_van, now);
}

} // namespace kelvaro
