/*
 * Takes the current main category's filter when a selection screen registers, and ends a path by
 * turning its temporary picks into the filter's actual choices. applyChoice() is the common end:
 * navigation first, then the picks from the subcategory down, then the period, the filter bar and
 * the query.
 */
#include "views/filter/ContentSelectieMediator.h"

#include "messages/filter/FilterEvents.h"
#include "messages/shell/Navigation.h"
#include "models/ApplicationModel.h"
#include "models/filter/FilterManager.h"
#include "models/shell/DeviceManager.h"
#include "models/shell/ViewManager.h"

namespace kelvaro {

void ContentSelectieMediator::onRegister()
{
    listen<OrientationChangedEvent>([this] { m_model.deviceManager.determineOrientation(); });
    m_filter = m_model.filterManager.getFilter(code());
    // Comes after the filter is taken, since the screens read it in onShow().
    onShow();
}

ContentAgendaFilter *ContentSelectieMediator::agendaFilter() const
{
    // Gives null both for another kind of filter and for no filter at all.
    return dynamic_cast<ContentAgendaFilter *>(m_filter);
}

const QString &ContentSelectieMediator::code() const
{
    return m_model.huidigeHoofdcategorie;
}

void ContentSelectieMediator::open(Section section)
{
    request<GoToSectionSignal>(section, true);
}

void ContentSelectieMediator::applyChoice()
{
    if (!m_filter)
        return;
    // A category without a list section skips only the navigation; the picks are still applied.
    if (const auto list = ViewManager::getPreviousSectionBasedOnSelectionView(code()))
        open(*list);
    filterAdvertenties();
}

void ContentSelectieMediator::applyPeriode()
{
    if (!m_filter)
        return;
    m_filter->tempIndeling = nullptr;
    m_filter->tempSubindeling = nullptr;
    m_filter->tempLokatie = nullptr;
    applyChoice();
}

void ContentSelectieMediator::filterAdvertenties()
{
    FilterManager &filters = m_model.filterManager;
    // A copy, because code() refers to the model's own string, which could change between the
    // calls below.
    const QString category = code();
    // The subcategory first: the classification levels are tested against it.
    filters.setFilterSubcategorie(category, m_filter->tempSubcategorie);
    filters.setFilterIndeling(category, m_filter->tempIndeling);
    filters.setFilterSubindeling(category, m_filter->tempSubindeling);
    filters.setFilterLokatie(category, m_filter->tempLokatie);
    // Without a temporary period the one in force stays.
    if (ContentAgendaFilter *agenda = agendaFilter(); agenda && agenda->tempPeriode)
        agenda->setPeriode(agenda->tempPeriode);
    // Sent after the setters, so that a listener reading the filter finds the new choices.
    dispatch(UpdateContentFilterInfoEvent{m_model.currentContentFilter()});
    m_filter->filter();
}

void ContentSelectieMediator::setTitel(const QString &titel)
{
    m_titel = titel;
    Q_EMIT titelChanged();
}

} // namespace kelvaro
