#pragma once

#include "framework/Actor.h"
#include "framework/Signal.h"
#include "vo/Vo.h"

#include <QThreadPool>

namespace kelvaro {

/// Records by a key. Of those that share a key, it holds the first.
template<typename Key, typename R>
using Index = QHash<Key, std::shared_ptr<R>>;

template<typename R, typename Key, typename Owner>
Index<Key, R> indexBy(const record::List<R> &records, Key Owner::*key)
{
    Index<Key, R> index;
    index.reserve(records.size());
    for (auto record = records.crbegin(); record != records.crend(); ++record)
        index.insert(std::invoke(key, *record), *record);
    return index;
}

/// An ordered list of shared records that tells when it has changed. A filter can hide rows from
/// rows(); lookups see them all. No row is null.
template<typename R>
class Collection : public framework::Actor
{
public:
    using Row = std::shared_ptr<R>;
    using Rows = record::List<R>;

    using Actor::Actor;

    /// What a list shows. A copy is cheap, and stays as it is when the collection changes.
    const Rows &rows() const { return m_filter ? m_passed : m_source; }
    /// Every row, also those that the filter hides.
    const Rows &source() const { return m_source; }

    /// Calls `handler` after each change of rows(), for as long as the subscription lives.
    framework::Subscription onChanged(std::function<void()> handler)
    {
        return m_changed.listen(std::move(handler));
    }

    /// Appends, without sorting.
    void addItems(const Rows &rows)
    {
        m_source.append(rows);
        refresh();
    }
    void addItem(const Row &row) { addItems({row}); }

    void removeAll()
    {
        replaceSource({});
        refresh();
    }

    void resetFilters() { setFilter({}); }

    /// Applies the filter again and tells the listeners; also for records that changed in place.
    void refresh()
    {
        m_passed = m_filter ? select(m_filter) : Rows();
        m_changed.dispatch();
    }

protected:
    using Predicate = std::function<bool(const R &)>;

    template<typename Member, typename Value>
    static Predicate where(Member member, const Value &value)
    {
        return [member, value](const R &row) { return row.*member == value; };
    }

    /// The first row that matches, or none.
    Row find(const Predicate &matches) const
    {
        for (const Row &row : m_source) {
            if (matches(*row))
                return row;
        }
        return nullptr;
    }

    /// An empty code finds nothing: it is what the rows without a code have.
    Row findCode(QString R::*member, const QString &code) const
    {
        return code.isEmpty() ? nullptr : find(where(member, code));
    }

    Rows select(const Predicate &matches) const
    {
        Rows selected;
        for (const Row &row : m_source) {
            if (matches(*row))
                selected.append(row);
        }
        return selected;
    }

    /// Replaces the filter that was set.
    void setFilter(Predicate filter)
    {
        m_filter = std::move(filter);
        refresh();
    }

    /// Smallest first; rows with equal keys keep their order. Each key is computed once.
    template<typename KeyOf>
    void sortBy(KeyOf keyOf)
    {
        using Keyed = std::pair<std::decay_t<std::invoke_result_t<KeyOf, const R &>>, Row>;
        std::vector<Keyed> keyed;
        keyed.reserve(m_source.size());
        for (const Row &row : std::as_const(m_source))
            keyed.emplace_back(std::invoke(keyOf, *row), row);
        std::ranges::stable_sort(keyed, std::less(), &Keyed::first);
        std::ranges::transform(keyed, m_source.begin(), &Keyed::second);
        refresh();
    }

    /// Takes `rows` in place of the source and drops the filter; the caller refreshes. What
    /// the collection lets go of is freed on a worker thread: a list of listings with their
    /// thumbnails takes milliseconds to free, which the screen need not wait for.
    void replaceSource(Rows rows)
    {
        m_filter = {};
        releaseLater(std::exchange(m_source, std::move(rows)));
        releaseLater(std::exchange(m_passed, {}));
    }

    /// Lets go of `rows` on a worker thread, where what no one else holds is freed.
    static void releaseLater(Rows rows)
    {
        if (!rows.isEmpty())
            QThreadPool::globalInstance()->start([rows = std::move(rows)]() mutable { rows = {}; });
    }

    /// Whoever changes these calls refresh() afterwards.
    Rows m_source;
    Predicate m_filter;

private:
    Rows m_passed;
    framework::Signal<> m_changed;
};

} // namespace kelvaro
