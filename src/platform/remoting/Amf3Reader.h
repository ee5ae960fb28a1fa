#pragma once

#include "platform/remoting/AmfInput.h"
#include "platform/remoting/AmfValue.h"

namespace platform::amf {

/// Lets a run of records that each spell out the same names hold one list between them.
inline void shareNames(QStringList &names, QStringList &previous)
{
    if (names == previous)
        names = previous;
    else
        previous = names;
}

/// Reads the AMF3 values of one message. Vectors become lists and XML becomes text; dictionaries
/// and arrays with named members become anonymous objects; a wrapper gives what it wraps.
class Amf3Reader
{
public:
    explicit Amf3Reader(Input &input)
        : m_input(input)
    {
    }

    QVariant read();

private:
    struct Traits
    {
        QString alias;
        QStringList sealedNames;
        bool isDynamic = false;
        bool isExternal = false;
    };

    quint32 readU29();
    QString readString();
    QVariant readInline(Marker3 marker, quint32 header);
    QVariantList readValues(qint64 count);
    void readNamedMembers(Object &object);
    QVariant readArray(quint32 count);
    Traits readTraits(quint32 header);
    QVariant readObject(quint32 header);
    template<typename Wire, typename Value>
    QVariant readNumbers(quint32 count);
    QVariant readDictionary(quint32 count);

    Input &m_input;
    std::vector<QString> m_strings;
    std::vector<Traits> m_traits;
    Input::ReferenceTable m_objects;
    QStringList m_lastDynamicNames;
};

} // namespace platform::amf
