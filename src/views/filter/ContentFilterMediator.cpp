/*
 * Runs a filter popup as an ordered set of choosers over one filter of the shared model.
 * displayFilters loads the applied values into the filter's temp fields and fits the choosers to
 * the subcategory; closing the location chooser writes its pick to tempLokatie. Nothing is applied
 * until btnFilterClick hands the temp values to the FilterManager and runs the filter, while
 * btnCancelClick loads the applied values again and so drops the picks. A kind's own choosers go
 * through the hooks ownChooserClosed, displayOwnFilters and applyOwnFilters.
 */
#include "views/filter/ContentFilterMediator.h"

#include "messages/filter/FilterEvents.h"
#include "models/ApplicationModel.h"
#include "models/content/MainCategory.h"
#include "models/filter/FilterManager.h"
#include "models/reference/PlaatsCollections.h"
#include "vo/reference/CategorieVO.h"
#include "vo/reference/PlaatsVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

constexpr auto Subcategorie = "filterSubcategorie"_L1;
constexpr auto Lokatie = "filterLokatie"_L1;
constexpr auto Indeling = "filterIndeling"_L1;

} // namespace

// The subcategory and classification lists have no source of choices; the location list and the
// kind's own lists are filled.
struct ContentFilterMediator::Chooser
{
    // The key for every lookup; addChooser keeps it unique.
    QString name;
    /// A kind's own chooser stands after the family's.
    bool own = false;
    QString label;
    bool open = false;
    // Position in items, or -1 for no pick.
    int selected = -1;
    QStringList items;
    // Filled for the location chooser alone, in the order of items, so that one index serves both
    // lists.
    record::List<LokatieVO> lokaties;
};

ContentFilterMediator::ContentFilterMediator(framework::Injector &injector,
                                             const FilterPopupKind &kind)
    : PopupMediator(injector)
    , m_kind(kind)
{
    // As built: the subcategory chooser, then the location chooser.
    addChooser(Subcategorie);
    addChooser(Lokatie);
}

ContentFilterMediator::~ContentFilterMediator() = default;

QList<ShownChooser> ContentFilterMediator::choosers() const
{
    QList<ShownChooser> result;
    for (const auto &chooser : m_choosers)
        result.append({chooser->name, chooser->label, chooser->open, chooser->items});
    return result;
}

// Null for an unknown name. Each chooser is its own heap object, so the pointer outlives
// insertions and ends only when that chooser is removed.
ContentFilterMediator::Chooser *ContentFilterMediator::findChooser(const QString &name) const
{
    const auto found = std::ranges::find(m_choosers, name, [](const auto &c) { return c->name; });
    return found == m_choosers.end() ? nullptr : found->get();
}

void ContentFilterMediator::addChooser(const QString &name, bool own)
{
    // A known chooser keeps its label, items and pick.
    if (findChooser(name))
        return;
    // A new one at the end of its group, empty until it is filled.
    const auto place = own ? m_choosers.end()
                           : std::ranges::find_if(m_choosers, [](const auto &c) { return c->own; });
    // With an own chooser X after the subcategory, adding the location gives subcategory,
    // location, X.
    m_choosers.insert(place, std::make_unique<Chooser>(Chooser{.name = name, .own = own}));
}

// Also refills an existing chooser: the pick is dropped, as its index belonged to the old items,
// but the label stays.
void ContentFilterMediator::addOwnChooser(const QString &name, const QStringList &items)
{
    addChooser(name, true);
    Chooser &chooser = *findChooser(name);
    chooser.items = items;
    chooser.selected = -1;
    Q_EMIT changed();
}

void ContentFilterMediator::setChooserLabel(const QString &name, const QString &label)
{
    if (Chooser *chooser = findChooser(name)) {
        chooser->label = label;
        Q_EMIT changed();
    }
}

// The chooser's label and pick go with it. Nothing is signalled here, so the caller has to emit
// changed.
void ContentFilterMediator::removeChooser(const QString &name)
{
    std::erase_if(m_choosers, [&](const auto &chooser) { return chooser->name == name; });
}

void ContentFilterMediator::onRegister()
{
    displayFilters();
    // Without a filter displayFilters returns early, and this call is what fills the location
    // chooser from the constructor.
    fillLokaties();
    if (m_kind.copiesStandard) {
        if (ContentFilter *own = m_model.filterManager.getFilter(m_kind.code)) {
            own->tempSubcategorie = own->subcategorie();
            own->tempLokatie = own->lokatie();
        }
    }
    displayFilters();
}

void ContentFilterMediator::displayFilters()
{
    m_filter = m_model.filterManager.getFilter(m_kind.code);
    if (!m_filter)
        return;
    // The temp fields start as the applied values, so a chooser left alone hands back what is
    // already in force.
    m_filter->tempSubcategorie = m_filter->subcategorie();
    m_filter->tempLokatie = m_filter->lokatie();
    m_filter->tempIndeling = m_filter->indeling();
    if (Chooser *chooser = findChooser(Subcategorie))
        chooser->label = m_filter->subcategorieLabel();
    addOrRemoveFilters(m_filter->subcategorie().get());
    displayOwnFilters();
}

// No subcategory removes both choosers. One with a relevant location but no heeft_indeling leaves
// the location chooser and takes the classification away.
void ContentFilterMediator::addOrRemoveFilters(const SubcategorieVO *subcategorie)
{
    if (subcategorie && subcategorie->lokatieIsRelevant()) {
        addChooser(Lokatie);
        fillLokaties();
    } else {
        removeChooser(Lokatie);
    }
    if (subcategorie && subcategorie->heeft_indeling)
        addChooser(Indeling);
    else
        removeChooser(Indeling);
    Q_EMIT changed();
}

void ContentFilterMediator::fillLokaties()
{
    if (Chooser *chooser = findChooser(Lokatie)) {
        chooser->lokaties = m_model.lokatieCollection.getLokaties(m_kind.alleLokaties)->source();
        chooser->items.clear();
        for (const auto &lokatie : chooser->lokaties)
            chooser->items.append(lokatie->benaming);
        // The list may have changed, so an old index could name another location; the label is not
        // touched.
        chooser->selected = -1;
    }
    Q_EMIT changed();
}

void ContentFilterMediator::toggleChooser(const QString &name)
{
    Chooser *chooser = findChooser(name);
    if (!chooser)
        return;
    chooser->open = !chooser->open;
    // Closing settles the pick, so a close by toggle takes the same path as one by choose.
    if (!chooser->open)
        onChooserClosed(*chooser);
    Q_EMIT changed();
}

void ContentFilterMediator::choose(const QString &name, int index)
{
    Chooser *chooser = findChooser(name);
    if (!chooser || !chooser->open)
        return;
    // An index outside the list keeps the earlier pick but still closes: with 5 items, 4 is taken
    // and 5 is not.
    if (index >= 0 && index < chooser->items.size())
        chooser->selected = index;
    chooser->open = false;
    onChooserClosed(*chooser);
    Q_EMIT changed();
}

void ContentFilterMediator::onChooserClosed(Chooser &chooser)
{
    if (chooser.own) {
        // The hook gets -1 when nothing was picked.
        ownChooserClosed(chooser.name, chooser.selected);
        return;
    }
    if (!m_filter || chooser.name != Lokatie)
        return; // The other lists offer nothing to select.
    const bool picked = chooser.selected >= 0 && chooser.selected < chooser.lokaties.size();
    // Without a pick tempLokatie becomes null, which btnFilterClick passes over, and the label
    // stays as it was.
    m_filter->tempLokatie = picked ? chooser.lokaties[chooser.selected] : nullptr;
    if (picked)
        chooser.label = m_filter->tempLokatie->benaming;
}

void ContentFilterMediator::btnFilterClick()
{
    if (!m_filter)
        return;
    const QString code = m_kind.code;
    applyOwnFilters();
    if (m_kind.verhuurtype)
        m_model.filterManager.setFilterVerhuurtype(nullptr);
    // Here and below a null temp value is skipped: it leaves the applied value in place and does
    // not clear it.
    if (const auto subcategorie = m_filter->tempSubcategorie) {
        m_model.filterManager.setFilterSubcategorie(code, subcategorie);
        addOrRemoveFilters(subcategorie.get());
    }
    if (const auto lokatie = m_filter->tempLokatie)
        m_model.filterManager.setFilterLokatie(code, lokatie);
    if (const auto indeling = m_filter->tempIndeling)
        m_model.filterManager.setFilterIndeling(code, indeling);
    // Goes out before filter(): the info strip rewrites both labels on this event, and a later one
    // could wipe the count added for the new results.
    dispatch(UpdateContentFilterInfoEvent{m_model.currentContentFilter()});
    close();
    m_filter->filter();
    detach();
}

void ContentFilterMediator::btnCancelClick()
{
    close();
    detach();
    // Puts the temp fields back to the applied values, so that a cancelled pick cannot slip into a
    // later btnFilterClick.
    displayFilters();
}

namespace filterPopups {
namespace C = Constants;
// Kinds that give a code alone take the defaults of FilterPopupKind for the rest.
const FilterPopupKind overnachten{categories::overnachten.code, true, true, true};
const FilterPopupKind etenEnDrinken{categories::etenEnDrinken.code};
const FilterPopupKind bedrijven{categories::bedrijven.code};
const FilterPopupKind winkelen{categories::winkelen.code};
const FilterPopupKind activiteiten{categories::activiteiten.code, false};
const FilterPopupKind hulpdiensten{categories::hulpdiensten.code, true, false};
const FilterPopupKind overVorla{categories::overVorla.code};
// The search results are no main category, so their code comes from the constants.
const FilterPopupKind zoekResultaten{C::HOOFDCATEGORIE_ZOEKRESULTATEN};
} // namespace filterPopups

} // namespace kelvaro
