#include "views/evenement/QrScannerMediators.h"

#include "messages/evenement/EvenementEvents.h"
#include "messages/shell/Navigation.h"
#include "models/ApplicationModel.h"
#include "models/evenement/QrCodeScan.h"
#include "models/sync/NetworkChecker.h"

namespace kelvaro {

void PopupQrScannerMediator::onRegister()
{
    m_model.networkChecker.checkNetwork();
}

void PopupQrScannerMediator::scan()
{
    close();
    request<GoToSectionSignal>(Section::VIEW_QR_SCANNER, true);
}

void PopupQrCodeScannedMediator::setMessage(const QString &message)
{
    m_message = message;
    Q_EMIT changed();
}

void QrScannerMediator::onRegister()
{
    EvenementManager *manager = m_model.evenementManager;
    if (!manager)
        return;
    // The scan and its verdict outlive this screen, and so reach only what lives for the run.
    auto &navigation = inject<GoToSectionSignal>();
    auto &bus = inject<framework::EventBus>();
    const std::weak_ptr<bool> attached = m_attached;
    const auto backToEvent = [&navigation, attached] {
        if (!attached.expired())
            navigation.dispatch(Section::VIEW_EVENEMENT, true);
    };
    inject<QrCodeScan>().scan(
        *manager, [&bus](bool recognised) { bus.dispatch(QrCodeScanResultEvent{recognised}); },
        backToEvent, backToEvent);
}

void QrScannerMediator::onRemove()
{
    m_attached.reset();
    // A scanner left open would judge a code for a screen that is gone.
    if (!inject<QrCodeScan>().isBusy())
        inject<QrCodeScan>().cancel();
}

} // namespace kelvaro
