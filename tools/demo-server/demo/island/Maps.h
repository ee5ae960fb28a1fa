#pragma once

namespace demo {

class DemoServer;
class Island;

/// Stands in for the public maps service: its script, drawn with Leaflet from the system's
/// libjs-leaflet, a geocoder that knows the island's addresses, a route planner, and its web maps
/// page. `island` must outlive `server`.
void publishMaps(const Island &island, DemoServer &server);

} // namespace demo
