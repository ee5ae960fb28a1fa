/*
 * Paints a scene from the steps in the artwork, varied by a seeded random generator. paint() sets
 * up the coordinates, then sky() and the scene's drawing follow; draw() and perform() run through
 * the steps, and place() calls draw() again for figures within figures. The view, the position of
 * the sun and the current shade are shared by these methods. Since all variation comes from one
 * sequence of random numbers, adding, removing or moving a draw changes everything painted after
 * it.
 */
#include "demo/island/pictures/ScenePainter.h"

#include "demo/island/DataFile.h"

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace demo {
namespace {

// The lower edge of each view in scene units. Taller pictures show more sky, not more ground.
constexpr qreal Bottom = 200;

// A share of 0 gives `base` and 1 gives `other`; the alpha is that of `base` in either case.
QColor mixed(const QColor &base, const QColor &other, float share)
{
    const auto mix = [share](float from, float to) { return from + (to - from) * share; };
    return QColor::fromRgbF(mix(base.redF(), other.redF()), mix(base.greenF(), other.greenF()),
                            mix(base.blueF(), other.blueF()), base.alphaF());
}

QLinearGradient fade(qreal top, const QColor &from, qreal bottom, const QColor &to)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setStops({{0, from}, {1, to}});
    return gradient;
}

template<typename Entry>
Entry lookUp(const QHash<QString, Entry> &entries, const QString &name)
{
    if (!entries.contains(name))
        reject(u"The artwork has no \"%1\""_s.arg(name));
    return entries[name];
}

} // namespace

// A motif is "scene:subject@light". The colon is needed for a light even without a subject, as in
// "scene:@noon", because the scene's name runs up to the colon.
ScenePainter::ScenePainter(QPainter &painter, const QString &motif, quint32 seed)
    : m_painter(painter)
    , m_random(seed)
    , m_scene(motif.section(u':', 0, 0))
    , m_subject(motif.section(u':', 1).section(u'@', 0, 0))
{
    static const QStringList daylight{u"morning"_s, u"noon"_s,    u"noon"_s,
                                      u"breeze"_s,  u"evening"_s, u"sunset"_s};
    const auto light = motif.section(u'@', 1);
    // Noon is in the list twice and so comes up in a third of the cases. Naming a light skips this
    // draw, so the same seed then gives a different scene.
    m_light = lookUp(m_artwork.lights,
                     light.isEmpty() ? daylight[m_random.bounded(daylight.size())] : light);
}

void ScenePainter::paint(const QRectF &area, qreal width)
{
    const auto scale = area.width() / width;
    const auto height = area.height() / scale;
    // x = 0 is the middle. A picture of 240 by 160 with a width of 300 has 0.8 pixels per unit and
    // shows y from 0 to 200; one of 600 by 900 with a width of 170 starts at y = -55.
    m_view = {-width / 2, Bottom - height, width, height};
    m_shade = m_random.generate();

    m_painter.save();
    // Figures may reach beyond the view, and without the clip they would paint over what lies
    // around the area.
    m_painter.setClipRect(area, Qt::IntersectClip);
    m_painter.translate(area.center().x(), area.bottom() - Bottom * scale);
    // Half of the scenes are mirrored; shape() turns their texts back.
    m_painter.scale(m_random.bounded(2) ? scale : -scale, scale);
    m_painter.setPen(Qt::NoPen);
    sky();
    draw(m_scene);
    m_painter.restore();
}

void ScenePainter::sky()
{
    m_painter.fillRect(m_view, fade(m_view.top(), m_light.zenith, 120, m_light.horizon));
    // Must be set before the scene is drawn, as sea() puts its glitter below the sun. In a view
    // 300 wide the sun is 72 to 114 units from the middle.
    m_sunX = m_view.width() * between(0.24, 0.38) * (m_random.bounded(2) ? 1 : -1);
    for (const auto &[radius, alpha] : {std::pair{30, 30}, {21, 55}, {13, 255}}) {
        auto glow = m_light.sun;
        glow.setAlpha(alpha);
        m_painter.setBrush(glow);
        m_painter.drawEllipse(QPointF(m_sunX, m_light.sunY), radius, radius);
    }
    draw(u"weather"_s);
}

void ScenePainter::sea(qreal top)
{
    m_painter.fillRect(
        QRectF(m_view.left(), top, m_view.width(), Bottom - top),
        fade(top, mixed(colour(u"sea"_s), m_light.horizon, 0.2F), top + 60, colour(u"swell"_s)));
    m_painter.setBrush(colour(u"spray"_s));
    for (int i = 0; i < 20; ++i) {
        // Every other glint lies within 12 units of the sun's x, the rest anywhere across the
        // view. They go down in steps of 2 units.
        const bool underTheSun = i % 2;
        const auto x = underTheSun ? m_sunX + between(-12, 12) : m_view.width() * between(-.5, .5);
        const auto length = between(6, 20);
        m_painter.drawRoundedRect(QRectF(x - length / 2, top + 2 + i * 2, length, 1), 0.5, 0.5);
    }
}

void ScenePainter::hill(const QColor &colour, qreal y, qreal height)
{
    const auto phase = between(0, 6.3);
    const auto stretch = between(30, 48);
    // The outline starts with the lower corners, right then left, so that the wave from left to
    // right closes it without crossing itself.
    QPolygonF outline{m_view.bottomRight(), m_view.bottomLeft()};
    for (int offset = 0; offset < m_view.width() + 2; offset += 2) {
        const auto x = m_view.left() + offset;
        // The weights add up to 1, so a hill at y = 130 with a height of 8 stays between 122 and
        // 138.
        const auto wave = 0.75 * std::sin(x / stretch + phase) + 0.25 * std::sin(x / 19 - phase);
        outline.append({x, y + height * wave});
    }
    m_painter.setBrush(colour);
    m_painter.drawPolygon(outline);
}

void ScenePainter::draw(const QString &drawing)
{
    // Drawings can contain others to any depth, but one that always places itself would never end.
    for (const auto &step : lookUp(m_artwork.drawings, drawing))
        perform(step);
}

void ScenePainter::perform(const Step &step)
{
    const auto &n = step.numbers;
    if (step.verb == u"put") {
        place(step.name, {n[0], n[1]}, n[2]);
    } else if (step.verb == u"row") {
        // The numbers are x, y, spacing, count and scale: "0 150 20 5 1" places five figures at x
        // = 0, 20, 40, 60 and 80.
        for (int i = 0; i < n[3]; ++i)
            place(step.name, {n[0] + i * n[2], n[1]}, n[4]);
    } else if (step.verb == u"strew") {
        for (int i = 0; i < n[0]; ++i) {
            // Each figure gets a strip of its own, so they spread over the whole view: three in a
            // width of 300 have 100 units each. The braces also fix the order of the two random
            // draws.
            const QPointF at{m_view.left() + m_view.width() * (i + between(0, 1)) / n[0],
                             between(n[1], n[2])};
            place(step.name, at, n[3] * between(0.7, 1.2));
        }
    } else if (step.verb == u"hill") {
        hill(colour(step.name), n[0], n[1]);
    } else if (step.verb == u"sea") {
        sea(step.name.toDouble());
    } else {
        shape(step);
    }
}

void ScenePainter::place(const QString &choices, QPointF at, qreal scale)
{
    const auto names = choices.split(u'|');
    const auto &name = names[m_random.bounded(names.size())];
    // The stripes of an awning are parts of one figure, and share its colours.
    const auto outerShade = name == u"awning" || name == u"balcony"
                                ? m_shade
                                : std::exchange(m_shade, m_random.generate());
    m_painter.save();
    m_painter.translate(at);
    // A negative scale mirrors the figure but must not turn it upside down, hence the absolute
    // value for y.
    m_painter.scale(scale, std::abs(scale));
    // "$" stands for the subject of the motif, so a scene that uses it needs one.
    draw(name == u"$" ? m_subject : name);
    m_painter.restore();
    // Going back to the outer shade keeps the remaining parts of the surrounding figure in its own
    // colours.
    m_shade = outerShade;
}

void ScenePainter::shape(const Step &step)
{
    auto path = step.path;
    if (step.verb == u"text") {
        // In a mirrored scene a sign must still be legible.
        const qreal direction = m_painter.transform().m11() < 0 ? -1 : 1;
        path = QTransform(direction, 0, 0, 1, step.numbers[0], step.numbers[1]).map(path);
    }
    const auto paint = colour(step.name);
    if (step.penWidth > 0)
        m_painter.strokePath(path,
                             {paint, step.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    else
        m_painter.fillPath(path, paint);
}

QColor ScenePainter::colour(const QString &name) const
{
    // The name must be among the colours even if the light has its own value for it, because this
    // lookup comes first.
    const auto shades = lookUp(m_artwork.colours, name);
    // The shade stays the same throughout a figure, so all its parts of one colour match.
    const auto &shade = shades[m_shade % shades.size()];
    return m_light.own.value(name, mixed(shade, m_light.tint, m_light.tint.alphaF()));
}

qreal ScenePainter::between(qreal low, qreal high)
{
    // `low` can occur, `high` cannot; equal limits give `low`.
    return low + m_random.bounded(high - low);
}

} // namespace demo
