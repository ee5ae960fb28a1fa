#pragma once

#include "services/bus/IBusServices.h"
#include "services/bus/TimetablePages.h"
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
    platform::HttpClient &m_http;
    ApplicationModel &m_model;
    TableFrame m_table;
    /// Shared with the writes that are under way.
    std::shared_ptr<TimetablePages> m_pages = std::make_shared<TimetablePages>();
};

} // namespace kelvaro
