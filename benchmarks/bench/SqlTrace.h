#pragma once

#include <QString>
#include <QStringList>

namespace bench {

/// Notes the statements that the app's connections run, with their values filled in, while it
/// records. Install it before the first connection opens.
class SqlTrace
{
public:
    static void install();

    static void startRecording();
    /// The statements run since startRecording(), in the order in which they finished.
    static QStringList stopRecording();

    /// Runs the statements, one after the other, on a plain read-only connection to `file`, each
    /// to its last row; gives the milliseconds that took.
    static double replay(const QString &file, const QStringList &statements);
};

} // namespace bench
