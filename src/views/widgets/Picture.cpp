/*
 * Turns picture bytes into a scene graph texture in three stages. A change of bytes, look or size
 * asks for a polish, which measures the item in device pixels and starts a decode on the thread
 * pool. The decode works on copies alone and posts its result back to the UI thread, where show()
 * stores it and asks for a repaint. The paint step then builds a new node or only moves the one it
 * has. A shared request token ties these together: replacing or dropping it cancels the decode
 * that holds it weakly.
 */
#include "views/widgets/Picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>

namespace kelvaro {
namespace {

struct Decoded
{
    QImage image;
    QSize naturalSize;
    /// In logical pixels, for Natural.
    QSizeF shownSize;
};

// Done to the pixels, because a mask would need a shader.
QImage withRoundCorners(const QImage &image, qreal radius)
{
    // The format needs alpha even if the picture has none, for the corners outside the rounded
    // rectangle stay transparent. The picture itself is the brush.
    QImage rounded(image.size(), QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    painter.drawRoundedRect(rounded.rect(), radius, radius);
    return rounded;
}

Decoded decode(QByteArray bytes, QSize box, Picture::FillMode fillMode, qreal radius, qreal unit,
               qreal ratio)
{
    // The bytes come from outside, so only the two decoders that we need ever see them.
    const char *format = bytes.startsWith("\x89PNG") ? "png" : "jpeg";
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize natural = reader.canRead() ? reader.size() : QSize();
    if (natural.isEmpty())
        return {};

    QSizeF shown;
    if (fillMode == Picture::Natural) {
        // The part of the picture that falls within the item, at one unit a pixel.
        const QSize within = natural.boundedTo(QSize(std::ceil(box.width() / (unit * ratio)),
                                                     std::ceil(box.height() / (unit * ratio))));
        // With a box 100 device pixels wide, a unit of 2 and a ratio of 2, 25 picture pixels are
        // read, shown 50 logical pixels wide and scaled to 100 device pixels.
        reader.setClipRect(QRect({}, within));
        shown = QSizeF(within) * unit;
        box = (shown * ratio).toSize().expandedTo({1, 1});
    } else if (fillMode == Picture::Fit) {
        // A 400x300 picture in a 100x100 box becomes 100x75. The lower bound keeps a very thin
        // picture from losing a side to rounding.
        box = natural.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1});
    } else if (fillMode == Picture::Crop) {
        // The largest centred part with the box's proportions: for a 400x300 picture and a square
        // box, the 300x300 pixels that start at column 50. Stretch has no branch, so the whole
        // picture is forced into the box.
        QRect middle({}, box.scaled(natural, Qt::KeepAspectRatio).expandedTo({1, 1}));
        middle.moveCenter(QRect({}, natural).center());
        reader.setClipRect(middle.intersected({{}, natural}));
    }
    reader.setScaledSize(box);
    reader.setQuality(100);

    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return {radius > 0 ? withRoundCorners(image, radius) : image, natural, shown};
}

} // namespace

Picture::Picture(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    // The look properties are written straight to their members, so this signal is what brings
    // about a new decode.
    connect(this, &Picture::lookChanged, this, &QQuickItem::polish);
}

void Picture::setBytes(const QByteArray &bytes)
{
    if (bytes == m_bytes)
        return;
    m_bytes = bytes;
    // Drops a decode of the earlier bytes even when the new ones are empty, as updatePolish() then
    // returns before it makes a new request.
    m_request.reset();
    if (!m_retainWhileLoading || bytes.isEmpty())
        show({}, {}, {});
    polish();
    Q_EMIT bytesChanged();
}

void Picture::geometryChange(const QRectF &geometry, const QRectF &previous)
{
    QQuickItem::geometryChange(geometry, previous);
    if (geometry.size() != previous.size()) {
        polish();
        // The node is fitted to the new size at once, with the old texture until the new decode
        // arrives.
        update();
    }
}

void Picture::updatePolish()
{
    // The scene's scale counts too: a desktop fits the device to its window.
    const qreal ratio = window()->effectiveDevicePixelRatio()
                        * QLineF(mapToScene({0, 0}), mapToScene({1, 0})).length();
    const QSize box = (size() * ratio).toSize();
    if (m_bytes.isEmpty() || box.isEmpty())
        return;

    // Assigning the new token expires the previous one, and destroying the item expires the last.
    m_request = std::make_shared<Picture *>(this);
    QThreadPool::globalInstance()->start([request = std::weak_ptr(m_request), bytes = m_bytes, box,
                                          fillMode = m_fillMode, radius = m_radius * ratio,
                                          unit = m_pixelUnit, ratio] {
        // A task that was overtaken while it waited in the pool skips the decode.
        if (request.expired())
            return;
        auto deliver = [request, decoded = decode(bytes, box, fillMode, radius, unit, ratio)] {
            if (const auto picture = request.lock())
                (*picture)->show(decoded.image, decoded.naturalSize, decoded.shownSize);
        };
        // The token is locked on the UI thread, where the item lives, so the item cannot be
        // destroyed between the check and the call.
        QMetaObject::invokeMethod(qApp, std::move(deliver), Qt::QueuedConnection);
    });
}

void Picture::show(const QImage &image, QSize naturalSize, QSizeF shownSize)
{
    m_image = image;
    m_naturalSize = naturalSize;
    m_shownSize = shownSize;
    m_textureIsStale = true;
    update();
    Q_EMIT imageChanged();
}

QSGNode *Picture::updatePaintNode(QSGNode *previous, UpdatePaintNodeData *)
{
    // A new image needs a new node; the old one owns its texture and takes it along. After a mere
    // resize the node is kept.
    if (std::exchange(m_textureIsStale, false))
        delete std::exchange(previous, nullptr);
    if (m_image.isNull())
        return nullptr;

    auto *node = static_cast<QSGImageNode *>(previous);
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setTexture(window()->createTextureFromImage(m_image));
        node->setSourceRect(m_image.rect());
    }

    QRectF target = boundingRect();
    // Crop and Stretch fill the whole item, as their pixels were already cut or scaled for it.
    if (m_fillMode == Fit) {
        target.setSize(QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio));
        target.moveCenter(boundingRect().center());
    } else if (m_fillMode == Natural) {
        target.setSize(m_shownSize.boundedTo(size()));
    }
    node->setRect(target);
    return node;
}

} // namespace kelvaro
