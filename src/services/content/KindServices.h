/*
 * Declares one final service class for each content kind by expanding a macro, so the seven differ
 * in name and constructor alone and inherit their behaviour from ContentKindService.
 */
#pragma once

#include "services/content/ContentKindService.h"

// The services of the seven kinds. Each states only its descriptor.
namespace kelvaro {

// The expansion ends the class with its own semicolon, so the uses below take none. A member added
// here appears in all seven classes.
#define KELVARO_KIND_SERVICE(Name)                                                                 \
    class Name final : public ContentKindService                                                   \
    {                                                                                              \
    public:                                                                                        \
        explicit Name(framework::Injector &injector);                                              \
    };

KELVARO_KIND_SERVICE(ContentOvernachtenService)
KELVARO_KIND_SERVICE(ContentEtenEnDrinkenService)
KELVARO_KIND_SERVICE(ContentBedrijvenService)
KELVARO_KIND_SERVICE(ContentWinkelenService)
KELVARO_KIND_SERVICE(ContentActiviteitenService)
KELVARO_KIND_SERVICE(ContentHulpdienstenService)
KELVARO_KIND_SERVICE(ContentOverVorlaService)

#undef KELVARO_KIND_SERVICE

} // namespace kelvaro
