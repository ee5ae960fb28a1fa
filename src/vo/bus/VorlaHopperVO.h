#pragma once

#include "vo/Fields.h"

namespace kelvaro {

/// A stop of the bus-hopper's map.
struct VorlaHopperBusstopVO : record::Record
{
    static constexpr QLatin1String VORLAHOPPER_HALTE_PAARS{"busstop-purple.png"};
    static constexpr QLatin1String VORLAHOPPER_HALTE_ROOD{"busstop-red.png"};
    static constexpr QLatin1String VORLAHOPPER_HALTE_BLAUW{"busstop-blue.png"};
    static constexpr QLatin1String VORLAHOPPER_HALTE_GROEN{"busstop-green.png"};

    QString name;
    double latitude = qQNaN();
    double longitude = qQNaN();
    /// The file name of its marker picture on the page.
    QString icon;
    /// The page's text about the stop, without its name.
    QString popup;

    static const record::Type &type();
};

/// A straight piece of a bus-hopper line.
struct VorlaHopperRouteVO : record::Record
{
    static constexpr unsigned VORLAHOPPER_ROUTE_28 = 28;
    static constexpr unsigned VORLAHOPPER_ROUTE_629 = 629;

    QString name;
    double line = qQNaN();
    double start_latitude = qQNaN();
    double start_longitude = qQNaN();
    double end_latitude = qQNaN();
    double end_longitude = qQNaN();

    static const record::Type &type();
};

} // namespace kelvaro
