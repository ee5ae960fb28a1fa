/*
 * Defines the levels of the drill-down: subcategory, classification, subclassification and
 * location, with the agenda's period beside them. For each, titel() gives the heading, ask() gets
 * the rows and pick() stores the tapped record as a temporary pick in the filter before moving on.
 * A level reads the pick of the level above for its heading and its request, so the filter is what
 * carries the path from screen to screen. The location and period levels end the path, except that
 * an own period goes on to the date screen.
 */
#include "views/filter/ContentSelectieMediators.h"

#include "messages/reference/WhereIsContentEvents.h"
#include "models/ApplicationModel.h"
#include "models/filter/ContentAgendaFilter.h"
#include "models/reference/CategorieCollections.h"
#include "models/reference/PlaatsCollections.h"

namespace kelvaro {
namespace {

// An empty name for a missing record, so a heading without a pick above it stays blank.
template<typename R>
QString nameOf(const std::shared_ptr<R> &row)
{
    return row ? row->benaming_nl : QString();
}

} // namespace

// Serves the three category levels, whose records have no second text.
SelectieListModel::Row selectieRow(const OnderCategorieVO &row)
{
    return {row.benaming_nl, {}};
}

SelectieListModel::Row selectieRow(const LokatieVO &row)
{
    return {row.benaming, {}};
}

// The only row with a second text, taken from extra_1.
SelectieListModel::Row selectieRow(const PeriodeVO &row)
{
    return {row.benaming, row.extra_1};
}

// The top level has no pick above it, so the main category itself gives the heading.
template<>
QString SelectieLevel<SubcategorieVO>::titel(const ContentSelectieMediator &screen)
{
    return nameOf(screen.model().hoofdcategorieCollection.getItemByCode(screen.code()));
}

template<>
void SelectieLevel<SubcategorieVO>::ask(Screen &screen)
{
    const auto &offered = screen.model().subcategorieFilteredCollection;
    // The agenda's subcategories also depend on its period, so that request carries the filter;
    // the other categories need only their code.
    if (screen.agendaFilter())
        screen.ask<SubcategorieFilteredLoadedEvent>(
            SubcategorieGetWhereIsContentInPeriodeEvent{screen.filter()}, offered);
    else
        screen.ask<SubcategorieFilteredLoadedEvent>(
            SubcategorieGetWhereIsContentEvent{screen.code()}, offered);
}

template<>
void SelectieLevel<SubcategorieVO>::pick(Screen &screen, const std::shared_ptr<Row> &row)
{
    ContentFilter &filter = *screen.filter();
    filter.tempSubcategorie = row;
    filter.tempIndeling = nullptr;
    filter.tempSubindeling = nullptr;
    filter.tempLokatie = nullptr;
    // The lower picks have to be cleared by now: leadOn() sends the filter with its location
    // request, and an old classification would still count in it. A subcategory with
    // heeft_indeling leads to the classification screen, whatever the locations are.
    screen.leadOn(row->heeft_indeling ? std::optional(Section::VIEW_CONTENT_SELECTIE_INDELING)
                                      : std::nullopt,
                  row->lokatieIsRelevant());
}

// The filter is used unchecked because askList() runs only when there is one.
template<>
QString SelectieLevel<IndelingVO>::titel(const ContentSelectieMediator &screen)
{
    return nameOf(screen.filter()->tempSubcategorie);
}

template<>
void SelectieLevel<IndelingVO>::ask(Screen &screen)
{
    ContentFilter &filter = *screen.filter();
    // Without a subcategory there is nothing to ask for, and the list keeps the rows it has.
    if (!filter.tempSubcategorie)
        return;
    const quint32 subcategorie = filter.tempSubcategorieID();
    const auto &offered = screen.model().indelingFilteredCollection;
    if (screen.agendaFilter())
        screen.ask<IndelingFilteredLoadedEvent>(
            IndelingGetWhereIsContentInPeriodeEvent{&filter, subcategorie}, offered);
    else
        screen.ask<IndelingFilteredLoadedEvent>(
            IndelingGetWhereIsContentEvent{screen.code(), subcategorie}, offered);
}

// The subcategory stays, as this pick lies within it; only the levels below are cleared.
template<>
void SelectieLevel<IndelingVO>::pick(Screen &screen, const std::shared_ptr<Row> &row)
{
    ContentFilter &filter = *screen.filter();
    filter.tempIndeling = row;
    filter.tempSubindeling = nullptr;
    filter.tempLokatie = nullptr;
    screen.leadOn(row->heeft_subindeling ? std::optional(Section::VIEW_CONTENT_SELECTIE_SUBINDELING)
                                         : std::nullopt,
                  row->lokatieIsRelevant());
}

template<>
QString SelectieLevel<SubindelingVO>::titel(const ContentSelectieMediator &screen)
{
    return nameOf(screen.filter()->tempIndeling);
}

// Asks by the classification picked above; without one no request goes out.
template<>
void SelectieLevel<SubindelingVO>::ask(Screen &screen)
{
    const ContentFilter &filter = *screen.filter();
    if (filter.tempIndeling)
        screen.ask<SubindelingFilteredLoadedEvent>(
            SubindelingGetWhereIsContentEvent{screen.code(), filter.tempIndelingID()},
            screen.model().subindelingFilteredCollection);
}

template<>
void SelectieLevel<SubindelingVO>::pick(Screen &screen, const std::shared_ptr<Row> &row)
{
    ContentFilter &filter = *screen.filter();
    filter.tempSubindeling = row;
    // Cleared before either way on, since applyChoice() would otherwise apply a location from an
    // earlier pass.
    filter.tempLokatie = nullptr;
    // The locations are not counted first: the location screen may offer only "Alle Lokaties".
    if (row->lokatieIsRelevant())
        screen.open(Section::VIEW_CONTENT_SELECTIE_LOKATIE);
    else
        screen.applyChoice();
}

// The layouts of the location and the period screen name them.
template<>
QString SelectieLevel<LokatieVO>::titel(const ContentSelectieMediator &)
{
    return {};
}

// Fills the same collection as the request in leadOn(), but under this screen's own number. The
// filter goes along because the picks so far decide which locations have listings.
template<>
void SelectieLevel<LokatieVO>::ask(Screen &screen)
{
    screen.ask<LokatieFilteredLoadedEvent>(
        LokatieGetWhereIsContentEvent{screen.code(), screen.filter()},
        screen.model().lokatieFilteredCollection);
}

// The last level, so there is nothing below to clear.
template<>
void SelectieLevel<LokatieVO>::pick(Screen &screen, const std::shared_ptr<Row> &row)
{
    screen.filter()->tempLokatie = row;
    screen.applyChoice();
}

template<>
QString SelectieLevel<PeriodeVO>::titel(const ContentSelectieMediator &)
{
    return {};
}

template<>
void SelectieLevel<PeriodeVO>::ask(Screen &screen)
{
    // The filter has the periods at hand, so they show at once, with no request or answer.
    if (ContentAgendaFilter *agenda = screen.agendaFilter())
        screen.show(agenda->getFilterPerioden());
}

template<>
void SelectieLevel<PeriodeVO>::pick(Screen &screen, const std::shared_ptr<Row> &row)
{
    ContentAgendaFilter *agenda = screen.agendaFilter();
    if (!agenda)
        return;
    // Stored before the date screen opens, so that its confirm() finds an own period here and
    // writes the days into it. Any other period is applied straight away.
    agenda->tempPeriode = row;
    // The days are chosen first; the filter does not change until they are confirmed.
    if (row->benaming == ContentAgendaFilter::PERIODE_INSTELBAAR) {
        screen.open(Section::VIEW_CONTENT_SELECTIE_DATUMS);
        return;
    }
    screen.applyPeriode();
}

template<typename Level>
void ContentSelectieLevelMediator<Level>::askList()
{
    setTitel(Level::titel(*this));
    Level::ask(*this);
}

template<typename Level>
void ContentSelectieLevelMediator<Level>::pick(qsizetype index)
{
    // The index refers to m_rows, which show() fills together with the visible rows in the same
    // order; select() has checked the range.
    Level::pick(*this, m_rows.at(index));
}

// These match the extern declarations in the header. A new level needs a line in both places, and
// its specializations must stand above this point.
template class ContentSelectieLevelMediator<SelectieLevel<SubcategorieVO>>;
template class ContentSelectieLevelMediator<SelectieLevel<IndelingVO>>;
template class ContentSelectieLevelMediator<SelectieLevel<SubindelingVO>>;
template class ContentSelectieLevelMediator<SelectieLevel<LokatieVO>>;
template class ContentSelectieLevelMediator<SelectieLevel<PeriodeVO>>;

} // namespace kelvaro
