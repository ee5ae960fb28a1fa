#pragma once

#include <QtGlobal>

#include <stdexcept>

namespace platform::amf {

/// Bytes that are not AMF, or that ask for more than a reader should give.
class FormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The byte that opens a value in AMF0.
enum class Marker0 : quint8 {
    Number = 0,
    Boolean = 1,
    String = 2,
    Object = 3,
    Null = 5,
    Undefined = 6,
    Reference = 7,
    EcmaArray = 8,
    ObjectEnd = 9,
    StrictArray = 10,
    Date = 11,
    LongString = 12,
    Unsupported = 13,
    XmlDocument = 15,
    TypedObject = 16,
    Amf3 = 17,
};

/// The byte that opens a value in AMF3.
enum class Marker3 : quint8 {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UIntVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

} // namespace platform::amf
