/*
 * Routes calls by main-category code to the filter that holds the state. entries() pairs each
 * filter with its code and label, and the lookup and the loops go through it, with the search
 * results in the last place so that the loops over the first eight leave them out. Setting a level
 * does not reload a list; filterCollection() and filterCollections() do. The writers ignore an
 * unknown code.
 */
#include "models/filter/FilterManager.h"

#include "messages/Constants.h"
#include "messages/shell/ApplicationEvents.h"
#include "models/content/MainCategory.h"

#include <span>

using namespace Qt::StringLiterals;

namespace kelvaro {

namespace C = Constants;

std::array<FilterManager::Entry, 9> FilterManager::entries() const
{
    std::array<Entry, 9> entries{};
    // Fills the front of the array from categories::all; the ninth place is written after it, so a
    // further kind needs a larger array and a new count in the loops below.
    std::ranges::transform(categories::all, entries.begin(), [this](const MainCategory *category) {
        return Entry{&category->filter(*this), category->code, category->filterLabel};
    });
    entries.back() = {&contentZoekResultatenFilter, C::HOOFDCATEGORIE_ZOEKRESULTATEN,
                      "ZOEKRESULTATEN"_L1};
    return entries;
}

void FilterManager::initialize(ApplicationModel &model)
{
    // Each filter looks its default up here, so the model's reference collections have to be
    // filled before. The event goes out once all nine are done.
    for (const Entry &entry : entries())
        entry.filter->initialize(model, entry.code, entry.label);
    dispatch(ApplicationStatusChangedEvent{ApplicationStatus::STATUS_FILTERS_INITIALIZED});
}

ContentFilter *FilterManager::getFilter(const QString &code) const
{
    for (const Entry &entry : entries()) {
        // Compared with the table's code, not the filter's own, so the lookup works before
        // initialize() too.
        if (code == entry.code)
            return entry.filter;
    }
    return nullptr;
}

void FilterManager::filterCollection(const QString &code) const
{
    if (ContentFilter *filter = getFilter(code))
        filter->filter();
}

void FilterManager::filterCollections() const
{
    // The array has a name because the span only points into it.
    const auto all = entries();
    for (const Entry &entry : std::span(all).first(8))
        entry.filter->filter();
}

void FilterManager::resetAllFilters() const
{
    const auto all = entries();
    for (const Entry &entry : std::span(all).first(8))
        entry.filter->reset();
}

// Write this level first: the classification writers test their value against the subcategory
// applied at that moment.
void FilterManager::setFilterSubcategorie(const QString &code,
                                          const std::shared_ptr<SubcategorieVO> &value)
{
    write(code, &ContentFilter::setSubcategorie, value);
}

void FilterManager::setFilterIndeling(const QString &code, const std::shared_ptr<IndelingVO> &value)
{
    write(code, &ContentFilter::setIndeling, value);
}

void FilterManager::setFilterSubindeling(const QString &code,
                                         const std::shared_ptr<SubindelingVO> &value)
{
    write(code, &ContentFilter::setSubindeling, value);
}

void FilterManager::setFilterLokatie(const QString &code, const std::shared_ptr<LokatieVO> &value)
{
    write(code, &ContentFilter::setLokatie, value);
}

void FilterManager::setFilterVerhuurtype(const std::shared_ptr<VerhuurtypeVO> &value)
{
    contentOvernachtenFilter.setVerhuurtype(value);
}

QString FilterManager::getCurrentFilterInfoLabel1(const QString &code) const
{
    return labelOf(code, &ContentFilter::getCurrentFilterInfoLabel1);
}

QString FilterManager::getCurrentFilterInfoLabel2(const QString &code) const
{
    return labelOf(code, &ContentFilter::getCurrentFilterInfoLabel2);
}

QString FilterManager::getCurrentFilterInfoLabel3(const QString &code) const
{
    return labelOf(code, &ContentFilter::getCurrentFilterInfoLabel3);
}

QString FilterManager::labelOf(const QString &code, QString (ContentFilter::*line)() const) const
{
    const ContentFilter *filter = getFilter(code);
    // The call through the member pointer is virtual, so a kind's own override answers.
    return filter ? (filter->*line)() : u""_s;
}

} // namespace kelvaro
