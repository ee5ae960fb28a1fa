#pragma once

#include "framework/Command.h"
#include "vo/content/ContentVO.h"

namespace kelvaro {

/// Gives listings the names and orders of their categories and the name of their location, from
/// the model's full collections. A node that is not in memory leaves its fields as they were.
class ContentLinkCommand : public framework::Command
{
public:
    using Command::Command;
    void execute(const record::List<ContentVO> &rows);
};

} // namespace kelvaro
