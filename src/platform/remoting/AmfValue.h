#pragma once

#include <QStringList>
#include <QVariant>

/// AMF values are QVariants: invalid for null and undefined, else bool, int, double, QString,
/// QByteArray, QDateTime, QVariantList or Object.
namespace platform::amf {

/// A typed or anonymous object. The records of one answer share their list of names.
struct Object
{
    QString alias; ///< Empty for an anonymous object.
    QStringList names;
    QVariantList values;

    /// The last dot-separated part of the alias.
    QString className() const { return alias.section(u'.', -1); }

    /// Invalid for a member that the object does not have.
    QVariant value(const QString &name) const { return values.value(names.indexOf(name)); }

    /// Replaces the member of that name, or adds it.
    void set(const QString &name, const QVariant &value)
    {
        if (const auto position = names.indexOf(name); position >= 0) {
            values[position] = value;
        } else {
            names.append(name);
            values.append(value);
        }
    }

    friend bool operator==(const Object &, const Object &) = default;
};

} // namespace platform::amf
