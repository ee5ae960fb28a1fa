#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QString>

namespace demo {

/// One instruction of a drawing; the README lists them.
struct Step
{
    QString verb;
    QString name; ///< A colour, or the drawings to choose from.
    QList<qreal> numbers;
    QPainterPath path;  ///< The outline of a plain shape, or the strokes of a text.
    qreal penWidth = 0; ///< 0 for a filled shape.
};

/// A time of day.
struct Light
{
    QColor zenith;
    QColor horizon;
    QColor sun;
    qreal sunY = 0;
    QColor tint;                ///< Mixed into every colour, as strongly as its alpha says.
    QHash<QString, QColor> own; ///< What the tint does not reach, such as lit windows.
};

/// The parsed data/artwork.json.
struct Artwork
{
    static const Artwork &instance();

    /// The strokes of `text` in capitals 10 high, centred on x = 0 and standing on y = 0. They are
    /// drawn from our own alphabet, since fonts would need a display.
    QPainterPath lettering(const QString &text) const;

    QHash<QString, QList<QColor>> colours; ///< With several shades, each figure picks one.
    QHash<QString, Light> lights;
    QHash<QChar, QPainterPath> letters;
    QHash<QString, QList<Step>> drawings;
};

} // namespace demo
