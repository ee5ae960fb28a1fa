#pragma once

#include <QString>

namespace kelvaro {

/// The bus operator's timetables. Every outcome is an event.
class IConnexxionService
{
public:
    virtual ~IConnexxionService() = default;

    /// Each argument is a ready query part, such as "id=M029" or "richting=1". Answers
    /// DataRefreshedEvent with the data name of that line and direction, also when it fails.
    virtual void getTimeTable(const QString &buslijn, const QString &datum, const QString &tijd,
                              const QString &richting) = 0;
    /// Answers DataRefreshedEvent with DATA_CONNEXXION_VERTREKTIJDEN_TRUNCATED.
    virtual void localTruncateVertrektijden() = 0;
    /// Reads the stored departures of a line and direction, such as "M029" and "1", into their
    /// collection, and goes on with the next of the chain.
    virtual void localVertrektijdGetAll(const QString &buslijn, const QString &richting) = 0;
};

/// The bus-hopper's stops and route segments.
class IVorlaHopperService
{
public:
    virtual ~IVorlaHopperService() = default;

    /// Fetches and stores the stop page; always answers DataRefreshedEvent with DATA_VORLAHOPPER.
    virtual void getBusstopsAndRoutes() = 0;
    /// Reads the stored stops into the model; answers nothing.
    virtual void busstopsGet() = 0;
    /// Reads the stored segments into the model; answers DataLoadedEvent with DATA_VORLAHOPPER.
    virtual void routesGet() = 0;
};

} // namespace kelvaro
