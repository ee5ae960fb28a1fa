/*
 * Turns a decoded list into records of one type, matching members to fields by name. The first
 * value that does not fit throws, so a caller gets all records or none.
 */
#include "platform/remoting/RecordDecoder.h"

#include "platform/remoting/AmfValue.h"

using namespace Qt::StringLiterals;

namespace platform::amf {

record::List<record::Record> decodeRecords(const QVariant &list, const record::Type &type)
{
    if (list.typeId() != QMetaType::QVariantList)
        throw UnfitRecord(u"Expected a list of %1"_s.arg(type.name()));

    const QVariantList values = list.toList();
    record::List<record::Record> records;
    records.reserve(values.size());
    // The records of one answer share their names, which are so looked up only once.
    QStringList names;
    QList<const record::Field *> fields;

    for (const QVariant &value : values) {
        // A value that is no Object gives an empty one here, whose class name is then empty as
        // well.
        const auto object = value.value<Object>();
        if (object.className() != type.name())
            throw UnfitRecord(u"Record %1 is no %2"_s.arg(records.size() + 1).arg(type.name()));
        if (object.names != names) {
            names = object.names;
            fields.clear();
            for (const QString &name : object.names)
                fields.append(type.field(name));
        }

        record::Record &record = *records.emplace_back(type.create());
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (fields.at(i) && !fields.at(i)->write(record, object.values.value(i)))
                throw UnfitRecord(
                    u"Record %1 has an unfit %2"_s.arg(records.size()).arg(names.at(i)));
        }
    }
    return records;
}

} // namespace platform::amf
