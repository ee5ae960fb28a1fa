/*
 * Declares the participants' service: refreshing comes from TableService, and the overrides add
 * sending a message and reading one participant.
 */
#pragma once

#include "services/reference/IReferenceServices.h"
#include "services/sync/TableService.h"

namespace kelvaro {

class DeelnemerService final : public TableService<IDeelnemerService>
{
public:
    explicit DeelnemerService(framework::Injector &injector);

    void verzendBerichtVanGebruikerVanafApp(const MailMessageVO &message) override;
    void localGetByID(quint32 deelnemer_id) override;
};

} // namespace kelvaro
