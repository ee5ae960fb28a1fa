#pragma once

#include "platform/remoting/RemotingMessages.h"

#include <optional>

/// The server's side of a remoting call.
namespace demo::gateway {

struct Request
{
    platform::RemotingCall call;
    QString response;
    QString messageId;
};

/// None for bytes that hold no call.
std::optional<Request> decodeRequest(const QByteArray &bytes);

QByteArray encodeAnswer(const Request &request, const platform::RemotingAnswer &answer);

} // namespace demo::gateway
