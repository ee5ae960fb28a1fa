#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace demo {

/// What a client asked for, decoded.
struct Query
{
    QString path;
    QMap<QString, QString> items;

    QString value(const QString &key) const { return items.value(key); }
};

struct Page
{
    QByteArray contentType;
    QByteArray bytes;
    int status = 200;
};

} // namespace demo
