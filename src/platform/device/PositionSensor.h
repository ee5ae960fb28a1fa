#pragma once

#include "platform/clock/Clock.h"

#include <QtGlobal>

#include <optional>

class QGeoPositionInfoSource;

namespace platform {

struct Position
{
    double latitude = 0;
    double longitude = 0;
    double horizontalAccuracy = 0; ///< Metres.
};

class PositionSensor
{
public:
    using Handler = std::function<void(const Position &)>;

    virtual ~PositionSensor() = default;

    virtual bool isSupported() const = 0;
    /// Reports to `handler` until stop() or the next start(). The handler may call stop().
    virtual void start(std::chrono::milliseconds interval, Handler handler) = 0;
    virtual void stop() = 0;
};

/// The device's own sensor.
class SystemPositionSensor final : public PositionSensor
{
public:
    SystemPositionSensor();
    ~SystemPositionSensor() override;
    Q_DISABLE_COPY_MOVE(SystemPositionSensor)

    bool isSupported() const override { return m_source != nullptr; }
    void start(std::chrono::milliseconds interval, Handler handler) override;
    void stop() override;

private:
    std::unique_ptr<QGeoPositionInfoSource> m_source;
    Handler m_handler;
};

/// Reports a given position at the pace that was asked for. Without one there is no sensor.
class SimulatedPositionSensor final : public PositionSensor
{
public:
    SimulatedPositionSensor(Clock &clock, std::optional<Position> position);

    bool isSupported() const override { return m_supported; }
    void start(std::chrono::milliseconds interval, Handler handler) override;
    void stop() override { m_timer.cancel(); }

    /// With none the sensor is there, but silent.
    void setPosition(std::optional<Position> position);

private:
    Clock &m_clock;
    std::optional<Position> m_position;
    bool m_supported;
    Timer m_timer;
};

} // namespace platform
