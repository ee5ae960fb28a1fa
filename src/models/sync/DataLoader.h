#pragma once

#include "framework/Actor.h"
#include "messages/Data.h"

#include <optional>

namespace kelvaro {

/// The load chain: has the reference tables read into memory and takes them one after the other,
/// because each level of the category tree links to the ones above it.
class DataLoader : public framework::Actor
{
public:
    using Actor::Actor;

    void start();
    /// A read is over, loaded or failed. STATUS_DATA_LOADED follows the last step, and every read
    /// of any kind after it, until the next start().
    void synchronizeDataLoading(Data dataName);

private:
    std::optional<std::size_t> m_step;
};

} // namespace kelvaro
