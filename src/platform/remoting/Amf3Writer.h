#pragma once

#include "platform/remoting/AmfFormat.h"
#include "platform/remoting/AmfValue.h"

#include <QHash>
#include <QtEndian>

namespace platform::amf {

template<typename Number>
void appendNumber(QByteArray &output, Number number)
{
    output.resize(output.size() + sizeof(Number));
    qToBigEndian(number, output.end() - sizeof(Number));
}

/// Writes the AMF3 values of one message, with references for repeated texts and classes.
class Amf3Writer
{
public:
    explicit Amf3Writer(QByteArray &output)
        : m_output(output)
    {
    }

    /// Takes the types of AmfValue.h, every other integer type and any list. An absent text and
    /// absent bytes are null; what has no AMF type goes as its text.
    void write(const QVariant &value);

private:
    void writeMarker(Marker3 marker);
    void writeU29(quint32 value);
    void writeLength(qsizetype length);
    void writeInteger(double value);
    void writeDouble(double value);
    void writeString(const QString &text);
    void writeBytes(const QByteArray &bytes);
    void writeList(const QVariantList &list);
    void writeObject(const Object &object);

    QByteArray &m_output;
    QHash<QString, quint32> m_strings;
    QList<std::pair<QString, QStringList>> m_traits;
};

} // namespace platform::amf
