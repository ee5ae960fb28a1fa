#pragma once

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
};

} // namespace kelvaro
