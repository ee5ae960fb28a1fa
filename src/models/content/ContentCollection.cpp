/*
 * Holds content rows, orders them and narrows what rows() shows. fill() takes, links and sorts new
 * rows, while replaceRows() only swaps them. Each filter method replaces the filter before it, so
 * two calls do not add up; filterCollectionByCriteria() is the one that tests several texts
 * together. The contentAanwezig methods search the whole source, also the rows that a filter
 * hides.
 */
#include "models/content/ContentCollection.h"

#include "messages/content/ContentSignals.h"

namespace kelvaro {
namespace {

/// Case-insensitive containment; an empty or absent text matches everything.
bool contains(const QString &text, const QString &part)
{
    return part.isEmpty() || text.contains(part, Qt::CaseInsensitive);
}

} // namespace

bool ContentFilterCriteriaVO::criteriaExists() const
{
    return !(titel.isEmpty() && straatnaam.isEmpty() && plaatsnaam.isEmpty()
             && email_deelnemer.isEmpty() && email_invoerder.isEmpty());
}

void ContentFilterCriteriaVO::reset()
{
    titel = straatnaam = plaatsnaam = email_deelnemer = email_invoerder = QStringLiteral("");
}

// The order is passed in, so that ranking can stand in for sortCollection(). It must run last:
// both sorts end in refresh(), and the listeners then first see rows that are linked and in order.
void ContentCollection::fill(const Rows &rows, void (ContentCollection::*sort)())
{
    take(rows);
    linkObjects();
    (this->*sort)();
}

void ContentCollection::setSourceByRanking(const Rows &rows)
{
    fill(rows, &ContentCollection::sortOnRankingCollection);
}

void ContentCollection::replaceRows(const Rows &rows)
{
    // The filter stays and is applied to the new rows. They are neither linked nor sorted here,
    // and the current row stays too, even if it is not among them.
    m_source = rows;
    refresh();
}

void ContentCollection::linkObjects()
{
    request<ContentLinkSignal>(m_source);
}

void ContentCollection::sortCollection()
{
    sortBy(&ContentVO::subcategorie_volgnummer);
}

void ContentCollection::sortOnRankingCollection()
{
    // sortBy() puts the smallest key first, so the negated ranking brings the highest to the top:
    // of 2 and 5, 5 leads.
    sortBy([](const ContentVO &row) { return -row.ranking; });
}

void ContentCollection::copyContentAlgemeen(const ContentVO *source, ContentVO *target)
{
    if (!source || !target)
        return;
    // Goes by the fields of ContentVO, also when `target` is of a derived type, whose own members
    // keep their values.
    for (const record::Field &field : ContentVO::type().fields())
        field.copy(*source, *target);
    target->thumbnailsComplete = source->thumbnailsComplete;
}

// Fills `target` in place and returns the same record. With an id that is not in the collection
// the lookup gives null, and `target` comes back unchanged.
std::shared_ptr<ContentVO>
ContentCollection::downcastContent(const std::shared_ptr<ContentVO> &target,
                                   quint32 contentId) const
{
    copyContentAlgemeen(getItemByID(contentId).get(), target.get());
    return target;
}

bool ContentCollection::contentAanwezigInSubcategorie(quint32 id) const
{
    return bool(find(where(&ContentVO::subcategorie_id, id)));
}

bool ContentCollection::contentAanwezigInIndeling(quint32 id) const
{
    return bool(find(where(&ContentVO::indeling_id, id)));
}

bool ContentCollection::contentAanwezigInSubindeling(quint32 id) const
{
    return bool(find(where(&ContentVO::subindeling_id, id)));
}

bool ContentCollection::contentAanwezigInLokatieEnOverigeCriteria(quint32 lokatieId,
                                                                  quint32 subcategorieId,
                                                                  quint32 indelingId,
                                                                  quint32 subindelingId) const
{
    // A wanted 0 means that any value will do. This goes for the last three ids only; the location
    // must match as given. So (7, 0, 3, 0) asks for a row at location 7 with indeling 3, whatever
    // its other two ids.
    const auto matches = [](quint32 value, quint32 wanted) {
        return wanted == 0 || value == wanted;
    };
    return bool(find([=](const ContentVO &row) {
        return row.lokatie_id == lokatieId && matches(row.subcategorie_id, subcategorieId)
               && matches(row.indeling_id, indelingId)
               && matches(row.subindeling_id, subindelingId);
    }));
}

void ContentCollection::filterCollectionByDeelnemerID(quint32 id)
{
    setFilter(where(&ContentVO::deelnemer_id, id));
}

void ContentCollection::filterCollectionByEmailDeelnemer(const QString &text)
{
    // `text` is captured by value because the filter outlives this call: each refresh() runs it
    // again.
    setFilter([text](const ContentVO &row) { return contains(row.deelnemer, text); });
}

void ContentCollection::filterCollectionByEmailInvoerder(const QString &text)
{
    setFilter([text](const ContentVO &row) { return contains(row.aangemaakt_door, text); });
}

void ContentCollection::filterCollectionBySubcategorie(quint32 id)
{
    setFilter(where(&ContentVO::subcategorie_id, id));
}

void ContentCollection::filterCollectionByLokatie(quint32 id)
{
    setFilter(where(&ContentVO::lokatie_id, id));
}

void ContentCollection::filterCollectionByCriteria(const ContentFilterCriteriaVO &criteria)
{
    // Works on a copy, so later edits to the caller's criteria show only after another call. All
    // tests must pass, and an empty criterion passes every row; with all five empty nothing is
    // hidden, though a filter is set.
    setFilter([criteria](const ContentVO &row) {
        return contains(row.titel, criteria.titel) && contains(row.straatnaam, criteria.straatnaam)
               && contains(row.plaatsnaam, criteria.plaatsnaam)
               && contains(row.deelnemer, criteria.email_deelnemer)
               && contains(row.aangemaakt_door, criteria.email_invoerder);
    });
}

} // namespace kelvaro
