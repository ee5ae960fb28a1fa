/*
 * Adds a period chooser to the shared filter popup and carries the choice to the agenda filter.
 * Registration loads the periods and offers their names; a pick is stored in tempPeriode, and
 * applyOwnFilters() hands it to setPeriode().
 */
#include "views/agenda/ContentAgendaFilterMediator.h"

#include "models/ApplicationModel.h"
#include "models/content/MainCategory.h"
#include "models/filter/FilterManager.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

constexpr auto Periode = "filterPeriode"_L1;

} // namespace

namespace filterPopups {
// A const at namespace scope is private to its file by default; the extern declaration in the
// header makes this one visible elsewhere.
const FilterPopupKind agenda{categories::agenda.code};
}

ContentAgendaFilterMediator::ContentAgendaFilterMediator(framework::Injector &injector)
    : ContentFilterMediator(injector, filterPopups::agenda)
{
}

ContentAgendaFilter &ContentAgendaFilterMediator::agenda() const
{
    return m_model.filterManager.contentAgendaFilter;
}

void ContentAgendaFilterMediator::onRegister()
{
    // The names are appended in the order of m_perioden, so the index that the chooser reports
    // also finds the period. Sorting or filtering one list alone would select the wrong one.
    m_perioden = agenda().getFilterPerioden();
    QStringList names;
    for (const auto &periode : m_perioden)
        names.append(periode->benaming);
    addOwnChooser(Periode, names);
    ContentFilterMediator::onRegister();
}

void ContentAgendaFilterMediator::displayOwnFilters()
{
    setChooserLabel(Periode, agenda().periodeLabel());
}

void ContentAgendaFilterMediator::ownChooserClosed(const QString &name, int picked)
{
    // Closed without a pick, the drop-down leaves the period as it was.
    if (name != Periode || picked < 0 || picked >= m_perioden.size())
        return;
    agenda().tempPeriode = m_perioden[picked];
    setChooserLabel(Periode, m_perioden[picked]->benaming);
}

void ContentAgendaFilterMediator::applyOwnFilters()
{
    agenda().setPeriode(agenda().tempPeriode);
}

} // namespace kelvaro
