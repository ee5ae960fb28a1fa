/*
 * Takes a position from the sensor and turns it into distances and map pages. start() switches the
 * sensor on, onUpdate() keeps what comes after the first answer, and endFix() adopts the latest
 * kept update, either when one is accurate to 150 metres or when 30 seconds have passed. Until
 * then the readers see the earlier position or none.
 */
#include "models/shell/GeolocationManager.h"

#include "messages/shell/ApplicationEvents.h"
#include "models/Configuration.h"
#include "models/shell/MapPages.h"
#include "utils/Utils.h"

#include <QtMath>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

constexpr auto UpdateInterval = 500ms;
constexpr auto FixTimeOut = 30s;
constexpr double AccuracyLimitMetres = 150;
constexpr double EarthRadiusKilometres = 6378;

double haversine(double degrees)
{
    return std::pow(std::sin(qDegreesToRadians(degrees) / 2), 2);
}

} // namespace

GeolocationManager::~GeolocationManager()
{
    // The sensor's callback is bound to this object, so it has to stop before the object goes.
    m_sensor.stop();
}

void GeolocationManager::start()
{
    if (geolocationSupported()) {
        m_updateCount = 0;
        m_sensor.start(UpdateInterval, std::bind_front(&GeolocationManager::onUpdate, this));
        m_timeOut = inject<platform::Clock>().after(FixTimeOut, [this] { endFix(); });
    }
    dispatch(ApplicationStatusChangedEvent{ApplicationStatus::STATUS_GEOLOCATION_CHECKED});
}

void GeolocationManager::onUpdate(const platform::Position &update)
{
    // A sensor's first answer is often one that it remembered from somewhere else.
    if (++m_updateCount == 1)
        return;
    m_lastKeptUpdate = update;
    if (update.horizontalAccuracy <= AccuracyLimitMetres)
        endFix();
}

void GeolocationManager::endFix()
{
    // An accurate update can end the fix before the timer does; cancelling keeps the timer from
    // ending it again.
    m_timeOut.cancel();
    m_position = m_lastKeptUpdate;
    m_sensor.stop();
}

QString GeolocationManager::origin() const
{
    if (!originDetermined())
        return u""_s;
    return Utils::coordinateToString(latitude()) + u',' + Utils::coordinateToString(longitude());
}

double GeolocationManager::distanceBetweenCoordinates(double first, double second) const
{
    // Zero stands for a missing coordinate. Written as a negation, the test also turns away NaN.
    if (!(first > 0 && second > 0 && latitude() > 0 && longitude() > 0))
        return 0;

    // The smaller number is taken as the longitude, so (53.1, 4.8) and (4.8, 53.1) mean the same
    // point.
    const auto [toLongitude, toLatitude] = std::minmax(first, second);
    const double a = haversine(latitude() - toLatitude)
                     + haversine(longitude() - toLongitude)
                           * std::cos(qDegreesToRadians(toLatitude))
                           * std::cos(qDegreesToRadians(latitude()));
    // The haversine formula: twice the arctangent is the angle in radians, and the radius makes it
    // kilometres. One degree of latitude apart gives about 111.3.
    return EarthRadiusKilometres * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

QString GeolocationManager::urlGoogleMaps(const QString &address) const
{
    return MapPages::address(inject<Configuration>(), origin(), address);
}

QString GeolocationManager::urlGoogleMapsVorlaHopper() const
{
    return MapPages::busStops(inject<Configuration>(), origin());
}

QUrl GeolocationManager::mapsServiceUrl(double latitude, double longitude) const
{
    const QString north = Utils::coordinateToString(latitude);
    const QString east = Utils::coordinateToString(longitude);

    QUrl url = inject<Configuration>().mapsPage;
    url.setQuery(originDetermined()
                     ? u"saddr=%1&daddr=%2,%3&t=m&z=10&output=embed"_s.arg(origin(), north, east)
                     : u"z=11&t=m&q=loc:%1+%2"_s.arg(north, east));
    return url;
}

} // namespace kelvaro
