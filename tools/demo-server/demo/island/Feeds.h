#pragma once

#include <QDateTime>
#include <QString>

namespace demo {

class DemoServer;
struct Query;

/// The web pages that the app reads besides the publisher's gateway, in the shapes of the sites
/// that they stand in for, from data/feeds.json and the island's map. Pure functions of their
/// input.
namespace Feeds {

/// The bus-hopper's stop map, with its list of stops and route segments in a script line.
QString stopPage();
/// The operator's timetable of line M029 in the direction that the query asks for, for a whole day.
QString timetablePage(const Query &query);
/// The island website's weather and tides, as seen on `today`. `site` is the address of the site,
/// which its advert's picture names.
QString weatherPage(const QDate &today, const QString &site);
/// The social network's search answer.
QByteArray tweets(const QDateTime &now, const QString &site);

} // namespace Feeds

/// Serves the pages above; `now` tells the island's date.
void publishFeeds(DemoServer &server, std::function<QDateTime()> now);

} // namespace demo
