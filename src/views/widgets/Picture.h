#pragma once

#include <QImage>
#include <QQuickItem>

#include <memory>

namespace kelvaro {

/// Shows a JPEG or PNG given as bytes. It is decoded off the UI thread, at the size shown; bytes
/// that are no picture show nothing, and a decode that has been overtaken is dropped.
class Picture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QByteArray bytes READ bytes WRITE setBytes NOTIFY bytesChanged)
    Q_PROPERTY(FillMode fillMode MEMBER m_fillMode NOTIFY lookChanged)
    /// For Natural: the logical pixels that one pixel of the picture takes.
    Q_PROPERTY(qreal pixelUnit MEMBER m_pixelUnit NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
    /// Keeps showing the earlier picture until the next one is ready. Not for reused rows.
    Q_PROPERTY(bool retainWhileLoading MEMBER m_retainWhileLoading NOTIFY lookChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY imageChanged)
    /// The picture's own size in pixels; empty while none shows.
    Q_PROPERTY(QSize naturalSize READ naturalSize NOTIFY imageChanged)

public:
    /// Natural draws the picture at its own size from the top left corner, cut at the item.
    enum FillMode { Crop, Fit, Stretch, Natural };
    Q_ENUM(FillMode)

    explicit Picture(QQuickItem *parent = nullptr);

    QByteArray bytes() const { return m_bytes; }
    void setBytes(const QByteArray &bytes);
    bool isReady() const { return !m_image.isNull(); }
    QSize naturalSize() const { return m_naturalSize; }

Q_SIGNALS:
    void bytesChanged();
    void lookChanged();
    void imageChanged();

protected:
    void geometryChange(const QRectF &geometry, const QRectF &previous) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *previous, UpdatePaintNodeData *) override;

private:
    void show(const QImage &image, QSize naturalSize, QSizeF shownSize);

    QByteArray m_bytes;
    FillMode m_fillMode = Crop;
    qreal m_pixelUnit = 1;
    qreal m_radius = 0;
    bool m_retainWhileLoading = false;

    QImage m_image;
    QSize m_naturalSize;
    /// In logical pixels, for Natural.
    QSizeF m_shownSize;
    bool m_textureIsStale = false;
    /// The decode under way holds this weakly, and so sees when it is no longer wanted.
    std::shared_ptr<Picture *> m_request;
};

} // namespace kelvaro
