#pragma once

#include "vo/Fields.h"

#include <QDateTime>

#include <cmath>

namespace kelvaro {

/// The offer that food-and-drink, business and shop listings can carry.
struct AanbiedingVO
{
    QString aanbieding_datum_start;
    /// YYYY-MM-DD; the offer holds through that whole day.
    QString aanbieding_datum_einde;
    double aanbieding_prijs_van = std::nan("");
    double aanbieding_prijs_voor = std::nan("");
    QString aanbieding_titel;
    QString aanbieding_omschrijving_kort_1;
    QString aanbieding_omschrijving_kort_2;
    QString aanbieding_omschrijving;
    /// Never stored; nothing shows it.
    QByteArray aanbieding_afbeelding;
    QByteArray aanbieding_afbeelding_thumbnail;
    QString aanbieding_geactiveerd;

    KELVARO_JA_NEE(aanbieding_geactiveerd, isAanbiedingGeactiveerd, setAanbiedingGeactiveerd)
    /// Without an end date the offer has always expired. The start date plays no part.
    bool isAanbiedingVerlopen(const QDateTime &now) const;
    bool isAanbiedingActueel(const QDateTime &now) const
    {
        return isAanbiedingGeactiveerd() && !isAanbiedingVerlopen(now);
    }

    /// The fields of the block in R, which carries it. With `stored`, those that a table holds.
    template<typename R>
    static Fields fields(bool stored)
    {
        const auto of = [](const char *name, auto member) {
            return record::Field::of<R>(
                QString::fromLatin1(name), [member](auto &row) -> auto & { return row.*member; });
        };
        using A = AanbiedingVO;
        Fields fields{
            of("aanbieding_datum_start", &A::aanbieding_datum_start),
            of("aanbieding_datum_einde", &A::aanbieding_datum_einde),
            of("aanbieding_prijs_van", &A::aanbieding_prijs_van),
            of("aanbieding_prijs_voor", &A::aanbieding_prijs_voor),
            of("aanbieding_omschrijving", &A::aanbieding_omschrijving),
            of("aanbieding_titel", &A::aanbieding_titel),
            of("aanbieding_omschrijving_kort_1", &A::aanbieding_omschrijving_kort_1),
            of("aanbieding_omschrijving_kort_2", &A::aanbieding_omschrijving_kort_2),
            of("aanbieding_afbeelding_thumbnail", &A::aanbieding_afbeelding_thumbnail),
            of("aanbieding_geactiveerd", &A::aanbieding_geactiveerd),
        };
        if (!stored)
            fields.append(of("aanbieding_afbeelding", &A::aanbieding_afbeelding));
        return fields;
    }
};

} // namespace kelvaro
