#include "platform/remoting/Amf0Reader.h"

namespace platform::amf {

QVariant Amf0Reader::read()
{
    m_input.chargeValue();
    const auto marker = Marker0{m_input.number<quint8>()};
    switch (marker) {
    case Marker0::Null:
    case Marker0::Undefined:
    case Marker0::Unsupported:
        return {};
    case Marker0::Number:
        return m_input.number<double>();
    case Marker0::Boolean:
        return m_input.number<quint8>() != 0;
    case Marker0::String:
        return m_input.shortText();
    case Marker0::LongString:
    case Marker0::XmlDocument:
        return m_input.text(m_input.number<quint32>());
    case Marker0::Date: {
        const QVariant date = m_input.date();
        m_input.bytes(2); // A time zone that the format says to ignore.
        return date;
    }
    case Marker0::Reference:
        return m_input.resolve(m_objects, m_input.number<quint16>());
    case Marker0::Amf3:
        return m_amf3.read();
    default:
        return m_input.define(m_objects, [&] { return readInline(marker); });
    }
}

QVariant Amf0Reader::readInline(Marker0 marker)
{
    switch (marker) {
    case Marker0::Object:
        return QVariant::fromValue(readMembers({}));
    case Marker0::TypedObject:
        return QVariant::fromValue(readMembers(m_input.shortText()));
    case Marker0::EcmaArray:
        return readEcmaArray();
    case Marker0::StrictArray:
        return m_input.list(m_input.number<quint32>(), [this] { return read(); });
    default:
        throw FormatError("unknown AMF0 type");
    }
}

Object Amf0Reader::readMembers(const QString &alias)
{
    Object object{alias};
    // Only the end marker makes an empty name the end: a PHP array may have the key "".
    const auto end = quint8(Marker0::ObjectEnd);
    for (QString name = m_input.shortText(); !name.isEmpty() || !m_input.take(end);
         name = m_input.shortText()) {
        object.names.append(name);
        object.values.append(read());
    }
    shareNames(object.names, m_lastNames);
    return object;
}

/// PHP has one type for lists and maps: the keys 0, 1, 2... mean a list.
QVariant Amf0Reader::readEcmaArray()
{
    m_input.bytes(4); // A count that writers fill in as they please.
    const Object object = readMembers({});
    for (qsizetype index = 0; index < object.names.size(); ++index) {
        if (object.names[index] != QString::number(index))
            return QVariant::fromValue(object);
    }
    return object.values;
}

} // namespace platform::amf
