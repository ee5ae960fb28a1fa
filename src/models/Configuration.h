#pragma once

#include <QString>
#include <QUrl>

namespace kelvaro {

/// The settings of the build: where the publisher and the other services are. config/demo.ini
/// explains each of them.
struct Configuration
{
    QUrl endpoint;
    QUrl probe;

    // Scheme, host and port; the app adds the path.
    QUrl weatherFeed;
    QUrl busStopsFeed;
    QUrl timetableFeed;
    QUrl tweetsFeed;

    QUrl mapsScript;
    QUrl mapsPage;
    QUrl mapTiles;
    QUrl stopIcons;
    QString defaultAddress;
    /// "latitude,longitude"
    QString islandCentre;

    QString busOperatorEmail;
    /// Where the information screen's mail button writes to.
    QString helpdeskEmail;

    QUrl androidStorePage;
    QUrl iosStorePage;

    QString tweetsConsumerKey;
    QString tweetsConsumerSecret;
};

} // namespace kelvaro
