/*
 * Draws map tiles and profile pictures on request and serves them as PNG. A request for a tile is
 * split into zoom, column and row; mapTile() then projects the shapes of Geography into the
 * picture of the whole world at that zoom and shifts them by the tile's corner. No tile depends on
 * another, and neighbours fit together because they share this projection.
 */
#include "demo/island/Tiles.h"

#include "demo/DemoServer.h"
#include "demo/island/Geography.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace demo {
namespace {

constexpr int tileSize = 256;

/// The point in the whole world's picture at that zoom.
QPointF worldPoint(const Position &position, int zoom)
{
    const double scale = tileSize * std::exp2(zoom);
    const double latitude = position.latitude * std::numbers::pi / 180;
    // Zoom 1 makes the world 512 pixels wide, so latitude 0 and longitude 0 land on (256, 256). y
    // grows southwards, hence the "1 -" before the northward Mercator value.
    return {(position.longitude + 180) / 360 * scale,
            (1 - std::asinh(std::tan(latitude)) / std::numbers::pi) / 2 * scale};
}

// `origin` is the tile's top left corner in the world's picture. Points may fall outside the tile,
// where the painter cuts them off.
QPolygonF polygon(const QList<Position> &points, int zoom, QPointF origin)
{
    QPolygonF shape;
    for (const Position &point : points)
        shape.append(worldPoint(point, zoom) - origin);
    return shape;
}

} // namespace

QByteArray mapTile(int zoom, int x, int y)
{
    QImage image(tileSize, tileSize, QImage::Format_RGB32);
    image.fill(QColor(0x9c, 0xc9, 0xe8));
    // The clamp comes before the range check because a shift by a negative or too large number is
    // undefined. Up to zoom 22 the largest x * tileSize stays below 2^30, which fits an int.
    const int tiles = 1 << std::clamp(zoom, 0, 22);
    if (zoom >= 0 && zoom <= 22 && x >= 0 && y >= 0 && x < tiles && y < tiles) {
        const Geography &map = Geography::instance();
        const QPointF origin(x * tileSize, y * tileSize);
        // The painter lives only in this block, so it has finished by the time the image is saved.
        // Later shapes cover earlier ones: land, dunes, woods, roads, villages.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0xd9, 0xc8, 0x9e), 2));
        painter.setBrush(QColor(0xf3, 0xe9, 0xcf));
        painter.drawPolygon(polygon(map.outline, zoom, origin));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xe8, 0xd9, 0xb0));
        for (const auto &dune : map.dunes)
            painter.drawPolygon(polygon(dune.points, zoom, origin));
        painter.setBrush(QColor(0xa9, 0xcf, 0x9a));
        for (const auto &wood : map.woods)
            painter.drawPolygon(polygon(wood.points, zoom, origin));
        // Zoom 9 and below give 1 pixel, zoom 12 gives 3.6 and zoom 17 reaches the limit of 9.
        const double roadWidth = std::clamp((zoom - 9) * 1.2, 1.0, 9.0);
        painter.setBrush(Qt::NoBrush);
        // All roads are drawn in the darker, wider colour first and then in white. That leaves an
        // edge of 1 pixel on both sides, and no edge runs across a junction.
        for (const auto &[colour, width] : {std::pair{QColor(0xc8, 0xb8, 0x90), roadWidth + 2},
                                            std::pair{QColor(Qt::white), roadWidth}}) {
            painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            for (const auto &road : map.roads)
                painter.drawPolyline(polygon(road.points, zoom, origin));
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xd8, 0x9a, 0x86));
        for (const auto &village : map.villages) {
            // The radius is 3 pixels up to zoom 9, 15 at zoom 13 and at most 40.
            const double radius = std::clamp((zoom - 8) * 3.0, 3.0, 40.0);
            painter.drawEllipse(worldPoint(village.position, zoom) - origin, radius, radius);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray avatar(const QString &name)
{
    QImage image(96, 96, QImage::Format_RGB32);
    const QColor colours[] = {QColor(0x1c, 0x5a, 0x96), QColor(0xb4, 0x49, 0x1a),
                              QColor(0x2b, 0x70, 0x34), QColor(0x7b, 0x3f, 0xa0)};
    // The name only selects one of the four backgrounds; the figure is the same for all.
    image.fill(colours[qHash(name) % std::size(colours)]);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf4, 0xb8, 0x40));
    painter.drawEllipse(QPointF(48, 40), 18, 18);
    painter.setBrush(QColor(255, 255, 255, 200));
    QPainterPath wave;
    wave.moveTo(0, 70);
    wave.cubicTo(24, 58, 48, 82, 96, 66);
    wave.lineTo(96, 96);
    wave.lineTo(0, 96);
    painter.drawPath(wave);
    // The image must not be saved while the painter is still at work on it.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void publishTiles(DemoServer &server)
{
    server.addPage(u"/icons/*"_s, [](const Query &query) {
        return Page{"image/png", avatar(query.path)};
    });
    server.addPage(u"/tiles/*"_s, [](const Query &query) {
        QString name = query.path.mid(u"/tiles/"_s.size());
        const bool png = name.endsWith(u".png"_s);
        // The ending is tested before this cut, since chop() removes four characters whatever they
        // are. "12/2100/1350.png" leaves the three parts of tile 12, 2100, 1350.
        name.chop(4);
        const QStringList parts = name.split(u'/');
        if (!png || parts.size() != 3)
            return Page{"text/plain", "Geen tegel", 404};
        return Page{"image/png", mapTile(parts[0].toInt(), parts[1].toInt(), parts[2].toInt())};
    });
}

} // namespace demo
