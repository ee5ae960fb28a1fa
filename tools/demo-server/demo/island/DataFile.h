#pragma once

#include <QJsonObject>

namespace demo {

/// The content of data/<name>.json. Throws std::runtime_error when it is missing or malformed.
QJsonObject dataFile(const QString &name);

/// Reports a mistake in the data files, or in a test's change to the island.
[[noreturn]] void reject(const QString &reason);

} // namespace demo
