/*
 * Sets up the seven kind services, which differ here only in their descriptors and collections.
 * Each constructor takes the usual descriptor for its record type, changes the fields in which the
 * kind departs from it, and passes the result with the injected collection to ContentKindService,
 * whose reads act on it. The descriptor is const once stored there, so every difference has to be
 * set in these constructors.
 */
#include "services/content/KindServices.h"

#include "models/content/KindCollections.h"
#include "models/shell/GeolocationManager.h"
#include "models/sync/TableChecker.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using enum KindDescriptor::Flag;
using enum KindDescriptor::ByIdAnswer;

template<typename R>
KindDescriptor kind(const char *service, const char *table, Data dataName, TableName tableName)
{
    return kindDescriptor<R>(service, table, dataName, tableName);
}

/// Kilometres from the device to the kind row's own point; 0 when either is unknown.
template<typename R, double R::*latitude, double R::*longitude>
double distanceFrom(const GeolocationManager &geo, const ContentVO &row)
{
    // Rows arrive typed as ContentVO, so the cast finds the kind's own fields and a row of another
    // type yields 0 instead of a bad access. With the two fields as template arguments, each
    // instance is a plain function that fits the distanceOf pointer.
    const auto *own = dynamic_cast<const R *>(&row);
    return own ? geo.distanceBetweenCoordinates(own->*latitude, own->*longitude) : 0;
}

template<typename Descriptor, typename Change>
Descriptor with(Descriptor descriptor, Change change)
{
    // Works on its own copy and returns it, which lets a constructor adjust a descriptor inside
    // its initializer list, before the base class exists.
    change(descriptor);
    return descriptor;
}

} // namespace

ContentOvernachtenService::ContentOvernachtenService(framework::Injector &injector)
    : ContentKindService(
        injector,
        with(kind<ContentOvernachtenVO>("ContentOvernachtenService", "content_overnachten",
                                        Data::DATA_CONTENT_OVERNACHTEN,
                                        TableName::TABLE_NAME_CONTENT_OVERNACHTEN),
             [](auto &d) {
                 // This is the only kind here narrowed by last-minute; filterKeys() takes that
                 // flag from a ContentOvernachtenFilter.
                 d.flag = LastMinute;
                 d.byIdAnswer = Collected;
             }),
        injector.get<ContentOvernachtenCollection>())
{
}

ContentEtenEnDrinkenService::ContentEtenEnDrinkenService(framework::Injector &injector)
    : ContentKindService(
        injector,
        with(kind<ContentEtenEnDrinkenVO>("ContentEtenEnDrinkenService", "content_eten_en_drinken",
                                          Data::DATA_CONTENT_ETEN_EN_DRINKEN,
                                          TableName::TABLE_NAME_CONTENT_ETEN_EN_DRINKEN),
             [](auto &d) {
                 // The flag's value comes from a ContentAanbiedingFilter; with any other filter it
                 // stays "NEE" and narrows nothing.
                 d.flag = Aanbieding;
                 d.announcesFilterInit = true;
             }),
        injector.get<ContentEtenEnDrinkenCollection>())
{
}

// Apart from the flag this kind keeps the defaults, so a read by id is answered according to
// whether a search is running.
ContentBedrijvenService::ContentBedrijvenService(framework::Injector &injector)
    : ContentKindService(
        injector,
        with(kind<ContentBedrijvenVO>("ContentBedrijvenService", "content_bedrijven",
                                      Data::DATA_CONTENT_BEDRIJVEN,
                                      TableName::TABLE_NAME_CONTENT_BEDRIJVEN),
             [](auto &d) { d.flag = Aanbieding; }),
        injector.get<ContentBedrijvenCollection>())
{
}

ContentWinkelenService::ContentWinkelenService(framework::Injector &injector)
    : ContentKindService(injector,
                         with(kind<ContentWinkelenVO>("ContentWinkelenService", "content_winkelen",
                                                      Data::DATA_CONTENT_WINKELEN,
                                                      TableName::TABLE_NAME_CONTENT_WINKELEN),
                              [](auto &d) { d.flag = Aanbieding; }),
                         injector.get<ContentWinkelenCollection>())
{
}

// Uses the usual descriptor unchanged: no flag narrows its rows, it measures no distance of its
// own, and its search hits hold just the id.
ContentActiviteitenService::ContentActiviteitenService(framework::Injector &injector)
    : ContentKindService(injector,
                         kind<ContentActiviteitenVO>("ContentActiviteitenService",
                                                     "content_activiteiten",
                                                     Data::DATA_CONTENT_ACTIVITEITEN,
                                                     TableName::TABLE_NAME_CONTENT_ACTIVITEITEN),
                         injector.get<ContentActiviteitenCollection>())
{
}

ContentHulpdienstenService::ContentHulpdienstenService(framework::Injector &injector)
    : ContentKindService(
        injector,
        with(kind<ContentHulpdienstenVO>("ContentHulpdienstenService", "content_hulpdiensten",
                                         Data::DATA_CONTENT_HULPDIENSTEN,
                                         TableName::TABLE_NAME_CONTENT_HULPDIENSTEN),
             [](auto &d) {
                 d.byIdAnswer = Collected;
                 // distanceOf below reads both coordinates from the kind's row, so a search hit
                 // has to carry them beside its id. Changing the fields it measures from means
                 // changing this list too.
                 d.searchColumns = u"k.content_id, k.geolokatie_longitude, "
                                   u"k.geolokatie_latitude"_s;
                 // Latitude must come first, in the order distanceBetweenCoordinates() takes them.
                 // Both fields are doubles, so swapping them would still compile and give wrong
                 // distances.
                 d.distanceOf = &distanceFrom<ContentHulpdienstenVO,
                                              &ContentHulpdienstenVO::geolokatie_latitude,
                                              &ContentHulpdienstenVO::geolokatie_longitude>;
             }),
        injector.get<ContentHulpdienstenCollection>())
{
}

ContentOverVorlaService::ContentOverVorlaService(framework::Injector &injector)
    : ContentKindService(
        injector,
        with(kind<ContentOverVorlaVO>("ContentOverVorlaService", "content_over_vorla",
                                      Data::DATA_CONTENT_OVER_VORLA,
                                      TableName::TABLE_NAME_CONTENT_OVER_VORLA),
             [](auto &d) {
                 // Reads by id always answer with ContentCollectedEvent, whether or not a search
                 // is running.
                 d.byIdAnswer = Collected;
                 d.departures = true;
                 // Measures from the coordinates in the kind's own table, not from geo_lat and
                 // geo_lon of the general row, which localAlgemeenGetAll() uses.
                 d.distanceOf =
                     &distanceFrom<ContentOverVorlaVO, &ContentOverVorlaVO::geo_lat_over_vorla,
                                   &ContentOverVorlaVO::geo_lon_over_vorla>;
             }),
        injector.get<ContentOverVorlaCollection>())
{
}

} // namespace kelvaro
