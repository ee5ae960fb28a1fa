#include "models/bus/Connexxion.h"

#include <QDomDocument>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using Elements = QList<QDomElement>;

/// Every element below those of `roots`, in document order, one root's after the other's.
Elements below(const Elements &roots, const std::function<bool(const QDomElement &)> &matches)
{
    Elements found;
    const std::function<void(const QDomElement &)> walk = [&](const QDomElement &parent) {
        for (auto child = parent.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            if (matches(child))
                found.append(child);
            walk(child);
        }
    };
    for (const QDomElement &root : roots)
        walk(root);
    return found;
}

auto withAttribute(const QString &name, const QString &value)
{
    return [=](const QDomElement &element) { return element.attribute(name) == value; };
}

auto having(const QString &name)
{
    return [=](const QDomElement &element) { return element.hasAttribute(name); };
}

/// The header's cells: the nodes below it without a class, text with content included.
qsizetype columnCount(const Elements &headers)
{
    qsizetype count = 0;
    const std::function<void(const QDomNode &)> walk = [&](const QDomNode &parent) {
        for (auto child = parent.firstChild(); !child.isNull(); child = child.nextSibling()) {
            const bool cell =
                child.isText() ? !child.nodeValue().trimmed().isEmpty()
                               : child.isElement() && !child.toElement().hasAttribute(u"class"_s);
            if (cell)
                ++count;
            if (child.isElement())
                walk(child);
        }
    };
    for (const QDomElement &header : headers)
        walk(header);
    return count;
}

} // namespace

void ConnexxionDienstregelingCollection::setSource(const Rows &rows)
{
    m_source = rows;
    m_filter = {};
    sortBy([](const VertrektijdVO &row) { return row.tijd_minuten; });
}

QString ConnexxionDienstregelingCollection::getVertrektijd(const QString &bushalteId,
                                                           const QDateTime &now) const
{
    const double minutes = now.time().hour() * 60 + now.time().minute();
    QList<const VertrektijdVO *> next;
    const VertrektijdVO *morning = nullptr;
    for (const Row &row : m_source) {
        if (row->bushalte_id != bushalteId)
            continue;
        if (!morning && row->tijd_minuten >= 300)
            morning = row.get();
        if (row->tijd_minuten >= minutes
            && (next.isEmpty() || row->tijd_minuten > next.last()->tijd_minuten))
            next.append(row.get());
        if (next.size() == 4)
            break;
    }
    if (next.isEmpty())
        return morning ? u"morgenochtend "_s + morning->tijd_weergave : u"GEEN DIENST"_s;

    QString text = next.first()->tijd_weergave;
    if (next.size() == 1)
        return text + u" (laatste bus)"_s;
    for (qsizetype i = 1; i < next.size(); ++i)
        text += (i == 1 ? u" ("_s : u", "_s) + next.at(i)->tijd_weergave;
    return text + u')';
}

QList<BushalteVO> ConnexxionManager::handleTimeTableResults(const QDomDocument &page)
{
    const QDomElement root = page.documentElement();
    if (root.attribute(u"id"_s) != u"drtabelcontent")
        return {};
    const Elements wrapper = below({root}, withAttribute(u"id"_s, u"dienstregeling-wrapper"_s));

    const Elements links =
        below(below(below(wrapper, withAttribute(u"id"_s, u"halteoverzicht-tablewrapper"_s)),
                    withAttribute(u"class"_s, u"dienstregeling"_s)),
              having(u"href"_s));
    const Elements panes =
        below(below(wrapper, withAttribute(u"id"_s, u"dienstregelingpane-wrapper"_s)),
              withAttribute(u"class"_s, u"dienstregelingpane"_s));
    const qsizetype columns = columnCount(below(panes, withAttribute(u"class"_s, u"header"_s)));
    const Elements cells = below(panes, having(u"data-minuten"_s));

    QList<BushalteVO> stops;
    for (qsizetype i = 0; i < links.size(); ++i) {
        BushalteVO stop;
        stop.href = links.at(i).attribute(u"href"_s);
        stop.bushalte_id = stop.href.mid(25, 8);
        stop.buslijn = stop.href.mid(39, 4);
        stop.richting = stop.href.mid(53, 1);
        stop.naam = links.at(i).attribute(u"title"_s, u""_s);
        for (qsizetype cell = i * columns; cell < (i + 1) * columns && cell < cells.size();
             ++cell) {
            bool number = false;
            const int minutes = cells.at(cell).attribute(u"data-minuten"_s).toInt(&number, 10);
            TijdVO tijd;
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
    if (!document.setContent(page))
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
