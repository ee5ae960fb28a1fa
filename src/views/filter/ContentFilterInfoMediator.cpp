/*
 * Keeps two labels and a colour note in step with the active filter. show fills them from a
 * filter, at registration and on UpdateContentFilterInfoEvent; onFiltered refreshes the second
 * label alone, for results of this list's own category, and a search writes its quoted text there
 * instead.
 */
#include "views/filter/ContentFilterInfoMediator.h"

#include "messages/content/ContentEvents.h"
#include "messages/filter/FilterEvents.h"
#include "messages/search/SearchEvents.h"
#include "messages/shell/Navigation.h"
#include "models/ApplicationModel.h"
#include "models/content/ContentCollection.h"
#include "models/filter/FilterManager.h"
#include "models/search/SearchManager.h"
#include "models/shell/DeviceManager.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

void ContentFilterInfoMediator::onRegister()
{
    listen<OrientationChangedEvent>([this] { m_model.deviceManager.determineOrientation(); });
    listen<UpdateContentFilterInfoEvent>(
        [this](const UpdateContentFilterInfoEvent &event) { show(event.filter); });
    listen(&ContentFilterInfoMediator::onFiltered);
    listen<ContentSearchedEvent>([this] {
        m_contentFilter2 = u'"' + m_model.searchManager.searchArgument() + u'"';
        Q_EMIT changed();
    });
    show(m_model.currentContentFilter());
    // Sent last, with the listeners in place, so that a result it sets off is not missed.
    dispatch(FilterReadyEvent{hoofdcategorie_code});
}

// Holds until an agenda filter is shown, which sets the note itself.
void ContentFilterInfoMediator::showMeldingKleurCodes(bool shown)
{
    m_meldingKleurCodes = shown;
    Q_EMIT changed();
}

void ContentFilterInfoMediator::show(const ContentFilter *filter)
{
    m_contentFilter1 = filter ? filter->getCurrentFilterInfoLabel1() : QString();
    m_contentFilter2 = filter ? filter->getCurrentFilterInfoLabel2() : QString();
    // Other filters leave the note as it was; an agenda filter without a period turns it off.
    if (const auto *agenda = dynamic_cast<const ContentAgendaFilter *>(filter)) {
        const auto &periode = agenda->periode();
        m_meldingKleurCodes = periode && periode->benaming == ContentAgendaFilter::PERIODE_VANDAAG;
    }
    Q_EMIT changed();
}

void ContentFilterInfoMediator::onFiltered(const ContentFilteredEvent &event)
{
    // So the search results, which have no code, keep their search text.
    if (hoofdcategorie_code.isEmpty() || event.hoofdcategorie_code != hoofdcategorie_code)
        return;
    const ContentFilter *own = m_model.filterManager.getFilter(hoofdcategorie_code);
    // Built from the filter each time, so counts do not pile up: a label Kaas with 12 results
    // reads Kaas (12), where the constant allows it.
    m_contentFilter2 = own ? own->getCurrentFilterInfoLabel2() : QString();
    if (ApplicationModel::TOON_AANTAL_ADVERTENTIES_IN_LIJST && event.collection)
        m_contentFilter2 += " ("_L1 + QString::number(event.collection->aantal()) + u')';
    Q_EMIT changed();
}

} // namespace kelvaro
