#pragma once

#include "platform/remoting/AmfFormat.h"
#include "platform/remoting/AmfValue.h"

#include <QByteArrayView>

namespace platform::amf {

struct Message
{
    QString target;
    QString response;
    QVariant body;
};

/// The messages of a packet; its headers are skipped. Safe on any bytes: throws FormatError.
QList<Message> readPacket(QByteArrayView bytes);

/// A packet of version 3 with one message. A body that is a list is written as gateways expect a
/// request: an AMF0 strict array of AMF3 values.
QByteArray writePacket(const Message &message);

} // namespace platform::amf
