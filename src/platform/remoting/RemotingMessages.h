#pragma once

#include <QString>
#include <QVariant>

#include <variant>

namespace platform {

struct RemotingCall
{
    QString destination;
    QString source;
    QString operation;
    QVariantList arguments;
};

/// Why a call has no result. The server chooses its own codes; those of a call that got no usable
/// answer start with "Client.".
struct RemotingFault
{
    QString code;
    QString text;
    QString detail;
};

using RemotingAnswer = std::variant<QVariant, RemotingFault>;

inline constexpr char amfContentType[] = "application/x-amf";

/// The request for a client's call `number`.
QByteArray encodeCall(const RemotingCall &call, quint32 number, const QString &messageId);

/// Bytes that are not the answer to call `number` give the fault "Client.Malformed".
RemotingAnswer decodeAnswer(QByteArrayView bytes, quint32 number);

} // namespace platform
