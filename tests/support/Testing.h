#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <gmock/gmock.h>

#include <chrono>
#include <functional>

// What every test file includes: GoogleTest, readable Qt values in its messages, and waiting.

void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);
void PrintTo(const QDateTime &moment, std::ostream *out);
void PrintTo(const QVariant &value, std::ostream *out);

namespace support {

/// Runs the event loop until `condition` holds. The limit only ends a test that has failed.
[[nodiscard]] bool waitUntil(const std::function<bool()> &condition,
                             std::chrono::seconds limit = std::chrono::seconds(30));

/// The content of a file in tests/fixtures.
QByteArray fixture(const QString &name);

/// A local time written as "2026-06-17 10:00:00".
QDateTime at(const QString &moment);

} // namespace support
