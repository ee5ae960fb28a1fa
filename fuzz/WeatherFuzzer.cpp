#include "models/weather/WeersvoorspellingManager.h"

#include <stdexcept>

using namespace kelvaro;
using namespace Qt::StringLiterals;

namespace {

// The advert of the site that the seeds come from, the demo server on its usual port.
const QString advertTag =
    uR"(<img id="weather_ad" src="http://127.0.0.1:8480/content/images/weather_ad.jpg" height="476" width="190">)"_s;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        WeersvoorspellingManager::readPage(
            QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)), advertTag,
            QDate(2026, 12, 29));
    } catch (const std::runtime_error &) {
        // The one way in which the reader may refuse.
    }
    return 0;
}
