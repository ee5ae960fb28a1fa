#pragma once

#include "models/Collection.h"

namespace kelvaro {

/// The rows of one read of a table, whose key is the member `id`, and a current row.
template<typename R, auto id>
class TableCollection : public Collection<R>
{
public:
    using Collection<R>::Collection;

    /// Replaces the rows, drops the filter, links and sorts; only then do the listeners hear of it.
    /// The first row as received becomes the current one. Without rows the current one stays.
    virtual void setSource(const record::List<R> &rows)
    {
        take(rows);
        linkObjects();
        sortCollection();
    }

    /// Has the names and codes that come from other collections filled in.
    virtual void linkObjects() {}
    /// Restores the collection's own order.
    virtual void sortCollection() = 0;

    std::shared_ptr<R> getItemByID(quint32 value) const
    {
        return this->find(this->where(id, value));
    }
    /// For many lookups in a row. It does not follow later changes.
    Index<quint32, R> indexByID() const { return indexBy(this->source(), id); }

    const std::shared_ptr<R> &huidige() const { return m_huidige; }
    virtual void setHuidige(const std::shared_ptr<R> &row) { m_huidige = row; }

    /// Removes the first row with that id, drops the filter and leaves no current row.
    void removeFromCollection(quint32 value)
    {
        this->m_source.removeOne(getItemByID(value));
        m_huidige.reset();
        this->resetFilters();
    }
    void removeFromCollection(const std::shared_ptr<R> &row)
    {
        if (row)
            removeFromCollection(std::invoke(id, row));
    }

protected:
    void take(const record::List<R> &rows)
    {
        this->replaceSource(rows);
        if (!rows.isEmpty())
            m_huidige = rows.first();
    }

    /// Puts a fixed row above the sorted ones, until the next setSource().
    void prepend(const std::shared_ptr<R> &row)
    {
        this->m_source.prepend(row);
        this->refresh();
    }

    /// Another collection of class C that shares these records.
    template<typename C>
    std::unique_ptr<C> copyWith(const record::List<R> &rows) const
    {
        auto copy = this->injector().template instantiate<C>();
        copy->setSource(rows);
        return copy;
    }

private:
    std::shared_ptr<R> m_huidige;
};

} // namespace kelvaro
