/*
 * Turns records into named parameters and cuts embedded SQL files into statements by looking at
 * line ends, without parsing the SQL.
 */
#include "platform/sql/Statement.h"

#include <QFile>

namespace platform::sql {

Parameters parametersOf(const record::Record &record, const record::Type &type)
{
    Parameters parameters;
    for (const auto &field : type.fields())
        parameters.insert(field.name(), field.read(record));
    return parameters;
}

QStringList statementsIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("%s is not embedded", qPrintable(path));

    QStringList statements;
    QStringList lines;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Qt's search for parameters knows no comments, and trips over an apostrophe in one.
        if (line.isEmpty() || line.startsWith(u"--"))
            continue;
        // Only a semicolon that ends the trimmed line ends a statement. The lines "DELETE FROM a"
        // and "WHERE b = 1;" become one text of two lines, without the semicolon.
        const bool last = line.endsWith(u';');
        lines.append(last ? line.chopped(1) : line);
        if (last)
            statements.append(std::exchange(lines, {}).join(u'\n'));
    }
    if (!lines.isEmpty())
        statements.append(lines.join(u'\n'));
    return statements;
}

QString statementIn(const QString &path)
{
    const QStringList statements = statementsIn(path);
    // Where assertions are compiled out, an empty file gives a null string and a longer file its
    // first statement.
    Q_ASSERT(statements.size() == 1);
    return statements.value(0);
}

} // namespace platform::sql
