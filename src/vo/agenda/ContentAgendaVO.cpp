/*
 * Decides which day parts of a happening count and answers the questions about its times from
 * that. dagdelen() drops the unused and unfilled parts and turns the text times into minutes; the
 * time texts, the start minute and the checks on elapsed time all work from its result, so a
 * change to what counts there reaches them all. Callers number the parts from 1, while the member
 * tables below are indexed from 0. The caller passes `now` in, so the answers depend only on the
 * record and that moment.
 */
#include "vo/agenda/ContentAgendaVO.h"

#include "utils/Datum.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using R = ContentAgendaVO;

// The same text as the default of the eight time fields, so a part nobody has touched reads as not
// filled.
const QString NIET_INGEVULD = u"00:00:00"_s;
constexpr double MINUTEN_PER_DAG = 1440;

// Index 0 is day part 1. The three tables must keep the same order, because dagdelen() takes the
// use flag, the start and the end of a part by the same number.
constexpr QString R::*starts[] = {&R::tijd_start_1, &R::tijd_start_2, &R::tijd_start_3,
                                  &R::tijd_start_4};
constexpr QString R::*eindes[] = {&R::tijd_einde_1, &R::tijd_einde_2, &R::tijd_einde_3,
                                  &R::tijd_einde_4};
constexpr QString R::*inGebruik[] = {&R::dagdeel_1, &R::dagdeel_2, &R::dagdeel_3, &R::dagdeel_4};

/// A missing time is not filled either.
bool ingevuld(const QString &time)
{
    return !time.isEmpty() && time != NIET_INGEVULD;
}

/// A part outside 1 to 4 reads as the first.
int slot(int part)
{
    return std::clamp(part, 1, R::DAGDELEN) - 1;
}

} // namespace

const Fields &ContentAgendaVO::storedFields()
{
    // The order matters: type() leaves out content_id by position, so the key must stay first and
    // content_id second. The list is built on the first call and shared after that.
    static const Fields fields{
        {"content_agenda_id", &R::content_agenda_id},
        {"content_id", &R::content_id},
        {"url_boekingsinfo", &R::url_boekingsinfo},
        {"email_boekingsinfo", &R::email_boekingsinfo},
        {"telefoon_boekingsinfo", &R::telefoon_boekingsinfo},
        {"datum_start", &R::datum_start},
        {"datum_einde", &R::datum_einde},
        KELVARO_AGENDA_DAGDELEN(KELVARO_OPTIE_ENTRY){"tijd_start_1", &R::tijd_start_1},
        {"tijd_einde_1", &R::tijd_einde_1},
        {"tijd_start_2", &R::tijd_start_2},
        {"tijd_einde_2", &R::tijd_einde_2},
        {"tijd_start_3", &R::tijd_start_3},
        {"tijd_einde_3", &R::tijd_einde_3},
        {"tijd_start_4", &R::tijd_start_4},
        {"tijd_einde_4", &R::tijd_einde_4},
        {"prijs_kinderen", &R::prijs_kinderen},
        {"prijs_volwassenen", &R::prijs_volwassenen},
        {"prijs_senioren", &R::prijs_senioren},
        KELVARO_AGENDA_PRIJS_ONBEKEND(KELVARO_OPTIE_ENTRY) KELVARO_AGENDA_WEEKDAGEN(
            KELVARO_OPTIE_ENTRY){"geolokatie_longitude", &R::geolokatie_longitude},
        {"geolokatie_latitude", &R::geolokatie_latitude},
    };
    return fields;
}

const record::Type &ContentAgendaVO::type()
{
    // content_id is ContentVO's.
    static const auto type = record::Type::of<R, ContentVO>(
        "ContentAgendaVO", storedFields().mid(0, 1) + storedFields().mid(2));
    return type;
}

const QString &ContentAgendaVO::tijdStartText(int part) const
{
    return this->*starts[slot(part)];
}

const QString &ContentAgendaVO::tijdEindeText(int part) const
{
    return this->*eindes[slot(part)];
}

bool ContentAgendaVO::tijdStartIngevuld(int part) const
{
    // Midnight is a real start for part 4, but its text equals that of an unfilled time. The
    // part's own flag therefore decides: with dagdeel_4 on "JA", a start of "00:00:00" counts as
    // filled. The end gets no such exception, so a part 4 that ends at "00:00:00" does not count.
    return ingevuld(tijdStartText(part)) || (slot(part) == 3 && heeftDagdeel4());
}

bool ContentAgendaVO::tijdEindeIngevuld(int part) const
{
    return ingevuld(tijdEindeText(part));
}

bool ContentAgendaVO::heeftBoekingsInfo() const
{
    return !url_boekingsinfo.isEmpty() || !email_boekingsinfo.isEmpty()
           || !telefoon_boekingsinfo.isEmpty();
}

QString ContentAgendaVO::dagenString() const
{
    // This order, Monday first, is the order of the names in the text; the table's columns begin
    // with Sunday.
    const std::pair<const QString *, QLatin1String> dagen[] = {
        {&optie_maandag, "ma"_L1},   {&optie_dinsdag, "di"_L1}, {&optie_woensdag, "wo"_L1},
        {&optie_donderdag, "do"_L1}, {&optie_vrijdag, "vr"_L1}, {&optie_zaterdag, "za"_L1},
        {&optie_zondag, "zo"_L1},
    };
    QStringList names;
    for (const auto &[optie, name] : dagen) {
        if (*optie == JA)
            names.append(name);
    }
    // Seven names means that every day is on, and the list gives way to one phrase. With no day
    // on, the join gives an empty text.
    return names.size() == 7 ? u"alle dagen"_s : names.join(u", "_s);
}

QList<ContentAgendaVO::Dagdeel> ContentAgendaVO::dagdelen() const
{
    QList<Dagdeel> parts;
    const bool gebroken = isGebrokenDag();
    // An unbroken day has one span, held in part 1. It counts whatever dagdeel_1 says, and times
    // left in parts 2 to 4 are ignored.
    for (int part = 1; part <= (gebroken ? DAGDELEN : 1); ++part) {
        const bool used = !gebroken || this->*inGebruik[part - 1] == JA;
        if (!used || !tijdStartIngevuld(part) || !tijdEindeIngevuld(part))
            continue;
        // The loop gets past part 1 only on a broken day, so this is true only for part 4 of such
        // a day.
        const bool nextDay = part == DAGDELEN;
        const double start = Datum::getTotalMinutesFromTimeString(tijdStartText(part), nextDay);
        double einde = Datum::getTotalMinutesFromTimeString(tijdEindeText(part), nextDay);
        // A text that holds no time makes the part not count.
        if (std::isnan(start) || std::isnan(einde))
            continue;
        // A span that crosses midnight ends on the next day: on a broken day always, otherwise
        // when the listing says so.
        if (einde < start && (gebroken || eindigtNaMiddernacht()))
            einde += MINUTEN_PER_DAG;
        // Keeps the length instead of the end. For a start of 1320 and an end of 60 that crosses
        // midnight, the end has become 1500 and the length is 180.
        parts.append({part, start, einde - start});
    }
    return parts;
}

double ContentAgendaVO::elapsed(const Dagdeel &part, const QDateTime &now)
{
    const QTime time = now.time();
    // Whole minutes since the part began, negative before its start; seconds are dropped. At 19:30
    // (1170) a part that starts at 1140 gives 30.
    return time.hour() * 60 + time.minute() - part.start;
}

bool ContentAgendaVO::heeftTijdenIngevuld() const
{
    return !dagdelen().isEmpty();
}

QString ContentAgendaVO::tijdenString(bool haakjes, bool nogNietBegonnen,
                                      const QDateTime &now) const
{
    QStringList spans;
    for (const Dagdeel &part : dagdelen()) {
        // A part that starts in this very minute has an elapsed time of 0 and is left out as
        // begun. On an unbroken day `nogNietBegonnen` has no effect.
        if (nogNietBegonnen && isGebrokenDag() && !(elapsed(part, now) < 0))
            continue;
        spans.append(tijdStart(part.nummer) + u'-' + tijdEinde(part.nummer));
    }
    const QString text = spans.join(u", "_s);
    // An empty text stays empty, so a caller never gets a bare "()".
    return haakjes && !text.isEmpty() ? u'(' + text + u')' : text;
}

double ContentAgendaVO::startTijdWelkeNogNietIsVerstrekenInMinuten(bool verstreken,
                                                                   const QDateTime &now) const
{
    for (const Dagdeel &part : dagdelen()) {
        // For a part from 600 with a length of 120 the limit is 36 minutes. At 10:35 its start is
        // still returned; at 10:40 the search goes on to the next part.
        if (!verstreken || elapsed(part, now) < FACTOR_VERSTREKEN_TIJD * part.duur)
            return part.start;
    }
    return 0;
}

bool ContentAgendaVO::reedsVerstrekenVoorBepaaldePeriode(const QDateTime &now) const
{
    const auto parts = dagdelen();
    // first() needs a list that is not empty, so the test for that must come before it. Without
    // counting parts nothing has passed, and the answer is false.
    return !parts.isEmpty()
           && elapsed(parts.first(), now) > FACTOR_VERSTREKEN_TIJD * parts.first().duur;
}

bool ContentAgendaVO::reedsVerstrekenCompleet(const QDateTime &now) const
{
    const auto parts = dagdelen();
    // Strictly more than the length: a part from 600 with a length of 120 is not yet over at
    // 12:00, but it is at 12:01.
    return !parts.isEmpty() && elapsed(parts.first(), now) > parts.first().duur;
}

} // namespace kelvaro
