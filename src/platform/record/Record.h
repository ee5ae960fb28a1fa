#pragma once

#include "platform/record/Value.h"

#include <QHash>
#include <QList>

#include <functional>
#include <memory>

namespace platform::record {

/// The base of everything that travels on the wire or stands in a table.
class Record
{
public:
    virtual ~Record() = default;

protected:
    Record() = default;
    Record(const Record &) = default;
    Record &operator=(const Record &) = default;
};

/// Records are shared between collections, filters and screens.
template<typename R>
using List = QList<std::shared_ptr<R>>;

/// One member of a record, under the name that it has as a column, a parameter and on the wire.
class Field
{
public:
    template<typename R, typename T>
    Field(const char *name, T R::*member)
        : Field(of<R>(
            QString::fromLatin1(name), [member](auto &record) -> auto & { return record.*member; }))
    {
    }

    /// A field that is no direct member of R, such as an array's element. `access` returns a
    /// reference to it, for a const and for a mutable record.
    template<typename R, typename Access>
    static Field of(const QString &name, Access access)
    {
        Field field;
        field.m_name = name;
        field.m_read = [access](const Record &record) {
            return valueOf(access(static_cast<const R &>(record)));
        };
        field.m_write = [access](Record &record, const QVariant &value) {
            return assign(access(static_cast<R &>(record)), value);
        };
        field.m_copy = [access](const Record &source, Record &target) {
            access(static_cast<R &>(target)) = access(static_cast<const R &>(source));
        };
        return field;
    }

    const QString &name() const { return m_name; }

    /// For both, `record` must be of the class whose Type holds this field.
    QVariant read(const Record &record) const { return m_read(record); }
    [[nodiscard]] bool write(Record &record, const QVariant &value) const
    {
        return m_write(record, value);
    }
    /// Gives `target` the value of `source`, as it is: no conversion, and texts and bytes shared.
    /// Both must be of the class whose Type holds this field.
    void copy(const Record &source, Record &target) const { m_copy(source, target); }

private:
    Field() = default;

    QString m_name;
    std::function<QVariant(const Record &)> m_read;
    std::function<bool(Record &, const QVariant &)> m_write;
    std::function<void(const Record &, Record &)> m_copy;
};

/// The one table of a record class's fields. It drives decoding, row reading and binding. Every
/// record class has a static type() that returns it:
///
///     static const auto type = Type::of<PlaceVO>("PlaceVO", {{"id", &PlaceVO::id}});
class Type
{
public:
    /// With a Base, its fields are inherited.
    template<typename R, typename Base = Record>
    static Type of(const char *name, const QList<Field> &fields)
    {
        static_assert(std::is_base_of_v<Base, R>);
        const Type *base = nullptr;
        if constexpr (!std::is_same_v<Base, Record>)
            base = &Base::type();
        return Type(name, base, fields, [] { return std::make_shared<R>(); });
    }

    /// The last part of the class's alias on the wire.
    const QString &name() const { return m_name; }
    const QList<Field> &fields() const { return m_fields; }
    /// Null for a name that the record does not have.
    const Field *field(const QString &name) const;

    /// A record with its initial values.
    std::shared_ptr<Record> create() const { return m_create(); }

private:
    using Factory = std::function<std::shared_ptr<Record>()>;

    Type(const char *name, const Type *base, const QList<Field> &fields, Factory create);

    QString m_name;
    QList<Field> m_fields;
    QHash<QString, qsizetype> m_positions;
    Factory m_create;
};

/// Those of `records` that are an R.
template<typename R, typename From>
List<R> listOf(const List<From> &records)
{
    List<R> result;
    result.reserve(records.size());
    for (const auto &record : records) {
        if (auto cast = std::dynamic_pointer_cast<R>(record))
            result.append(std::move(cast));
    }
    return result;
}

} // namespace platform::record
