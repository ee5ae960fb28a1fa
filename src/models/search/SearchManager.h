#pragma once

#include "framework/Actor.h"
#include "messages/sync/DataEvents.h"
#include "vo/search/FoundContentVO.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <set>
#include <unordered_set>

namespace kelvaro {

class ApplicationModel;

/// Runs the free-text search, and keeps the text of the last one for the screens to show.
///
/// A search asks each kind for the ids that match each word, then has each kind read the ids that
/// matched every word, and merges what they read into the model's search results. It waits for
/// one answer per word and kind, and one delivery per kind, each to a request of its own: an
/// answer to another request, of an earlier search or of another requester, is none of its own,
/// and only the failure of one of its own reads ends it early.
class SearchManager : public framework::Actor
{
public:
    explicit SearchManager(framework::Injector &injector);

    /// The text of the search that was started last, without leading and trailing blanks; no
    /// text before the first search of the run.
    const QString &searchArgument() const { return m_searchArgument; }
    bool isRunning() const { return m_phase != Phase::Idle; }

    /// A blank text starts nothing. A new search replaces one that still runs.
    void goSearch(ApplicationModel &model, const QString &typed);
    /// One kind's answer to one word, asked for under `number`.
    void handleSearchResult(const QString &code,
                            const std::optional<record::List<FoundContentVO>> &ids,
                            ReadRequest number);
    /// The kind's collection holds what its read by id under `number` found.
    void handleCollectedContentAfterSearch(const QString &code, ReadRequest number);

    /// "%" + word + "%" per word of the trimmed text, split at every single blank.
    static QStringList patterns(const QString &trimmed);

private:
    enum class Phase { Idle, Querying, Collecting };

    void onReadFailed(const ReadFailedEvent &event);
    void startCollecting();
    /// The ids that every word found, among those that the kind's own queries found: each kind
    /// reads only its own listings.
    QString idSet(const QString &kind) const;
    void end();

    ApplicationModel *m_model = nullptr;
    QString m_searchArgument;
    Phase m_phase = Phase::Idle;
    bool m_zoekenInAlleHoofdcategorieen = true;
    QStringList m_kinds;
    /// The kind of each query and each read by id whose answer is still awaited.
    std::map<ReadRequest, QString> m_queries;
    std::map<ReadRequest, QString> m_reads;
    int m_numberOfArguments = 0;
    /// Each id once per answer, so that a listing with two kind rows counts for one word only.
    std::map<quint32, int> m_foundIds;
    std::map<QString, std::set<quint32>> m_idsOfKind;
    /// The ids of the listings merged into the results so far: a listing that two kinds read
    /// shows once, with the record of the kind read first.
    std::unordered_set<quint32> m_resultIds;
};

} // namespace kelvaro
