#pragma once

#include "services/filter/IContentStandaardFilterService.h"
#include "services/sync/TableService.h"

namespace kelvaro {

class ContentStandaardFilterService final : public TableService<IContentStandaardFilterService>
{
public:
    explicit ContentStandaardFilterService(framework::Injector &injector);

    /// A read that finds no rows keeps the rows of the one before.
    void localGetAll() override;
    void localDeleteCheck() override { m_table.deleteCheck(); }
};

} // namespace kelvaro
