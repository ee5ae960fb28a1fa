#pragma once

#include "framework/Actor.h"
#include "platform/clock/Clock.h"
#include "platform/device/PositionSensor.h"

#include <QString>
#include <QUrl>

namespace kelvaro {

/// Holds the device's position, and builds the map pages that start from it.
class GeolocationManager : public framework::Actor
{
public:
    using Actor::Actor;
    ~GeolocationManager() override;

    /// Begins a fix and reports STATUS_GEOLOCATION_CHECKED at once: nothing waits for a position.
    void start();

    bool geolocationSupported() const { return m_sensor.isSupported(); }
    bool originDetermined() const { return m_position.has_value(); }
    /// "latitude,longitude", or "" while there is no position.
    QString origin() const;
    /// Both are 0 while there is no position.
    double latitude() const { return m_position ? m_position->latitude : 0; }
    double longitude() const { return m_position ? m_position->longitude : 0; }

    /// Kilometres from the device, or 0 when either position is missing. On the island the
    /// latitude is the larger number, and the server's records come in both orders.
    double distanceBetweenCoordinates(double first, double second) const;

    /// The HTML of a route to the address or, without a position, of a marker at it.
    QString urlGoogleMaps(const QString &address) const;
    /// The HTML of the map of bus stops.
    QString urlGoogleMapsVorlaHopper() const;
    /// The maps service's own page: a route to the point or, without a position, a marker at it.
    QUrl mapsServiceUrl(double latitude, double longitude) const;

private:
    void onUpdate(const platform::Position &update);
    void endFix();

    platform::PositionSensor &m_sensor = inject<platform::PositionSensor>();

    std::optional<platform::Position> m_position;
    /// Outlives its fix, so a sensor that has fallen silent leaves the earlier position.
    std::optional<platform::Position> m_lastKeptUpdate;
    int m_updateCount = 0;
    platform::Timer m_timeOut;
};

} // namespace kelvaro
