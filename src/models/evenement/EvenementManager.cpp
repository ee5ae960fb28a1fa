/*
 * Keeps the slides of one event and the position in them, and hands out their pictures. Stepping
 * or opening first moves the position, which drops the old listing, then dispatches a request for
 * the new slide's listing and returns the picture. The answer comes back through
 * setCurrentContent(), which checks it against the slide that is current by then, so a late answer
 * for an earlier slide is ignored.
 */
#include "models/evenement/EvenementManager.h"

#include "messages/content/ContentEvents.h"
#include "models/ApplicationModel.h"
#include "models/reference/CategorieCollections.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

void EvenementManager::setVermeldingen(const ContentEvenementVO &evenement)
{
    QList<VermeldingVO> slides;
    // The main picture links no listing and, when present, takes position 0; without it the first
    // filled slot does.
    if (!evenement.afbeelding_main.isEmpty())
        slides.append({.titel = u"Hoofdafbeelding"_s, .afbeelding = evenement.afbeelding_main});
    for (const ContentEvenementVO::Slot &slot : evenement.slots) {
        // Slots without a picture leave no gap: with a main picture and only the first and third
        // slots filled, the slides get index 1 and 2.
        if (slot.afbeelding.isEmpty())
            continue;
        slides.append({
            .content_id = slot.qr_code_vermelding_id,
            .titel = slot.titel.isNull() ? u""_s : slot.titel,
            .afbeelding = slot.afbeelding,
            .hoofdcategorie_id = slot.hoofdcategorie_id,
            .qr_code = slot.qr_code_tekst.isNull() ? u""_s : slot.qr_code_tekst,
            .index = quint32(slides.size()),
        });
    }
    m_vermeldingen = slides;
    // An event without a tile picture shows none, not that of the event before it.
    m_imageButton = evenement.afbeelding_button;
    // The position stays while the list changes under it, so the held listing survives only if the
    // slide now at that position links the same one.
    if (m_currentContent && m_currentContent->content_id != huidigeVermelding().content_id)
        m_currentContent.reset();
}

void EvenementManager::setCurrentIndex(quint32 index)
{
    // Setting the same index again keeps the listing that has already come.
    if (index != m_currentIndex)
        m_currentContent.reset();
    m_currentIndex = index;
}

void EvenementManager::setCurrentContent(const std::shared_ptr<ContentVO> &content)
{
    // A wanted id of 0 means a slide without a listing, or no slide at all; then nothing is taken.
    const quint32 wanted = huidigeVermelding().content_id;
    if (content && wanted > 0 && content->content_id == wanted)
        m_currentContent = content;
}

QByteArray EvenementManager::pictureAt(quint32 position) const
{
    return position < quint32(m_vermeldingen.size()) ? m_vermeldingen.at(position).afbeelding
                                                     : QByteArray();
}

QByteArray EvenementManager::getMainImage()
{
    reset();
    return pictureAt(0);
}

// Moves the show as well, even to a position outside the list, where the current slide is an empty
// one.
QByteArray EvenementManager::getImageAt(quint32 position)
{
    setCurrentIndex(position);
    return pictureAt(position);
}

QByteArray EvenementManager::getNextImage(ApplicationModel &model)
{
    const auto count = quint32(m_vermeldingen.size());
    // With three slides 0 goes to 1 and 2 back to 0; an empty list gives 0.
    setCurrentIndex(m_currentIndex + 1 < count ? m_currentIndex + 1 : 0);
    getContent(model);
    return pictureAt(m_currentIndex);
}

QByteArray EvenementManager::getPreviousImage(ApplicationModel &model)
{
    const auto count = quint32(m_vermeldingen.size());
    // With three slides 0 goes to 2, and so does a position beyond the list such as 7. The max
    // keeps an empty list at 0, where the unsigned 0 - 1 would wrap round.
    setCurrentIndex(m_currentIndex > 0 && m_currentIndex <= count ? m_currentIndex - 1
                                                                  : std::max(count, 1u) - 1);
    getContent(model);
    return pictureAt(m_currentIndex);
}

QByteArray EvenementManager::open(ApplicationModel &model)
{
    const bool inList = currentEvenementIndex < quint32(m_vermeldingen.size());
    setCurrentIndex(inList ? currentEvenementIndex : 0);
    getContent(model);
    return pictureAt(m_currentIndex);
}

void EvenementManager::getContent(ApplicationModel &model) const
{
    const VermeldingVO slide = huidigeVermelding();
    if (slide.content_id == 0)
        return;
    const auto category = model.hoofdcategorieCollection.getItemByID(slide.hoofdcategorie_id);
    // The id goes out as a bracketed list of one, "(12)" for listing 12.
    if (category)
        dispatch(ContentGetByIdEvent{category->code, u"(%1)"_s.arg(slide.content_id)});
}

VermeldingVO EvenementManager::huidigeVermelding() const
{
    return m_currentIndex < quint32(m_vermeldingen.size()) ? m_vermeldingen.at(m_currentIndex)
                                                           : VermeldingVO();
}

// Takes three things: the event's switch, a linked listing and a code text on the slide.
bool EvenementManager::showButtonQrCode() const
{
    const VermeldingVO slide = huidigeVermelding();
    return heeftQrCodeScannen && slide.content_id > 0 && !slide.qr_code.isEmpty();
}

} // namespace kelvaro
