#include "models/weather/WeersvoorspellingManager.h"

#include "utils/Datum.h"

#include <QDomDocument>
#include <QTextStream>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using Elements = QList<QDomElement>;
using Test = std::function<bool(const QDomElement &)>;

const QString searchIconTag =
    u"<img src=\"../content/images/icons/search_icon_black.png\" height=\"17\" width=\"17\">"_s;

void collect(const QDomNode &parent, const Test &matches, Elements &found)
{
    for (auto child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (matches(child))
            found.append(child);
        collect(child, matches, found);
    }
}

Elements find(const QDomNode &in, const Test &matches)
{
    Elements found;
    collect(in, matches, found);
    return found;
}

Elements findIn(const Elements &scopes, const Test &matches)
{
    Elements found;
    for (const QDomElement &scope : scopes)
        collect(scope, matches, found);
    return found;
}

Test withClass(const QString &name)
{
    return [name](const QDomElement &element) { return element.attribute(u"class"_s) == name; };
}

Test withId(const QString &id)
{
    return [id](const QDomElement &element) { return element.attribute(u"id"_s) == id; };
}

QString textOf(const QDomNode &node)
{
    if (node.isText())
        return node.nodeValue().trimmed();
    if (node.firstChildElement().isNull())
        return node.toElement().text().trimmed();
    QString markup;
    QTextStream stream(&markup);
    node.save(stream, -1);
    return markup;
}

/// The elements and texts with content inside each of `scopes`, in document order.
WeersvoorspellingManager::Nodes nodesBelow(const Elements &scopes)
{
    WeersvoorspellingManager::Nodes nodes;
    const std::function<void(const QDomNode &)> walk = [&](const QDomNode &parent) {
        for (auto child = parent.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.isElement()) {
                nodes.append(textOf(child));
                walk(child);
            } else if (child.isText() && !child.nodeValue().trimmed().isEmpty()) {
                nodes.append(textOf(child));
            }
        }
    };
    for (const QDomElement &scope : scopes)
        walk(scope);
    return nodes;
}

/// An absent text for a node beyond the end.
QString at(const WeersvoorspellingManager::Nodes &nodes, qsizetype index)
{
    return index < nodes.size() ? nodes.at(index) : QString();
}

} // namespace

WeersvoorspellingManager::Page WeersvoorspellingManager::readPage(const QString &body,
                                                                  const QString &advertTag,
                                                                  const QDate &today)
{
    QString cleaned = body;
    for (const QString &tag : {searchIconTag, advertTag}) {
        if (const auto found = cleaned.indexOf(tag); !tag.isEmpty() && found >= 0)
            cleaned.remove(found, tag.size());
    }
    QDomDocument document;
    QString error;
    int line = 0;
    if (!document.setContent(cleaned, &error, &line))
        throw std::runtime_error(u"%1 (line %2)"_s.arg(error).arg(line).toStdString());

    const Elements table = find(document, withId(u"weather_table"_s));
    const Nodes cells = nodesBelow(findIn(table, withClass(u"weather_cell"_s)));
    const Nodes titles = nodesBelow(findIn(table, withClass(u"weather_cell_title"_s)));
    const Nodes text = nodesBelow(find(document, withId(u"weather_text"_s)).mid(0, 1));
    const Nodes tideTitles = nodesBelow(
        findIn(find(document, withClass(u"tide_column"_s)), withClass(u"tide_cell_title"_s)));
    const Nodes tideValues = nodesBelow(find(document, withClass(u"tide_cell"_s)));

    QString tekst = u""_s;
    for (const QString &line : text)
        tekst += line.isEmpty() ? u"<br/>"_s : line + u' ';

    Page page;
    const QDateTime midnight(today, {});
    for (int dag = 1; dag <= 3; ++dag) {
        auto day = getWeersvoorspellingFromResults(dag, titles, cells);
        day->datum = Datum::dateToStringNoTime(midnight.addDays(dag - 1), false);
        day->tekst = tekst;
        page.forecast.append(day);
    }
    for (int dag = 0; dag <= 6; ++dag) {
        auto day = getGetijFromResults(dag, tideTitles, tideValues);
        day->datum = Datum::dateToStringNoTime(midnight.addDays(dag), false);
        page.tides.append(day);
    }
    return page;
}

std::shared_ptr<WeersvoorspellingVO>
WeersvoorspellingManager::getWeersvoorspellingFromResults(int dag, const Nodes &titles,
                                                          const Nodes &cells)
{
    auto day = std::make_shared<WeersvoorspellingVO>();
    const qsizetype first = (dag - 1) * 7;
    day->dag = at(titles, dag - 1);
    QString WeersvoorspellingVO::*const values[] = {
        &WeersvoorspellingVO::kans_op_zon,
        &WeersvoorspellingVO::kans_op_neerslag,
        &WeersvoorspellingVO::max_temp,
        &WeersvoorspellingVO::min_temp,
        &WeersvoorspellingVO::windrichting,
        &WeersvoorspellingVO::tijdstip_zonsopkomst,
        &WeersvoorspellingVO::tijdstip_zonsondergang,
    };
    for (qsizetype i = 0; i < 7; ++i)
        (*day).*values[i] = at(cells, first + i);
    return day;
}

std::shared_ptr<GetijVO> WeersvoorspellingManager::getGetijFromResults(int dag, const Nodes &titles,
                                                                       const Nodes &values)
{
    const auto water = [&](qsizetype index) {
        return index < values.size() ? values.at(index) : u"-"_s;
    };
    auto day = std::make_shared<GetijVO>();
    day->dag = dag < titles.size() ? titles.at(dag) : u""_s;
    day->stand_hoog_1 = water(2 * dag + 1);
    day->stand_hoog_2 = water(2 * dag + 2);
    day->stand_laag_1 = water(15 + 2 * dag);
    day->stand_laag_2 = water(16 + 2 * dag);
    return day;
}

} // namespace kelvaro
