#pragma once

#include "vo/Fields.h"

#include <QDateTime>

namespace kelvaro {

/// One departure of a stop on a timetable page.
struct TijdVO
{
    /// After the start of the timetable's day; 1440 and more lie after midnight.
    double tijd_minuten = 0;
    QString tijd_weergave = QStringLiteral("00:00");

    /// "HH:MM" on the clock, also for a departure after midnight.
    static QString weergave(double minuten);
};

/// One stop of a timetable page, with its departures in page order.
struct BushalteVO
{
    static constexpr QLatin1String BUSLIJN_CODE_28_CODE{"M028"};
    static constexpr QLatin1String BUSLIJN_CODE_29_CODE{"M029"};
    static constexpr QLatin1String BUSLIJN_CODE_827_CODE{"M827"};
    static constexpr QLatin1String BUSLIJN_CODE_28_PARM{"id=M028"};
    static constexpr QLatin1String BUSLIJN_CODE_29_PARM{"id=M029"};
    static constexpr QLatin1String BUSLIJN_CODE_827_PARM{"id=M827"};
    static constexpr QLatin1String BUSLIJN_RICHTING_1_CODE{"1"};
    static constexpr QLatin1String BUSLIJN_RICHTING_2_CODE{"2"};
    static constexpr QLatin1String BUSLIJN_RICHTING_1_PARM{"richting=1"};
    static constexpr QLatin1String BUSLIJN_RICHTING_2_PARM{"richting=2"};

    QString bushalte_id;
    QString buslijn;
    QString richting;
    QString href;
    QString naam;
    QList<TijdVO> tijdTabel;

    /// The first departure from two minutes after `now`, else the first of the day with
    /// " (morgenochtend)"; "" for a stop without departures.
    QString getEerstvolgendeVertrektijd(const QDateTime &now) const;
};

/// One stored departure.
struct VertrektijdVO : record::Record
{
    QString naam;
    QString bushalte_id;
    QString buslijn;
    QString richting;
    double tijd_minuten = 0;
    QString tijd_weergave;

    static const record::Type &type();
};

} // namespace kelvaro
