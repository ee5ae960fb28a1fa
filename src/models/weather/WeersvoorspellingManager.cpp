/*
 * Turns the text of a weather page into three forecast days and seven tide days. The page is freed
 * of two tags, parsed as XML and searched by id and class; the texts found go into flat lists in
 * document order, and each day takes its values from fixed positions in them. The result thus
 * depends on the page's order, and one extra or absent cell shifts the values after it. Dates come
 * from `today` and not from the page.
 */
#include "models/weather/WeersvoorspellingManager.h"

#include "platform/markup/Xml.h"
#include "utils/Datum.h"

#include <QTextStream>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using namespace platform::markup;

const QString searchIconTag =
    u"<img src=\"../content/images/icons/search_icon_black.png\" height=\"17\" width=\"17\">"_s;

// How far the lists are read: past these places the page holds nothing that is taken.
constexpr int forecastDays = 3;
constexpr int valuesPerDay = 7;
constexpr int tideDays = 7;
// The last tide read is at index 16 + 2 * 6 = 28, so 29 texts are needed; the one at index 0 is
// not used.
constexpr int tideValues = 4 * tideDays + 1;
// The site's forecast text is a few lines. A longer one ends at the node that reaches this, since
// nested markup repeats itself in the text and would otherwise grow with the square of the page.
constexpr qsizetype maxTextLength = 65536;

ElementTest withClass(const QString &name)
{
    return withAttribute(u"class"_s, name);
}

ElementTest withId(const QString &id)
{
    return withAttribute(u"id"_s, id);
}

QString textOf(const QDomNode &node)
{
    if (node.isText())
        return node.nodeValue().trimmed();
    if (node.firstChildElement().isNull())
        return node.toElement().text().trimmed();
    // With elements inside, the markup is kept, tags included; the indent of -1 makes Qt add no
    // white space.
    QString markup;
    QTextStream stream(&markup);
    node.save(stream, -1);
    return markup;
}

/// The first `count` elements and texts with content inside `scopes`, in document order.
WeersvoorspellingManager::Nodes nodesBelow(const Elements &scopes, qsizetype count)
{
    WeersvoorspellingManager::Nodes nodes;
    visitNodesBelow(scopes, [&](const QDomNode &node) {
        nodes.append(textOf(node));
        return nodes.size() < count;
    });
    return nodes;
}

/// Each node's text and a blank, or "<br/>" for a node without text.
QString forecastText(const Elements &scopes)
{
    QString tekst = u""_s;
    visitNodesBelow(scopes, [&tekst](const QDomNode &node) {
        const QString line = textOf(node);
        tekst += line.isEmpty() ? u"<br/>"_s : line + u' ';
        return tekst.size() < maxTextLength;
    });
    return tekst;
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
        // Only the first occurrence is taken out, and it must match character for character; a tag
        // that is not on the page is passed over.
        if (const auto found = cleaned.indexOf(tag); !tag.isEmpty() && found >= 0)
            cleaned.remove(found, tag.size());
    }
    QDomDocument document;
    QString error;
    int line = 0;
    if (!readXml(cleaned, document, &error, &line))
        throw std::runtime_error(u"%1 (line %2)"_s.arg(error).arg(line).toStdString());

    const Elements table = elementsIn(document, withId(u"weather_table"_s));
    const Nodes cells =
        nodesBelow(elementsBelow(table, withClass(u"weather_cell"_s)), forecastDays * valuesPerDay);
    const Nodes titles =
        nodesBelow(elementsBelow(table, withClass(u"weather_cell_title"_s)), forecastDays);
    const Nodes tideTitles =
        nodesBelow(elementsBelow(elementsIn(document, withClass(u"tide_column"_s)),
                                 withClass(u"tide_cell_title"_s)),
                   tideDays);
    const Nodes tides = nodesBelow(elementsIn(document, withClass(u"tide_cell"_s)), tideValues);

    // Only the first element with this id is read; mid() gives an empty list if there is none.
    const QString tekst = forecastText(elementsIn(document, withId(u"weather_text"_s)).mid(0, 1));

    Page page;
    // QDateTime takes a valid date with an invalid time as midnight.
    const QDateTime midnight(today, {});
    // Forecast days count from 1 and tide days from 0, hence the different addDays(). Both lists
    // get their full length even from a page without the tables.
    for (int dag = 1; dag <= forecastDays; ++dag) {
        auto day = getWeersvoorspellingFromResults(dag, titles, cells);
        day->datum = Datum::dateToStringNoTime(midnight.addDays(dag - 1), false);
        day->tekst = tekst;
        page.forecast.append(day);
    }
    for (int dag = 0; dag < tideDays; ++dag) {
        auto day = getGetijFromResults(dag, tideTitles, tides);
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
    // Day 2 starts at (2 - 1) * 7 = 7 and takes the cells 7 to 13.
    const qsizetype first = (dag - 1) * 7;
    day->dag = at(titles, dag - 1);
    // The order is that of the cells in the page: the member at position i receives cell first +
    // i.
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
        // A tide that the page lacks becomes a dash, unlike a forecast value, which stays absent.
        return index < values.size() ? values.at(index) : u"-"_s;
    };
    auto day = std::make_shared<GetijVO>();
    day->dag = dag < titles.size() ? titles.at(dag) : u""_s;
    // High tides fill positions 1 to 14 and low tides 15 to 28, two a day: day 0 takes 1, 2, 15
    // and 16, and day 6 takes 13, 14, 27 and 28.
    day->stand_hoog_1 = water(2 * dag + 1);
    day->stand_hoog_2 = water(2 * dag + 2);
    day->stand_laag_1 = water(15 + 2 * dag);
    day->stand_laag_2 = water(16 + 2 * dag);
    return day;
}

} // namespace kelvaro
