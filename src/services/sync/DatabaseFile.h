#pragma once

#include <QString>

namespace platform {
class Device;
}

/// A database on disk: its file, and the two that SQLite keeps beside it while it is open.
namespace kelvaro::DatabaseFile {

/// Where the database of that name lies: under the name's last part, in the app's own directory.
QString resolve(const platform::Device &device, const QString &name);

void remove(const QString &path);
/// Keeps a closed database under another name, in place of the one that was set aside before.
void setAside(const QString &path);

} // namespace kelvaro::DatabaseFile
