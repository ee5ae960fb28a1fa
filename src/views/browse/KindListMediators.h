/*
 * Turns one general list mediator into a separate class for each kind of content. The template
 * takes a ListKind object as its argument and hands it to ContentListMediator; the class itself
 * adds nothing else. A new kind needs a declaration in lists, one definition in a source file, and
 * an alias.
 */
#pragma once

#include "views/browse/ContentListMediator.h"

namespace kelvaro {

/// The list mediator of one kind, as its ListKind describes it.
template<const ListKind &kind>
class KindListMediator final : public ContentListMediator
{
public:
    explicit KindListMediator(framework::Injector &injector)
        : ContentListMediator(injector, kind)
    {
    }
};

namespace lists {
// Without extern, a const here would be internal to each source file, and the same alias would
// name a different type in each.
extern const ListKind overnachten;
extern const ListKind etenEnDrinken;
extern const ListKind bedrijven;
extern const ListKind winkelen;
extern const ListKind activiteiten;
extern const ListKind hulpdiensten;
extern const ListKind overVorla;
/// The results of a search over every kind.
extern const ListKind zoekResultaten;
extern const ListKind agenda;
} // namespace lists

using ContentOvernachtenListMediator = KindListMediator<lists::overnachten>;
using ContentEtenEnDrinkenListMediator = KindListMediator<lists::etenEnDrinken>;
using ContentBedrijvenListMediator = KindListMediator<lists::bedrijven>;
using ContentWinkelenListMediator = KindListMediator<lists::winkelen>;
using ContentActiviteitenListMediator = KindListMediator<lists::activiteiten>;
using ContentHulpdienstenListMediator = KindListMediator<lists::hulpdiensten>;
using ContentOverVorlaListMediator = KindListMediator<lists::overVorla>;
using ContentZoekResultatenListMediator = KindListMediator<lists::zoekResultaten>;
using ContentAgendaListMediator = KindListMediator<lists::agenda>;

} // namespace kelvaro
