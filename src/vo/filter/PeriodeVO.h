#pragma once

#include <QString>
#include <QVariantMap>

namespace kelvaro {

/// A period of the agenda, known by its name. Only a self-chosen one carries dates, DD-MM-YYYY.
struct PeriodeVO
{
    bool nieuw = false;
    QString benaming;
    QString extra_1 = QStringLiteral("");
    QString extra_2 = QStringLiteral("");
    QString datumVanaf = QStringLiteral("");
    QString datumTotEnMet = QStringLiteral("");

    QVariantMap toParamObject() const { return {{QStringLiteral("benaming"), benaming}}; }
};

} // namespace kelvaro
