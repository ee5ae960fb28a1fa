/*
 * Reads and fetches the listings of the general table and publishes each result as an event. A
 * local read loads its SQL text from a resource file, runs it through m_content, and in the answer
 * sets fields on the rows, puts them in a collection and then dispatches. That order matters,
 * because a kind's half started by the event takes its general rows from the collection. Kind
 * services inherit these reads and supply code() and collection(); reads that need a collection
 * return at once on an object without one. Remote fetches of pictures, PDFs and HTML share
 * fetchMedia().
 */
#include "services/content/ContentService.h"

#include "messages/content/ContentEvents.h"
#include "messages/content/MediaEvents.h"
#include "models/ApplicationModel.h"
#include "models/content/ContentCollection.h"
#include "models/filter/FilterManager.h"
#include "models/shell/GeolocationManager.h"
#include "models/sync/TableChecker.h"
#include "platform/remoting/RecordDecoder.h"
#include "services/content/FilterKeys.h"
#include "vo/content/MediaVO.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

TableDescriptor contentTable()
{
    // The places 3, 4 and 5 left open here are those that the three media fetches below pass to
    // fetchMedia(), so every step of this service reports a failure under its own number.
    return {
        .service = u"ContentService"_s,
        // Full pictures are never kept; the detail screens fetch them.
        .destination = {.table = u"content"_s,
                        .omittedColumns = {u"kwaliteit"_s, u"afbeelding_hoofd"_s, u"afbeelding_1"_s,
                                           u"afbeelding_2"_s, u"afbeelding_3"_s}},
        .type = &ContentVO::type(),
        .dataName = Data::DATA_CONTENT,
        .tableName = TableName::TABLE_NAME_CONTENT,
        .fetchAll = u"getAllForApp"_s,
        .fetchChanges = {u"getUpdatedDataForApp"_s, &TableChecker::isContentEmpty},
        .deletions = {u"content_id"_s, u"CONTENT"_s},
        .places = {.write = 1, .failureText = 2, .count = 6, .deleteCheck = 7},
        .readErrorPrefix = u"ContentService-9: "_s,
        .onFault = TableDescriptor::OnFault::Nothing,
        .onWriteError = TableDescriptor::OnWriteError::AlwaysShow,
    };
}

} // namespace

// Each kind's object builds this table frame too, since it runs its general half through its own
// m_content.
ContentService::ContentService(framework::Injector &injector)
    : Actor(injector)
    , m_content(injector, contentTable())
{
}

QString ContentService::statement(const QString &name)
{
    // The name "ContentGetAll" becomes ":/services/content/ContentGetAll.sql".
    return sql::statementIn(u":/services/content/%1.sql"_s.arg(name));
}

QString ContentService::listingsWhere(const QString &condition)
{
    // The line break keeps the last word of the first file apart from the first word of the
    // condition.
    return statement(u"ContentGetAll"_s) + u'\n' + statement(condition);
}

QString ContentService::validIdString(const QString &idString)
{
    // The ids are appended to the SQL text rather than bound, so only digits and commas may pass.
    // Ten digits are enough for the largest quint32, 4294967295. "(12,7)" passes unchanged, while
    // "(12, 7)", "(12,)" and "12" all become "()".
    static const QRegularExpression list(uR"(^\((\d{1,10}(,\d{1,10})*)?\)$)"_s);
    return list.match(idString).hasMatch() ? idString : u"()"_s;
}

void ContentService::fetchMedia(const QString &method, const QVariantList &arguments, int place,
                                std::function<void(const QVariant &)> onAnswer)
{
    // A failure text is raised under `place` and ends there. The lambda holds its own onAnswer, so
    // overlapping fetches don't mix.
    m_content.remote().call(method, arguments, [this, place, onAnswer](const QVariant &answer) {
        if (!m_content.raiseIfFailureText(answer, place))
            onAnswer(answer);
    });
}

void ContentService::serverGetAfbeelding(quint32 contentId, quint32 nummer)
{
    fetchMedia(u"getAfbeelding"_s, {contentId, nummer}, 3, [=, this](const QVariant &answer) {
        // An answer that holds no picture record still sends the event, with empty bytes, so the
        // requester hears back.
        const auto record = platform::amf::decodeRecord<PictureVO>(answer);
        dispatch(PictureLoadedEvent{record ? record->picture : QByteArray(), contentId, nummer});
    });
}

void ContentService::serverGetPDF(quint32 contentId)
{
    fetchMedia(u"getPDF"_s, {contentId}, 4, [=, this](const QVariant &answer) {
        // Unlike a picture, an answer that doesn't decode sends no event here.
        if (const auto record = platform::amf::decodeRecord<PdfVO>(answer))
            dispatch(PDFLoadedEvent{record->pdf, contentId});
    });
}

void ContentService::serverGetHtml(quint32 contentId)
{
    fetchMedia(u"getHtml"_s, {contentId}, 5, [=, this](const QVariant &answer) {
        if (const auto record = platform::amf::decodeRecord<HtmlFragmentVO>(answer))
            dispatch(HtmlFragmentLoadedEvent{record->html_fragment, contentId});
    });
}

void ContentService::localAlgemeenGetAll()
{
    // Fills the model's total collection instead of collection(), so this also works on the base
    // object. An empty result leaves the earlier rows in place.
    const sql::Parameters all{{u"met_thumbnails"_s, true}};
    m_content.read<ContentVO>(statement(u"ContentGetAll"_s), all, [this](const Rows &rows) {
        if (rows.isEmpty())
            return;
        // A higher ranking is nearer; a listing without a distance ranks 0.
        for (const auto &row : rows) {
            row->afstand_vanaf_huidige_positie =
                m_model.geolocationManager.distanceBetweenCoordinates(row->geo_lat, row->geo_lon);
            // Negating turns the nearest into the highest: distances of 3 and 8 rank as -3 and -8.
            row->ranking = -row->afstand_vanaf_huidige_positie;
        }
        m_model.contentTotaalCollection.replaceRows(rows);
    });
}

void ContentService::localAlgemeenGetByHoofdcategorie()
{
    if (!collection())
        return;
    const QString own = code();
    m_content.read<ContentVO>(statement(u"ContentGetByHoofdcategorie"_s),
                              {{u"hoofdcategorie_code"_s, own}}, [=, this](const Rows &rows) {
                                  // Nothing found leaves the collection as it was and is reported
                                  // instead of announced.
                                  if (rows.isEmpty()) {
                                      m_content.reportEmpty();
                                      return;
                                  }
                                  collection()->setSourceByRanking(rows);
                                  dispatch(ContentSpecifiekGetAllEvent{own});
                              });
}

void ContentService::localAlgemeenGetByFilter(ContentFilter *filter)
{
    if (!collection() || !filter)
        return;
    const QString own = code();
    // The keys are copied out before the read starts, so a later change to the filter doesn't
    // alter this statement. Just the four ids are bound; the two flags in the keys concern the
    // kind's own rows. The filter pointer itself is also held until the answer, so it must stay
    // valid that long.
    const FilterKeys keys = filterKeys(*filter);
    const sql::Parameters parameters{
        {u"hoofdcategorie_code"_s, own},         {u"subcategorie_id"_s, keys.subcategorie},
        {u"lokatie_id"_s, keys.lokatie},         {u"indeling_id"_s, keys.indeling},
        {u"subindeling_id"_s, keys.subindeling},
    };
    m_content.read<ContentVO>(
        statement(u"ContentGetByFilter"_s), parameters, [=, this](const Rows &rows) {
            // Must come before the collection sorts, as a kind may set here what the ranking
            // depends on.
            prepareGeneralRows(rows);
            // Empty rows are stored as well, so a filter without hits clears the previous results,
            // and the filtered event goes out either way. Only a result with rows starts the
            // kind's half.
            collection()->setSourceByRanking(rows);
            dispatch(ContentFilteredEvent{own, collection()});
            if (rows.isEmpty())
                m_content.reportEmpty();
            else
                dispatch(ContentSpecifiekReloadEvent{own, filterFor(own, filter)});
        });
}

void ContentService::localAlgemeenGetById(const QString &idString, ReadRequest request,
                                          bool withThumbnails)
{
    // Checks the ids once; from here on the checked text is used, so the event for a malformed
    // list carries "()" and not the string received.
    readGeneralById(validIdString(idString), request, withThumbnails);
}

void ContentService::readGeneralById(const QString &ids, ReadRequest request, bool withThumbnails)
{
    if (!collection())
        return;
    const QString own = code();
    // `ids` goes straight into the statement, which is why callers must pass it through
    // validIdString() first. Passing `request` to the read as well ties a failure to the same
    // request as the event.
    m_content.read<ContentVO>(
        listingsWhere(u"ContentGetById"_s) + u' ' + ids, {{u"met_thumbnails"_s, withThumbnails}},
        [=, this](const Rows &rows) {
            // Marks whether the rows came with their thumbnails, so that rows read without them
            // can be told from listings that have none.
            for (const auto &row : rows)
                row->thumbnailsComplete = withThumbnails;
            collection()->setSourceByRanking(rows);
            dispatch(ContentSpecifiekGetByIDEvent{own, ids, request});
        },
        request);
}

void ContentService::localThumbnailsGetById(const QList<quint32> &contentIds)
{
    QStringList ids;
    for (const quint32 id : contentIds)
        ids.append(QString::number(id));
    // These ids are numbers already and need no check: 7 and 9 give " (7,9)". No collection is
    // touched; an id without a row simply gets no event.
    m_content.read<ContentVO>(
        statement(u"ContentThumbnailsGetById"_s) + u" ("_s + ids.join(u',') + u')', {},
        [this](const Rows &rows) {
            for (const auto &row : rows)
                dispatch(ThumbnailsLoadedEvent{row->content_id, row->thumbnails()});
        });
}

void ContentService::localGetByQrCode(const QString &qrCode, quint32 contentId)
{
    // No text is no code: bound as NULL it matches nothing, also not a listing without a code.
    const sql::Parameters parameters{{u"qr_code"_s, qrCode.isEmpty() ? QVariant() : qrCode},
                                     {u"content_id"_s, contentId},
                                     {u"met_thumbnails"_s, true}};
    // The event is sent even when nothing matches; value(0) then yields a default entry instead of
    // reading past the end.
    m_content.read<ContentVO>(
        listingsWhere(u"ContentGetByQrCode"_s), parameters,
        [this](const Rows &rows) { dispatch(VermeldingQrCodeLoadedEvent{rows.value(0)}); });
}

ContentFilter *ContentService::filterFor(const QString &code, ContentFilter *asked) const
{
    // The filter registered for the kind wins over the one passed in, which serves only when the
    // manager has none.
    ContentFilter *own = m_model.filterManager.getFilter(code);
    return own ? own : asked;
}

ContentService::Rows ContentService::generalRows()
{
    return collection() ? collection()->source() : Rows();
}

} // namespace kelvaro
