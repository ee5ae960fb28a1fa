/*
 * Builds the HTML of a map by joining the common page, a head, a few script statements and a tail.
 * read() fetches each template from the embedded resources and fills its placeholders from the
 * configuration, while the origin and the destination arrive through the statements. An empty
 * origin selects the marker templates, and then no origin statement is written.
 */
#include "models/shell/MapPages.h"

#include "models/Configuration.h"
#include "utils/Utils.h"

using namespace Qt::StringLiterals;

namespace kelvaro::MapPages {
namespace {

constexpr auto PREFIX_GOOGLE_MAPS_ROUTE = "RouteHead"_L1;
constexpr auto POSTFIX_GOOGLE_MAPS_ROUTE = "RouteTail"_L1;
constexpr auto PREFIX_GOOGLE_MAPS_MARKER = "MarkerHead"_L1;
constexpr auto POSTFIX_GOOGLE_MAPS_MARKER = "MarkerTail"_L1;
// The two maps of bus stops are one page, which looks whether it has been given an origin.
constexpr auto PREFIX_GOOGLE_MAPS_ROUTE_VORLA_HOPPER = "BusStopsHead"_L1;
constexpr auto POSTFIX_GOOGLE_MAPS_ROUTE_VORLA_HOPPER = "BusStopsTail"_L1;
constexpr auto PREFIX_GOOGLE_MAPS_MARKER_VORLA_HOPPER = PREFIX_GOOGLE_MAPS_ROUTE_VORLA_HOPPER;
constexpr auto POSTFIX_GOOGLE_MAPS_MARKER_VORLA_HOPPER = POSTFIX_GOOGLE_MAPS_ROUTE_VORLA_HOPPER;

/// A string literal that gives back `text` and can end neither itself nor the script around it.
QString scriptLiteral(const QString &text)
{
    QString literal = u"'"_s;
    for (const QChar character : text) {
        if (character == u'\\' || character == u'\'')
            literal += u'\\' + QString(character);
        else if (character < u' ' || u"<\u2028\u2029"_s.contains(character))
            literal += u"\\u%1"_s.arg(uint(character.unicode()), 4, 16, QChar(u'0'));
        else
            literal += character;
    }
    return literal + u'\'';
}

QString read(QLatin1String name, const Configuration &configuration)
{
    // Each value is prepared for its place: the script's URL is escaped for HTML, and the texts
    // become literals that bring their own quotes, so a template must not add any. The centre goes
    // in as it stands.
    const std::pair<QString, QString> settings[] = {
        {u"{{script}}"_s, configuration.mapsScript.toString(QUrl::FullyEncoded).toHtmlEscaped()},
        {u"{{centre}}"_s, configuration.islandCentre},
        {u"{{address}}"_s, scriptLiteral(configuration.defaultAddress)},
        {u"{{icons}}"_s, scriptLiteral(configuration.stopIcons.toString())},
        {u"{{bus}}"_s, scriptLiteral(configuration.busStopsFeed.toString())},
    };
    // The name RouteHead reads :/models/shell/maps/RouteHead.html.
    QString text = Utils::embeddedText(u":/models/shell/maps/%1.html"_s.arg(name));
    for (const auto &[placeholder, value] : settings)
        text.replace(placeholder, value);
    return text;
}

QString page(const Configuration &configuration, QLatin1String head, const QString &statements,
             QLatin1String tail)
{
    return read("Page"_L1, configuration) + read(head, configuration) + statements
           + read(tail, configuration);
}

QString originStatement(const QString &origin)
{
    // The origin goes in without quotes, as two number arguments: "53.1,4.8" gives
    // LatLng(53.1,4.8).
    return u"orig_latlng = new google.maps.LatLng(%1);\n"_s.arg(origin);
}

} // namespace

QString address(const Configuration &configuration, const QString &origin, const QString &address)
{
    // The country is added before the quoting, so that it ends up inside the literal.
    const QString destination = scriptLiteral(address + ", the Netherlands"_L1);
    if (origin.isEmpty()) {
        return page(configuration, PREFIX_GOOGLE_MAPS_MARKER, u"address = %1;\n"_s.arg(destination),
                    POSTFIX_GOOGLE_MAPS_MARKER);
    }
    return page(configuration, PREFIX_GOOGLE_MAPS_ROUTE,
                originStatement(origin) + u"var dest = %1;\n"_s.arg(destination),
                POSTFIX_GOOGLE_MAPS_ROUTE);
}

QString busStops(const Configuration &configuration, const QString &origin)
{
    if (origin.isEmpty()) {
        return page(configuration, PREFIX_GOOGLE_MAPS_MARKER_VORLA_HOPPER, {},
                    POSTFIX_GOOGLE_MAPS_MARKER_VORLA_HOPPER);
    }
    return page(configuration, PREFIX_GOOGLE_MAPS_ROUTE_VORLA_HOPPER, originStatement(origin),
                POSTFIX_GOOGLE_MAPS_ROUTE_VORLA_HOPPER);
}

} // namespace kelvaro::MapPages
