#pragma once

#include <QString>

namespace kelvaro {

struct Configuration;

/// The pages that the web view shows as a map. Each is a head and a tail from maps/, with the
/// statements that make it this map in between. `origin` is "latitude,longitude", or empty.
namespace MapPages {

QString address(const Configuration &configuration, const QString &origin, const QString &address);
QString busStops(const Configuration &configuration, const QString &origin);

} // namespace MapPages
} // namespace kelvaro
