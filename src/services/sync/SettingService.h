/*
 * Declares the service that loads the settings and writes them back, with its outcomes sent as
 * events.
 */
#pragma once

#include "messages/ApplicationStatus.h"
#include "services/sync/ISettingService.h"
#include "services/sync/TableFrame.h"

namespace kelvaro {

class ApplicationModel;
struct SettingVO;

class SettingService final : public framework::Actor, public ISettingService
{
public:
    explicit SettingService(framework::Injector &injector);

    void setTijdstipLaatsteUpdate() override;
    void updateVersie() override;
    // Needs m_model.setting to be filled, which getLocalSettings() does before it calls this.
    void getServerSettings() override;
    void getLocalSettings() override;
    void localCheckTable() override { m_table.checkTable(); }

private:
    void takeServerSettings(const SettingVO &server);
    // One statement serves both updates, so the caller chooses the statuses that tell them apart.
    void writeRow(ApplicationStatus written, ApplicationStatus failed);
    void reportFailure(ApplicationStatus status, const sql::Error &error);
    void report(ApplicationStatus status);

    ApplicationModel &m_model = inject<ApplicationModel>();
    TableFrame m_table;
    /// Only the newest settings step is answered.
    quint64 m_newestStep = 0;
};

} // namespace kelvaro
