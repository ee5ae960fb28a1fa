#pragma once

#include "framework/Actor.h"

namespace kelvaro {

class ISQLRunnerDelegate;

class DatabaseCreator : public framework::Actor
{
public:
    using Actor::Actor;

    /// Drops and creates the app's tables in one transaction, and reports STATUS_DATABASE_CREATED
    /// or STATUS_DATABASE_ERROR. A damaged file is set aside for a new one.
    void createDatabaseStructure();

private:
    void createInNewFile();
    void create(bool fileIsNew);

    ISQLRunnerDelegate &m_gateway = inject<ISQLRunnerDelegate>();
};

} // namespace kelvaro
