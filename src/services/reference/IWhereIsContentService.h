#pragma once

#include "messages/sync/DataEvents.h"

#include <QString>

namespace kelvaro {

class ContentFilter;

/// Which rows of each level of the tree, and which locations, hold listings: what the selection
/// screens offer. Each answer replaces the model's filtered collection of its level, headed by the
/// level's row "all", and is then announced with that level's FilteredLoadedEvent, which carries
/// the `request` that it answers. A failed read is shown, and answers with ReadFailedEvent.
class IWhereIsContentService
{
public:
    virtual ~IWhereIsContentService() = default;

    virtual void localGetSubcategorieWhereIsContent(const QString &hoofdcategorie_code,
                                                    ReadRequest request) = 0;
    /// Applies the agenda filter's picked period first, and counts the listings in the period of
    /// any main category.
    virtual void localGetSubcategorieWhereIsContentInPeriode(ContentFilter *filter,
                                                             ReadRequest request) = 0;
    /// The subcategory is compared exactly: 0 stands for no subcategory.
    virtual void localGetIndelingWhereIsContent(const QString &hoofdcategorie_code,
                                                quint32 subcategorie_id, ReadRequest request) = 0;
    virtual void localGetIndelingWhereIsContentInPeriode(ContentFilter *filter,
                                                         quint32 subcategorie_id,
                                                         ReadRequest request) = 0;
    /// The classification is compared exactly.
    virtual void localGetSubindelingWhereIsContent(const QString &hoofdcategorie_code,
                                                   quint32 indeling_id, ReadRequest request) = 0;
    /// Under the filter's picks in progress; a level without a pick matches every listing.
    virtual void localGetLokatieWhereIsContent(const QString &hoofdcategorie_code,
                                               ContentFilter *filter, ReadRequest request) = 0;
};

} // namespace kelvaro
