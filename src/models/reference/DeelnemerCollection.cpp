/*
 * Keeps participants sorted by surname and finds them by id or address. The lookups that reset the
 * filter change what the collection shows, so they are not plain reads;
 * getItemByIdWithoutResetFilters is the one that leaves the filter alone.
 */
#include "models/reference/DeelnemerCollection.h"

#include "messages/reference/LinkSignals.h"

namespace kelvaro {

void DeelnemerCollection::setSource(const Rows &rows)
{
    take(rows);
    sortCollection();
}

void DeelnemerCollection::linkObjects()
{
    request<DeelnemerLinkSignal>();
}

void DeelnemerCollection::sortCollection()
{
    sortBy([](const DeelnemerVO &row) { return row.achternaam.toUpper(); });
}

DeelnemerCollection::Row DeelnemerCollection::getItemByID(quint32 id)
{
    resetFilters();
    return getItemByIdWithoutResetFilters(id);
}

qsizetype DeelnemerCollection::getIndexByID(quint32 id)
{
    // The position is one in the full source list, and getItemByID drops the filter on the way.
    return source().indexOf(getItemByID(id));
}

DeelnemerCollection::Row DeelnemerCollection::getItemByEmailadres(const QString &email)
{
    resetFilters();
    return find(
        [&](const DeelnemerVO &row) { return row.email.compare(email, Qt::CaseInsensitive) == 0; });
}

void DeelnemerCollection::filterCollectionByEmail(const QString &text)
{
    setFilter([text](const DeelnemerVO &row) {
        // An empty text lets every participant through; otherwise any part of the address may
        // match, in either case.
        return text.isEmpty() || row.email.contains(text, Qt::CaseInsensitive);
    });
}

qsizetype DeelnemerCollection::getAantalGeregistreerd() const
{
    return select(&DeelnemerVO::isGeregistreerd).size();
}

void DeelnemerCollection::setHoeveelheidContent(const QList<ContentHoeveelheidVO> &counts)
{
    // Indexed once, so each count needs just one lookup. Counts for an unknown id are skipped, and
    // participants without a count keep their old value.
    const auto deelnemers = indexByID();
    for (const ContentHoeveelheidVO &count : counts) {
        if (const Row deelnemer = deelnemers.value(count.deelnemer_id))
            deelnemer->hoeveelheid_content = count.aantal;
    }
}

} // namespace kelvaro
