/*
 * Fills the collection with its two rental types on construction, so they are there without any
 * load.
 */
#include "models/reference/VerhuurtypeCollection.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

VerhuurtypeCollection::VerhuurtypeCollection(framework::Injector &injector)
    : Collection(injector)
{
    const auto add = [this](const QString &benaming, const QString &code) {
        // The braces fill the record in member order: name first, then code.
        addItem(std::make_shared<VerhuurtypeVO>(VerhuurtypeVO{benaming, code}));
    };
    add(u"Particulier"_s, VerhuurtypeVO::CODE_PARTICULIER);
    add(u"Verhuurbemiddeling"_s, VerhuurtypeVO::CODE_VERHUURBEMIDDELING);
}

} // namespace kelvaro
