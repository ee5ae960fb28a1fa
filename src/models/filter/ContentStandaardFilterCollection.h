#pragma once

#include "models/TableCollection.h"
#include "vo/filter/ContentStandaardFilterVO.h"

namespace kelvaro {

class HoofdcategorieCollection;

/// The server's default filters, at most one for each main category.
class ContentStandaardFilterCollection
    : public TableCollection<ContentStandaardFilterVO, &ContentStandaardFilterVO::hoofdcategorie_id>
{
public:
    using TableCollection::TableCollection;

    void linkObjects() override;
    void sortCollection() override;

    Row getItemByCode(const QString &hoofdcategorieCode) const;
    bool containsHoofdcategorie(quint32 id) const { return getItemByID(id) != nullptr; }

    /// Appends a new, empty default for every main category that has none.
    void makeListComplete(const HoofdcategorieCollection &hoofdcategorieen);
    void createNewContentStandaardFilter() { setHuidige(makeNew<ContentStandaardFilterVO>()); }
};

} // namespace kelvaro
