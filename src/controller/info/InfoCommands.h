#pragma once

#include "framework/Command.h"
#include "services/info/IInfoServices.h"

namespace kelvaro {

using InformatieKelvaroRefreshCommand =
    framework::ServiceCommand<&IInformatieKelvaroService::serverGet>;
using InformatieKelvaroReloadCommand =
    framework::ServiceCommand<&IInformatieKelvaroService::localGet>;
using TweetsShowCommand = framework::ServiceCommand<&ITwitterService::showTweets>;

} // namespace kelvaro
