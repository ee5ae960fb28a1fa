/*
 * Builds the contact card when showPopup first needs it and lends it to one screen at a time. Two
 * destroyed signals steer its life: the owner's closes and detaches the card, and that of the
 * card's parent item drops the view, so that the next showPopup builds a new one.
 */
#include "views/contact/PopupManager.h"

#include "models/ApplicationModel.h"
#include "views/contact/ParticipantPopups.h"
#include "views/shell/ViewFactory.h"

#include <QQuickItem>

namespace kelvaro {

PopupManager::PopupManager(framework::Injector &injector)
    : Actor(injector)
{
}

PopupManager::~PopupManager() = default;

void PopupManager::showPopup(const QString &kind, ViewMediator &owner)
{
    if (kind != POPUP_CONTACT)
        return;
    if (!m_popupViewContact) {
        m_popupViewContact =
            createMappedPopup(injector(), framework::TypeId::of<PopupContactMediator>(),
                              injector().instantiate<PopupContactMediator>());
        const auto *card = qobject_cast<QQuickItem *>(m_popupViewContact->view());
        connect(card->parentItem(), &QObject::destroyed, this,
                [this] { m_popupViewContact.reset(); });
    }
    // One owner counts at a time: without this, an earlier screen's end would close the card over
    // a later one.
    disconnect(m_owner);
    m_owner = connect(&owner, &QObject::destroyed, this, &PopupManager::ownerLeft);

    PopupContactMediator &card = *popupViewContact();
    card.setContent(inject<ApplicationModel>().huidigeGeselecteerdeContent);
    card.open();
}

void PopupManager::closePopups()
{
    if (PopupContactMediator *card = popupViewContact())
        card->close();
}

PopupContactMediator *PopupManager::popupViewContact() const
{
    // The cast holds because showPopup alone fills the member, and with this mediator type.
    return m_popupViewContact ? static_cast<PopupContactMediator *>(&m_popupViewContact->mediator())
                              : nullptr;
}

void PopupManager::ownerLeft()
{
    if (PopupContactMediator *card = popupViewContact()) {
        card->close();
        // Detached, it fills itself anew at its next opening.
        card->detach();
    }
}

} // namespace kelvaro
