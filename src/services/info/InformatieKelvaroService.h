/*
 * Declares the information text's service, which leaves fetching to its TableFrame and keeps a
 * reference to the model for the local read.
 */
#pragma once

#include "services/info/IInfoServices.h"
#include "services/sync/TableFrame.h"

namespace kelvaro {

class ApplicationModel;

class InformatieKelvaroService final : public framework::Actor, public IInformatieKelvaroService
{
public:
    explicit InformatieKelvaroService(framework::Injector &injector);

    void serverGet() override { m_table.refresh(); }
    void localGet() override;

private:
    ApplicationModel &m_model;
    TableFrame m_table;
};

} // namespace kelvaro
