#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

/// Conversions between a record's fields and the loosely typed values of the wire and the database.
namespace platform::record {

/// Sets `field` to `value`, converted to the field's type; numbers often come as texts. An absent
/// value gives an absent text or absent bytes, 0 and false. Returns false, and leaves the field
/// alone, for a value that cannot be taken as that type, such as a list for a text.
bool assign(QString &field, const QVariant &value);
bool assign(QByteArray &field, const QVariant &value);
bool assign(quint32 &field, const QVariant &value);
bool assign(int &field, const QVariant &value);
bool assign(double &field, const QVariant &value);
bool assign(bool &field, const QVariant &value);

/// The value that a field binds. An absent text, absent bytes and NaN give none, which is NULL;
/// an empty text stays an empty text.
QVariant valueOf(const QString &field);
QVariant valueOf(const QByteArray &field);
QVariant valueOf(quint32 field);
QVariant valueOf(int field);
QVariant valueOf(double field);
QVariant valueOf(bool field);

} // namespace platform::record
