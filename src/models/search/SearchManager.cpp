#include "models/search/SearchManager.h"

#include "messages/content/ContentEvents.h"
#include "messages/search/SearchEvents.h"
#include "messages/shell/ApplicationEvents.h"
#include "messages/shell/Navigation.h"
#include "models/ApplicationModel.h"
#include "models/content/MainCategory.h"
#include "models/search/ContentSearchCollection.h"
#include "models/shell/ViewManager.h"
#include "utils/Text.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

namespace C = Constants;

// The orders in which the queries and the reads leave are fixed, and differ.
// The order in which the queries leave.
const QStringList queryOrder{
    categories::activiteiten.code,  categories::agenda.code,       categories::bedrijven.code,
    categories::etenEnDrinken.code, categories::hulpdiensten.code, categories::overVorla.code,
    categories::overnachten.code,   categories::winkelen.code,
};

// The order in which the reads leave.
const QStringList readOrder{
    categories::activiteiten.code,  categories::agenda.code,       categories::bedrijven.code,
    categories::etenEnDrinken.code, categories::hulpdiensten.code, categories::overnachten.code,
    categories::overVorla.code,     categories::winkelen.code,
};

} // namespace

SearchManager::SearchManager(framework::Injector &injector)
    : Actor(injector)
{
    listen(&SearchManager::onReadFailed);
}

QStringList SearchManager::patterns(const QString &trimmed)
{
    QStringList result;
    for (const QString &word : trimmed.split(u' '))
        result.append(u'%' + Text::trim(word) + u'%');
    return result;
}

void SearchManager::goSearch(ApplicationModel &model, const QString &typed)
{
    const QString trimmed = Text::trim(typed);
    if (trimmed.isEmpty())
        return;

    m_model = &model;
    model.activateSearchManagerAfterContentCollected = true;
    dispatch(ShowProgressEvent{});
    model.contentSearchCollection.removeAll();

    // A replaced search's answers still come; they find no request of theirs.
    m_queries.clear();
    m_reads.clear();
    m_foundIds.clear();
    m_idsOfKind.clear();
    m_resultIds.clear();
    m_searchArgument = trimmed;
    m_zoekenInAlleHoofdcategorieen = model.viewManager.isOnMainMenu;
    m_kinds =
        m_zoekenInAlleHoofdcategorieen ? queryOrder : QStringList{model.huidigeHoofdcategorie};

    const QStringList words = patterns(trimmed);
    m_numberOfArguments = int(words.size());
    m_phase = Phase::Querying;
    // Each answer comes later, never within its request's dispatch.
    for (const QString &pattern : words) {
        for (const QString &kind : std::as_const(m_kinds)) {
            const ReadRequest number = newReadRequest();
            m_queries[number] = kind;
            dispatch(ContentSpecifiekGetBySearchArgumentEvent{kind, pattern, number});
        }
        const QString scope = m_zoekenInAlleHoofdcategorieen ? u"GLOBAAL"_s : m_kinds.first();
        dispatch(AnalyticsInfoSaveEvent{AnalyticsInfoSaveEvent::ANALYTICS_INFO_CONTENT_SEARCHED,
                                        scope + u": "_s + pattern});
    }
}

void SearchManager::handleSearchResult(const QString &code,
                                       const std::optional<record::List<FoundContentVO>> &ids,
                                       ReadRequest number)
{
    const auto query = m_queries.find(number);
    if (m_phase != Phase::Querying || query == m_queries.end() || query->second != code)
        return;
    m_queries.erase(query);

    std::set<quint32> once;
    for (const auto &row : ids.value_or(record::List<FoundContentVO>{})) {
        if (row && once.insert(row->content_id).second)
            ++m_foundIds[row->content_id];
    }
    m_idsOfKind[code].merge(once);
    if (m_queries.empty())
        startCollecting();
}

QString SearchManager::idSet(const QString &kind) const
{
    QStringList ids;
    const auto own = m_idsOfKind.find(kind);
    if (own == m_idsOfKind.end())
        return u"()"_s;
    // The set keeps its ids in ascending order.
    for (const quint32 id : own->second) {
        if (m_foundIds.at(id) >= m_numberOfArguments)
            ids.append(QString::number(id));
    }
    return u'(' + ids.join(u',') + u')';
}

void SearchManager::startCollecting()
{
    m_phase = Phase::Collecting;
    for (const QString &kind : readOrder) {
        if (!m_kinds.contains(kind))
            continue;
        const ReadRequest number = newReadRequest();
        m_reads[number] = kind;
        // The results come without thumbnails: each row reads its own as it is shown.
        dispatch(ContentGetByIdEvent{kind, idSet(kind), number, false});
    }
}

void SearchManager::handleCollectedContentAfterSearch(const QString &code, ReadRequest number)
{
    // A special-event slide's read also answers so while a search runs.
    const auto read = m_reads.find(number);
    if (m_phase != Phase::Collecting || read == m_reads.end() || read->second != code)
        return;
    m_reads.erase(read);

    ContentCollection &results = m_model->contentSearchCollection;
    if (const ContentCollection *kind = m_model->getCollectionByHoofdCategorie(code)) {
        record::List<ContentVO> merged = results.source();
        for (const auto &record : kind->source()) {
            if (record && m_resultIds.insert(record->content_id).second)
                merged.append(record);
        }
        results.replaceRows(merged);
    }
    if (!m_reads.empty())
        return;

    end();
    if (!m_zoekenInAlleHoofdcategorieen) {
        dispatch(ContentShowSearchResultsEvent{});
        return;
    }
    if (results.aantal() > 0) {
        dispatch(ChangeBackButtonEvent{.exit = false});
        m_model->huidigeHoofdcategorie = C::HOOFDCATEGORIE_ZOEKRESULTATEN;
        request<GoToSectionSignal>(Section::VIEW_ZOEK_RESULTATEN, true);
    } else {
        dispatch(ShowNietsGevondenEvent{.alle_hoofdcategorieen = true});
    }
    dispatch(HideProgressEvent{});
}

void SearchManager::onReadFailed(const ReadFailedEvent &event)
{
    // A failed query or read of its own never answers: the search ends here, under the error
    // popup. Another's failure, such as a refresh's, leaves it running.
    if (!m_queries.contains(event.request) && !m_reads.contains(event.request))
        return;
    end();
    dispatch(HideProgressEvent{});
}

void SearchManager::end()
{
    m_phase = Phase::Idle;
    // Whatever is still on its way now finds no request of its own.
    m_queries.clear();
    m_reads.clear();
    if (m_model)
        m_model->activateSearchManagerAfterContentCollected = false;
}

} // namespace kelvaro
