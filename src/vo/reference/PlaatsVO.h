/*
 * Defines three place records that each add an id to a shared name. The id is a member of the
 * derived struct, so type() and toParamObject() are repeated in each: the base has no column list
 * to work from.
 */
#pragma once

#include "vo/Fields.h"

namespace kelvaro {

/// What locations, bungalow parks and apartment complexes share.
struct PlaatsVO : record::Record
{
    QString benaming;
    // Not a column, so it reaches no parameter map.
    bool nieuw = false;
};

struct LokatieVO : PlaatsVO
{
    quint32 lokatie_id = 0;

    static const record::Type &type();
    QVariantMap toParamObject() const { return paramObject(*this, type().fields()); }
};

struct BungalowparkVO : PlaatsVO
{
    quint32 bungalowpark_id = 0;

    static const record::Type &type();
    QVariantMap toParamObject() const { return paramObject(*this, type().fields()); }
};

struct AppartementencomplexVO : PlaatsVO
{
    quint32 appartementencomplex_id = 0;

    static const record::Type &type();
    QVariantMap toParamObject() const { return paramObject(*this, type().fields()); }
};

} // namespace kelvaro
