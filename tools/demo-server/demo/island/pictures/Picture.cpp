/*
 * Paints an illustration from its description and remembers the encoded file. bytes() looks in the
 * gallery, which starts with the pictures saved beside the program, and calls paint() only for
 * what is missing there. paint() takes the measures of the form from Layouts, lets ScenePainter
 * fill the upper part and puts the caption below. One mutex guards the gallery, for reading as
 * well as for saving.
 */
#include "demo/island/pictures/Picture.h"

#include "demo/island/pictures/ScenePainter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QPainter>
#include <QSaveFile>

#include <array>
#include <mutex>

using namespace Qt::StringLiterals;

namespace demo {
namespace {

struct Layout
{
    QSize size;
    // The width of the scene in its own units. Thumbnail and Full both have 300 at 3 by 2, which
    // is why they show the same view.
    qreal viewWidth;
    // For JPEG only; a Tile is a PNG and has -1 here.
    int quality;
    qreal sceneShare = 1; ///< The rest of the height is for the caption.
    qreal letterHeight = 0;
};

/// In the order of Picture::Form.
constexpr std::array<Layout, 6> Layouts{{
    {{240, 160}, 300, 60},
    {{1080, 720}, 300, 88},
    {{1600, 320}, 1000, 85},
    {{600, 900}, 170, 85},
    {{400, 400}, 250, -1, 0.76, 34},
    {{900, 1260}, 200, 76, 0.76, 58},
}};

void write(QPainter &painter, const QString &text, QPointF middle, qreal height, const QColor &ink)
{
    const auto strokes = Artwork::instance().lettering(text);
    const auto room = 0.86 * painter.device()->width();
    // The text gets the wanted height unless it would exceed 86% of the picture. On a Tile 400
    // wide there is room for 344 pixels, so strokes 150 wide are scaled by 2.29 instead of 3.4.
    const auto scale = std::min(height / 10, room / strokes.boundingRect().width());
    // The letters stand on y = 0 and reach up to -10, so half their height is added to centre them
    // on `middle`.
    const QTransform placement(scale, 0, 0, scale, middle.x(), middle.y() + 5 * scale);
    painter.strokePath(placement.map(strokes),
                       {ink, 1.7 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
}

void paintCaption(QPainter &painter, const QRectF &panel, const QString &caption, qreal height)
{
    painter.fillRect(panel, QColor(0x17456e));
    const auto lines = caption.split(u'|');
    // With two lines the first moves up and the second down: at a height of 34 by 28.9 and 31.8
    // pixels. Parts after a second '|' are not drawn.
    const QPointF shift(0, lines.size() > 1 ? 0.85 * height : 0);
    write(painter, lines[0], panel.center() - shift, height, Qt::white);
    if (lines.size() > 1)
        write(painter, lines[1], panel.center() + 1.1 * shift, height / 2, QColor(0xf5d58a));
}

QImage withRoundCorners(const QImage &image)
{
    // The painted scene has no alpha channel, so the transparent corners need a new image. Each
    // corner spans 28% of half the side, 56 pixels on a Tile.
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    painter.drawRoundedRect(image.rect(), 28, 28, Qt::RelativeSize);
    return result;
}

QByteArray paint(const Picture &picture)
{
    const auto &layout = Layouts.at(picture.form);
    QImage image(layout.size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect scene(0, 0, image.width(), qRound(image.height() * layout.sceneShare));
    // What follows the first dot of the motif only selects the file type and is not part of the
    // scene.
    ScenePainter(painter, picture.motif.section(u'.', 0, 0), picture.seed)
        .paint(scene, layout.viewWidth);
    if (!picture.caption.isEmpty()) {
        const QRect panel(0, scene.height(), image.width(), image.height() - scene.height());
        paintCaption(painter, panel, picture.caption, layout.letterHeight);
    }
    painter.end();

    QBuffer file;
    if (picture.form == Picture::Tile)
        withRoundCorners(image).save(&file, "PNG");
    else if (picture.motif.endsWith(u".png"))
        image.save(&file, "PNG");
    else
        image.save(&file, "JPEG", layout.quality);
    return file.data();
}

struct Gallery
{
    Gallery()
    {
        QFile file(QCoreApplication::applicationDirPath() + u"/demo-pictures"_s);
        QDataStream stream(&file);
        // Without the file the gallery starts empty and each picture is painted when first asked
        // for.
        if (file.open(QIODevice::ReadOnly))
            stream >> files;
    }

    std::mutex mutex;
    QHash<QString, QByteArray> files;
};

Gallery &gallery()
{
    static Gallery instance;
    return instance;
}

} // namespace

QByteArray Picture::bytes() const
{
    // The lock is held during painting too, so a second caller waits instead of painting the same
    // picture again. paint() must not call bytes(), as this mutex cannot be locked twice by one
    // thread.
    const std::scoped_lock lock(gallery().mutex);
    // The key covers the description but not the artwork. After a change to the drawings, an
    // existing "demo-pictures" file still supplies the old bytes for the keys it has.
    auto &file = gallery().files[u"%1 %2 %3 "_s.arg(motif).arg(seed).arg(form) + caption];
    if (file.isEmpty())
        file = paint(*this);
    return file;
}

bool savePaintedPictures(const QString &fileName)
{
    const std::scoped_lock lock(gallery().mutex);
    // QSaveFile replaces the target only on commit(), so a failed write leaves an earlier file
    // intact.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&file);
    stream << gallery().files;
    return file.commit();
}

} // namespace demo
