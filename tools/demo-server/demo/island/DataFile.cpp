/*
 * Reads JSON from the Qt resources, and turns a file that cannot be opened or parsed into an
 * exception that names it.
 */
#include "demo/island/DataFile.h"

#include <QFile>
#include <QJsonDocument>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace demo {

QJsonObject dataFile(const QString &name)
{
    QFile file(u":/demo/data/%1.json"_s.arg(name));
    if (!file.open(QIODevice::ReadOnly))
        reject(file.fileName() + u": "_s + file.errorString());

    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull())
        reject(
            u"%1, byte %2: %3"_s.arg(file.fileName()).arg(error.offset).arg(error.errorString()));
    // An array at the top level gives an empty object here, not an error.
    return document.object();
}

void reject(const QString &reason)
{
    throw std::runtime_error(reason.toStdString());
}

} // namespace demo
