/*
 * Takes a scanned text to a verdict in up to three steps. start() uses the slide's listing if the
 * manager has it and otherwise waits in onListing(); lookUp() then asks for the listing by code,
 * and onAnswer() records a hit and calls the verdict. The pending verdict marks the scan as busy,
 * and cancel() clears it together with the listeners. The manager is held by reference or pointer,
 * so it must outlive the scan.
 */
#include "models/evenement/QrCodeScan.h"

#include "messages/content/ContentEvents.h"
#include "messages/content/MediaEvents.h"
#include "messages/evenement/EvenementEvents.h"
#include "models/evenement/EvenementManager.h"
#include "platform/scanner/QrScanner.h"

namespace kelvaro {

QrCodeScan::QrCodeScan(framework::Injector &injector)
    : Actor(injector)
    , m_scanning(inject<platform::QrScanning>())
{
}

QrCodeScan::~QrCodeScan() = default;

bool QrCodeScan::isSupported() const
{
    return m_scanning.isSupported();
}

void QrCodeScan::scan(EvenementManager &manager, Verdict onVerdict,
                      std::function<void()> onCancelled, std::function<void()> onScanned)
{
    // Stops the previous scanner and its listeners before the next line replaces that scanner.
    cancel();
    m_scanner = m_scanning.createScanner();
    m_scanner->setTexts({PROMPT, BUTTON_OK, BUTTON_OPNIEUW, BUTTON_ANNULEREN});
    if (!m_scanning.isSupported())
        return;
    auto *scanner = m_scanner.get();
    // The scanner is also the context of both connections, so they end when it is destroyed.
    QObject::connect(scanner, &platform::QrScanner::cancelled, scanner,
                     [onCancelled = std::move(onCancelled)] {
                         if (onCancelled)
                             onCancelled();
                     });
    QObject::connect(scanner, &platform::QrScanner::scanned, scanner,
                     [this, &manager, onVerdict = std::move(onVerdict),
                      onScanned = std::move(onScanned)](const QString &text) {
                         start(manager, text, onVerdict);
                         if (onScanned)
                             onScanned();
                     });
    scanner->open();
}

void QrCodeScan::start(EvenementManager &manager, const QString &scanned, Verdict onVerdict)
{
    // Must come before the fields are set, as it clears the verdict and the content id.
    cancel();
    m_manager = &manager;
    m_scanned = scanned;
    m_onVerdict = std::move(onVerdict);
    if (const auto &content = manager.currentContent())
        lookUp(content->content_id);
    else
        listen(&QrCodeScan::onListing);
}

void QrCodeScan::cancel()
{
    if (m_scanner)
        m_scanner->cancel();
    stopListening();
    m_onVerdict = {};
    m_contentId = 0;
}

void QrCodeScan::onListing(const ContentEvenementCollectedEvent &event)
{
    // The manager refuses a listing that is not the current slide's; the pointer comparison below
    // tells whether it took this one.
    m_manager->setCurrentContent(event.content);
    // Only the listing of the slide that was scanned.
    if (const auto &content = m_manager->currentContent(); content && content == event.content) {
        // Ends the wait first, so that a later listing cannot start a second lookup.
        stopListening(&QrCodeScan::onListing);
        lookUp(content->content_id);
    }
}

void QrCodeScan::lookUp(quint32 contentId)
{
    m_contentId = contentId;
    // Before the request: the lookup's answer comes later, but listening first costs nothing.
    listen(&QrCodeScan::onAnswer);
    dispatch(ContentGetByQrCodeEvent{m_scanned, contentId});
}

void QrCodeScan::onAnswer(const VermeldingQrCodeLoadedEvent &event)
{
    // A found listing must be the one asked for; none found answers the first lookup that waits.
    if (event.content
        && (event.content->content_id != m_contentId || event.content->qr_code != m_scanned))
        return;
    // Taken out of the member and the listeners stopped before anything is called: a second answer
    // finds no verdict, and the callback may start a new scan without this one clearing it
    // afterwards.
    const Verdict onVerdict = std::exchange(m_onVerdict, {});
    stopListening();
    if (!onVerdict)
        return;
    // Only a recognised code is recorded, and before the verdict is given.
    if (event.content)
        dispatch(SaveScannedQrCodeEvent{event.content->qr_code, event.content->content_id});
    onVerdict(bool(event.content));
}

} // namespace kelvaro
