#pragma once

#include "views/contact/BookingPopups.h"
#include "vo/agenda/ContentAgendaVO.h"

namespace kelvaro {

/// Books the happening that the agenda's detail screen shows. Its own mediator kind, so that every
/// screen's booking popup reads the listing of that screen.
using PopupOnlineBoekenAgendaMediator =
    BookingLinks<ContentAgendaVO, &ContentAgendaVO::telefoon_boekingsinfo,
                 &ContentAgendaVO::url_boekingsinfo, &ContentAgendaVO::email_boekingsinfo, true>;

} // namespace kelvaro
