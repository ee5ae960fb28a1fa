/*
 * Turns weather and tide requests into calls on one shared service. Two are plain bindings; the
 * third picks an operation by day number.
 */
#pragma once

#include "framework/Command.h"
#include "messages/weather/WeatherEvents.h"
#include "services/weather/IWeersvoorspellingService.h"

namespace kelvaro {

using WeersvoorspellingReadLatestForecastCommand =
    framework::ServiceCommand<&IWeersvoorspellingService::getLatestForecast>;
using GetijGetDagCommand =
    framework::ServiceCommand<&IWeersvoorspellingService::localGetijGet, &GetijGetEvent::nummer>;

/// Day 1 is the oldest of the three newest rows.
class WeersvoorspellingGetDagCommand : public framework::Command
{
public:
    using Command::Command;
    void execute(const WeersvoorspellingGetEvent &event)
    {
        auto &service = inject<IWeersvoorspellingService>();
        // The argument runs against the day number: 0 calls the day 1 operation with 2, and 2
        // calls the day 3 operation with 0. Other numbers call nothing.
        if (event.dag_nummer == 0)
            service.localWeervoorspellingDag1Get(2);
        else if (event.dag_nummer == 1)
            service.localWeervoorspellingDag2Get(1);
        else if (event.dag_nummer == 2)
            service.localWeervoorspellingDag3Get(0);
    }
};

} // namespace kelvaro
