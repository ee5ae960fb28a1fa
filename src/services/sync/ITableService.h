#pragma once

namespace kelvaro {

/// A service that keeps one table in step with the server. Every outcome is an event.
class ITableService
{
public:
    virtual ~ITableService() = default;

    /// A step of the refresh chain.
    virtual void serverGetAll() = 0;
    /// A step of the start-up's table check.
    virtual void localCheckTable() = 0;
};

/// The service of a table that is held in memory whole.
class IReferenceService : public ITableService
{
public:
    /// A step of the load chain.
    virtual void localGetAll() = 0;
};

class IDeleteHistoryService : public ITableService
{};

} // namespace kelvaro
