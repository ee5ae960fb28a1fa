/*
 * Declares two small collections, of rental types and of content types, whose rows are looked up
 * by code.
 */
#pragma once

#include "models/Collection.h"
#include "vo/reference/VerhuurtypeVO.h"

namespace kelvaro {

/// The two rental types, which are built into the app.
class VerhuurtypeCollection : public Collection<VerhuurtypeVO>
{
public:
    // A text only: the constructor adds no row for it, so it is not among the items.
    static constexpr QLatin1String LABEL_GEEN_VERHUURTYPE{"Verhuurtype niet van belang"};

    explicit VerhuurtypeCollection(framework::Injector &injector);

    Row getItemByCode(const QString &code) const { return findCode(&VerhuurtypeVO::code, code); }
};

class ContentIndelingCollection : public Collection<ContentTyperingVO>
{
public:
    using Collection::Collection;

    Row getItemByCode(const QString &code) const
    {
        return findCode(&ContentTyperingVO::code, code);
    }
};

} // namespace kelvaro
