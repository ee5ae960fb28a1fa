/*
 * Builds the web pages and the JSON that the app reads besides its remoting calls: bus stops,
 * timetable, weather with tides, and tweets. The content comes from feeds.json and the Geography,
 * and dates are worked out from the time that is passed in. publishFeeds() ties each builder to a
 * path, and the text is made anew for each request.
 */
#include "demo/island/Feeds.h"

#include "demo/DemoServer.h"
#include "demo/island/DataFile.h"
#include "demo/island/Geography.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace demo {
namespace {

const QJsonObject &feeds()
{
    // Read at the first use and kept. Initialisation of a local static is thread-safe, which
    // matters as requests run on threads of their own. If dataFile() throws, the next call tries
    // again.
    static const QJsonObject file = dataFile(u"feeds"_s);
    return file;
}

QString number(double value)
{
    // The 'f' format rules out exponents, and five decimals of a degree are about a metre: 53.1
    // becomes "53.10000".
    return QString::number(value, 'f', 5);
}

QString escaped(QString text)
{
    // The ampersand must go first. Otherwise "<" would become "&lt;" and then "&amp;lt;".
    return text.replace(u'&', u"&amp;"_s).replace(u'<', u"&lt;"_s).replace(u'"', u"&quot;"_s);
}

// Never null, because reject() does not return. The pointer leads into the shared Geography, so
// callers copy what they want to change.
const Geography::Feature *road(const QString &name)
{
    for (const auto &feature : Geography::instance().roads) {
        if (feature.name == name)
            return &feature;
    }
    reject(u"feeds.json names the unknown road "_s + name);
}

/// The stops first, then the pieces of each line's roads in the order of driving. A name with a
/// leading "-" drives that road backwards.
QStringList mapObjects()
{
    QStringList objects;
    const QJsonObject hopper = feeds()[u"busHopper"].toObject();
    const QJsonObject stops = hopper[u"stops"].toObject();
    for (const auto &stop : Geography::instance().busStops) {
        const QJsonObject about = stops[stop.id].toObject();
        QString popup = u"<strong>%1</strong><br />%2"_s.arg(stop.name, about[u"about"].toString());
        // The string is raw, so its backslashes stay in the text: the popup ends up inside a JSON
        // string, where quotes must be escaped.
        if (const QString link = about[u"link"].toString(); !link.isEmpty())
            popup += uR"(<br /><a href=\"%1\">Vaartijden</a>)"_s.arg(link);
        // One arg() call fills all five places in a single pass, so a "%1" within a value is not
        // taken for a placeholder.
        objects.append(
            uR"({"name":"%1","latitude":"%2","longitude":"%3","icon":"%4","popup":"%5"})"_s.arg(
                stop.name, number(stop.position.latitude), number(stop.position.longitude),
                about[u"icon"].toString(), popup));
    }
    const QJsonObject lines = hopper[u"lines"].toObject();
    // keys() is sorted, so the lines come in the order of their names and not in that of the file.
    for (const QString &line : lines.keys()) {
        for (const auto &entry : lines[line].toArray()) {
            QString name = entry.toString();
            const bool backwards = name.startsWith(u'-');
            name.remove(u'-');
            // A copy, so that reversing it leaves the road itself alone.
            QList<Position> points = road(name)->points;
            if (backwards)
                std::ranges::reverse(points);
            // Each piece joins a point to the one before it: a road of four points gives three
            // pieces, numbered 1 to 3.
            for (qsizetype i = 1; i < points.size(); ++i) {
                objects.append(
                    uR"({"name":"%1 %2 %3","line":%1,"start_latitude":%4,"start_longitude":%5,"end_latitude":%6,"end_longitude":%7})"_s
                        .arg(line, name)
                        .arg(i)
                        .arg(number(points[i - 1].latitude), number(points[i - 1].longitude),
                             number(points[i].latitude), number(points[i].longitude)));
            }
        }
    }
    return objects;
}

QString clock(int minutes)
{
    // Minutes count from midnight and may run past it: 1450 gives "00:10".
    return u"%1:%2"_s.arg((minutes / 60) % 24, 2, 10, QChar(u'0'))
        .arg(minutes % 60, 2, 10, QChar(u'0'));
}

// Monday comes first, to match QDate::dayOfWeek(), which counts from 1. Hence the "- 1" where a
// day is looked up.
const QStringList weekdays{u"Maandag"_s, u"Dinsdag"_s,  u"Woensdag"_s, u"Donderdag"_s,
                           u"Vrijdag"_s, u"Zaterdag"_s, u"Zondag"_s};

} // namespace

QString Feeds::stopPage()
{
    return uR"(<!DOCTYPE html>
<html lang="nl"><head><meta charset="utf-8"><title>Haltes - Vorlahopper</title></head>
<body><h1>Haltes van de Vorlahopper</h1><div id="map"></div>
<script>
    var json_markers = '[%1]';
    var markers = [];
</script></body></html>
)"_s.arg(mapObjects().join(u','));
}

QString Feeds::timetablePage(const Query &query)
{
    // The table has a row for each stop and a column for each departure from the first stop.
    // Direction 2 reverses a copy of the stops, and any other value, or none, means direction 1.
    const QJsonObject times = feeds()[u"timetable"].toObject();
    const bool back = query.value(u"richting"_s) == u"2";
    QList<Geography::BusStop> stops = Geography::instance().busStops;
    if (back)
        std::ranges::reverse(stops);

    QList<int> starts;
    // The last minute is included. "every" must be above zero, or the loop would not end.
    for (int minute = times[u"firstMinute"].toInt(); minute <= times[u"lastMinute"].toInt();
         minute += times[u"every"].toInt())
        starts.append(minute);
    // The night bus runs one way only, so the other way's stops offer tomorrow's first bus.
    if (!back)
        starts.append(times[u"nightBus"].toInt());
    const int perStop = times[u"perStop"].toInt();

    QString links;
    QString rows;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        const auto &stop = stops[i];
        links +=
            uR"(<tr><td><a href="/dienstregeling/halte?id=%1&amp;lijn=M029&amp;richting=%2" title="%3">%3</a></td></tr>)"_s
                .arg(stop.id, back ? u"2"_s : u"1"_s, escaped(stop.name));
        rows += u"<div class=\"row\">"_s;
        for (const int start : starts) {
            // With perStop at 3, the bus that starts at 600 reaches the stop at index 4 at 612,
            // shown as "10:12". The attribute keeps the plain count, so that times past midnight
            // still sort after the earlier ones.
            const int minute = start + int(i) * perStop;
            rows += uR"(<span class="time" data-minuten="%1">%2</span>)"_s.arg(minute).arg(
                clock(minute));
        }
        rows += u"</div>\n"_s;
    }
    QString header;
    // A header cell counts by its text: the element has a class.
    for (const int start : starts)
        header += u"<span class=\"vertrek\">%1</span>"_s.arg(clock(start));

    return uR"(<div id="drtabelcontent"><h2>Lijn M029 %1</h2>
<div id="dienstregeling-wrapper">
<div id="halteoverzicht-tablewrapper"><table class="dienstregeling">%2</table></div>
<div id="dienstregelingpane-wrapper"><div class="dienstregelingpane">
<div class="header">%3</div>
%4</div></div>
</div></div>
)"_s.arg(back ? u"Kooiburen - Vuurtoren"_s : u"Vuurtoren - Kooiburen"_s, links, header, rows);
}

QString Feeds::weatherPage(const QDate &today, const QString &site)
{
    const QJsonObject weather = feeds()[u"weather"].toObject();
    const QJsonArray rows = weather[u"rows"].toArray();
    QString days;
    for (int day = 0; day < 3; ++day) {
        days += u"<div class=\"weather_day\"><div class=\"weather_cell_title\">%1</div>"_s.arg(
            weekdays[today.addDays(day).dayOfWeek() - 1]);
        // Runs parallel to "rows": the value at an index is labelled by the row title at the same
        // index.
        const QJsonArray values = weather[u"days"][day].toArray();
        for (qsizetype row = 0; row < values.size(); ++row)
            days += u"<div class=\"weather_cell\" title=\"%1\">%2</div>"_s.arg(
                rows[row].toString(), escaped(values[row].toString()));
        days += u"</div>"_s;
    }
    QString text;
    // An empty line in the data stands for a line break. Other lines are escaped and end in a
    // newline, which HTML shows as a space.
    for (const auto &line : weather[u"text"].toArray())
        text += line.toString().isEmpty() ? u"<br/>"_s : escaped(line.toString()) + u'\n';

    QString titles;
    // A Monday the 3rd is headed "Ma 3".
    for (int day = 0; day < 7; ++day)
        titles += u"<div class=\"tide_cell_title\">%1 %2</div>"_s.arg(
            weekdays[today.addDays(day).dayOfWeek() - 1].left(2),
            QString::number(today.addDays(day).day()));
    QString values = u"<div class=\"tide_cell\">Tijden</div>"_s;
    // The cells name neither day nor kind, so their order carries the meaning: all high waters day
    // by day, then all low waters.
    for (const auto *kind : {"highWater", "lowWater"}) {
        for (const auto &day : weather[QLatin1String(kind)].toArray()) {
            for (const auto &time : day.toArray())
                values += u"<div class=\"tide_cell\">%1</div>"_s.arg(time.toString());
        }
    }
    // The two picture tags are written as the real site writes them: never closed.
    return uR"(<html><head><title>Weer en getij op Vorla</title></head><body>
<div id="search"><img src="../content/images/icons/search_icon_black.png" height="17" width="17"></div>
<div id="weather_table">%1</div>
<img id="weather_ad" src="%2/content/images/weather_ad.jpg" height="476" width="190">
<div id="weather_text">%3</div>
<div class="tide_column">%4</div>
<div class="tide_values">%5</div>
</body></html>
)"_s.arg(days, site, text, titles, values);
}

QByteArray Feeds::tweets(const QDateTime &now, const QString &site)
{
    QJsonArray results;
    for (const auto &entry : feeds()[u"tweets"].toArray()) {
        QJsonObject post = entry.toObject();
        // take() also removes "hoursAgo", which thus stays out of the answer. A value of 5 puts
        // the post 18000 seconds before now.
        const QDateTime posted = now.addSecs(-3600 * post.take(u"hoursAgo"_s).toInt()).toUTC();
        post[u"created_at"_s] = posted.toString(Qt::RFC2822Date);
        post[u"profile_image_url"_s] =
            site + u"/icons/"_s + post[u"from_user"].toString() + u".png"_s;
        post[u"source"_s] = u"web"_s;
        results.append(post);
    }
    return QJsonDocument(QJsonObject{{u"results"_s, results}}).toJson(QJsonDocument::Compact);
}

void publishFeeds(DemoServer &server, std::function<QDateTime()> now)
{
    // The handlers outlive this function, so they capture the address and the clock by value. The
    // clock is called within each request, so a page follows the time at which it is asked for.
    const QString site = server.url(u""_s).toString();
    const auto html = [](const QString &text) {
        return Page{"text/html; charset=utf-8", text.toUtf8()};
    };
    server.addPage(u"/reisinformatie/haltes/"_s,
                   [html](const Query &) { return html(Feeds::stopPage()); });
    server.addPage(u"/dienstregeling/dienstregelingtabel"_s,
                   [html](const Query &query) { return html(Feeds::timetablePage(query)); });
    server.addPage(u"/weerengetij/"_s, [html, now, site](const Query &) {
        return html(Feeds::weatherPage(now().date(), site));
    });
    server.addPage(u"/search.json"_s, [now, site](const Query &) {
        return Page{"application/json; charset=utf-8", Feeds::tweets(now(), site)};
    });
}

} // namespace demo
