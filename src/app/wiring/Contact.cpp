/*
 * Maps the shared PopupManager and the popups for contact, offers, bookings, pictures and empty
 * lists. They are popups throughout, so none takes a Section.
 */
#include "app/ContextMain.h"
#include "views/contact/BookingPopups.h"
#include "views/contact/DealPopups.h"
#include "views/contact/EmptyListPopups.h"
#include "views/contact/ParticipantPopups.h"
#include "views/contact/PicturePopups.h"
#include "views/contact/PopupManager.h"
#include "views/contact/PopupVoordeelMenuMediator.h"

namespace kelvaro {

void ContextMain::wireContact()
{
    // One manager for the whole context: whoever injects it gets the same object.
    m_injector.mapSingleton<PopupManager>();
    mapPopup<PopupContactMediator>("PopupContactView");
    mapPopup<PopupSendMailMediator>("PopupSendMailView");
    mapPopup<PopupAanbiedingMediator>("PopupAanbiedingView");
    mapPopup<PopupLastMinuteMediator>("PopupLastMinuteView");
    // wireAgenda ties a different mediator to this view name, so the view must suit both.
    mapPopup<PopupOnlineBoekenOvernachtenMediator>("PopupOnlineBoekenView");
    mapPopup<PopupOnlineReserverenMediator>("PopupOnlineReserverenView");
    mapPopup<PopupPictureMediator>("PopupPictureView");
    mapPopup<PopupLandscapeMediator>("PopupLandscapeView");
    mapPopup<PopupVoordeelMenuMediator>("PopupVoordeelMenuView");
    mapPopup<PopupNoLastMinutesMediator>("PopupNoLastMinutesView");
    mapPopup<PopupGeenVoordeelMediator>("PopupGeenVoordeelView");
}

} // namespace kelvaro
