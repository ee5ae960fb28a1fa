#pragma once

#include "framework/Command.h"

// The command families of the table services. ServiceCommand would look for the interface that
// declares the operation, which these services share; here the service is named.
namespace kelvaro {

template<typename Service, auto operation>
class TableCommand : public framework::Command
{
public:
    using Command::Command;
    void execute() { std::invoke(operation, inject<Service>()); }
};

template<typename Service>
using CheckTableCommand = TableCommand<Service, &Service::localCheckTable>;
template<typename Service>
using RefreshCommand = TableCommand<Service, &Service::serverGetAll>;
template<typename Service>
using ReloadCommand = TableCommand<Service, &Service::localGetAll>;
template<typename Service>
using DataDeleteCheckCommand = TableCommand<Service, &Service::localDeleteCheck>;

} // namespace kelvaro
