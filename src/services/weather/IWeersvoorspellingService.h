#pragma once

namespace kelvaro {

/// The stored forecast and tides. Every outcome is an event.
class IWeersvoorspellingService
{
public:
    virtual ~IWeersvoorspellingService() = default;

    /// Fetches and stores the weather page; always answers DataRefreshedEvent with
    /// DATA_WEERSVOORSPELLING.
    virtual void getLatestForecast() = 0;
    /// The forecast row at that place from the newest into weervoorspellingDag1 to 3; each
    /// answers DataLoadedEvent with its data name, and nothing when there is no such row.
    virtual void localWeervoorspellingDag1Get(unsigned offset) = 0;
    virtual void localWeervoorspellingDag2Get(unsigned offset) = 0;
    virtual void localWeervoorspellingDag3Get(unsigned offset) = 0;
    /// The tide row at `offset` 0 to 6 into getijDag[6 - offset]; another offset reads nothing.
    virtual void localGetijGet(unsigned offset) = 0;
};

} // namespace kelvaro
