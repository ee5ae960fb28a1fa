/*
 * Reads and writes the envelope around AMF values: version, headers, then messages with a target,
 * a response and a body. Bodies are read one after the other, so each has to be decoded in full
 * for the next to be found.
 */
#include "platform/remoting/AmfPacket.h"

#include "platform/remoting/Amf0Reader.h"
#include "platform/remoting/Amf3Writer.h"

namespace platform::amf {
namespace {

constexpr quint16 packetVersion = 3;
constexpr quint32 unknownLength = 0xffffffff;

QVariant readBody(Input &input)
{
    // Not every writer counts its bytes, so the value itself says where it ends.
    if (const auto length = input.number<quint32>(); length != unknownLength)
        input.require(length);
    // A new reader for each body starts with empty reference tables.
    return Amf0Reader(input).read();
}

void appendShortText(QByteArray &output, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // The length counts UTF-8 bytes, not characters.
    appendNumber(output, static_cast<quint16>(bytes.size()));
    output.append(bytes);
}

void appendBody(QByteArray &output, const QVariant &body)
{
    QVariantList values(1, body);
    if (body.typeId() == QMetaType::QVariantList) {
        values = body.toList();
        output.append(static_cast<char>(Marker0::StrictArray));
        appendNumber(output, static_cast<quint32>(values.size()));
    }
    // One writer serves all elements, so a later one can refer to texts and traits of an earlier
    // one. Amf0Reader likewise keeps a single Amf3Reader for a body.
    Amf3Writer writer(output);
    for (const QVariant &value : std::as_const(values)) {
        output.append(static_cast<char>(Marker0::Amf3));
        writer.write(value);
    }
}

} // namespace

QList<Message> readPacket(QByteArrayView bytes)
{
    Input input(bytes);
    if (input.number<quint16>() > packetVersion)
        throw FormatError("not an AMF packet");

    for (int headers = input.number<quint16>(); headers > 0; --headers) {
        input.shortText();
        input.bytes(1); // Whether it must be understood.
        // The value is dropped, but decoding it is what moves the input past the header.
        readBody(input);
    }

    QList<Message> messages;
    for (int count = input.number<quint16>(); count > 0; --count) {
        Message &message = messages.emplace_back();
        message.target = input.shortText();
        message.response = input.shortText();
        message.body = readBody(input);
    }
    return messages;
}

QByteArray writePacket(const Message &message)
{
    QByteArray output;
    appendNumber(output, packetVersion);
    appendNumber<quint16>(output, 0); // Headers.
    appendNumber<quint16>(output, 1); // Messages.
    appendShortText(output, message.target);
    appendShortText(output, message.response);

    // Holds the place of the length, which is known only once the body is written. With the target
    // "a" and the response "/1", it takes bytes 13 to 16 and start is 17.
    appendNumber(output, unknownLength);
    const qsizetype start = output.size();
    appendBody(output, message.body);
    qToBigEndian(static_cast<quint32>(output.size() - start),
                 output.data() + start - sizeof(quint32));
    return output;
}

} // namespace platform::amf
