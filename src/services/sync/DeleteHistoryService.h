#pragma once

#include "services/sync/TableService.h"

namespace kelvaro {

/// Stores the server's list of deleted rows.
class DeleteHistoryService final : public TableService<IDeleteHistoryService>
{
public:
    explicit DeleteHistoryService(framework::Injector &injector);
};

} // namespace kelvaro
