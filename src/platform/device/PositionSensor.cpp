#include "platform/device/PositionSensor.h"

#include <QGeoPositionInfoSource>

namespace platform {

SystemPositionSensor::SystemPositionSensor()
    : m_source(QGeoPositionInfoSource::createDefaultSource(nullptr))
{
    if (!m_source)
        return;
    const auto report = [this](const QGeoPositionInfo &update) {
        // A copy, because the handler may stop the sensor.
        if (const Handler handler = m_handler; handler && update.isValid()) {
            handler({update.coordinate().latitude(), update.coordinate().longitude(),
                     update.attribute(QGeoPositionInfo::HorizontalAccuracy)});
        }
    };
    QObject::connect(m_source.get(), &QGeoPositionInfoSource::positionUpdated, report);
}

SystemPositionSensor::~SystemPositionSensor() = default;

void SystemPositionSensor::start(std::chrono::milliseconds interval, Handler handler)
{
    if (!m_source)
        return;
    m_handler = std::move(handler);
    m_source->setUpdateInterval(int(interval.count()));
    m_source->startUpdates();
}

void SystemPositionSensor::stop()
{
    m_handler = nullptr;
    if (m_source)
        m_source->stopUpdates();
}

SimulatedPositionSensor::SimulatedPositionSensor(Clock &clock, std::optional<Position> position)
    : m_clock(clock)
    , m_position(position)
    , m_supported(position.has_value())
{
}

void SimulatedPositionSensor::start(std::chrono::milliseconds interval, Handler handler)
{
    m_timer = m_clock.after(interval, [this, interval, handler = std::move(handler)] {
        start(interval, handler);
        if (m_position)
            handler(*m_position);
    });
}

void SimulatedPositionSensor::setPosition(std::optional<Position> position)
{
    m_position = position;
    m_supported = true;
}

} // namespace platform
