#include "models/bus/VorlaHopperManager.h"

#include <stdexcept>

using namespace kelvaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // Each reader on its own, as the service calls them: a refusal of one says nothing of the
    // other.
    try {
        VorlaHopperManager::getBusstopsFromResults(page);
    } catch (const std::runtime_error &) {
    }
    try {
        VorlaHopperManager::getRoutesFromResults(page);
    } catch (const std::runtime_error &) {
    }
    return 0;
}
