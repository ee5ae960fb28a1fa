#pragma once

#include <QString>

namespace kelvaro {

class ContentFilter;

/// Which rows of each level of the tree, and which locations, hold listings: what the selection
/// screens offer. Each answer replaces the model's filtered collection of its level, headed by the
/// level's row "all", and is then announced with that level's FilteredLoadedEvent. A failed read
/// is shown and answers nothing.
class IWhereIsContentService
{
public:
    virtual ~IWhereIsContentService() = default;

    virtual void localGetSubcategorieWhereIsContent(const QString &hoofdcategorie_code) = 0;
    /// Applies the agenda filter's picked period first, and counts the listings in the period of
    /// any main category.
    virtual void localGetSubcategorieWhereIsContentInPeriode(ContentFilter *filter) = 0;
    /// The subcategory is compared exactly: 0 stands for no subcategory.
    virtual void localGetIndelingWhereIsContent(const QString &hoofdcategorie_code,
                                                quint32 subcategorie_id) = 0;
    virtual void localGetIndelingWhereIsContentInPeriode(ContentFilter *filter,
                                                         quint32 subcategorie_id) = 0;
    /// The classification is compared exactly.
    virtual void localGetSubindelingWhereIsContent(const QString &hoofdcategorie_code,
                                                   quint32 indeling_id) = 0;
    /// Under the filter's picks in progress; a level without a pick matches every listing.
    virtual void localGetLokatieWhereIsContent(const QString &hoofdcategorie_code,
                                               ContentFilter *filter) = 0;
};

} // namespace kelvaro
