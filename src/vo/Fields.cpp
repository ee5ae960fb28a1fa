/*
 * Reads the given fields of a record into a map by field name, then blanks the optional ids that
 * are 0.
 */
#include "vo/Fields.h"

namespace kelvaro {

QVariantMap paramObject(const record::Record &record, const Fields &fields,
                        std::initializer_list<const char *> optionalIds)
{
    QVariantMap parameters;
    for (const record::Field &field : fields)
        parameters.insert(field.name(), field.read(record));
    for (const char *name : optionalIds) {
        // operator[] adds a missing name, so an optional id outside `fields` still gets an entry,
        // without a value. Text that is no number also converts to 0 and is cleared.
        QVariant &id = parameters[QLatin1String(name)];
        if (id.toUInt() == 0)
            id.clear();
    }
    return parameters;
}

} // namespace kelvaro
