#pragma once

#include <QByteArray>

namespace demo {

class DemoServer;

/// The map of Vorla as square tiles of 256 pixels in the web's Mercator grid, as PNG; a tile beyond
/// the grid is all sea. A pure function of its numbers.
QByteArray mapTile(int zoom, int x, int y);

/// A profile picture of the social network, different by name.
QByteArray avatar(const QString &name);

/// Serves them at /tiles/zoom/x/y.png and /icons/name.png.
void publishTiles(DemoServer &server);

} // namespace demo
