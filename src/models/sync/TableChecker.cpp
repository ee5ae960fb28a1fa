/*
 * Sends a count request for each row of a table and gathers the answers in one map of findings.
 * When every row has a finding, one verdict goes out as a status and the round is closed. The map
 * lives on after that: later reports still change it, and the questions about empty tables are
 * answered from it.
 */
#include "models/sync/TableChecker.h"

#include "messages/shell/ApplicationEvents.h"
#include "messages/sync/SyncSignals.h"
#include "models/content/MainCategory.h"
#include "models/sync/StepRequest.h"

namespace kelvaro {
namespace {

using enum TableName;

struct Check
{
    TableName table;
    StepRequest request;
    /// Without rows in it, the data counts as missing.
    bool important = true;
};

template<const MainCategory &category>
Check kind()
{
    // `important` keeps its default, so an empty kind table makes the data count as missing.
    return {category.tableName, sendCode<ContentSpecifiekCheckTableSignal, category>};
}

// The count's order is what the start-up reports in; only these four kinds are counted.
const Check checks[] = {
    {TABLE_NAME_DELETE_HISTORY, send<DeleteHistoryCheckTableSignal>, false},
    {TABLE_NAME_APPARTEMENTENCOMPLEX, send<AppartementencomplexCheckTableSignal>},
    {TABLE_NAME_BUNGALOWPARK, send<BungalowparkCheckTableSignal>},
    {TABLE_NAME_LOKATIE, send<LokatieCheckTableSignal>},
    {TABLE_NAME_DEELNEMER, send<DeelnemerCheckTableSignal>},
    {TABLE_NAME_SETTING, send<SettingCheckTableSignal>},
    {TABLE_NAME_HOOFDCATEGORIE, send<HoofdcategorieCheckTableSignal>},
    {TABLE_NAME_SUBCATEGORIE, send<SubcategorieCheckTableSignal>},
    {TABLE_NAME_INDELING, send<IndelingCheckTableSignal>},
    {TABLE_NAME_SUBINDELING, send<SubindelingCheckTableSignal>, false},
    {TABLE_NAME_CONTENT_STANDAARD_FILTER, send<ContentStandaardFilterCheckTableSignal>, false},
    {TABLE_NAME_CONTENT, send<ContentCheckTableSignal>},
    kind<categories::overnachten>(),
    kind<categories::etenEnDrinken>(),
    kind<categories::bedrijven>(),
    kind<categories::winkelen>(),
};

} // namespace

void TableChecker::start()
{
    m_findings.clear();
    // Set before the requests, since an answer that comes while they are still being sent must
    // count as part of the round.
    m_checking = true;
    for (const Check &check : checks)
        check.request(injector());
}

void TableChecker::synchronizeTableCheck(const TableCheckedEvent &event)
{
    if (!event.existing)
        record(event.tableName, Finding::Missing);
    else
        record(event.tableName, event.empty ? Finding::Empty : Finding::Filled);
}

void TableChecker::synchronizeFailedCheck(const TableCheckFailedEvent &event)
{
    // Counts as an answer, so one failed count does not hold up the verdict.
    record(event.tableName, Finding::Unknown);
}

bool TableChecker::isContentSpecifiekEmpty() const
{
    return isEmpty(TABLE_NAME_CONTENT_OVERNACHTEN) || isEmpty(TABLE_NAME_CONTENT_ETEN_EN_DRINKEN)
           || isEmpty(TABLE_NAME_CONTENT_BEDRIJVEN) || isEmpty(TABLE_NAME_CONTENT_WINKELEN);
}

bool TableChecker::isEmpty(TableName table) const
{
    const auto found = m_findings.find(table);
    // A table without a finding is not called empty; Unknown, Empty and Missing all are.
    return found != m_findings.end() && found->second != Finding::Filled;
}

// During a round, Empty is kept only for a table without a finding: after Filled it is dropped,
// while a later Filled replaces it. Outside a round the newest finding wins.
void TableChecker::record(TableName table, Finding finding)
{
    // A screen's read that matches nothing says "empty" too; it must not overrule a count.
    if (m_checking && finding == Finding::Empty)
        m_findings.emplace(table, finding);
    else
        m_findings[table] = finding;

    const auto answered = [this](const Check &check) { return m_findings.contains(check.table); };
    if (m_checking && std::ranges::all_of(checks, answered)) {
        // Closed before the dispatch, so that later findings do not send the verdict again until
        // the next start().
        m_checking = false;
        dispatch(ApplicationStatusChangedEvent{verdict()});
    }
}

ApplicationStatus TableChecker::verdict() const
{
    const auto isMissing = [](const auto &entry) { return entry.second == Finding::Missing; };
    const auto lacksData = [this](const Check &check) {
        // at() finds an entry for each row, because record() asks for the verdict only when all
        // have answered.
        return check.important && m_findings.at(check.table) == Finding::Empty;
    };
    if (std::ranges::any_of(m_findings, isMissing))
        return ApplicationStatus::STATUS_DATABASE_TABLES_MISSING;
    if (std::ranges::any_of(checks, lacksData))
        return ApplicationStatus::STATUS_DATABASE_TABLES_COMPLETE_DATA_MISSING;
    return ApplicationStatus::STATUS_DATABASE_TABLES_COMPLETE_DATA_COMPLETE;
}

} // namespace kelvaro
