#pragma once

#include "views/browse/ContentDetailMediator.h"

// The detail screens of the seven kinds: each states its collection and what it adds.
namespace kelvaro {

/// A kind whose only difference lies in its Kind.
template<const ContentDetailMediator::Kind &kind>
class PlainDetailMediator : public ContentDetailMediator
{
public:
    explicit PlainDetailMediator(framework::Injector &injector)
        : ContentDetailMediator(injector, kind)
    {
    }
};

namespace detail_kinds {
extern const ContentDetailMediator::Kind overnachten, etenEnDrinken, bedrijven, winkelen,
    activiteiten, hulpdiensten, overVorla, agenda;
} // namespace detail_kinds

/// "Last Minute" and "Boeken".
class ContentOvernachtenDetailMediator final : public PlainDetailMediator<detail_kinds::overnachten>
{
public:
    using PlainDetailMediator::PlainDetailMediator;

protected:
    void addSpecificButtons() override;
};

/// An offer, in the attention style, and "Reserveren".
class ContentEtenEnDrinkenDetailMediator final
    : public PlainDetailMediator<detail_kinds::etenEnDrinken>
{
public:
    using PlainDetailMediator::PlainDetailMediator;

protected:
    void addSpecificButtons() override;
};

/// An offer, in the plain style.
class ContentBedrijvenDetailMediator final : public PlainDetailMediator<detail_kinds::bedrijven>
{
public:
    using PlainDetailMediator::PlainDetailMediator;

protected:
    void addSpecificButtons() override;
};

/// An offer, in the attention style.
class ContentWinkelenDetailMediator final : public PlainDetailMediator<detail_kinds::winkelen>
{
public:
    using PlainDetailMediator::PlainDetailMediator;

protected:
    void addSpecificButtons() override;
};

using ContentActiviteitenDetailMediator = PlainDetailMediator<detail_kinds::activiteiten>;
using ContentHulpdienstenDetailMediator = PlainDetailMediator<detail_kinds::hulpdiensten>;

/// A map at the listing's own point, and a back button from the start.
class ContentOverVorlaDetailMediator final : public PlainDetailMediator<detail_kinds::overVorla>
{
public:
    using PlainDetailMediator::PlainDetailMediator;

protected:
    void showStageWebViewGoogleMap() override;
};

/// "Tijden & Kosten" and "Boeken"; booking stays in the bar under a map or a file.
class ContentAgendaDetailMediator final : public PlainDetailMediator<detail_kinds::agenda>
{
public:
    using PlainDetailMediator::PlainDetailMediator;

protected:
    void addSpecificButtons() override;
    /// At the happening's own point when it has one, else at its address.
    void showStageWebViewGoogleMap() override;
};

} // namespace kelvaro
