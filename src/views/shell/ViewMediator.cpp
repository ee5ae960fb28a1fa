/*
 * Ties popups and delayed work to the life of one view. Popups are kept by mediator type: made at
 * first use, found again afterwards, and closed and detached along with the view. Delayed and
 * queued callbacks check whether the mediator is attached when they fire, not when they are asked
 * for.
 */
#include "views/shell/ViewMediator.h"

#include "messages/shell/ApplicationEvents.h"
#include "models/ApplicationModel.h"
#include "views/shell/PopupMediator.h"
#include "views/shell/ViewFactory.h"

namespace kelvaro {

ViewMediator::ViewMediator(framework::Injector &injector)
    : Mediator(injector)
{
}

ViewMediator::~ViewMediator() = default;

void ViewMediator::detach()
{
    // Popups close while their mediators are still attached, and go before the view's own mediator
    // does.
    closeAllPopups();
    for (const auto &[type, popup] : m_popups)
        popup->mediator().detach();
    Mediator::detach();
}

platform::Timer ViewMediator::after(std::chrono::milliseconds delay, std::function<void()> callback)
{
    return inject<platform::Clock>().after(delay, [this, callback = std::move(callback)] {
        if (isAttached())
            callback();
    });
}

void ViewMediator::whenFree(bool &asked, std::function<void()> work)
{
    // Of three asks in a row, only the first one's work is queued; the others are dropped here.
    if (std::exchange(asked, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this, &asked, work = std::move(work)] {
            // Cleared before the work runs, so that the work may ask again. The flag is held by
            // reference and must live as long as this mediator.
            asked = false;
            if (isAttached())
                work();
        },
        Qt::QueuedConnection);
}

void ViewMediator::closeAllPopups()
{
    for (const auto &[type, popup] : m_popups)
        closePopup(type);
}

bool ViewMediator::requireConnection()
{
    if (m_model.connectionToServerPossible())
        return true;
    dispatch(ShowAlertEvent{ShowAlertEvent::ALERT_NO_CONNECTION});
    return false;
}

PopupMediator *ViewMediator::findPopup(framework::TypeId type) const
{
    const auto found = m_popups.find(type);
    return found == m_popups.end() ? nullptr
                                   : qobject_cast<PopupMediator *>(&found->second->mediator());
}

void ViewMediator::addPopup(framework::TypeId type, std::unique_ptr<framework::Mediator> mediator)
{
    m_popups.emplace(type, createMappedPopup(injector(), type, std::move(mediator)));
}

void ViewMediator::closePopup(framework::TypeId type)
{
    if (PopupMediator *popup = findPopup(type))
        popup->close();
}

} // namespace kelvaro
