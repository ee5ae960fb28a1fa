/*
 * Sorts the departures by minute and words the next ones for a stop. getVertrektijd() walks the
 * rows once and takes the first hits as the earliest, so rows must come in through setSource();
 * addItems() appends without sorting.
 */
#include "models/bus/Connexxion.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

void ConnexxionDienstregelingCollection::setSource(const Rows &rows)
{
    m_source = rows;
    m_filter = {};
    sortBy([](const VertrektijdVO &row) { return row.tijd_minuten; });
}

QString ConnexxionDienstregelingCollection::getVertrektijd(const QString &bushalteId,
                                                           const QDateTime &now) const
{
    const double minutes = now.time().hour() * 60 + now.time().minute();
    QList<const VertrektijdVO *> next;
    const VertrektijdVO *morning = nullptr;
    for (const Row &row : m_source) {
        if (row->bushalte_id != bushalteId)
            continue;
        if (!morning && row->tijd_minuten >= 300)
            morning = row.get();
        // Strictly later than the last one taken, so departures in the same minute show once: at
        // 10:15 (615), rows at 615, 615 and 630 give two times.
        if (row->tijd_minuten >= minutes
            && (next.isEmpty() || row->tijd_minuten > next.last()->tijd_minuten))
            next.append(row.get());
        if (next.size() == 4)
            break;
    }
    if (next.isEmpty())
        return morning ? u"morgenochtend "_s + morning->tijd_weergave : u"GEEN DIENST"_s;

    QString text = next.first()->tijd_weergave;
    if (next.size() == 1)
        return text + u" (laatste bus)"_s;
    for (qsizetype i = 1; i < next.size(); ++i)
        text += (i == 1 ? u" ("_s : u", "_s) + next.at(i)->tijd_weergave;
    return text + u')';
}

} // namespace kelvaro
