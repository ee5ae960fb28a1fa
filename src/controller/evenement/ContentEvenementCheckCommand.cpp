/*
 * Decides which event tiles are visible and hands each visible tile's event to its manager. Once
 * all places are done, it dispatches one event, so listeners find every tile already updated.
 */
#include "controller/evenement/ContentEvenementCheckCommand.h"

#include "messages/evenement/EvenementEvents.h"
#include "models/ApplicationModel.h"
#include "models/evenement/ContentEvenementCollection.h"
#include "models/evenement/EvenementManager.h"
#include "platform/clock/Clock.h"

namespace kelvaro {

void ContentEvenementCheckCommand::execute()
{
    auto &model = inject<ApplicationModel>();
    // Read once, so all tiles are judged against the same moment.
    const QDateTime now = inject<platform::Clock>().now();
    const auto evenementen =
        record::listOf<ContentEvenementVO>(model.contentEvenementCollection.source());
    // An event that has passed keeps its place, so the events after it keep their tiles.
    for (int place = 0; place < ApplicationModel::EVENEMENT_TEGELS; ++place) {
        // A place beyond the last event yields null and hides its tile. If the first and third
        // events are valid and the second has passed, places 0 and 2 are shown and place 1 is
        // hidden.
        const auto &evenement = evenementen.value(place);
        const bool shown = evenement && evenement->isGeldig(now);
        *model.showEvenementButton[place] = shown;
        // The manager of a hidden tile keeps its earlier values.
        if (!shown)
            continue;
        EvenementManager &manager = *model.evenementManagers[place];
        manager.titelIndexPagina = evenement->titelIndexPagina();
        manager.setVermeldingen(*evenement);
        manager.heeftQrCodeScannen = evenement->heeftQrCodeScannen();
    }
    dispatch(CheckButtonEvenementEvent{});
}

} // namespace kelvaro
