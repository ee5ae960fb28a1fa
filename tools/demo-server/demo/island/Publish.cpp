/*
 * Connects the island to the server: remote methods for the tables and media, web pages for linked
 * files, maps, feeds and tiles. The island's handlers hold a reference to it and look up their
 * rows when a call comes in, so later changes show up in the answers, and the island must outlive
 * the server. Linked files differ in part, because their addresses and the set of their pages are
 * fixed while publishing.
 */
#include "demo/island/Publish.h"

#include "demo/DemoServer.h"
#include "demo/island/Feeds.h"
#include "demo/island/Island.h"
#include "demo/island/Maps.h"
#include "demo/island/Tiles.h"

using namespace Qt::StringLiterals;

namespace demo {
namespace {

// Ties a remote service to the table it answers from. An entry that names no method for all rows
// uses getData, and one with an empty changesMethod gets no method for changes.
struct TableSource
{
    QString source;
    QString table;
    QString allMethod = u"getData"_s;
    QString changesMethod;
};

// For the tables that hold one kind of listing: "Agenda" and "agenda" give ContentAgendaService,
// answering from content_agenda.
TableSource kind(const QString &name, const QString &table)
{
    return {u"Content%1Service"_s.arg(name), u"content_"_s + table, u"getAllByHoofdcategorie"_s,
            u"getUpdatedByHoofdcategorie"_s};
}

// Callers find a method by these exact names, so the differing spellings, such as getAllData and
// getAllForApp, have to stay as they are.
QList<TableSource> tableSources()
{
    const auto all = u"getData"_s;
    const auto changes = u"getUpdatedData"_s;
    return {
        {u"DeleteHistoryService"_s, u"delete_history"_s, all, changes},
        {u"LokatieService"_s, u"lokatie"_s},
        {u"DeelnemerService"_s, u"deelnemer"_s, u"getAllData"_s, changes},
        {u"BungalowparkService"_s, u"bungalowpark"_s},
        {u"AppartementencomplexService"_s, u"appartementencomplex"_s},
        {u"HoofdcategorieService"_s, u"hoofdcategorie"_s},
        {u"SubcategorieService"_s, u"subcategorie"_s, all, changes},
        {u"IndelingService"_s, u"indeling"_s, all, changes},
        {u"SubindelingService"_s, u"subindeling"_s},
        {u"ContentStandaardFilterService"_s, u"content_standaard_filter"_s, u"getAll"_s},
        {u"InformatieKelvaroService"_s, u"informatie_kelvaro"_s},
        {u"QrCodeScannedTotalService"_s, u"qr_code_scanned_total"_s},
        {u"ContentService"_s, u"content"_s, u"getAllForApp"_s, u"getUpdatedDataForApp"_s},
        kind(u"Overnachten"_s, u"overnachten"_s),
        kind(u"EtenEnDrinken"_s, u"eten_en_drinken"_s),
        kind(u"Bedrijven"_s, u"bedrijven"_s),
        kind(u"Winkelen"_s, u"winkelen"_s),
        kind(u"Agenda"_s, u"agenda"_s),
        kind(u"Activiteiten"_s, u"activiteiten"_s),
        kind(u"Hulpdiensten"_s, u"hulpdiensten"_s),
        kind(u"OverVorla"_s, u"over_vorla"_s),
        kind(u"Evenement"_s, u"evenement"_s),
        kind(u"Collage"_s, u"collage"_s),
    };
}

QVariant list(const QList<Island::Record> &records)
{
    QVariantList result;
    for (const auto &record : records)
        result.append(QVariant::fromValue(record));
    return result;
}

// Wraps one value in a record with a single field. A null value becomes an empty QVariant instead
// of one that holds a null string or byte array.
template<typename Value>
QVariant holder(const QString &alias, const QString &field, const Value &value)
{
    return QVariant::fromValue(
        Island::Record{alias, {field}, {value.isNull() ? QVariant() : value}});
}

void publishTables(Island &island, DemoServer &server)
{
    for (const auto &entry : tableSources()) {
        // One handler does for both methods: the first argument is the stamp, and without
        // arguments it is empty, which asks for all rows. The table's name is copied because the
        // entry is gone once the loop ends.
        const auto answer = [&island, table = entry.table](const QVariantList &arguments) {
            return list(island.records(table, arguments.value(0).toString()));
        };
        server.addMethod(entry.source, entry.allMethod, answer);
        if (!entry.changesMethod.isEmpty())
            server.addMethod(entry.source, entry.changesMethod, answer);
    }
    // The settings are a single record, so this answers with the record itself and not with a
    // list.
    server.addMethod(u"SettingService"_s, u"getData"_s, [&island](const QVariantList &) {
        return QVariant::fromValue(island.record(u"setting"_s, 1));
    });
}

void publishMedia(Island &island, DemoServer &server)
{
    const auto source = u"ContentService"_s;
    server.addMethod(source, u"getAfbeelding"_s, [&island](const QVariantList &arguments) {
        // Absent arguments read as 0, so a call without a number gets the listing's first picture.
        return holder(u"vo.PictureVO"_s, u"picture"_s,
                      island.picture(arguments.value(0).toUInt(), arguments.value(1).toInt()));
    });
    server.addMethod(source, u"getHtml"_s, [&island](const QVariantList &arguments) {
        return holder(u"vo.HtmlFragmentVO"_s, u"html_fragment"_s,
                      island.htmlFragment(arguments.value(0).toUInt()));
    });
    server.addMethod(source, u"getPDF"_s, [&island](const QVariantList &arguments) {
        // A listing without a file gives a null string, which stays null as UTF-8, so the holder's
        // field is left empty.
        return holder(u"vo.PdfVO"_s, u"pdf"_s,
                      island.linkedFile(arguments.value(0).toUInt()).toUtf8());
    });
    server.addMethod(u"ContentCollageService"_s, u"getNextPictures"_s,
                     [&island](const QVariantList &arguments) {
                         // The first five are the collages' ids, which the app often doesn't know.
                         QList<uint> shown;
                         // With five arguments or fewer the list is empty, and each form then gets
                         // its first picture.
                         for (const auto &number : arguments.mid(5))
                             shown.append(number.toUInt());
                         return list(island.nextCollagePictures(shown));
                     });
}

void publishLinkedFiles(Island &island, DemoServer &server)
{
    // Has to come before the loop, which takes the paths of its pages from the addresses written
    // here.
    island.publishFilesAt(server.url(u"/bestanden/"_s).toString());
    for (const auto &listing : island.records(u"content"_s)) {
        const QUrl url(listing.value(u"gekoppeld_bestand_url"_s).toString());
        if (url.isEmpty())
            continue;
        // The last part of the address is the listing's id: /bestanden/12 serves listing 12. The
        // page's text is made at each request, but only listings with a link at this moment get a
        // page.
        server.addPage(url.path(), [&island, id = url.fileName().toUInt()](const Query &) {
            return Page{"text/html; charset=utf-8", island.linkedFile(id).toUtf8()};
        });
    }
}

void acceptReports(Island &island, DemoServer &server)
{
    server.addMethod(u"DeelnemerService"_s, u"verzendBerichtVanGebruikerVanafApp"_s,
                     [](const QVariantList &) {
                         // The message itself is not kept; the sender gets this fixed confirmation
                         // whatever the arguments are.
                         return u"Uw bericht is verzonden. U krijgt antwoord per e-mail."_s;
                     });
    server.addMethod(
        u"QrCodeScannedTotalService"_s, u"addData"_s, [&island](const QVariantList &arguments) {
            // The arguments are the code, the listing's content_id and the moment of the scan, in
            // that order.
            island.recordScan(arguments.value(0).toString(), arguments.value(1).toUInt(),
                              arguments.value(2).toString());
            return true;
        });
}

} // namespace

void publish(Island &island, DemoServer &server)
{
    publishTables(island, server);
    publishMedia(island, server);
    publishLinkedFiles(island, server);
    acceptReports(island, server);
    publishMaps(island, server);
    // Passes the clock and not a date, so that the feeds can ask for the island's time again
    // later.
    publishFeeds(server, [&island] { return island.now(); });
    publishTiles(server);
}

} // namespace demo
