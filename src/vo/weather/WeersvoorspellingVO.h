#pragma once

#include "vo/Fields.h"

namespace kelvaro {

/// One day of the forecast. The values are the page's texts, units and all; none has a default,
/// so a value that the page lacked is absent and will not be stored.
struct WeersvoorspellingVO : record::Record
{
    QString dag;
    /// "DD-MM-YYYY", of the day on which the page was stored and the days after it.
    QString datum;
    QString kans_op_zon;
    QString kans_op_neerslag;
    QString max_temp;
    QString min_temp;
    QString windrichting;
    QString tijdstip_zonsopkomst;
    QString tijdstip_zonsondergang;
    /// A fragment of HTML, the same for the three days of one page.
    QString tekst;

    static const record::Type &type();
};

/// One day of tides: "-" for a water that the page lacked.
struct GetijVO : record::Record
{
    QString dag = QStringLiteral("");
    QString datum = QStringLiteral("");
    QString stand_laag_1 = QStringLiteral("");
    QString stand_hoog_1 = QStringLiteral("");
    QString stand_laag_2 = QStringLiteral("");
    QString stand_hoog_2 = QStringLiteral("");

    static const record::Type &type();
};

} // namespace kelvaro
