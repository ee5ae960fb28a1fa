/*
 * Turns a call into an AMF packet, and the bytes that come back into a result or a fault. The
 * call's number ties the two together: encodeCall sends it as the response name, and decodeAnswer
 * looks for a message addressed to that name. Nothing is kept between calls, so decoding can run
 * on the UI thread or on a worker.
 */
#include "platform/remoting/RemotingMessages.h"

#include "platform/remoting/AmfPacket.h"

using namespace Qt::StringLiterals;

namespace platform {
namespace {

QString responseName(quint32 number)
{
    return u"/%1"_s.arg(number);
}

// Call 7 went out with the response name "/7", so its result is addressed to "/7/onResult" and its
// fault to "/7/onStatus". Target and class must both match; other messages are passed over.
RemotingAnswer findAnswer(const QList<amf::Message> &messages, const QString &response)
{
    for (const amf::Message &message : messages) {
        const auto body = message.body.value<amf::Object>();
        if (message.target == response + u"/onResult"_s
            && body.className() == u"AcknowledgeMessage")
            return body.value(u"body"_s);
        if (message.target == response + u"/onStatus"_s && body.className() == u"ErrorMessage") {
            return RemotingFault{body.value(u"faultCode"_s).toString(),
                                 body.value(u"faultString"_s).toString(),
                                 body.value(u"faultDetail"_s).toString()};
        }
    }
    throw amf::FormatError("no answer to this call");
}

} // namespace

QByteArray encodeCall(const RemotingCall &call, quint32 number, const QString &messageId)
{
    amf::Object message{u"flex.messaging.messages.RemotingMessage"_s};
    message.set(u"destination"_s, call.destination);
    message.set(u"source"_s, call.source);
    message.set(u"operation"_s, call.operation);
    message.set(u"body"_s, call.arguments);
    message.set(u"messageId"_s, messageId);
    message.set(u"clientId"_s, {});
    message.set(u"headers"_s, QVariant::fromValue(amf::Object()));
    message.set(u"timestamp"_s, 0);
    message.set(u"timeToLive"_s, 0);
    return amf::writePacket(
        {u"null"_s, responseName(number), QVariantList{QVariant::fromValue(message)}});
}

RemotingAnswer decodeAnswer(QByteArrayView bytes, quint32 number)
{
    // A FormatError from the packet reader and the one from findAnswer both end as a fault here,
    // so the caller gets an answer either way.
    try {
        return findAnswer(amf::readPacket(bytes), responseName(number));
    } catch (const amf::FormatError &error) {
        return RemotingFault{u"Client.Malformed"_s, u"Het antwoord van de server is onleesbaar."_s,
                             QString::fromUtf8(error.what())};
    }
}

} // namespace platform
