#pragma once

#include "framework/Actor.h"
#include "messages/sync/DataEvents.h"

#include <map>

namespace kelvaro {

/// Has sixteen tables counted at start-up and gives one verdict: a table is missing, an important
/// one is empty, or the data is complete. It remembers which tables need a full download.
class TableChecker : public framework::Actor
{
public:
    using Actor::Actor;

    void start();
    /// Also takes the reports of reads that found no rows, at any time.
    void synchronizeTableCheck(const TableCheckedEvent &event);
    void synchronizeFailedCheck(const TableCheckFailedEvent &event);

    // A table that could not be counted is empty here, but not in the verdict.
    bool isLokatieEmpty() const { return isEmpty(TABLE_NAME_LOKATIE); }
    bool isDeelnemerEmpty() const { return isEmpty(TABLE_NAME_DEELNEMER); }
    bool isDeleteHistoryEmpty() const { return isEmpty(TABLE_NAME_DELETE_HISTORY); }
    bool isHoofdcategorieEmpty() const { return isEmpty(TABLE_NAME_HOOFDCATEGORIE); }
    bool isSubcategorieEmpty() const { return isEmpty(TABLE_NAME_SUBCATEGORIE); }
    bool isIndelingEmpty() const { return isEmpty(TABLE_NAME_INDELING); }
    bool isContentEmpty() const { return isEmpty(TABLE_NAME_CONTENT); }
    /// One of the four counted kind tables is; that stands for all kinds.
    bool isContentSpecifiekEmpty() const;

private:
    using enum TableName;
    enum class Finding { Filled, Unknown, Empty, Missing };

    bool isEmpty(TableName table) const;
    void record(TableName table, Finding finding);
    ApplicationStatus verdict() const;

    std::map<TableName, Finding> m_findings;
    bool m_checking = false;
};

} // namespace kelvaro
