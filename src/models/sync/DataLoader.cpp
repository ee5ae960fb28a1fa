#include "models/sync/DataLoader.h"

#include "messages/shell/ApplicationEvents.h"
#include "messages/sync/SyncSignals.h"
#include "models/sync/StepRequest.h"

namespace kelvaro {
namespace {

using enum Data;

struct Load
{
    Data dataName;
    StepRequest request;
};

constexpr Load steps[] = {
    {DATA_LOKATIE, send<LokatieReloadSignal>},
    {DATA_BUNGALOWPARK, send<BungalowparkReloadSignal>},
    {DATA_APPARTEMENTENCOMPLEX, send<AppartementencomplexReloadSignal>},
    {DATA_HOOFD_CATEGORIE, send<HoofdcategorieReloadSignal>},
    {DATA_SUB_CATEGORIE, send<SubcategorieReloadSignal>},
    {DATA_INDELING, send<IndelingReloadSignal>},
    {DATA_SUBINDELING, send<SubindelingReloadSignal>},
    {DATA_INFORMATIE_KELVARO, send<InformatieKelvaroReloadSignal>},
    {DATA_CONTENT_COLLAGE, send<CollageFotoReloadSignal>},
    {DATA_VORLAHOPPER, send<VorlaHopperReloadSignal>},
    {DATA_CONTENT_STANDAARD_FILTER, send<ContentStandaardFilterReloadSignal>},
};

} // namespace

void DataLoader::start()
{
    m_step = 0;
    // All at once: the reads are answered in the order asked, so each level still links to the
    // ones above it, but no read waits for the answer before it.
    for (const Load &load : steps)
        load.request(injector());
}

void DataLoader::synchronizeDataLoading(Data dataName)
{
    if (!m_step)
        return;
    std::size_t &step = *m_step;
    if (step < std::size(steps)) {
        if (steps[step].dataName != dataName)
            return;
        ++step;
    }

    if (step == std::size(steps))
        dispatch(ApplicationStatusChangedEvent{ApplicationStatus::STATUS_DATA_LOADED});
}

} // namespace kelvaro
