/*
 * Keeps a chosen date at or after the day of opening: opening and stepping both go through
 * setDate, which clamps and announces, and select hands the result on before closing.
 */
#include "views/filter/PopupSelectDateMediator.h"

#include "platform/clock/Clock.h"

namespace kelvaro {
namespace {

const char *const maanden[] = {"januari",   "februari", "maart",    "april",
                               "mei",       "juni",     "juli",     "augustus",
                               "september", "oktober",  "november", "december"};

} // namespace

QString PopupSelectDateMediator::dag() const
{
    return QString::number(m_date.day());
}

QString PopupSelectDateMediator::maand() const
{
    return m_date.isValid() ? QString::fromLatin1(maanden[m_date.month() - 1]) : QString();
}

QString PopupSelectDateMediator::jaar() const
{
    return QString::number(m_date.year());
}

void PopupSelectDateMediator::select()
{
    Q_EMIT picked(m_date);
    close();
}

void PopupSelectDateMediator::onOpen()
{
    // Read before setDate, which clamps against it; a kept selection that has since passed moves
    // up to today.
    m_minimum = inject<platform::Clock>().now().date();
    setDate(m_date.isValid() ? m_date : m_minimum);
}

void PopupSelectDateMediator::setDate(const QDate &date)
{
    m_date = std::max(date, m_minimum);
    Q_EMIT dateChanged();
}

} // namespace kelvaro
