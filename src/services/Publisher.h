#pragma once

#include "framework/Injector.h"
#include "platform/remoting/RemotingClient.h"

namespace kelvaro {

/// One of the services on the publisher's server.
inline platform::RemoteService publisherService(framework::Injector &injector,
                                                const QString &source)
{
    return {injector.get<platform::RemotingClient>(), QStringLiteral("amfphp"), source};
}

} // namespace kelvaro
