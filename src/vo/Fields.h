#pragma once

#include "vo/Vo.h"

#include <QVariantMap>

/// The reading and the writing accessor over a yes/no text. Only "JA" itself reads as true.
#define KELVARO_JA_NEE(field, getter, setter)                                                      \
    bool getter() const                                                                            \
    {                                                                                              \
        return (field) == JA;                                                                      \
    }                                                                                              \
    void setter(bool yes)                                                                          \
    {                                                                                              \
        (field) = jaNee(yes);                                                                      \
    }

namespace kelvaro {

using Fields = QList<record::Field>;

/// The values of `fields` by name. The ids in `optionalIds` are given as no value when they are 0.
QVariantMap paramObject(const record::Record &record, const Fields &fields,
                        std::initializer_list<const char *> optionalIds = {});

/// A record that was made on the device, and that no table holds yet.
template<typename R>
std::shared_ptr<R> makeNew()
{
    auto record = std::make_shared<R>();
    record->nieuw = true;
    return record;
}

} // namespace kelvaro
