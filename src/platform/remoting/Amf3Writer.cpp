/*
 * Encodes a QVariant as AMF3 by appending to the caller's buffer. write picks the marker from the
 * type and recurses through lists and objects. Texts and traits are numbered in the order of their
 * first appearance, which is how a reader numbers them too, so a writer must not outlive the
 * message whose references it counts. Repeated lists, objects, dates and byte arrays are written
 * out in full each time.
 */
#include "platform/remoting/Amf3Writer.h"

#include <QDateTime>

namespace platform::amf {
namespace {

// AMF3 integers have 29 bits with the sign, so they run from -268435456 to 268435455.
constexpr int integerLimit = 1 << 28;

bool isAbsent(const QVariant &value)
{
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isNull())
           || (value.typeId() == QMetaType::QByteArray && value.toByteArray().isNull());
}

} // namespace

void Amf3Writer::write(const QVariant &value)
{
    if (isAbsent(value))
        return writeMarker(Marker3::Null);
    if (value.metaType() == QMetaType::fromType<Object>())
        return writeObject(value.value<Object>());

    switch (value.typeId()) {
    case QMetaType::Bool:
        return writeMarker(value.toBool() ? Marker3::True : Marker3::False);
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return writeInteger(value.toDouble());
    case QMetaType::Float:
    case QMetaType::Double:
        return writeDouble(value.toDouble());
    case QMetaType::QDateTime:
        writeMarker(Marker3::Date);
        // A length of 0 becomes the header 1, which marks a date written in place rather than a
        // reference.
        writeLength(0);
        return appendNumber(m_output, static_cast<double>(value.toDateTime().toMSecsSinceEpoch()));
    case QMetaType::QByteArray:
        writeMarker(Marker3::ByteArray);
        return writeBytes(value.toByteArray());
    default:
        if (value.typeId() != QMetaType::QString && value.canConvert<QVariantList>())
            return writeList(value.value<QVariantList>());
        writeMarker(Marker3::String);
        return writeString(value.toString());
    }
}

void Amf3Writer::writeMarker(Marker3 marker)
{
    m_output.append(static_cast<char>(marker));
}

void Amf3Writer::writeU29(quint32 value)
{
    // Seven bits to a byte, but a fourth byte holds eight.
    const int lastBits = value < (1U << 21) ? 7 : 8;
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        // Leading zero groups are left out, except in the long form, where a reader must count
        // three bytes before the one with eight bits. So 128 becomes 81 00, but 1 << 21 becomes 80
        // C0 80 00.
        if (lastBits == 8 || value >> shift != 0)
            m_output.append(static_cast<char>(value >> shift | 0x80));
    }
    m_output.append(static_cast<char>(value & ((1U << lastBits) - 1)));
}

void Amf3Writer::writeLength(qsizetype length)
{
    Q_ASSERT(length < integerLimit);
    // The set lowest bit says that the content follows: a length of 3 is written as 7.
    writeU29(static_cast<quint32>(length) << 1 | 1);
}

void Amf3Writer::writeInteger(double value)
{
    if (value < -integerLimit || value >= integerLimit)
        return writeDouble(value);
    writeMarker(Marker3::Integer);
    // The mask keeps the low 29 bits of a negative number: -1 becomes 0x1fffffff.
    writeU29(static_cast<qint32>(value) & (2 * integerLimit - 1));
}

void Amf3Writer::writeDouble(double value)
{
    writeMarker(Marker3::Double);
    appendNumber(m_output, value);
}

void Amf3Writer::writeString(const QString &text)
{
    if (const auto known = m_strings.constFind(text); known != m_strings.cend())
        return writeU29(*known << 1);
    // The index is the table's size before the insertion. The empty text gets none, as readers do
    // not count it.
    if (!text.isEmpty())
        m_strings.insert(text, static_cast<quint32>(m_strings.size()));
    writeBytes(text.toUtf8());
}

void Amf3Writer::writeBytes(const QByteArray &bytes)
{
    writeLength(bytes.size());
    m_output.append(bytes);
}

void Amf3Writer::writeList(const QVariantList &list)
{
    writeMarker(Marker3::Array);
    writeLength(list.size());
    writeString({}); // No named members.
    for (const QVariant &element : list)
        write(element);
}

void Amf3Writer::writeObject(const Object &object)
{
    writeMarker(Marker3::Object);
    // The order of the names is part of the key, because values are matched to names by position.
    const std::pair traits(object.alias, object.names);
    if (const auto known = m_traits.indexOf(traits); known >= 0) {
        // The low bits 01 mean an object in place with known traits: index 3 gives 13.
        writeU29(static_cast<quint32>(known) << 2 | 0b01);
    } else {
        m_traits.append(traits);
        // The two set bits mean that object and traits are both in place; the clear ones, neither
        // external nor dynamic. Two names give 35.
        writeU29(static_cast<quint32>(object.names.size()) << 4 | 0b0011); // All members sealed.
        writeString(object.alias);
        for (const QString &name : object.names)
            writeString(name);
    }
    // Runs over the names, so that the number of values matches the traits; a missing value is
    // written as null.
    for (qsizetype index = 0; index < object.names.size(); ++index)
        write(object.values.value(index));
}

} // namespace platform::amf
