#include "models/search/SearchManager.h"

#include "messages/content/ContentEvents.h"
#include "messages/search/SearchEvents.h"
#include "messages/shell/ApplicationEvents.h"
#include "messages/shell/Navigation.h"
#include "models/ApplicationModel.h"
#include "models/search/ContentSearchCollection.h"
#include "models/shell/ViewManager.h"
#include "utils/Text.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

namespace C = Constants;

// The order in which the queries leave.
const QStringList queryOrder{
    C::HOOFDCATEGORIE_CONTENT_ACTIVITEITEN, C::HOOFDCATEGORIE_CONTENT_AGENDA,
    C::HOOFDCATEGORIE_CONTENT_BEDRIJVEN,    C::HOOFDCATEGORIE_CONTENT_ETEN_EN_DRINKEN,
    C::HOOFDCATEGORIE_CONTENT_HULPDIENSTEN, C::HOOFDCATEGORIE_CONTENT_OVER_VORLA,
    C::HOOFDCATEGORIE_CONTENT_OVERNACHTEN,  C::HOOFDCATEGORIE_CONTENT_WINKELEN,
};

// The order in which the reads leave.
const QStringList readOrder{
    C::HOOFDCATEGORIE_CONTENT_ACTIVITEITEN, C::HOOFDCATEGORIE_CONTENT_AGENDA,
    C::HOOFDCATEGORIE_CONTENT_BEDRIJVEN,    C::HOOFDCATEGORIE_CONTENT_ETEN_EN_DRINKEN,
    C::HOOFDCATEGORIE_CONTENT_HULPDIENSTEN, C::HOOFDCATEGORIE_CONTENT_OVERNACHTEN,
    C::HOOFDCATEGORIE_CONTENT_OVER_VORLA,   C::HOOFDCATEGORIE_CONTENT_WINKELEN,
};

} // namespace

SearchManager::SearchManager(framework::Injector &injector)
    : Actor(injector)
{
    listen(&SearchManager::onStatus);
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

    // A replaced search's reads still deliver; they must not pass for this one's.
    if (m_phase == Phase::Collecting) {
        for (const QString &kind : std::as_const(m_kinds)) {
            if (!m_delivered.contains(kind))
                ++m_staleDeliveries[kind];
        }
    }

    m_model = &model;
    model.activateSearchManagerAfterContentCollected = true;
    dispatch(ShowProgressEvent{});
    model.contentSearchCollection.removeAll();

    m_awaited.clear();
    m_foundIds.clear();
    m_idsOfKind.clear();
    m_delivered.clear();
    m_searchArgument = trimmed;
    m_zoekenInAlleHoofdcategorieen = model.viewManager.isOnMainMenu;
    m_kinds =
        m_zoekenInAlleHoofdcategorieen ? queryOrder : QStringList{model.huidigeHoofdcategorie};

    const QStringList words = patterns(trimmed);
    m_numberOfArguments = int(words.size());
    m_answersAwaited = m_numberOfArguments * int(m_kinds.size());
    for (const QString &pattern : words) {
        for (const QString &kind : std::as_const(m_kinds))
            ++m_awaited[{kind, pattern}];
    }
    m_phase = Phase::Querying;

    for (const QString &pattern : words) {
        for (const QString &kind : std::as_const(m_kinds))
            dispatch(ContentSpecifiekGetBySearchArgumentEvent{kind, pattern});
        const QString scope = m_zoekenInAlleHoofdcategorieen ? u"GLOBAAL"_s : m_kinds.first();
        dispatch(AnalyticsInfoSaveEvent{AnalyticsInfoSaveEvent::ANALYTICS_INFO_CONTENT_SEARCHED,
                                        scope + u": "_s + pattern});
    }
}

void SearchManager::handleSearchResult(const QString &code,
                                       const std::optional<record::List<FoundContentVO>> &ids,
                                       const QString &argument)
{
    if (m_phase != Phase::Querying)
        return;
    // An answer of an earlier search fills only a slot of the same kind and word, whose answer
    // it then equals; the later one of this search finds the slot taken.
    auto slot = m_awaited.end();
    if (argument.isNull()) {
        slot = std::ranges::find_if(m_awaited, [&](const auto &entry) {
            return entry.first.first == code && entry.second > 0;
        });
    } else {
        slot = m_awaited.find({code, argument});
    }
    if (slot == m_awaited.end() || slot->second == 0)
        return;
    --slot->second;
    --m_answersAwaited;

    std::set<quint32> once;
    for (const auto &row : ids.value_or(record::List<FoundContentVO>{})) {
        if (row && once.insert(row->content_id).second)
            ++m_foundIds[row->content_id];
    }
    m_idsOfKind[code].merge(once);
    if (m_answersAwaited == 0)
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
        if (m_kinds.contains(kind))
            dispatch(ContentGetByIdEvent{kind, idSet(kind)});
    }
}

void SearchManager::handleCollectedContentAfterSearch(const QString &code)
{
    if (auto stale = m_staleDeliveries.find(code);
        stale != m_staleDeliveries.end() && stale->second > 0) {
        --stale->second;
        return;
    }
    if (m_phase != Phase::Collecting || !m_kinds.contains(code) || m_delivered.contains(code))
        return;
    m_delivered.insert(code);

    ContentCollection &results = m_model->contentSearchCollection;
    if (const ContentCollection *kind = m_model->getCollectionByHoofdCategorie(code)) {
        record::List<ContentVO> merged = results.source();
        std::set<quint32> present;
        for (const auto &row : merged)
            present.insert(row->content_id);
        for (const auto &record : kind->source()) {
            if (record && present.insert(record->content_id).second)
                merged.append(record);
        }
        results.replaceRows(merged);
    }
    if (m_delivered.size() < std::size_t(m_kinds.size()))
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

void SearchManager::onStatus(const ApplicationStatusChangedEvent &event)
{
    // A failed query or read never answers: the search ends here, under the error popup.
    if (event.status != ApplicationStatus::STATUS_DATA_FAILED_TO_LOAD || !isRunning())
        return;
    end();
    dispatch(HideProgressEvent{});
}

void SearchManager::end()
{
    m_phase = Phase::Idle;
    // Whatever a replaced search still delivers now finds no search waiting.
    m_staleDeliveries.clear();
    if (m_model)
        m_model->activateSearchManagerAfterContentCollected = false;
}

} // namespace kelvaro
