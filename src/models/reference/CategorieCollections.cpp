/*
 * Finds, filters, copies and creates rows at the four levels of the category tree: hoofdcategorie,
 * subcategorie, indeling and subindeling. A row below the top carries ids, codes or names of its
 * ancestors as plain values, and the selections and filters compare those values instead of
 * following links. The methods that create a row therefore copy them from the parent. Methods that
 * return a unique_ptr build a separate collection, while the filter methods act on this collection
 * itself.
 */
#include "models/reference/CategorieCollections.h"

#include "messages/reference/LinkSignals.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

// Copies the keys that an indeling and a subindeling have in common. What belongs to one level
// alone, such as indeling_id, is left to the caller.
template<typename R>
std::shared_ptr<R> makeNewUnder(const OnderCategorieVO &parent)
{
    auto row = makeNew<R>();
    row->hoofdcategorie_id = parent.hoofdcategorie_id;
    row->hoofdcategorie_code = parent.hoofdcategorie_code;
    row->subcategorie_id = parent.subcategorie_id;
    return row;
}

bool isNoRentalAgency(const SubcategorieVO &row)
{
    return row.code != SubcategorieVO::CODE_VERHUURBEMIDDELING;
}

} // namespace

HoofdcategorieCollection::Row HoofdcategorieCollection::getItemByCode(const QString &code) const
{
    return findCode(&HoofdcategorieVO::code, code);
}

std::unique_ptr<HoofdcategorieCollection> HoofdcategorieCollection::getHoofdcategorieen() const
{
    return copyWith<HoofdcategorieCollection>(source());
}

qsizetype HoofdcategorieCollection::aantalMetSubcategorie() const
{
    return select(&HoofdcategorieVO::heeftSubcategorieen).size();
}

void HoofdcategorieCollection::createNewHoofdcategorie()
{
    setHuidige(makeNew<HoofdcategorieVO>());
}

void SubcategorieCollection::linkObjects()
{
    request<SubcategorieLinkSignal>();
}

void SubcategorieCollection::opnemenOptieAlle()
{
    prependAlle(u"Alle Categorieën"_s);
}

SubcategorieCollection::Row SubcategorieCollection::getItemByCode(const QString &code) const
{
    return findCode(&SubcategorieVO::code, code);
}

SubcategorieCollection::Row SubcategorieCollection::getItemByName(const QString &name) const
{
    return find(where(&SubcategorieVO::benaming_nl, name));
}

std::unique_ptr<SubcategorieCollection>
SubcategorieCollection::getSubcategorieenInHoofdcategorie(const QString &code) const
{
    // Matches on the parent's code, whereas the count below matches on its id; a subcategorie
    // needs both filled in to be seen by both.
    return copyWith<SubcategorieCollection>(
        select(where(&SubcategorieVO::hoofdcategorie_code, code)));
}

qsizetype
SubcategorieCollection::aantalSubcategorieenInHoofdcategorie(const HoofdcategorieVO &parent) const
{
    return select(where(&SubcategorieVO::hoofdcategorie_id, parent.hoofdcategorie_id)).size();
}

qsizetype SubcategorieCollection::nieuwVolgnummer(const HoofdcategorieVO &parent) const
{
    // The number of siblings serves as the next number: with three present it gives 3, which
    // follows on 0, 1 and 2. That fits as long as the siblings are numbered from 0 without gaps.
    return aantalSubcategorieenInHoofdcategorie(parent);
}

void SubcategorieCollection::createNewSubcategorie(const HoofdcategorieVO &parent)
{
    // The new row has to become current first, because the next two lines reach it through
    // huidige().
    setHuidige(makeNew<SubcategorieVO>());
    huidige()->hoofdcategorie_id = parent.hoofdcategorie_id;
    // The parent is the top level here, so its own code is what the child stores as
    // hoofdcategorie_code; the filters by code compare that field.
    huidige()->hoofdcategorie_code = parent.code;
}

void SubcategorieCollection::filterCollectionBijHoofdcategorie(const QString &code)
{
    setFilter(where(&SubcategorieVO::hoofdcategorie_code, code));
}

void SubcategorieCollection::filterCollectionByHoofdcategorieID(quint32 id)
{
    setFilter(where(&SubcategorieVO::hoofdcategorie_id, id));
}

void SubcategorieCollection::filterCollectionBijHoofdcategorieExclusiefVerhuurbemiddeling(
    const QString &code)
{
    // The code is captured by value, because the filter outlives this call and its argument.
    setFilter([code](const SubcategorieVO &row) {
        return row.hoofdcategorie_code == code && isNoRentalAgency(row);
    });
}

void SubcategorieCollection::filterCollectionExclusiefVerhuurbemiddeling()
{
    // Works across all main categories: only the row's own code decides.
    setFilter(isNoRentalAgency);
}

void IndelingCollection::linkObjects()
{
    request<IndelingLinkSignal>();
}

void IndelingCollection::opnemenOptieAlle()
{
    prependAlle(u"Alle Indelingen"_s);
}

IndelingCollection::Row IndelingCollection::getItemByCode(const QString &code) const
{
    return findCode(&IndelingVO::code, code);
}

std::unique_ptr<IndelingCollection>
IndelingCollection::getIndelingenInSubcategorie(const SubcategorieVO *parent,
                                                const IndelingVO *leftOut) const
{
    // Without a parent the result is a null pointer and not an empty collection, so a caller has
    // to test it before use.
    if (!parent)
        return nullptr;
    return copyWith<IndelingCollection>(select([=](const IndelingVO &row) {
        // With parent 3 and leftOut 7, indeling 7 under 3 is dropped and indeling 8 under 3 stays;
        // with no leftOut both stay.
        return row.subcategorie_id == parent->subcategorie_id
               && (!leftOut || row.indeling_id != leftOut->indeling_id);
    }));
}

qsizetype IndelingCollection::nieuwVolgnummer(const SubcategorieVO &parent) const
{
    return select(where(&IndelingVO::subcategorie_id, parent.subcategorie_id)).size();
}

void IndelingCollection::createNewIndeling(const SubcategorieVO &parent)
{
    setHuidige(makeNewUnder<IndelingVO>(parent));
    // filterCollectionBijSubcategorie compares this name, so a new row needs it as well as the id.
    huidige()->subcategorie = parent.benaming_nl;
}

void IndelingCollection::filterCollectionBijSubcategorie(const QString &name)
{
    // Goes by the parent's name, so parents that share a name are not told apart; the filter by id
    // does tell them apart.
    setFilter(where(&IndelingVO::subcategorie, name));
}

void IndelingCollection::filterCollectionBySubcategorieID(quint32 id)
{
    setFilter(where(&IndelingVO::subcategorie_id, id));
}

void SubindelingCollection::linkObjects()
{
    request<SubindelingLinkSignal>();
}

void SubindelingCollection::opnemenOptieAlle()
{
    prependAlle(u"Alle Subindelingen"_s);
}

std::unique_ptr<SubindelingCollection>
SubindelingCollection::getSubindelingenInIndeling(const IndelingVO &parent) const
{
    return copyWith<SubindelingCollection>(
        select(where(&SubindelingVO::indeling_id, parent.indeling_id)));
}

qsizetype SubindelingCollection::nieuwVolgnummer(const IndelingVO &parent) const
{
    return select(where(&SubindelingVO::indeling_id, parent.indeling_id)).size();
}

void SubindelingCollection::createNewSubindeling(const IndelingVO &parent)
{
    setHuidige(makeNewUnder<SubindelingVO>(parent));
    // An indeling already holds the name of its subcategorie, so that name is passed down one
    // level further.
    huidige()->subcategorie = parent.subcategorie;
    // makeNewUnder stops at the subcategorie. This id ties the row to its indeling: the selection,
    // the numbering and the filter by id all compare it.
    huidige()->indeling_id = parent.indeling_id;
    huidige()->indeling = parent.benaming_nl;
}

void SubindelingCollection::filterCollectionBijIndeling(const QString &name)
{
    setFilter(where(&SubindelingVO::indeling, name));
}

void SubindelingCollection::filterCollectionByIndelingID(quint32 id)
{
    setFilter(where(&SubindelingVO::indeling_id, id));
}

} // namespace kelvaro
