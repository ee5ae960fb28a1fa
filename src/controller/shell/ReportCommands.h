/*
 * Declares two reporting commands, one for exceptions and one for usage data, each taking its
 * whole event in execute().
 */
#pragma once

#include "framework/Command.h"
#include "messages/shell/ApplicationEvents.h"

namespace kelvaro {

class ExceptionLogCommand : public framework::Command
{
public:
    using Command::Command;

    void execute(const ExceptionLogEvent &event);
};

class AnalyticsInfoSaveCommand : public framework::Command
{
public:
    using Command::Command;

    void execute(const AnalyticsInfoSaveEvent &event);
};

} // namespace kelvaro
