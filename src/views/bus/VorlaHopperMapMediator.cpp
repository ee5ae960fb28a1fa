#include "views/bus/VorlaHopperMapMediator.h"

#include "messages/shell/Navigation.h"
#include "models/ApplicationModel.h"
#include "models/Configuration.h"
#include "models/bus/VorlaHopper.h"
#include "models/shell/DeviceManager.h"
#include "platform/http/HttpClient.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using Stop = VorlaHopperBusstopVO;

/// The colour of a stop's picture; "" for a picture that the map does not know.
QString colourOf(const QString &icon)
{
    if (icon == Stop::VORLAHOPPER_HALTE_PAARS)
        return u"purple"_s;
    if (icon == Stop::VORLAHOPPER_HALTE_ROOD)
        return u"red"_s;
    if (icon == Stop::VORLAHOPPER_HALTE_BLAUW)
        return u"blue"_s;
    if (icon == Stop::VORLAHOPPER_HALTE_GROEN)
        return u"green"_s;
    return {};
}

} // namespace

VorlaHopperMapMediator::VorlaHopperMapMediator(framework::Injector &injector)
    : ScreenMediator(injector)
    , m_tiles(new MapTiles(inject<platform::HttpClient>(), inject<Configuration>().mapTiles, this))
{
    const QStringList centre = inject<Configuration>().islandCentre.split(u',');
    m_latitude = centre.value(0).toDouble();
    m_longitude = centre.value(1).toDouble();
    // The whole island in view: an upright phone needs one level more room.
    auto &device = m_model.deviceManager;
    device.determineOrientation();
    if (device.orientationIsPortrait() && !device.deviceIsTablet())
        m_zoomLevel = MIN_ZOOM_LEVEL;
    m_zoomOutEnabled = m_zoomLevel > MIN_ZOOM_LEVEL;
    initMap();
}

void VorlaHopperMapMediator::onRegister()
{
    dispatch(ChangeBackButtonEvent{.exit = false});
}

void VorlaHopperMapMediator::initMap()
{
    m_markerSets = {{HALTES_SMALL, markerSet(ICON_SIZE_SMALL)},
                    {HALTES_MEDIUM, markerSet(ICON_SIZE_MEDIUM)},
                    {HALTES_LARGE, markerSet(ICON_SIZE_LARGE)}};

    // One line per route, through its segments in the order of the table.
    QList<MapPoint> route28;
    QList<MapPoint> route629;
    for (const auto &segment : m_model.vorlaHopperRoutes.rows()) {
        QList<MapPoint> *line = segment->line == VorlaHopperRouteVO::VORLAHOPPER_ROUTE_28 ? &route28
                                : segment->line == VorlaHopperRouteVO::VORLAHOPPER_ROUTE_629
                                    ? &route629
                                    : nullptr;
        if (!line)
            continue;
        line->append({segment->start_latitude, segment->start_longitude});
        line->append({segment->end_latitude, segment->end_longitude});
    }
    m_lines = {{u"route28"_s, u"#6F58FF"_s, route28}, {u"route629"_s, u"#5DB257"_s, route629}};
}

QList<MapMarker> VorlaHopperMapMediator::markerSet(int size) const
{
    // Labels are decided once, by the zoom level at which the map opens.
    const bool labelled = m_zoomLevel >= 18;
    QList<MapMarker> markers;
    for (const auto &stop : m_model.vorlaHopperHaltes.rows()) {
        const QString colour = colourOf(stop->icon);
        markers.append({
            .key = stop->name,
            .latitude = stop->latitude,
            .longitude = stop->longitude,
            .icon = colour.isEmpty() ? u"purple"_s : colour,
            .size = size,
            .label = labelled ? stop->name : QString(),
        });
    }
    return markers;
}

void VorlaHopperMapMediator::zoomIn()
{
    zoomTo(m_zoomLevel + 1);
}

void VorlaHopperMapMediator::zoomOut()
{
    if (m_zoomLevel > MIN_ZOOM_LEVEL)
        zoomTo(m_zoomLevel - 1);
}

void VorlaHopperMapMediator::zoomTo(int level)
{
    const int previous = m_zoomLevel;
    m_zoomLevel = level < MIN_ZOOM_LEVEL ? previous : level;
    const int current = m_zoomLevel;
    // Through the medium set, so that a jump over two bands ends with the right one.
    if (previous < ZOOM_LEVEL_MEDIUM && current >= ZOOM_LEVEL_MEDIUM)
        m_markerSet = HALTES_MEDIUM;
    if (previous < ZOOM_LEVEL_LARGE && current >= ZOOM_LEVEL_LARGE)
        m_markerSet = HALTES_LARGE;
    if (previous >= ZOOM_LEVEL_LARGE && current < ZOOM_LEVEL_LARGE)
        m_markerSet = HALTES_MEDIUM;
    if (previous >= ZOOM_LEVEL_MEDIUM && current < ZOOM_LEVEL_MEDIUM)
        m_markerSet = HALTES_SMALL;
    // After every zoom, also one by gesture.
    m_zoomOutEnabled = m_zoomLevel > MIN_ZOOM_LEVEL;
    Q_EMIT zoomChanged();
}

void VorlaHopperMapMediator::showInfo(const QString &name)
{
    // After a reload a marker may name a stop that is gone: that opens nothing.
    const auto stop = m_model.vorlaHopperHaltes.getItemByName(name);
    if (!stop)
        return;
    m_model.busstopInfoPopupMediated = true;
    auto &info = popup<PopupBusstopInfoMediator>();
    info.setValues(*stop);
    info.open();
}

void PopupBusstopInfoMediator::setValues(const VorlaHopperBusstopVO &stop)
{
    m_header = stop.name;
    m_omschrijving = u"Buslijn: "_s + stop.popup;
    m_icon = colourOf(stop.icon);
    Q_EMIT changed();
}

} // namespace kelvaro
