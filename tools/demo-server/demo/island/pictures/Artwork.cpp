/*
 * Turns the artwork data into colours, lights, letters and drawing steps that can be painted
 * without further parsing. load() runs once, on the first call of instance(), and the result is
 * shared and constant from then on. Each drawing becomes a list of steps: plain shapes and texts
 * get their finished path here, while the other verbs keep their numbers for ScenePainter. Names
 * of colours and drawings are not looked up until something is painted.
 */
#include "demo/island/pictures/Artwork.h"

#include "demo/island/DataFile.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTransform>

using namespace Qt::StringLiterals;

namespace demo {
namespace {

// Only spaces separate numbers; a word that is not a number counts as 0.
QList<qreal> numbersIn(const QString &text)
{
    QList<qreal> numbers;
    for (const auto &word : text.split(u' ', Qt::SkipEmptyParts))
        numbers.append(word.toDouble());
    return numbers;
}

QPolygonF points(const QList<qreal> &numbers)
{
    QPolygonF result;
    // An odd number at the end has no partner and is dropped.
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
        result.append({numbers[i], numbers[i + 1]});
    return result;
}

/// Reads the absolute commands M, L, Q, C and Z of SVG's path notation.
QPainterPath curve(const QString &text)
{
    static const QRegularExpression command(u"([MLQCZ])([^MLQCZ]*)"_s);
    QPainterPath path;
    for (const auto &match : command.globalMatch(text)) {
        // Apart from M and Z the number of points, not the letter, selects the curve: one makes a
        // line, two a quadratic and three a cubic. A command therefore takes a single set of
        // points, without SVG's shorthand of several sets after one letter.
        const auto at = points(numbersIn(match.captured(2)));
        if (at.isEmpty())
            path.closeSubpath();
        else if (match.captured(1) == u"M")
            path.moveTo(at[0]);
        else if (at.size() == 1)
            path.lineTo(at[0]);
        else if (at.size() == 2)
            path.quadTo(at[0], at[1]);
        else
            path.cubicTo(at[0], at[1], at[2]);
    }
    return path;
}

Step parseStep(const QString &text, const Artwork &artwork)
{
    Step step{text.section(u' ', 0, 0), text.section(u' ', 1, 1)};
    auto rest = text.section(u' ', 2);
    // The stroked verbs have their pen width before the other numbers: "ring white 2 0 0 5" is a
    // circle of radius 5 around (0, 0), drawn with a pen of 2.
    if (step.verb == u"line" || step.verb == u"stroke" || step.verb == u"ring") {
        step.penWidth = rest.section(u' ', 0, 0).toDouble();
        rest = rest.section(u' ', 1);
    }
    step.numbers = numbersIn(rest);

    const auto &n = step.numbers;
    if (step.verb == u"rect") {
        // The fifth number, the corner radius, may be left out and is then 0. In the same way an
        // oval without a fourth number is a circle.
        step.path.addRoundedRect(n[0], n[1], n[2], n[3], n.value(4), n.value(4));
    } else if (step.verb == u"oval" || step.verb == u"ring") {
        step.path.addEllipse({n[0], n[1]}, n[2], n.value(3, n[2]));
    } else if (step.verb == u"poly" || step.verb == u"line") {
        step.path.addPolygon(points(n));
    } else if (step.verb == u"fill" || step.verb == u"stroke") {
        step.path = curve(rest);
    } else if (step.verb == u"text") {
        // The numbers are x, y and height, and the words follow. Letters are 10 high, so a height
        // of 8 scales them by 0.8. The position is not applied here: ScenePainter adds it once it
        // knows whether the scene is mirrored.
        step.path = QTransform::fromScale(n[2] / 10, n[2] / 10)
                        .map(artwork.lettering(rest.section(u' ', 3)));
        step.penWidth = n[2] / 5.5;
    }
    return step;
}

Light parseLight(const QJsonObject &json)
{
    const auto colour = [&](QStringView key) { return QColor(json[key].toString()); };
    Light light{colour(u"zenith"), colour(u"horizon"), colour(u"sun"), json[u"sunY"].toDouble(),
                colour(u"tint")};
    const auto own = json[u"own"].toObject();
    for (const auto &name : own.keys())
        light.own[name] = QColor(own[name].toString());
    return light;
}

Artwork load()
{
    const auto file = dataFile(u"artwork"_s);
    const auto each = [&](QStringView section, const auto &take) {
        const auto members = file[section].toObject();
        for (const auto &name : members.keys())
            take(name, members[name]);
    };

    Artwork artwork;
    each(u"colours", [&](const QString &name, const QJsonValue &shades) {
        for (const auto &shade : shades.toString().split(u' '))
            artwork.colours[name].append(QColor(shade));
    });
    each(u"lights", [&](const QString &name, const QJsonValue &light) {
        artwork.lights[name] = parseLight(light.toObject());
    });
    // The letters must be read before the drawings, because parseStep() needs them for its texts.
    each(u"letters", [&](const QString &name, const QJsonValue &strokes) {
        artwork.letters[name.front()] = curve(strokes.toString());
    });
    each(u"drawings", [&](const QString &name, const QJsonValue &lines) {
        auto &steps = artwork.drawings[name];
        // A drawing may be one text or a list of texts. Both are joined and split again at "; ",
        // so a sign's words cannot contain that pair of characters.
        const auto text = lines.toVariant().toStringList().join(u"; ");
        for (const auto &step : text.split(u"; "_s, Qt::SkipEmptyParts))
            steps.append(parseStep(step, artwork));
    });
    return artwork;
}

} // namespace

const Artwork &Artwork::instance()
{
    static const Artwork artwork = load();
    return artwork;
}

QPainterPath Artwork::lettering(const QString &text) const
{
    constexpr qreal gap = 3.3;
    constexpr qreal blank = 5;
    QPainterPath strokes;
    qreal x = 0;
    for (const auto character : text.toUpper()) {
        if (character == u' ') {
            x += blank;
            continue;
        }
        if (!letters.contains(character))
            reject(u"The alphabet lacks a letter of \"%1\""_s.arg(text));
        const auto letter = letters[character];
        strokes.addPath(letter.translated(x, 0));
        // The pen moves on by the letter's right edge, so letters are expected to start at x = 0
        // in the data.
        x += letter.boundingRect().right() + gap;
    }
    // x has one gap too many at its end. Two letters 6 wide leave x at 18.6 but end at 15.3, and
    // (3.3 - 18.6) / 2 = -7.65 centres them. The -10 lifts the letters onto the baseline.
    return strokes.translated((gap - x) / 2, -10);
}

} // namespace demo
