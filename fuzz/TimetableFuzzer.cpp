#include "models/bus/ConnexxionManager.h"

using namespace kelvaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The reader never refuses: a page that it cannot read gives no departures.
    ConnexxionManager::vertrektijdenFromPage(
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
