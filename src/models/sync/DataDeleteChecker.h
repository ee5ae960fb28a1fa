#pragma once

#include "framework/Actor.h"
#include "messages/sync/DataEvents.h"

#include <set>

namespace kelvaro {

/// The delete pass: has the rows that the deletion feed lists removed, table by table, and ends
/// with STATUS_DATA_DELETE_CHECKED. The start-up does not run it.
class DataDeleteChecker : public framework::Actor
{
public:
    using Actor::Actor;

    void start();
    void synchronizeDataDeleteCheck(const DataDeleteCheckedEvent &event);

private:
    std::set<Data> m_done;
};

} // namespace kelvaro
