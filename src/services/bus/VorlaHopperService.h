#pragma once

#include "services/PageReadings.h"
#include "services/bus/IBusServices.h"
#include "services/sync/TableFrame.h"

namespace platform {
class HttpClient;
}

namespace kelvaro {

class ApplicationModel;

class VorlaHopperService final : public framework::Actor, public IVorlaHopperService
{
public:
    explicit VorlaHopperService(framework::Injector &injector);

    void getBusstopsAndRoutes() override;
    void busstopsGet() override;
    void routesGet() override;

private:
    platform::HttpClient &m_http;
    ApplicationModel &m_model;
    TableFrame m_busstops;
    TableFrame m_routes;
    /// The stops and the routes read from the last page; shared with the writes under way.
    using Readings = PageReadings<sql::Outcome<platform::record::List<platform::record::Record>>>;
    std::shared_ptr<Readings> m_pages = std::make_shared<Readings>();
};

} // namespace kelvaro
