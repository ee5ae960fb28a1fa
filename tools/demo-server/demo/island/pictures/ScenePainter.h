#pragma once

#include "demo/island/pictures/Artwork.h"

#include <QRandomGenerator>

class QPainter;

namespace demo {

/// Paints a motif, written "scene:subject" or "scene:subject@light". The seed decides the rest: the
/// time of day, the colours, the lie of the land and what else is about.
class ScenePainter
{
public:
    ScenePainter(QPainter &painter, const QString &motif, quint32 seed);

    /// Fills `area` with a view that is `width` units wide. Scenes are made for 300 by 200 units
    /// around x = 0; a taller view shows more sky.
    void paint(const QRectF &area, qreal width);

private:
    void sky();
    void sea(qreal top);
    void hill(const QColor &colour, qreal y, qreal height);
    void draw(const QString &drawing);
    void perform(const Step &step);
    void place(const QString &choices, QPointF at, qreal scale);
    void shape(const Step &step);
    QColor colour(const QString &name) const;
    qreal between(qreal low, qreal high);

    const Artwork &m_artwork = Artwork::instance();
    QPainter &m_painter;
    QRandomGenerator m_random;
    QString m_scene;
    QString m_subject;
    Light m_light;
    QRectF m_view;
    qreal m_sunX = 0;
    quint32 m_shade = 0;
};

} // namespace demo
