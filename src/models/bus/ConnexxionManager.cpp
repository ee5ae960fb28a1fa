/*
 * Turns a timetable page into flat departure records. handleTimeTableResults() takes the stops
 * from the links and the times from one run of cells over the panes; position alone tells which
 * cells belong to which stop. vertrektijdenFromPage() parses the text, calls it and copies the
 * stop's fields into a record for each time above zero.
 */
#include "models/bus/ConnexxionManager.h"

#include "platform/markup/Xml.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using namespace platform::markup;

/// The header's cells: the nodes below it without a class, text with content included.
qsizetype columnCount(const Elements &headers)
{
    // The result is the width of a stop's row of cells, so a node too many or too few moves times
    // from one stop to another.
    qsizetype count = 0;
    visitNodesBelow(headers, [&count](const QDomNode &node) {
        if (node.isText() || !node.toElement().hasAttribute(u"class"_s))
            ++count;
        return true;
    });
    return count;
}

} // namespace

QList<BushalteVO> ConnexxionManager::handleTimeTableResults(const QDomDocument &page)
{
    const QDomElement root = page.documentElement();
    if (root.attribute(u"id"_s) != u"drtabelcontent")
        return {};
    const Elements wrapper =
        elementsBelow({root}, withAttribute(u"id"_s, u"dienstregeling-wrapper"_s));

    const Elements links = elementsBelow(
        elementsBelow(
            elementsBelow(wrapper, withAttribute(u"id"_s, u"halteoverzicht-tablewrapper"_s)),
            withAttribute(u"class"_s, u"dienstregeling"_s)),
        having(u"href"_s));
    const Elements panes = elementsBelow(
        elementsBelow(wrapper, withAttribute(u"id"_s, u"dienstregelingpane-wrapper"_s)),
        withAttribute(u"class"_s, u"dienstregelingpane"_s));
    const qsizetype columns =
        columnCount(elementsBelow(panes, withAttribute(u"class"_s, u"header"_s)));
    const Elements cells = elementsBelow(panes, having(u"data-minuten"_s));

    QList<BushalteVO> stops;
    for (qsizetype i = 0; i < links.size(); ++i) {
        BushalteVO stop;
        stop.href = links.at(i).attribute(u"href"_s);
        // Fixed places, as in the tag readers but 22 characters further on: 3, 17 and 31 become
        // 25, 39 and 53. Too short an address gives empty parts, and vertrektijdenFromPage() skips
        // a stop without an id.
        stop.bushalte_id = stop.href.mid(25, 8);
        stop.buslijn = stop.href.mid(39, 4);
        stop.richting = stop.href.mid(53, 1);
        stop.naam = links.at(i).attribute(u"title"_s, u""_s);
        // Stop i owns the cells from i * columns up to the next stop's first: with 20 columns,
        // stop 2 has cells 40 to 59. If the header gives 0 columns, no stop gets times.
        for (qsizetype cell = i * columns; cell < (i + 1) * columns && cell < cells.size();
             ++cell) {
            bool number = false;
            const int minutes = cells.at(cell).attribute(u"data-minuten"_s).toInt(&number, 10);
            TijdVO tijd;
            // A cell without a number keeps its place in the stop's table, as NaN.
            tijd.tijd_minuten = number ? minutes : qQNaN();
            tijd.tijd_weergave = number ? TijdVO::weergave(minutes) : u""_s;
            stop.tijdTabel.append(tijd);
        }
        stops.append(stop);
    }
    return stops;
}

record::List<VertrektijdVO> ConnexxionManager::vertrektijdenFromPage(const QString &page)
{
    QDomDocument document;
    if (!readXml(page, document))
        return {};
    record::List<VertrektijdVO> rows;
    for (const BushalteVO &stop : handleTimeTableResults(document)) {
        if (stop.bushalte_id.isEmpty())
            continue;
        for (const TijdVO &tijd : stop.tijdTabel) {
            // NaN fails the test too.
            if (!(tijd.tijd_minuten > 0))
                continue;
            auto row = std::make_shared<VertrektijdVO>();
            row->bushalte_id = stop.bushalte_id;
            row->buslijn = stop.buslijn;
            row->richting = stop.richting;
            row->naam = stop.naam;
            row->tijd_minuten = tijd.tijd_minuten;
            row->tijd_weergave = tijd.tijd_weergave;
            rows.append(row);
        }
    }
    return rows;
}

} // namespace kelvaro
