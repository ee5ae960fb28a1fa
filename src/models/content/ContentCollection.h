#pragma once

#include "models/TableCollection.h"
#include "vo/content/ContentVO.h"

namespace kelvaro {

/// What the criteria filter compares; an empty or absent text matches every record.
struct ContentFilterCriteriaVO
{
    QString titel;
    QString straatnaam;
    QString plaatsnaam;
    QString email_deelnemer;
    QString email_invoerder;

    bool criteriaExists() const;
    void reset();
};

/// Listings for a screen, with a current one. Every fill links the rows to the names of their
/// categories and location before anyone hears of it. Sorts are stable.
class ContentCollection : public TableCollection<ContentVO, &ContentVO::content_id>
{
public:
    using TableCollection::TableCollection;

    /// As setSource(), sorted by ranking in place of the subcategories' order.
    void setSourceByRanking(const Rows &rows);
    /// Takes the rows as they are: no link, no sort, no change of the current row.
    void replaceRows(const Rows &rows);

    void linkObjects() override;
    /// By the subcategories' order.
    void sortCollection() override;
    /// Highest first.
    void sortOnRankingCollection();

    /// Joins a kind's rows onto the general rows that the collection holds.
    void joinCollections(const Rows &kindRows) { join(source(), kindRows, false); }
    /// One record of the kind per kind row whose listing is among `general`, in the order of the
    /// kind rows, in place of the rows. Only a kind's collection does this. With `keepUnmatched`
    /// a kind row without its general row gives a record without general data. The kind rows
    /// are those just read, which no one else holds: the join may make them the records.
    virtual void join([[maybe_unused]] Rows general, [[maybe_unused]] const Rows &kindRows,
                      [[maybe_unused]] bool keepUnmatched)
    {
    }

    /// Copies what a kind record takes from its listing's general row.
    static void copyContentAlgemeen(const ContentVO *source, ContentVO *target);
    /// Fills `target` from the row with that id, if there is one.
    std::shared_ptr<ContentVO> downcastContent(const std::shared_ptr<ContentVO> &target,
                                               quint32 contentId) const;

    bool contentAanwezigInSubcategorie(quint32 id) const;
    bool contentAanwezigInIndeling(quint32 id) const;
    bool contentAanwezigInSubindeling(quint32 id) const;
    /// 0 matches any value, except for the location.
    bool contentAanwezigInLokatieEnOverigeCriteria(quint32 lokatieId, quint32 subcategorieId,
                                                   quint32 indelingId, quint32 subindelingId) const;

    // In-memory filters; each replaces the one before. Texts match in any case.
    void filterCollectionByDeelnemerID(quint32 id);
    void filterCollectionByEmailDeelnemer(const QString &text);
    void filterCollectionByEmailInvoerder(const QString &text);
    void filterCollectionBySubcategorie(quint32 id);
    void filterCollectionByLokatie(quint32 id);
    void filterCollectionByCriteria(const ContentFilterCriteriaVO &criteria);
    bool isFiltered() const { return bool(m_filter); }

    qsizetype aantal() const { return source().size(); }
    qsizetype aantalGefilterd() const { return rows().size(); }

protected:
    /// The fill of setSource(), sorted by `sort`.
    void fill(const Rows &rows, void (ContentCollection::*sort)());
};

} // namespace kelvaro
