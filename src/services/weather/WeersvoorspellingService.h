/*
 * Declares the service that stores the weather page in a forecast and a tide table and reads rows
 * back into the model. Each table has its own frame, and the page readings are kept from one fetch
 * to the next.
 */
#pragma once

#include "models/weather/WeersvoorspellingManager.h"
#include "services/PageReadings.h"
#include "services/sync/TableFrame.h"
#include "services/weather/IWeersvoorspellingService.h"

namespace platform {
class HttpClient;
}

namespace kelvaro {

class ApplicationModel;

class WeersvoorspellingService final : public framework::Actor, public IWeersvoorspellingService
{
public:
    explicit WeersvoorspellingService(framework::Injector &injector);

    void getLatestForecast() override;
    // The slots count from 0, so the first day reads into index 0.
    void localWeervoorspellingDag1Get(unsigned offset) override { readForecast(0, offset); }
    void localWeervoorspellingDag2Get(unsigned offset) override { readForecast(1, offset); }
    void localWeervoorspellingDag3Get(unsigned offset) override { readForecast(2, offset); }
    void localGetijGet(unsigned offset) override;

private:
    /// Into weervoorspellingDag[day].
    void readForecast(int day, unsigned offset);

    // Client and model are references and belong to others; they have to outlive this service.
    platform::HttpClient &m_http;
    ApplicationModel &m_model;
    TableFrame m_forecast;
    // Written through a pointer once the forecast is stored, so this frame must still exist then.
    TableFrame m_tides;
    /// Shared with the writes that are under way.
    std::shared_ptr<PageReadings<WeersvoorspellingManager::Page>> m_pages =
        std::make_shared<PageReadings<WeersvoorspellingManager::Page>>();
};

} // namespace kelvaro
