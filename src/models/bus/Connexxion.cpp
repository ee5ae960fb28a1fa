#include "models/bus/Connexxion.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

constexpr quint32 FirstMorningMinute = 5 * 60;

} // namespace

void ConnexxionDienstregelingCollection::setSource(const Rows &rows)
{
    if (rows.isEmpty())
        return;
    m_source = rows;
    sortBy(&ConnexxionVertrektijdVO::tijd_minuten);
}

QString ConnexxionDienstregelingCollection::getVertrektijd(const QString &bushalteId,
                                                           const QDateTime &now) const
{
    const Rows departures = select(where(&ConnexxionVertrektijdVO::bushalte_id, bushalteId));
    const auto from = [&](quint32 minute) {
        return std::ranges::find_if(
            departures, [minute](const auto &row) { return row->tijd_minuten >= minute; });
    };

    const quint32 minute = quint32(now.time().hour() * 60 + now.time().minute());
    auto next = from(minute);
    if (next == departures.end()) {
        const auto morning = from(FirstMorningMinute);
        return morning == departures.end() ? u"GEEN DIENST"_s
                                           : u"morgenochtend "_s + (*morning)->tijd_weergave;
    }

    QString text = (*next)->tijd_weergave;
    QStringList later;
    for (auto row = std::next(next); row != departures.end() && later.size() < 3; ++row)
        later.append((*row)->tijd_weergave);
    return text + (later.isEmpty() ? u" (laatste bus)"_s : u" ("_s + later.join(u", "_s) + u')');
}

} // namespace kelvaro
