#pragma once

#include "services/sync/ITableService.h"

#include <QtGlobal>

namespace kelvaro {

struct MailMessageVO;

class IHoofdcategorieService : public IReferenceService
{};

class IBungalowparkService : public IReferenceService
{};

class IAppartementencomplexService : public IReferenceService
{};

/// A level of the category tree whose rows the deletion feed can list.
class ICategorieLevelService : public IReferenceService
{
public:
    /// Removes from the table the rows that the feed lists; the collections keep theirs.
    virtual void localDeleteCheck() = 0;
};

class ISubcategorieService : public ICategorieLevelService
{};

class IIndelingService : public ICategorieLevelService
{};

class ISubindelingService : public IReferenceService
{};

class ILokatieService : public IReferenceService
{};

/// Participants are not held in memory: the screens ask for one at a time.
class IDeelnemerService : public ITableService
{
public:
    /// Passes a user's message on to the participant; the server's answer is shown.
    virtual void verzendBerichtVanGebruikerVanafApp(const MailMessageVO &message) = 0;
    /// Answers DeelnemerLoadedEvent, or nothing when the table lacks that participant.
    virtual void localGetByID(quint32 deelnemer_id) = 0;
};

} // namespace kelvaro
