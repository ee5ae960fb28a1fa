/*
 * Runs a list screen from showing its rows to deciding where a tap leads. select() checks the tap
 * and hands it to the level's pick(), which may call leadOn(); that asks for the locations first
 * and goes on in a callback once they are loaded. One request number and one callback are kept, so
 * a newer request replaces an older one.
 */
#include "views/filter/ContentSelectieListMediator.h"

#include "messages/reference/WhereIsContentEvents.h"
#include "messages/shell/ApplicationEvents.h"
#include "models/ApplicationModel.h"
#include "models/reference/PlaatsCollections.h"
#include "models/shell/DeviceManager.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

void ContentSelectieListMediator::onShow()
{
    const DeviceManager &device = m_model.deviceManager;
    m_rowClass = device.deviceIsTablet()       ? u"TabletContentSelectieRenderer"_s
                 : device.deviceIsPhoneHiRes() ? u"PhoneHiResContentSelectieRenderer"_s
                                               : u"PhoneContentSelectieRenderer"_s;
    Q_EMIT rowClassChanged();
    // The levels use the filter unchecked in askList(), so it is not called without one.
    if (filter())
        askList();
}

void ContentSelectieListMediator::select(int index)
{
    // With five rows, 0 to 4 pass; pick() relies on this check when it looks up the record.
    if (!filter() || index < 0 || index >= rowCount())
        return;
    m_selectedIndex = index;
    Q_EMIT selectedIndexChanged();
    pick(index);
}

void ContentSelectieListMediator::askLokaties(std::function<void(bool)> then)
{
    m_afterLokaties = std::move(then);
    // An earlier tap's answer would lead on with a pick that has been replaced.
    m_lokatieRequest = newReadRequest();
    // Listening starts before the dispatch, so an answer that comes during it is not missed.
    listen(&ContentSelectieListMediator::onLokaties);
    listen(&ContentSelectieListMediator::onReadFailed);
    dispatch(LokatieGetWhereIsContentEvent{code(), filter(), m_lokatieRequest});
}

void ContentSelectieListMediator::leadOn(std::optional<Section> below, bool lokatieRelevant)
{
    askLokaties([this, below, lokatieRelevant](bool lokaties) {
        // A level below wins even when locations matter. Without one, a relevant pick with three
        // location rows opens the location screen, and with one row it applies at once.
        if (below)
            open(*below);
        else if (lokatieRelevant && lokaties)
            open(Section::VIEW_CONTENT_SELECTIE_LOKATIE);
        else
            applyChoice();
    });
}

void ContentSelectieListMediator::onLokaties(const LokatieFilteredLoadedEvent &event)
{
    // The event also carries answers to other requests: once request 8 has replaced 7, the answer
    // to 7 is passed over.
    if (event.request == m_lokatieRequest)
        lokatiesAnswered(true);
}

void ContentSelectieListMediator::onReadFailed(const ReadFailedEvent &event)
{
    if (event.request == m_lokatieRequest)
        lokatiesAnswered(false);
}

void ContentSelectieListMediator::lokatiesAnswered(bool answered)
{
    m_lokatieRequest = 0;
    stopListening(&ContentSelectieListMediator::onLokaties);
    stopListening(&ContentSelectieListMediator::onReadFailed);
    // Taken out before it runs, so that the callback can ask again without its new request being
    // wiped. A failed read drops it uncalled.
    const auto then = std::exchange(m_afterLokaties, {});
    // "Alle Lokaties" takes up one row itself, so only a second row means a real location.
    if (then && answered)
        then(m_model.lokatieFilteredCollection.rows().size() > 1);
}

} // namespace kelvaro
