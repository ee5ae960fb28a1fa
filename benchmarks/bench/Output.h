#pragma once

#include <QElapsedTimer>
#include <QVariant>

namespace bench {

/// A child's figures, one "name value" line each, for the benchmark that reads them.
void say(const QString &name, const QVariant &value = {});
void sayMs(const QString &name, const QElapsedTimer &timer);
/// Lets the benchmark look at the server before the child goes on.
void mark(const QString &name);

} // namespace bench
