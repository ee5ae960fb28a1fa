#include "platform/remoting/AmfPacket.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        // Writing walks the whole value, so one that expands without bound shows as a time-out.
        for (const amf::Message &message : amf::readPacket({data, static_cast<qsizetype>(size)}))
            amf::writePacket(message);
    } catch (const amf::FormatError &) {
        // The one way in which the reader may refuse.
    }
    return 0;
}
