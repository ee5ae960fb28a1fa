/*
 * Shows the event's slides and leads from the current one to its linked screens. Each picture
 * passes through show, which also works out anew which buttons apply. The slide's listing reaches
 * the manager by ContentEvenementCollectedEvent, and details and route read it there. Handlers
 * that lead away note the slide first, so that onRegister can reopen at it.
 */
#include "views/evenement/ContentEvenementMediator.h"

#include "messages/content/ContentEvents.h"
#include "messages/evenement/EvenementEvents.h"
#include "messages/shell/Navigation.h"
#include "models/ApplicationModel.h"
#include "models/evenement/EvenementManager.h"
#include "models/reference/CategorieCollections.h"
#include "models/shell/OperatingSystemChecker.h"
#include "views/evenement/EvenementDetail.h"
#include "views/evenement/QrScannerMediators.h"

#include <QBuffer>
#include <QImageReader>

namespace kelvaro {

void ContentEvenementMediator::onRegister()
{
    m_manager = m_model.evenementManager;
    m_capHeight = m_model.operatingSystemChecker.isOperatingSystemApple();
    listen<ContentEvenementCollectedEvent>([this](const ContentEvenementCollectedEvent &event) {
        if (m_manager)
            m_manager->setCurrentContent(event.content);
    });
    // A turn shows the same slide again, so that the view is told of a change and scrolls to the
    // top.
    listen<OrientationChangedEvent>([this] {
        if (m_manager)
            show(m_manager->huidigeVermelding().afbeelding);
    });
    listen<QrCodeScanResultEvent>([this](const QrCodeScanResultEvent &event) {
        auto &result = popup<PopupQrCodeScannedMediator>();
        result.setMessage(event.recognised ? PopupQrCodeScannedMediator::HERKEND
                                           : PopupQrCodeScannedMediator::NIET_HERKEND);
        result.open();
    });
    dispatch(ChangeBackButtonEvent{.exit = false});
    // Opens at the slide noted last, and looks its listing up, the first slide's too.
    show(m_manager ? m_manager->open(m_model) : QByteArray());
}

void ContentEvenementMediator::show(const QByteArray &picture)
{
    m_picture = picture;
    // The header alone: the picture decodes off this thread, at the size that this gives.
    QBuffer buffer(&m_picture);
    m_pictureSize = QImageReader(&buffer).size();
    // Recomputed with each picture, because slides can differ; without a manager the buttons are
    // off.
    m_detailsEnabled = m_manager && m_manager->isVermeldingImage();
    m_scanEnabled = m_manager && m_manager->showButtonQrCode();
    m_indexEnabled = m_manager && m_manager->showButtonIndex();
    Q_EMIT changed();
    Q_EMIT toTop();
}

void ContentEvenementMediator::next()
{
    if (m_manager)
        show(m_manager->getNextImage(m_model));
}

void ContentEvenementMediator::previous()
{
    if (m_manager)
        show(m_manager->getPreviousImage(m_model));
}

// Needs a manager: the callers check for one first.
void ContentEvenementMediator::keepSlide()
{
    m_manager->currentEvenementIndex = m_manager->currentIndex();
}

void ContentEvenementMediator::details()
{
    if (!m_manager)
        return;
    // Noted before the checks below, so it counts even when no detail screen opens.
    keepSlide();
    const VermeldingVO slide = m_manager->huidigeVermelding();
    const auto category = m_model.hoofdcategorieCollection.getItemByID(slide.hoofdcategorie_id);
    // An id of 0 is taken as no listing or no category.
    if (slide.content_id == 0 || !category || category->hoofdcategorie_id == 0)
        return;
    const auto &content = m_manager->currentContent();
    // Assigned before the null test, so a missing listing clears the selection instead of leaving
    // an older one.
    m_model.huidigeGeselecteerdeContent = content;
    if (!content)
        return;
    // No section comes back when category and record do not match, and the slide show then stays.
    if (const auto section = openDetail(m_model, category->code, content))
        request<GoToSectionSignal>(*section, true);
}

void ContentEvenementMediator::route()
{
    if (!m_manager || !m_manager->currentContent())
        return;
    m_model.huidigeGeselecteerdeContent = m_manager->currentContent();
    keepSlide();
    // Set before the request, so that the listing is in place when the route screen opens.
    m_model.routeInformationContent = m_manager->currentContent();
    // Slides in as going back does.
    request<GoToSectionSignal>(Section::VIEW_ROUTE_INFORMATION, false);
}

void ContentEvenementMediator::index()
{
    if (!m_manager)
        return;
    keepSlide();
    request<GoToSectionSignal>(Section::VIEW_EVENEMENT_INDEX, true);
}

void ContentEvenementMediator::scan()
{
    // Asks the manager again, since m_scanEnabled dates from the last show.
    if (!m_manager || !m_manager->showButtonQrCode())
        return;
    keepSlide();
    popup<PopupQrScannerMediator>().open();
}

} // namespace kelvaro
