/*
 * Turns the agenda's chosen period into a first and last day and into the texts of the info bar. A
 * period is known by its name alone: bounds() matches that name against fixed rules or reads the
 * two chosen dates, and periodeVan() and periodeTotEnMet() write out the result, empty when the
 * period has no bounds. The days are worked out from the clock at each call, so a period kept past
 * midnight moves along.
 */
#include "models/filter/ContentAgendaFilter.h"

#include "platform/clock/Clock.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

/// On the calendar's own count: a day number that the month lacks runs on into the next month.
QDate monthsLater(const QDate &day, int months)
{
    // Counts from the first of the month, because addMonths() on the day itself would stop at the
    // month's end: 31 January plus one month gives 1 February plus 30 days, 3 March outside a leap
    // year.
    return QDate(day.year(), day.month(), 1).addMonths(months).addDays(day.day() - 1);
}

/// A date that the dates screen wrote; an empty one is today.
QDate chosenOr(const QString &text, const QDate &today)
{
    return text.isEmpty() ? today : Datum::parseNormalDate(text).date();
}

QString reversed(const QDate &day)
{
    return Datum::dateToStringNoTime(day.startOfDay(), true);
}

} // namespace

void ContentAgendaFilter::filter()
{
    // The first run without a choice falls back on today, and tempPeriode then shares the same
    // object.
    if (!m_periode) {
        m_periode = named(PERIODE_VANDAAG);
        tempPeriode = m_periode;
    }
    ContentFilter::filter();
}

// Makes new objects at each call, so an earlier choice matches an entry by name and not by
// pointer.
QList<ContentAgendaFilter::Period> ContentAgendaFilter::getFilterPerioden()
{
    m_perioden = {named(PERIODE_VANDAAG), named(PERIODE_MORGEN), named(PERIODE_OVERMORGEN),
                  named(PERIODE_INSTELBAAR)};
    return m_perioden;
}

QString ContentAgendaFilter::periodeVan() const
{
    const auto range = bounds();
    return range ? reversed(range->first) : u""_s;
}

QString ContentAgendaFilter::periodeTotEnMet() const
{
    const auto range = bounds();
    return range ? reversed(range->last) : u""_s;
}

QString ContentAgendaFilter::periodeLabel() const
{
    return m_periode ? m_periode->benaming : QString(LABEL_GEEN_PERIODE);
}

QString ContentAgendaFilter::getCurrentFilterInfoLabel1() const
{
    const QString &label = hoofdcategorieLabel();
    return m_periode ? label + u' ' + m_periode->benaming : label;
}

// Chosen dates are shown as a range; today shows the period's own extra text, which continues in
// label 4.
QString ContentAgendaFilter::getCurrentFilterInfoLabel3() const
{
    if (m_periode && m_periode->benaming == PERIODE_INSTELBAAR)
        return m_periode->datumVanaf + " t/m "_L1 + m_periode->datumTotEnMet;
    if (m_periode && m_periode->benaming == PERIODE_VANDAAG)
        return m_periode->extra_1;
    return u""_s;
}

QString ContentAgendaFilter::getCurrentFilterInfoLabel4() const
{
    return m_periode && m_periode->benaming == PERIODE_VANDAAG ? m_periode->extra_2 : u""_s;
}

ContentAgendaFilter::Period ContentAgendaFilter::named(QLatin1String benaming)
{
    auto periode = std::make_shared<PeriodeVO>();
    periode->benaming = benaming;
    return periode;
}

std::optional<ContentAgendaFilter::Bounds> ContentAgendaFilter::bounds() const
{
    if (!m_periode)
        return std::nullopt;
    const QString &name = m_periode->benaming;
    // Read once, so both ends count from the same day.
    const QDate today = m_clock.now().date();
    // Each end falls back by itself: with only an end date chosen, the period starts today.
    if (name == PERIODE_INSTELBAAR)
        return Bounds{chosenOr(m_periode->datumVanaf, today),
                      chosenOr(m_periode->datumTotEnMet, today)};

    struct Rule
    {
        QLatin1String name;
        int firstDay;
        int lastDay;
        int lastMonth;
    };
    // Both ends count: seven days from 10 May run to 17 May, eight dates in all. The days are
    // added before the months, and a month from 10 May ends on 10 June.
    static constexpr Rule rules[] = {
        {PERIODE_VANDAAG, 0, 0, 0},           {PERIODE_MORGEN, 1, 1, 0},
        {PERIODE_OVERMORGEN, 2, 2, 0},        {PERIODE_KOMENDE_7_DAGEN, 0, 7, 0},
        {PERIODE_KOMENDE_14_DAGEN, 0, 14, 0}, {PERIODE_KOMENDE_MAAND, 0, 0, 1},
        {PERIODE_KOMENDE_3_MAANDEN, 0, 0, 3},
    };
    for (const Rule &rule : rules) {
        if (name == rule.name)
            return Bounds{today.addDays(rule.firstDay),
                          monthsLater(today.addDays(rule.lastDay), rule.lastMonth)};
    }
    // Every listing, also those that have passed; and so for a name that no screen offers.
    return std::nullopt;
}

} // namespace kelvaro
