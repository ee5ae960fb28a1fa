#pragma once

#include "platform/record/Record.h"

#include <stdexcept>

namespace platform::amf {

/// A value that is not of the record's class, or has a member that its field cannot take.
class UnfitRecord : public std::runtime_error
{
public:
    explicit UnfitRecord(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

/// The records of a list. Members without a field are ignored. Throws UnfitRecord, also for a
/// value that is no list.
record::List<record::Record> decodeRecords(const QVariant &list, const record::Type &type);

/// Null for a value that is no R.
template<typename R>
std::shared_ptr<R> decodeRecord(const QVariant &value)
{
    try {
        return std::dynamic_pointer_cast<R>(decodeRecords(QVariantList{value}, R::type()).first());
    } catch (const UnfitRecord &) {
        return nullptr;
    }
}

} // namespace platform::amf
