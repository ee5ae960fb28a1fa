/*
 * Finds the JSON list that a page's script holds as a quoted string and turns its objects into
 * records. objectTexts() cuts the list out and splits it, parseObject() parses each piece by
 * itself, and objectsWith() passes those that have the asked member to fillStop() or fillRoute().
 * A piece that does not parse throws, so a page gives all its records or none.
 */
#include "models/bus/VorlaHopperManager.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

/// The texts of the page's map objects, braces included.
QStringList objectTexts(const QString &page, bool forStops)
{
    const auto start = page.indexOf(u"var json_markers = '"_s);
    const auto end = page.indexOf(u"var markers"_s);
    if (start < 0 || end < 0 || end < start + 21)
        fail(u"the list of map objects is missing"_s);

    // Past the marker and the list's opening bracket; without the bracket, quote and semicolon.
    QString list = page.mid(start + 21, end - start - 21).trimmed();
    // Trimming had to come first: whitespace after the semicolon would otherwise be among the
    // three characters that go.
    list.chop(3);
    // Before the replacements below, which count on it: an escaped closing tag only matches "</a>"
    // without its backslash, and an escaped ë is left as "u00eb".
    list.remove(u'\\');
    for (const auto &tag : {u"<br />"_s, u"<a "_s, u"</a>"_s, u"<strong>"_s, u"</strong>"_s})
        list.replace(tag, u" "_s);
    if (forStops) {
        list.replace(u"&#039"_s, u"`"_s);
        list.replace(u"u00eb"_s, u"ë"_s);
    }

    // Only the object boundary splits: a "|" in a text is just a character.
    QStringList objects = list.split(u"},{"_s);
    // The split eats the braces at each boundary: "{a},{b},{c}" falls into "{a", "b" and "c}".
    // Every piece but the first gets its opening brace back, every piece but the last its closing
    // one.
    for (qsizetype i = 0; i < objects.size(); ++i) {
        if (i > 0)
            objects[i].prepend(u'{');
        if (i + 1 < objects.size())
            objects[i].append(u'}');
    }
    return objects;
}

// Quotes inside a link lost their backslashes in objectTexts() and would end the JSON text early,
// hence the cut. Members after the link are lost with it; number() then gives NaN for them and
// text() an empty text.
QJsonObject parseObject(QString text)
{
    // A link, and all after it, is cut off; the text member in which it stood is closed there.
    if (const auto link = text.indexOf(u"href"_s); link >= 0)
        text = text.left(link).trimmed() + u"\"}"_s;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        fail(u"a map object is no JSON object: "_s + error.errorString());
    return document.object();
}

// Takes a JSON number or a text that holds one, such as "52.1". Anything else, also an absent
// member, gives NaN, which cannot be mistaken for a real 0.
double number(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double read = value.toString().trimmed().toDouble(&ok);
    return ok ? read : qQNaN();
}

// Only an absent member counts as empty; a JSON null or number throws.
QString text(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return u""_s;
    if (!value.isString())
        fail(u"the member %1 is no text"_s.arg(key));
    return value.toString();
}

/// The objects of the page that have the member `key`, in page order, each read by `fill`.
template<typename R>
record::List<R> objectsWith(const QString &page, bool forStops, const QString &key,
                            void (*fill)(R &, const QJsonObject &))
{
    record::List<R> records;
    for (const QString &objectText : objectTexts(page, forStops)) {
        const QJsonObject object = parseObject(objectText);
        if (!object.contains(key))
            continue;
        auto record = std::make_shared<R>();
        // Set before `fill` runs, because fillStop() cuts this name out of the popup.
        record->name = text(object, u"name"_s).trimmed();
        fill(*record, object);
        records.append(record);
    }
    return records;
}

void fillStop(VorlaHopperBusstopVO &stop, const QJsonObject &object)
{
    stop.latitude = number(object, u"latitude"_s);
    stop.longitude = number(object, u"longitude"_s);
    stop.icon = text(object, u"icon"_s);
    QString popup = text(object, u"popup"_s);
    // Only the first occurrence goes: with the name "Kerk", "Kerk lijn 3" becomes "lijn 3". An
    // empty name is found at 0 and removes nothing.
    if (const auto at = popup.indexOf(stop.name); at >= 0)
        popup.remove(at, stop.name.size());
    stop.popup = popup.trimmed();
}

void fillRoute(VorlaHopperRouteVO &route, const QJsonObject &object)
{
    route.line = number(object, u"line"_s);
    route.start_latitude = number(object, u"start_latitude"_s);
    route.start_longitude = number(object, u"start_longitude"_s);
    route.end_latitude = number(object, u"end_latitude"_s);
    route.end_longitude = number(object, u"end_longitude"_s);
}

} // namespace

record::List<VorlaHopperBusstopVO> VorlaHopperManager::getBusstopsFromResults(const QString &page)
{
    return objectsWith(page, true, u"icon"_s, &fillStop);
}

record::List<VorlaHopperRouteVO> VorlaHopperManager::getRoutesFromResults(const QString &page)
{
    return objectsWith(page, false, u"line"_s, &fillRoute);
}

} // namespace kelvaro
