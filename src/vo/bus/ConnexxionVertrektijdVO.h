#pragma once

#include "vo/Vo.h"

namespace kelvaro {

/// One departure of a bus line in one direction from one stop.
struct ConnexxionVertrektijdVO : record::Record
{
    static constexpr QLatin1String BUSLIJN_CODE_28_CODE{"M028"};
    static constexpr QLatin1String BUSLIJN_CODE_29_CODE{"M029"};
    static constexpr QLatin1String BUSLIJN_CODE_827_CODE{"M827"};
    static constexpr QLatin1String BUSLIJN_RICHTING_1_CODE{"1"};
    static constexpr QLatin1String BUSLIJN_RICHTING_2_CODE{"2"};

    QString bushalte_id;
    QString buslijn;
    QString richting;
    QString naam;
    /// Minutes since midnight.
    quint32 tijd_minuten = 0;
    /// "HH:MM"
    QString tijd_weergave;

    static const record::Type &type();
};

} // namespace kelvaro
