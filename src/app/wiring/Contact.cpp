#include "app/ContextMain.h"
#include "views/contact/BookingPopups.h"
#include "views/contact/DealPopups.h"
#include "views/contact/EmptyListPopups.h"
#include "views/contact/ParticipantPopups.h"

namespace kelvaro {

void ContextMain::wireContact()
{
    mapPopup<PopupContactMediator>("PopupContactView");
    mapPopup<PopupSendMailMediator>("PopupSendMailView");
    mapPopup<PopupAanbiedingMediator>("PopupAanbiedingView");
    mapPopup<PopupLastMinuteMediator>("PopupLastMinuteView");
    mapPopup<PopupOnlineBoekenOvernachtenMediator>("PopupOnlineBoekenView");
    mapPopup<PopupOnlineReserverenMediator>("PopupOnlineReserverenView");
    mapPopup<PopupNoLastMinutesMediator>("PopupNoLastMinutesView");
    mapPopup<PopupGeenVoordeelMediator>("PopupGeenVoordeelView");
}

} // namespace kelvaro
