#include "views/filter/ContentFilterMediator.h"

#include "messages/filter/FilterEvents.h"
#include "models/ApplicationModel.h"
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

// The subcategory and classification lists have no source of choices; only the location list
// is filled.
struct ContentFilterMediator::Chooser
{
    QString name;
    QString label;
    bool open = false;
    int selected = -1;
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

QVariantList ContentFilterMediator::choosers() const
{
    QVariantList result;
    for (const auto &chooser : m_choosers) {
        QStringList items;
        for (const auto &lokatie : chooser->lokaties)
            items.append(lokatie->benaming);
        result.append(QVariantMap{{u"name"_s, chooser->name},
                                  {u"label"_s, chooser->label},
                                  {u"open"_s, chooser->open},
                                  {u"items"_s, items}});
    }
    return result;
}

ContentFilterMediator::Chooser *ContentFilterMediator::findChooser(const QString &name) const
{
    const auto found = std::ranges::find(m_choosers, name, [](const auto &c) { return c->name; });
    return found == m_choosers.end() ? nullptr : found->get();
}

void ContentFilterMediator::addChooser(const QString &name)
{
    if (findChooser(name))
        return;
    // A new one at the end, empty until it is filled.
    m_choosers.push_back(std::make_unique<Chooser>(Chooser{.name = name}));
}

void ContentFilterMediator::removeChooser(const QString &name)
{
    std::erase_if(m_choosers, [&](const auto &chooser) { return chooser->name == name; });
}

void ContentFilterMediator::onRegister()
{
    displayFilters();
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
    m_filter->tempSubcategorie = m_filter->subcategorie();
    m_filter->tempLokatie = m_filter->lokatie();
    m_filter->tempIndeling = m_filter->indeling();
    if (Chooser *chooser = findChooser(Subcategorie))
        chooser->label = m_filter->subcategorieLabel();
    addOrRemoveFilters(m_filter->subcategorie().get());
}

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
    if (!chooser->open)
        onChooserClosed(*chooser);
    Q_EMIT changed();
}

void ContentFilterMediator::choose(const QString &name, int index)
{
    Chooser *chooser = findChooser(name);
    if (!chooser || !chooser->open)
        return;
    if (index >= 0 && index < chooser->lokaties.size())
        chooser->selected = index;
    chooser->open = false;
    onChooserClosed(*chooser);
    Q_EMIT changed();
}

void ContentFilterMediator::onChooserClosed(Chooser &chooser)
{
    if (!m_filter || chooser.name != Lokatie)
        return; // The other lists offer nothing to select.
    const bool picked = chooser.selected >= 0 && chooser.selected < chooser.lokaties.size();
    m_filter->tempLokatie = picked ? chooser.lokaties[chooser.selected] : nullptr;
    if (picked)
        chooser.label = m_filter->tempLokatie->benaming;
}

void ContentFilterMediator::btnFilterClick()
{
    if (!m_filter)
        return;
    const QString code = m_kind.code;
    if (m_kind.verhuurtype)
        m_model.filterManager.setFilterVerhuurtype(nullptr);
    if (const auto subcategorie = m_filter->tempSubcategorie) {
        m_model.filterManager.setFilterSubcategorie(code, subcategorie);
        addOrRemoveFilters(subcategorie.get());
    }
    if (const auto lokatie = m_filter->tempLokatie)
        m_model.filterManager.setFilterLokatie(code, lokatie);
    if (const auto indeling = m_filter->tempIndeling)
        m_model.filterManager.setFilterIndeling(code, indeling);
    dispatch(UpdateContentFilterInfoEvent{m_model.currentContentFilter()});
    close();
    m_filter->filter();
    detach();
}

void ContentFilterMediator::btnCancelClick()
{
    close();
    detach();
    displayFilters();
}

namespace filterPopups {
namespace C = Constants;
const FilterPopupKind overnachten{C::HOOFDCATEGORIE_CONTENT_OVERNACHTEN, true, true, true};
const FilterPopupKind etenEnDrinken{C::HOOFDCATEGORIE_CONTENT_ETEN_EN_DRINKEN};
const FilterPopupKind bedrijven{C::HOOFDCATEGORIE_CONTENT_BEDRIJVEN};
const FilterPopupKind winkelen{C::HOOFDCATEGORIE_CONTENT_WINKELEN};
const FilterPopupKind activiteiten{C::HOOFDCATEGORIE_CONTENT_ACTIVITEITEN, false};
const FilterPopupKind hulpdiensten{C::HOOFDCATEGORIE_CONTENT_HULPDIENSTEN, true, false};
const FilterPopupKind overVorla{C::HOOFDCATEGORIE_CONTENT_OVER_VORLA};
const FilterPopupKind zoekResultaten{C::HOOFDCATEGORIE_ZOEKRESULTATEN};
} // namespace filterPopups

} // namespace kelvaro
