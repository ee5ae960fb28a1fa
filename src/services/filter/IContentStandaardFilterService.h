#pragma once

#include "services/sync/ITableService.h"

namespace kelvaro {

/// The server's default filters: fetched whole in every refresh, read at every start-up.
class IContentStandaardFilterService : public IReferenceService
{
public:
    /// Removes from the table the rows that the deletion feed lists.
    virtual void localDeleteCheck() = 0;
};

} // namespace kelvaro
