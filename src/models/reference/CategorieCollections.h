/*
 * Gives each of the four levels of the category tree its own collection on top of one shared
 * template. The template sets the order by volgnummer, guards against adding a record twice and
 * builds the "all" row. The subclasses add lookups, numbering, creation and filters in terms of
 * their own parent level. Making a new row current and appending a row to the list are separate
 * steps here, the second done by addContentCreateItem.
 */
#pragma once

#include "models/TableCollection.h"
#include "vo/reference/CategorieVO.h"

namespace kelvaro {

/// One level of the category tree, in display order.
template<typename R, auto id>
class CategorieCollection : public TableCollection<R, id>
{
public:
    using TableCollection<R, id>::TableCollection;

    void sortCollection() override { this->sortBy(&R::volgnummer); }

    /// Appends the record unless the collection holds it already.
    void addContentCreateItem(const std::shared_ptr<R> &row)
    {
        // Compares the pointers and not the ids: another object with the same id counts as new. A
        // null row is ignored.
        if (row && !this->source().contains(row))
            this->addItem(row);
    }

protected:
    /// The row with id 0, which a filter takes as "any" and which leads on to the locations.
    void prependAlle(const QString &benaming)
    {
        // The id is left as the fresh record has it; only the name is filled in.
        const auto alle = std::make_shared<R>();
        alle->benaming_nl = benaming;
        // Decided at compile time, so the template also builds for a record type that does not
        // derive from OnderCategorieVO and lacks this setter.
        if constexpr (std::is_base_of_v<OnderCategorieVO, R>)
            alle->setLokatieIsRelevant(true);
        this->prepend(alle);
    }
};

// The top of the tree: unlike the three levels below, it declares no "all" row, no filters and no
// linkObjects of its own.
class HoofdcategorieCollection
    : public CategorieCollection<HoofdcategorieVO, &HoofdcategorieVO::hoofdcategorie_id>
{
public:
    using CategorieCollection::CategorieCollection;

    Row getItemByCode(const QString &code) const;
    std::unique_ptr<HoofdcategorieCollection> getHoofdcategorieen() const;
    qsizetype aantalMetSubcategorie() const;
    void createNewHoofdcategorie();
};

class SubcategorieCollection
    : public CategorieCollection<SubcategorieVO, &SubcategorieVO::subcategorie_id>
{
public:
    using CategorieCollection::CategorieCollection;

    void linkObjects() override;
    void opnemenOptieAlle();
    Row getItemByCode(const QString &code) const;
    Row getItemByName(const QString &name) const;

    std::unique_ptr<SubcategorieCollection>
    getSubcategorieenInHoofdcategorie(const QString &code) const;
    qsizetype aantalSubcategorieenInHoofdcategorie(const HoofdcategorieVO &parent) const;
    // Ask for it before the new row is in the list, since a row that already carries the parent's
    // id is counted too.
    qsizetype nieuwVolgnummer(const HoofdcategorieVO &parent) const;
    void createNewSubcategorie(const HoofdcategorieVO &parent);

    void filterCollectionBijHoofdcategorie(const QString &code);
    // Compares the parent's id, where the method above compares its code; pass the one that the
    // caller really holds.
    void filterCollectionByHoofdcategorieID(quint32 id);
    void filterCollectionBijHoofdcategorieExclusiefVerhuurbemiddeling(const QString &code);
    void filterCollectionExclusiefVerhuurbemiddeling();
};

class IndelingCollection : public CategorieCollection<IndelingVO, &IndelingVO::indeling_id>
{
public:
    using CategorieCollection::CategorieCollection;

    void linkObjects() override;
    void opnemenOptieAlle();
    Row getItemByCode(const QString &code) const;

    /// None without a subcategory.
    std::unique_ptr<IndelingCollection>
    getIndelingenInSubcategorie(const SubcategorieVO *parent,
                                const IndelingVO *leftOut = nullptr) const;
    // Counts the rows under the parent, so it too is to be asked before the new row is added.
    qsizetype nieuwVolgnummer(const SubcategorieVO &parent) const;
    void createNewIndeling(const SubcategorieVO &parent);

    void filterCollectionBijSubcategorie(const QString &name);
    void filterCollectionBySubcategorieID(quint32 id);
};

// The lowest level; its rows are selected by their indeling, and it declares no lookup by code.
class SubindelingCollection
    : public CategorieCollection<SubindelingVO, &SubindelingVO::subindeling_id>
{
public:
    using CategorieCollection::CategorieCollection;

    void linkObjects() override;
    void opnemenOptieAlle();

    std::unique_ptr<SubindelingCollection>
    getSubindelingenInIndeling(const IndelingVO &parent) const;
    qsizetype nieuwVolgnummer(const IndelingVO &parent) const;
    void createNewSubindeling(const IndelingVO &parent);

    void filterCollectionBijIndeling(const QString &name);
    void filterCollectionByIndelingID(quint32 id);
};

} // namespace kelvaro
