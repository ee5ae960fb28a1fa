/*
 * Answers the requests of a maps client from local files and the island's own addresses. The
 * script and the style files are read from disk or resources, the lookups reply through jsonp to a
 * callback that the query names, and the web page is a template with its points filled in. Places
 * given as numbers go through coordinates, while addresses go through geocode, which searches the
 * listings anew at each request and so follows changes to the island.
 */
#include "demo/island/Maps.h"

#include "demo/DemoServer.h"
#include "demo/island/Island.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace demo {
namespace {

const auto leafletFolder = u"/usr/share/javascript/leaflet/"_s;

QByteArray read(const QString &path)
{
    QFile file(path);
    // A file that can't be opened gives the same empty result as an empty one; the Leaflet pages
    // turn that into a 404.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Page notFound()
{
    return {"text/plain", "Not Found", 404};
}

/// An answer for a script element: the callback, which must be a plain name, called with `value`.
Page jsonp(const Query &query, const QJsonObject &value)
{
    static const QRegularExpression name(uR"(^[A-Za-z_$][\w$]{0,63}$)"_s);
    const QString callback = query.value(u"callback"_s);
    // The name is pasted into script that the browser runs, so anything but an identifier of at
    // most 64 characters is refused, an absent callback included.
    if (!name.match(callback).hasMatch())
        return {"text/plain", "Bad callback", 400};
    return {"application/javascript",
            callback.toUtf8() + '(' + QJsonDocument(value).toJson(QJsonDocument::Compact) + ");"};
}

QString simplified(const QString &text)
{
    // Trims the text and makes each run of white space one space, so that addresses compare equal
    // despite case and spacing.
    return text.simplified().toLower();
}

/// Where the island has that address: "street number, place" or "street, place", with or
/// without the country after it. Failing the street, the place itself.
std::optional<std::pair<double, double>> geocode(const Island &island, QString address)
{
    address.remove(QRegularExpression(u",\\s*the netherlands\\s*$"_s,
                                      QRegularExpression::CaseInsensitiveOption));
    // "Dorpsstraat 12, Oost, The Netherlands" has lost its country by now and gives street
    // "dorpsstraat 12" and place "oost". Without a comma the place is empty.
    const QStringList parts = address.split(u',');
    const QString street = simplified(parts.value(0));
    const QString place = simplified(parts.value(1));

    std::optional<std::pair<double, double>> inPlace;
    for (const auto &listing : island.records(u"content"_s)) {
        const double latitude = listing.value(u"geo_lat"_s).toDouble();
        const double longitude = listing.value(u"geo_lon"_s).toDouble();
        // A coordinate that is missing or unreadable counts as 0, so such a listing can't be an
        // answer.
        if (!(latitude > 0 && longitude > 0))
            continue;
        const QString name = simplified(listing.value(u"straatnaam"_s).toString());
        const QString number = simplified(listing.value(u"nummer"_s).toString());
        const QString town = simplified(listing.value(u"plaatsnaam"_s).toString());
        const bool placeMatches = place.isEmpty() || town == place;
        if (placeMatches && !name.isEmpty()
            && (street == name + u' ' + number || (street == name && number.isEmpty())))
            return std::pair(latitude, longitude);
        // The first listing in the place is only remembered, because a later one may still match
        // the street. A bare place name arrives as the street, with the place empty.
        if (!inPlace && !town.isEmpty() && (town == place || (place.isEmpty() && town == street)))
            inPlace = std::pair(latitude, longitude);
    }
    return inPlace;
}

/// "53.6,5.3" or "loc:53.6+5.3"; none for anything else.
std::optional<std::pair<double, double>> coordinates(QString text)
{
    text.remove(QRegularExpression(u"^loc:"_s));
    // A plus sign in a web address commonly decodes to a space, so both separate. Exactly two
    // parts must remain: "53.6, 5.3" splits at the comma and at the space into three and is
    // refused.
    const QStringList parts = text.split(QRegularExpression(u"[,+ ]"_s));
    if (parts.size() != 2)
        return {};
    bool northOk = false;
    bool eastOk = false;
    const double north = parts[0].toDouble(&northOk);
    const double east = parts[1].toDouble(&eastOk);
    if (!northOk || !eastOk || !std::isfinite(north) || !std::isfinite(east))
        return {};
    return std::pair(north, east);
}

// A point as a script literal, such as [53.600000, 5.300000], or null when there is none.
QString literal(const std::optional<std::pair<double, double>> &point)
{
    if (!point)
        return u"null"_s;
    return u"[%1, %2]"_s.arg(QString::number(point->first, 'f', 6),
                             QString::number(point->second, 'f', 6));
}

Page mapsPage(const Query &query)
{
    const auto from = coordinates(query.value(u"saddr"_s));
    // `q` wins over `daddr` when both are given. Only the destination is required; without a start
    // the page gets null for it.
    const auto to =
        coordinates(query.value(u"q"_s).isEmpty() ? query.value(u"daddr"_s) : query.value(u"q"_s));
    if (!to)
        return {"text/plain", "No place to show", 400};
    // An absent or unreadable zoom reads as 0 and becomes 1; 25 becomes 18.
    const int zoom = std::clamp(query.value(u"z"_s).toInt(), 1, 18);
    QString page = QString::fromUtf8(read(u":/demo/data/maps/page.html"_s));
    // Only numbers, brackets and null are put into the page, never text from the query itself.
    page.replace(u"{{from}}"_s, literal(from))
        .replace(u"{{to}}"_s, literal(to))
        .replace(u"{{zoom}}"_s, QString::number(zoom));
    return {"text/html; charset=utf-8", page.toUtf8()};
}

} // namespace

void publishMaps(const Island &island, DemoServer &server)
{
    server.addPage(u"/maps/api/js"_s, [](const Query &) {
        const QByteArray leaflet = read(leafletFolder + u"leaflet.js"_s);
        if (leaflet.isEmpty())
            return notFound();
        // Leaflet comes first, so that it has been loaded when the script after it runs.
        return Page{"application/javascript",
                    leaflet + '\n' + read(u":/demo/data/maps/google-maps.js"_s)};
    });
    server.addPage(u"/maps/leaflet/*"_s, [](const Query &query) {
        // Only the style sheet and its pictures, by names that cannot leave the folder.
        static const QRegularExpression allowed(uR"(^(leaflet\.css|images/[a-z0-9-]+\.png)$)"_s);
        const QString name = query.path.mid(u"/maps/leaflet/"_s.size());
        if (!allowed.match(name).hasMatch())
            return notFound();
        const QByteArray bytes = read(leafletFolder + name);
        if (bytes.isEmpty())
            return notFound();
        return Page{name.endsWith(u".css"_s) ? "text/css" : "image/png", bytes};
    });
    server.addPage(u"/maps/api/geocode/json"_s, [&island](const Query &query) {
        const auto found = geocode(island, query.value(u"address"_s));
        QJsonArray results;
        if (found)
            results.append(QJsonObject{{u"lat"_s, found->first}, {u"lng"_s, found->second}});
        return jsonp(query,
                     {{u"status"_s, found ? u"OK"_s : u"ZERO_RESULTS"_s}, {u"results"_s, results}});
    });
    server.addPage(u"/maps/api/directions/json"_s, [](const Query &query) {
        const auto from = coordinates(query.value(u"origin"_s));
        const auto to = coordinates(query.value(u"destination"_s));
        // An unreadable end is reported in the status within the callback, so the caller's script
        // still gets its answer.
        if (!from || !to)
            return jsonp(query, {{u"status"_s, u"NOT_FOUND"_s}});
        // As the crow flies: the island's paths are not known here.
        const QJsonArray path{QJsonArray{from->first, from->second},
                              QJsonArray{to->first, to->second}};
        return jsonp(query, {{u"status"_s, u"OK"_s}, {u"path"_s, path}});
    });
    // The call log is all that it keeps.
    server.addPage(u"/maps/api/log"_s, [](const Query &query) { return jsonp(query, {}); });
    server.addPage(u"/maps"_s, mapsPage);
}

} // namespace demo
