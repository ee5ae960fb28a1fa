/*
 * Builds the stored columns and the record types of five kinds of listing from shared templates. A
 * kind's storedFields() starts with its key and content_id and adds its own columns; its type()
 * takes that list, leaves out content_id and adds what no table holds. Businesses and shops share
 * one column set with a web shop and an offer, while the other three carry no offer.
 */
#include "vo/content/ContentKindVO.h"

namespace kelvaro {
namespace {

/// The stored fields of a kind: its key, content_id and its own columns.
template<typename R>
Fields kindColumns(quint32 R::*key, const Fields &own)
{
    // The order is a rule that kindType() relies on: key first, content_id second. R::KEY gives
    // the column name and `key` the member, so both must mean the same id.
    return Fields{{R::KEY, key}, {"content_id", &R::content_id}} + own;
}

// For kinds that have url_webshop and carry an AanbiedingVO. R is deduced from the member pointer,
// so the key must be declared in the kind itself; a member of a base would deduce the base.
template<typename R>
Fields webshopColumns(quint32 R::*key)
{
    return kindColumns<R>(key,
                          Fields{{"url_webshop", &R::url_webshop}} + AanbiedingVO::fields<R>(true));
}

/// The type holds the stored fields but content_id, which is ContentVO's, and `unstored`.
template<typename R>
const record::Type &kindType(const char *name, const Fields &unstored = {})
{
    // There is one static per R, filled on the first call. A later call for the same R gets that
    // type back, whatever name or `unstored` it passes, so each kind should call this from one
    // place.
    static const auto type = record::Type::of<R, ContentVO>(
        name, R::storedFields().mid(0, 1) + R::storedFields().mid(2) + unstored);
    return type;
}

} // namespace

const Fields &ContentBedrijvenVO::storedFields()
{
    static const Fields fields = webshopColumns(&ContentBedrijvenVO::content_bedrijven_id);
    return fields;
}

const record::Type &ContentBedrijvenVO::type()
{
    using R = ContentBedrijvenVO;
    // The first ten offer fields are already among the stored columns. mid(10) adds only
    // aanbieding_afbeelding, which would otherwise come with ten duplicates.
    return kindType<R>("ContentBedrijvenVO", AanbiedingVO::fields<R>(false).mid(10));
}

const Fields &ContentWinkelenVO::storedFields()
{
    static const Fields fields = webshopColumns(&ContentWinkelenVO::content_winkelen_id);
    return fields;
}

const record::Type &ContentWinkelenVO::type()
{
    using R = ContentWinkelenVO;
    return kindType<R>("ContentWinkelenVO", AanbiedingVO::fields<R>(false).mid(10));
}

const Fields &ContentActiviteitenVO::storedFields()
{
    // This kind has no columns of its own, so the list holds just the key and content_id, and the
    // type adds only the key to ContentVO.
    static const Fields fields =
        kindColumns(&ContentActiviteitenVO::content_activiteiten_id, Fields{});
    return fields;
}

const record::Type &ContentActiviteitenVO::type()
{
    return kindType<ContentActiviteitenVO>("ContentActiviteitenVO");
}

const Fields &ContentHulpdienstenVO::storedFields()
{
    using R = ContentHulpdienstenVO;
    static const Fields fields = kindColumns(&R::content_hulpdiensten_id,
                                             {{"geolokatie_longitude", &R::geolokatie_longitude},
                                              {"geolokatie_latitude", &R::geolokatie_latitude}});
    return fields;
}

const record::Type &ContentHulpdienstenVO::type()
{
    return kindType<ContentHulpdienstenVO>("ContentHulpdienstenVO");
}

const Fields &ContentOverVorlaVO::storedFields()
{
    using R = ContentOverVorlaVO;
    // Two pairs of coordinates are stored side by side under different names; the first pair is
    // longitude before latitude, the second the other way round. Entries bind by name and member,
    // so keep both halves of a pair together when moving one.
    static const Fields fields =
        kindColumns(&R::content_over_vorla_id, {{"geolokatie_longitude", &R::geolokatie_longitude},
                                                {"geolokatie_latitude", &R::geolokatie_latitude},
                                                {"geo_lat_over_vorla", &R::geo_lat_over_vorla},
                                                {"geo_lon_over_vorla", &R::geo_lon_over_vorla},
                                                {"email", &R::email},
                                                {"url_website", &R::url_website}});
    return fields;
}

const record::Type &ContentOverVorlaVO::type()
{
    return kindType<ContentOverVorlaVO>("ContentOverVorlaVO");
}

} // namespace kelvaro
