/*
 * Declares the service that fetches bus timetables, stores their departures and reads them back
 * into the model.
 */
#pragma once

#include "services/PageReadings.h"
#include "services/bus/IBusServices.h"
#include "services/sync/TableFrame.h"

namespace platform {
class HttpClient;
}

namespace kelvaro {

class ApplicationModel;

class ConnexxionService final : public framework::Actor, public IConnexxionService
{
public:
    explicit ConnexxionService(framework::Injector &injector);

    void getTimeTable(const QString &buslijn, const QString &datum, const QString &tijd,
                      const QString &richting) override;
    void localTruncateVertrektijden() override;
    void localVertrektijdGetAll(const QString &buslijn, const QString &richting) override;

private:
    // Held by reference, as is the model, so both must outlive the service.
    platform::HttpClient &m_http;
    ApplicationModel &m_model;
    // Takes the departures of all lines and directions; the refresh steps on it differ by data
    // name.
    TableFrame m_table;
    using Departures = platform::record::List<platform::record::Record>;
    /// The departures of each step's page; shared with the writes that are under way.
    std::shared_ptr<PageReadings<Departures, Data>> m_pages =
        std::make_shared<PageReadings<Departures, Data>>();
};

} // namespace kelvaro
