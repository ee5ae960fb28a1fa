/*
 * Hands the typed text to the search manager, and fills and closes the popups that accompany a
 * search.
 */
#include "views/search/SearchPopupMediators.h"

#include "messages/search/SearchEvents.h"
#include "models/ApplicationModel.h"
#include "models/search/SearchManager.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

void PopupZoekenMediator::search()
{
    // The manager trims the text, and starts nothing for a blank one.
    m_model.searchManager.goSearch(m_model, m_text);
    // Closes after a blank text too.
    close();
}

void PopupZoekenMediator::showSearchArgument()
{
    m_text = m_model.searchManager.searchArgument();
    Q_EMIT textChanged();
}

void PopupProgressMediator::onRegister()
{
    // Harmless when the popup is not open, as close() then returns at once.
    listen<HideProgressEvent>([this] { close(); });
}

void PopupGeenZoekResultatenMediator::setMessage(bool everyKind)
{
    m_message = everyKind ? u"Helaas geen zoekresultaten voor:"_s
                          : u"Niet gevonden in deze hoofdcategorie:"_s;
    Q_EMIT messageChanged();
}

void PopupGeenZoekResultatenMediator::showSearchArgument(const QString &text)
{
    // The text bus is shown as "bus", quotes included. Both properties share one signal.
    m_searchArgument = u'"' + text + u'"';
    Q_EMIT messageChanged();
}

} // namespace kelvaro
