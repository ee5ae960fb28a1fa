#pragma once

#include "framework/Command.h"

namespace kelvaro {

// Each copies codes and names down to its level of the model's full tree, and marks the nodes above
// that have children. A parent that is not in memory leaves a row as it is.

class SubcategorieLinkCommand : public framework::Command
{
public:
    using Command::Command;
    void execute();
};

class IndelingLinkCommand : public framework::Command
{
public:
    using Command::Command;
    void execute();
};

class SubindelingLinkCommand : public framework::Command
{
public:
    using Command::Command;
    void execute();
};

/// A participant takes nothing from another collection.
class DeelnemerLinkCommand : public framework::Command
{
public:
    using Command::Command;
    void execute() {}
};

} // namespace kelvaro
