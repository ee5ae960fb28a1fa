/*
 * Decodes AMF3 by recursive descent: read takes a marker, and the kinds that carry a header go on
 * to readInline, which calls read again for nested values. Texts, traits and complex values each
 * have a table that later references index by position. Entries must therefore be added in exactly
 * the order of the wire, and one reader must serve all values that share references. Limits on
 * size and depth are kept by the Input, which this code has to charge for whatever costs memory
 * without costing bytes.
 */
#include "platform/remoting/Amf3Reader.h"

using namespace Qt::StringLiterals;

namespace platform::amf {
namespace {

/// Removes the lowest bit of a header and tells whether it was set.
bool takeFlag(quint32 &header)
{
    return (std::exchange(header, header >> 1) & 1) != 0;
}

bool isWrapper(const QString &alias)
{
    return alias == u"flex.messaging.io.ArrayCollection" || alias == u"flex.messaging.io.ArrayList"
           || alias == u"flex.messaging.io.ObjectProxy";
}

} // namespace

QVariant Amf3Reader::read()
{
    m_input.chargeValue();
    const auto marker = Marker3{m_input.number<quint8>()};
    switch (marker) {
    case Marker3::Undefined:
    case Marker3::Null:
        return {};
    case Marker3::False:
        return false;
    case Marker3::True:
        return true;
    case Marker3::Integer:
        // The 29 bits 0x1fffffff shift up to 0xfffffff8, which is -8 as a signed number, and back
        // down to -1.
        return static_cast<qint32>(readU29() << 3) >> 3; // Extends the sign of the 29 bits.
    case Marker3::Double:
        return m_input.number<double>();
    case Marker3::String:
        return readString();
    default:
        break;
    }
    if (marker > Marker3::Dictionary)
        throw FormatError("unknown AMF3 type");

    quint32 header = readU29();
    // A clear lowest bit means that the rest of the header is an index into m_objects. Otherwise
    // the rest is a length, a count or the flags of an object, depending on the marker.
    if (!takeFlag(header))
        return m_input.resolve(m_objects, header);
    // define reserves the table entry before the content is read, so an outer value gets a lower
    // index than the values inside it.
    return m_input.define(m_objects, [&] { return readInline(marker, header); });
}

// Three bytes give seven bits each while their top bit is set, and a fourth gives all eight: 29
// bits in total. The bytes 0x81 0x00 give 1 << 7 | 0 = 128.
quint32 Amf3Reader::readU29()
{
    quint32 value = 0;
    for (int i = 0; i < 3; ++i) {
        const auto byte = m_input.number<quint8>();
        value = value << 7 | (byte & 0x7f);
        if (byte < 0x80)
            return value;
    }
    return value << 8 | m_input.number<quint8>();
}

QString Amf3Reader::readString()
{
    quint32 header = readU29();
    // The empty text is not entered in the table; giving it an index would shift all later
    // references.
    if (takeFlag(header))
        return header == 0 ? u""_s : m_strings.emplace_back(m_input.text(header));

    const QString &text = Input::entry(m_strings, header);
    // A repeated text costs few bytes on the wire, so its full size is charged each time.
    m_input.charge(text.size());
    return text;
}

QVariant Amf3Reader::readInline(Marker3 marker, quint32 header)
{
    switch (marker) {
    case Marker3::Date:
        return m_input.date();
    case Marker3::Array:
        return readArray(header);
    case Marker3::Object:
        return readObject(header);
    case Marker3::ByteArray:
        return m_input.bytes(header).toByteArray();
    case Marker3::IntVector:
        return readNumbers<qint32, int>(header);
    case Marker3::UIntVector:
        // Read as double, because values above 2147483647 do not fit an int.
        return readNumbers<quint32, double>(header);
    case Marker3::DoubleVector:
        return readNumbers<double, double>(header);
    case Marker3::ObjectVector:
        m_input.bytes(1); // Whether its length is fixed.
        readString();     // The class of its elements.
        return readValues(header);
    case Marker3::Dictionary:
        return readDictionary(header);
    default: // The two kinds of XML.
        return m_input.text(header);
    }
}

QVariantList Amf3Reader::readValues(qint64 count)
{
    return m_input.list(count, [this] { return read(); });
}

void Amf3Reader::readNamedMembers(Object &object)
{
    for (QString name = readString(); !name.isEmpty(); name = readString()) {
        object.names.append(name);
        object.values.append(read());
    }
}

// The named members come before the counted elements on the wire. If there are any, the elements
// join them under their indexes: a = 1 with the elements 5 and 6 gives the names a, 0, 1 and the
// values 1, 5, 6.
QVariant Amf3Reader::readArray(quint32 count)
{
    Object mixed;
    readNamedMembers(mixed);
    const QVariantList elements = readValues(count);
    if (mixed.names.isEmpty())
        return elements;

    for (quint32 index = 0; index < count; ++index)
        mixed.names.append(QString::number(index));
    mixed.values.append(elements);
    return QVariant::fromValue(mixed);
}

Amf3Reader::Traits Amf3Reader::readTraits(quint32 header)
{
    // With this flag clear, the remaining bits are an index into m_traits; with it set, they hold
    // two more flags and then the number of sealed names.
    if (!takeFlag(header))
        return Input::entry(m_traits, header);

    Traits traits;
    traits.isExternal = takeFlag(header);
    traits.isDynamic = takeFlag(header);
    traits.alias = readString();
    const quint32 count = traits.isExternal ? 0 : header;
    m_input.require(count);
    for (quint32 i = 0; i < count; ++i) {
        // A name can be a reference of one byte, so each one is also charged as a value.
        m_input.chargeValue();
        traits.sealedNames.append(readString());
    }
    return m_traits.emplace_back(std::move(traits));
}

QVariant Amf3Reader::readObject(quint32 header)
{
    // Has to be a copy: reading the members can add to m_traits and move its elements.
    const Traits traits = readTraits(header);
    if (traits.isExternal) {
        // Only the class itself knows how long its data is, so an unknown one cannot be skipped.
        if (!isWrapper(traits.alias))
            throw FormatError("unknown externalizable class");
        return read();
    }

    Object object{traits.alias, traits.sealedNames, readValues(traits.sealedNames.size())};
    if (traits.isDynamic) {
        // Appending dynamic names gives the object a list of its own, so the sealed names in it
        // are charged again. shareNames then drops that list if the previous dynamic object had
        // the same names.
        for (const QString &name : traits.sealedNames)
            m_input.charge(name.size());
        readNamedMembers(object);
        shareNames(object.names, m_lastDynamicNames);
    }
    return QVariant::fromValue(object);
}

template<typename Wire, typename Value>
QVariant Amf3Reader::readNumbers(quint32 count)
{
    m_input.bytes(1); // Whether its length is fixed.
    return m_input.list(count, [this] {
        m_input.chargeValue();
        return static_cast<Value>(m_input.number<Wire>());
    });
}

QVariant Amf3Reader::readDictionary(quint32 count)
{
    m_input.bytes(1); // Whether its keys are weak.
    Object object;
    // The count is of pairs. Each key must be read before its value, which keeps names and values
    // parallel.
    object.values = m_input.list(count, [&] {
        object.names.append(read().toString());
        return read();
    });
    return QVariant::fromValue(object);
}

} // namespace platform::amf
