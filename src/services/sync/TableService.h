#pragma once

#include "services/sync/ITableService.h"
#include "services/sync/TableFrame.h"

namespace kelvaro {

class ApplicationModel;

/// Implements what `Interface` has of ITableService. A member of the family gives its descriptor.
template<typename Interface>
class TableService : public framework::Actor, public Interface
{
public:
    void serverGetAll() override { m_table.refresh(); }
    void localCheckTable() override { m_table.checkTable(); }

protected:
    TableService(framework::Injector &injector, TableDescriptor descriptor)
        : Actor(injector)
        , m_table(injector, std::move(descriptor))
    {
    }

    ApplicationModel &m_model = inject<ApplicationModel>();
    TableFrame m_table;
};

} // namespace kelvaro
