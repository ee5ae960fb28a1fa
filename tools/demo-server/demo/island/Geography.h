#pragma once

#include <QList>
#include <QString>

namespace demo {

struct Position
{
    double latitude = 0;
    double longitude = 0;
};

/// Where things are on Vorla (data/geography.json). Listings, feeds and maps all start from it.
struct Geography
{
    struct Village
    {
        uint id = 0; ///< Its lokatie_id.
        QString name;
        QString postcode;
        Position position;
    };

    struct Feature
    {
        QString name;
        QList<Position> points;
    };

    struct BusStop
    {
        QString id; ///< Eight characters, as in the timetable and in the listings' tags.
        QString name;
        Position position;
    };

    static const Geography &instance();

    QList<Position> outline;
    QList<Village> villages;
    QList<Feature> woods;
    QList<Feature> dunes;
    QList<Feature> roads;    ///< Open lines; the other features are closed areas.
    QList<BusStop> busStops; ///< In the order in which line M029 calls at them in direction 1.
};

} // namespace demo
