#pragma once

#include "models/Collection.h"
#include "vo/info/TweetVO.h"

namespace kelvaro {

/// The posts of the last good search.
class TweetCollection : public Collection<TweetVO>
{
public:
    using Collection::Collection;

    /// The rows replace the list; the first becomes current, then they are sorted by text.
    void setSource(const Rows &rows);
    void sortCollection();

    const Row &huidige() const { return m_huidige; }

private:
    Row m_huidige;
};

} // namespace kelvaro
