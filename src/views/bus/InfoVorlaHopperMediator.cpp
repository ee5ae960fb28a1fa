/*
 * Swaps an explanation for a web map and back, and turns a back event into a request for the home
 * screen.
 */
#include "views/bus/InfoVorlaHopperMediator.h"

#include "messages/shell/Navigation.h"
#include "models/ApplicationModel.h"
#include "models/shell/GeolocationManager.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

void InfoVorlaHopperMediator::onRegister()
{
    listen<GoBackEvent>([this] { request<GoHomeSignal>(); });
}

QString InfoVorlaHopperMediator::mapLabel() const
{
    return m_mapShown ? u"Informatie"_s : u"Kaart"_s;
}

void InfoVorlaHopperMediator::toggleMap()
{
    m_mapShown = !m_mapShown;
    if (m_mapShown)
        m_page = m_model.geolocationManager.urlGoogleMapsVorlaHopper();
    // One signal covers label, flag and page, so it follows both assignments.
    Q_EMIT changed();
}

} // namespace kelvaro
