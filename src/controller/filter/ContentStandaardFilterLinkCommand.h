#pragma once

#include "framework/Command.h"
#include "messages/filter/FilterEvents.h"

namespace kelvaro {

/// Gives each default filter the code of its main category, by which the filters find it.
class ContentStandaardFilterLinkCommand : public framework::Command
{
public:
    using Command::Command;
    void execute(const record::List<ContentStandaardFilterVO> &defaults);
};

} // namespace kelvaro
