/*
 * Lists the event's slides and lets the user jump to one. onRegister copies the titles in the
 * manager's order, so a row number is also a position in vermeldingen(); choose turns it into the
 * slide's own index and stores that on the manager, where the slide show finds it.
 */
#include "views/evenement/ContentEvenementIndexMediator.h"

#include "messages/shell/Navigation.h"
#include "models/ApplicationModel.h"
#include "models/evenement/EvenementManager.h"
#include "models/shell/DeviceManager.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

void ContentEvenementIndexMediator::onRegister()
{
    const DeviceManager &device = m_model.deviceManager;
    m_rowClass = device.deviceIsTablet()       ? u"TabletContentEvenementIndexRenderer"_s
                 : device.deviceIsPhoneHiRes() ? u"PhoneHiResContentEvenementIndexRenderer"_s
                                               : u"PhoneContentEvenementIndexRenderer"_s;
    m_manager = m_model.evenementManager;
    // Without an event the title and the list stay empty, and choose does nothing.
    if (!m_manager)
        return;
    m_titel = m_manager->titelIndexPagina;
    QList<SelectieListModel::Row> rows;
    for (const VermeldingVO &slide : m_manager->vermeldingen())
        rows.append({.titel = slide.titel, .subtitel = {}});
    m_list.setRows(std::move(rows));
}

void ContentEvenementIndexMediator::choose(int row)
{
    if (!m_manager || row < 0 || row >= m_manager->vermeldingen().size())
        return;
    // The slide show opens here, and looks the slide's listing up itself.
    m_manager->currentEvenementIndex = m_manager->vermeldingen().at(row).index;
    request<GoToSectionSignal>(Section::VIEW_EVENEMENT, true);
}

// currentEvenementIndex is left untouched, so the slide noted before still stands.
void ContentEvenementIndexMediator::close()
{
    request<GoToSectionSignal>(Section::VIEW_EVENEMENT, true);
}

} // namespace kelvaro
