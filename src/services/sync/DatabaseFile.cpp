/*
 * Locates, removes and renames a database together with its companion files, so that a log never
 * stays behind beside another database.
 */
#include "services/sync/DatabaseFile.h"

#include "platform/device/Device.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace kelvaro::DatabaseFile {
namespace {

constexpr QLatin1String suffixes[] = {""_L1, "-wal"_L1, "-shm"_L1};

} // namespace

QString resolve(const platform::Device &device, const QString &name)
{
    // Section -1 is the part after the last backslash: "data\main.db" gives "main.db", and a name
    // without one stays whole.
    return QDir(device.storageDirectory()).absoluteFilePath(name.section(u'\\', -1));
}

void remove(const QString &path)
{
    for (const auto suffix : suffixes)
        QFile::remove(path + suffix);
}

void setAside(const QString &path)
{
    const QString aside = path + ".damaged"_L1;
    // QFile::rename() does not overwrite, so the earlier copy must go first.
    remove(aside);
    for (const auto suffix : suffixes)
        QFile::rename(path + suffix, aside + suffix);
}

} // namespace kelvaro::DatabaseFile
