#pragma once

#include "vo/Fields.h"

namespace kelvaro {

/// The subcategory and location with which the server wants a main category to open; 0 is none.
struct ContentStandaardFilterVO : record::Record
{
    quint32 hoofdcategorie_id = 0;
    quint32 subcategorie_id = 0;
    quint32 lokatie_id = 0;

    /// Set by the link.
    QString hoofdcategorie_code = QStringLiteral("");
    QString hoofdcategorie = QStringLiteral("");
    QString subcategorie = QStringLiteral("");
    QString lokatie = QStringLiteral("");
    bool nieuw = false;

    static const record::Type &type();
    QVariantMap toParamObject() const
    {
        return paramObject(*this, type().fields(), {"lokatie_id"});
    }
};

} // namespace kelvaro
