/*
 * Translates between AMF packets and the server's own remoting types. decodeRequest() unwraps the
 * first message of a packet into a Request, and encodeAnswer() wraps a result or a fault for the
 * way back. The Request keeps the response address and the message id, because the client matches
 * the answer to its call by them.
 */
#include "demo/Gateway.h"

#include "platform/remoting/AmfPacket.h"

using namespace Qt::StringLiterals;
namespace amf = platform::amf;

namespace demo::gateway {

std::optional<Request> decodeRequest(const QByteArray &bytes)
try {
    const amf::Message message = amf::readPacket(bytes).value(0);
    // For an empty list value(0) gives a default value, so a body without arguments fails the
    // class check below.
    const auto call = message.body.toList().value(0).value<amf::Object>();
    if (call.className() != u"RemotingMessage")
        return std::nullopt;

    const auto text = [&](const QString &name) { return call.value(name).toString(); };
    return Request{{text(u"destination"_s), text(u"source"_s), text(u"operation"_s),
                    call.value(u"body"_s).toList()},
                   message.response,
                   text(u"messageId"_s)};
} catch (const amf::FormatError &) {
    return std::nullopt;
}

QByteArray encodeAnswer(const Request &request, const platform::RemotingAnswer &answer)
{
    const auto *fault = std::get_if<platform::RemotingFault>(&answer);
    amf::Object message{u"flex.messaging.messages."_s
                        + (fault ? u"ErrorMessage"_s : u"AcknowledgeMessage"_s)};
    message.set(u"correlationId"_s, request.messageId);
    if (fault) {
        message.set(u"faultCode"_s, fault->code);
        message.set(u"faultString"_s, fault->text);
        message.set(u"faultDetail"_s, fault->detail);
    } else {
        message.set(u"body"_s, std::get<QVariant>(answer));
    }
    // A call with response "/1" is answered at "/1/onResult", or at "/1/onStatus" for a fault.
    return amf::writePacket({request.response + (fault ? u"/onStatus"_s : u"/onResult"_s),
                             u"null"_s, QVariant::fromValue(message)});
}

} // namespace demo::gateway
