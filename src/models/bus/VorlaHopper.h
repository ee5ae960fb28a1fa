#pragma once

#include "models/Collection.h"
#include "vo/bus/VorlaHopperVO.h"

namespace kelvaro {

/// The stored rows of one bus-hopper table in the order of the read, and a current one.
template<typename R>
class VorlaHopperCollection : public Collection<R>
{
public:
    using Collection<R>::Collection;

    /// Without rows the current one stays.
    void setSource(const record::List<R> &rows)
    {
        this->m_filter = {};
        this->m_source = rows;
        if (!rows.isEmpty())
            m_huidige = rows.first();
        this->refresh();
    }

    const std::shared_ptr<R> &huidige() const { return m_huidige; }
    void setHuidige(const std::shared_ptr<R> &row) { m_huidige = row; }

private:
    std::shared_ptr<R> m_huidige;
};

class VorlaHopperHaltesCollection : public VorlaHopperCollection<VorlaHopperBusstopVO>
{
public:
    using VorlaHopperCollection::VorlaHopperCollection;

    /// The first stop of exactly that name, or none.
    Row getItemByName(const QString &name) const
    {
        return find(where(&VorlaHopperBusstopVO::name, name));
    }
};

class VorlaHopperRoutesCollection : public VorlaHopperCollection<VorlaHopperRouteVO>
{
public:
    using VorlaHopperCollection::VorlaHopperCollection;
};

} // namespace kelvaro
