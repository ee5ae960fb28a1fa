#pragma once

#include "framework/Command.h"

namespace kelvaro {

/// Deletes the previous app version's database, if it is there.
class DatabaseDropPreviousCommand : public framework::Command
{
public:
    using Command::Command;
    void execute();
};

/// Reports whether the database file exists, without opening it.
class DatabaseInitCommand : public framework::Command
{
public:
    using Command::Command;
    void execute();
};

class DatabaseCreateCommand : public framework::Command
{
public:
    using Command::Command;
    void execute();
};

} // namespace kelvaro
