#include "models/info/TweetReader.h"

using namespace kelvaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The reader never refuses: an answer that it cannot read gives none.
    TweetReader::read(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
