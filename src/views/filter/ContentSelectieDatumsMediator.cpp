/*
 * Fills in the first and last day of the agenda's own period and hands them to the filter.
 * onShow() takes the days of the period in force, the date popups replace them one at a time, and
 * both stay in this screen as text until confirm() writes them into the filter's temporary period
 * and applies it. Leaving without confirming puts the period in force back as the temporary one.
 */
#include "views/filter/ContentSelectieDatumsMediator.h"

#include "models/filter/ContentAgendaFilter.h"
#include "platform/clock/Clock.h"
#include "views/filter/PopupSelectDateMediator.h"

namespace kelvaro {
namespace {

// The formatter takes a date with a time, so the day is passed as its first moment.
QString shown(const QDate &date)
{
    return Datum::dateToStringNoTime(date.startOfDay(), false);
}

/// The day of the period in force, or today.
QString dayOr(const ContentAgendaFilter::Period &periode, QString PeriodeVO::*day,
              const QString &today)
{
    // Each day falls back by itself: a period with a first day but an empty last day shows that
    // first day and today.
    return periode && !((*periode).*day).isEmpty() ? (*periode).*day : today;
}

} // namespace

void ContentSelectieDatumsMediator::onShow()
{
    const ContentAgendaFilter *agenda = agendaFilter();
    const ContentAgendaFilter::Period periode = agenda ? agenda->periode() : nullptr;
    const QString today = shown(inject<platform::Clock>().now().date());
    m_datumVanaf = dayOr(periode, &PeriodeVO::datumVanaf, today);
    m_datumTotEnMet = dayOr(periode, &PeriodeVO::datumTotEnMet, today);
    Q_EMIT datesChanged();
}

void ContentSelectieDatumsMediator::onRemove()
{
    // An own period that was left unconfirmed must not take over at the next query.
    if (ContentAgendaFilter *agenda = agendaFilter(); agenda && !m_confirmed)
        agenda->tempPeriode = agenda->periode();
}

void ContentSelectieDatumsMediator::openVanaf()
{
    openPopup(popup<PopupSelectDateVanafMediator>(), &ContentSelectieDatumsMediator::vanafPicked);
}

void ContentSelectieDatumsMediator::openTotEnMet()
{
    openPopup(popup<PopupSelectDateTotEnMetMediator>(),
              &ContentSelectieDatumsMediator::totEnMetPicked);
}

void ContentSelectieDatumsMediator::openPopup(
    PopupSelectDateMediator &popup, void (ContentSelectieDatumsMediator::*picked)(const QDate &))
{
    // Connected once per popup, on its first opening; a second connection would handle one picked
    // date twice. The list also tells onBackKey() which popups there are to close.
    if (std::ranges::find(m_popups, &popup) == m_popups.end()) {
        m_popups.push_back(&popup);
        connect(&popup, &PopupSelectDateMediator::picked, this, picked);
    }
    popup.open();
}

void ContentSelectieDatumsMediator::vanafPicked(const QDate &date)
{
    m_datumVanaf = shown(date);
    Q_EMIT datesChanged();
}

void ContentSelectieDatumsMediator::totEnMetPicked(const QDate &date)
{
    m_datumTotEnMet = shown(date);
    Q_EMIT datesChanged();
}

void ContentSelectieDatumsMediator::confirm()
{
    ContentAgendaFilter *agenda = agendaFilter();
    if (!agenda)
        return;
    // The days mean something to an own period only.
    auto &periode = agenda->tempPeriode;
    // A fixed period here is the record that the period list offered, shared with it, so writing
    // days into it would change that record; a new one takes its place. A missing period is
    // replaced likewise.
    if (!periode || periode->benaming != ContentAgendaFilter::PERIODE_INSTELBAAR) {
        periode = std::make_shared<PeriodeVO>();
        periode->benaming = ContentAgendaFilter::PERIODE_INSTELBAAR;
    }
    periode->datumVanaf = m_datumVanaf;
    periode->datumTotEnMet = m_datumTotEnMet;
    // Set before applyPeriode(), which navigates before it applies the picks: an onRemove() during
    // that navigation would otherwise put the old period back.
    m_confirmed = true;
    applyPeriode();
}

bool ContentSelectieDatumsMediator::onBackKey()
{
    // True if a popup was open, which is asked before close() changes the answer. Every popup
    // opened so far gets the close; with none opened yet the result is false.
    bool closed = false;
    for (PopupSelectDateMediator *popup : m_popups) {
        closed = closed || popup->isOpened();
        popup->close();
    }
    return closed;
}

} // namespace kelvaro
