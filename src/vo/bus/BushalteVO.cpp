/*
 * Picks a stop's next departure from its timetable, writes minutes as clock text and describes a
 * stored departure to the record layer. The search returns the display text kept with each
 * departure and does not format it anew.
 */
#include "vo/bus/BushalteVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

QString TijdVO::weergave(double minuten)
{
    // Fractions of a minute are cut off. The hour wraps at 24, so 1500 gives "01:00".
    const int whole = int(minuten);
    return u"%1:%2"_s.arg((whole / 60) % 24, 2, 10, QChar(u'0'))
        .arg(whole % 60, 2, 10, QChar(u'0'));
}

QString BushalteVO::getEerstvolgendeVertrektijd(const QDateTime &now) const
{
    if (tijdTabel.isEmpty())
        return {};
    const double threshold = now.time().hour() * 60 + now.time().minute() + 2;
    // The first match wins, so the departures must be in ascending order for it to be the next
    // one. At 09:58 the threshold is 600, and a departure at 10:00 still counts.
    for (const TijdVO &tijd : tijdTabel) {
        if (tijd.tijd_minuten >= threshold)
            return tijd.tijd_weergave;
    }
    return tijdTabel.first().tijd_weergave + u" (morgenochtend)"_s;
}

const record::Type &VertrektijdVO::type()
{
    using R = VertrektijdVO;
    static const auto type =
        record::Type::of<R>("VertrektijdVO", {
                                                 {"naam", &R::naam},
                                                 {"bushalte_id", &R::bushalte_id},
                                                 {"buslijn", &R::buslijn},
                                                 {"richting", &R::richting},
                                                 {"tijd_minuten", &R::tijd_minuten},
                                                 {"tijd_weergave", &R::tijd_weergave},
                                             });
    return type;
}

} // namespace kelvaro
