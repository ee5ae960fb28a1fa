/*
 * Turns the booking fields that links() picks from a record into enabled buttons, and a tap on one
 * of them into a telephone, web or mail link.
 */
#include "views/contact/BookingPopups.h"

#include "models/ApplicationModel.h"
#include "models/shell/DeviceManager.h"
#include "views/contact/PopupTexts.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

void PopupOnlineBoekenMediator::displayContent(const ContentVO &content)
{
    const auto found = links(content);
    if (!found)
        return;
    m_links = *found;
    // A tablet offers the call only if callsFromTablet() allows it; other devices need just a
    // number.
    const bool calls = callsFromTablet() || !m_model.deviceManager.deviceIsTablet();
    m_enabled = enabledOf({
        {u"btnTelefoon"_s, calls && !m_links.telefoon.isEmpty()},
        {u"btnWebsite"_s, !m_links.url.isEmpty()},
        {u"btnEmail"_s, !m_links.email.isEmpty()},
    });
}

void PopupOnlineBoekenMediator::activate(const QString &control)
{
    // An enabled button had a non-empty field, so no link is built from nothing.
    if (!m_enabled.contains(control))
        return;
    if (control == "btnTelefoon"_L1)
        openLink(QUrl(u"tel:"_s + m_links.telefoon));
    else if (control == "btnWebsite"_L1)
        openLink(PopupTexts::webLink(m_links.url, u"http://"_s));
    else if (control == "btnEmail"_L1)
        openLink(PopupTexts::bookingMail(m_links.email, m_links.titel));
}

} // namespace kelvaro
