#pragma once

#include "platform/remoting/Amf3Reader.h"

namespace platform::amf {

/// Reads the value of one header or message, which starts in AMF0 and may switch to AMF3.
class Amf0Reader
{
public:
    explicit Amf0Reader(Input &input)
        : m_input(input)
        , m_amf3(input)
    {
    }

    QVariant read();

private:
    QVariant readInline(Marker0 marker);
    Object readMembers(const QString &alias);
    QVariant readEcmaArray();

    Input &m_input;
    Amf3Reader m_amf3;
    Input::ReferenceTable m_objects;
    QStringList m_lastNames;
};

} // namespace platform::amf
