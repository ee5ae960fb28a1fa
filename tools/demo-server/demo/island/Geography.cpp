/*
 * Turns the geography data file into one constant Geography that all callers share. Small readers
 * convert one JSON value each, and listOf applies them to whole arrays, so the outline, the
 * features and the stops go through the same position reader.
 */
#include "demo/island/Geography.h"

#include "demo/island/DataFile.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace demo {
namespace {

template<typename Item>
QList<Item> listOf(const QJsonValue &array, Item (*read)(const QJsonValue &))
{
    QList<Item> items;
    for (const auto &json : array.toArray())
        items.append(read(json));
    return items;
}

Position position(const QJsonValue &json)
{
    // Latitude comes first, then longitude; an element that is absent or not a number reads as 0.
    return {json[0].toDouble(), json[1].toDouble()};
}

Geography::Village village(const QJsonValue &json)
{
    return {uint(json[u"id"].toInt()), json[u"name"].toString(), json[u"postcode"].toString(),
            position(json[u"position"])};
}

Geography::Feature feature(const QJsonValue &json)
{
    return {json[u"name"].toString(), listOf(json[u"points"], position)};
}

Geography::BusStop busStop(const QJsonValue &json)
{
    return {json[u"id"].toString(), json[u"name"].toString(), position(json[u"position"])};
}

} // namespace

const Geography &Geography::instance()
{
    // Both statics are set up once, in this order, by the first call, even when threads race for
    // it.
    static const auto file = dataFile(u"geography"_s);
    static const Geography geography{
        listOf(file[u"outline"], position), listOf(file[u"villages"], village),
        listOf(file[u"woods"], feature),    listOf(file[u"dunes"], feature),
        listOf(file[u"roads"], feature),    listOf(file[u"busStops"], busStop)};
    return geography;
}

} // namespace demo
