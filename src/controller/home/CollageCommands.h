#pragma once

#include "framework/Command.h"
#include "services/home/ContentCollageService.h"

namespace kelvaro {

using CollageGetNextPicturesCommand =
    framework::ServiceCommand<&ContentCollageService::serverGetNextPictures>;
using CollageFotoReloadCommand =
    framework::ServiceCommand<&ContentCollageService::localGetPictures>;

} // namespace kelvaro
