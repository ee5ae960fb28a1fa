#pragma once

#include "framework/Actor.h"
#include "vo/evenement/ContentEvenementVO.h"

namespace kelvaro {

class ApplicationModel;

/// The slide show of the event behind one main-menu tile: its main picture and the pictures of
/// its slots. The listing of the current slide belongs to that slide alone: every change of slide
/// drops it, and only the current slide's own listing is taken.
class EvenementManager : public framework::Actor
{
public:
    using Actor::Actor;

    /// A new slide list from the event. The tile picture, the index title and the QR switch follow
    /// the event; the current slide and the resume slide stay.
    void setVermeldingen(const ContentEvenementVO &evenement);

    void reset() { setCurrentIndex(0); }
    /// Slide 0's picture.
    QByteArray getMainImage();
    /// None for a position outside the list.
    QByteArray getImageAt(quint32 position);
    /// Each steps round the list, asks for the new slide's listing and gives its picture.
    QByteArray getNextImage(ApplicationModel &model);
    QByteArray getPreviousImage(ApplicationModel &model);
    /// Opens at the resume slide, or at the first when that lies outside the list, and asks for
    /// that slide's listing.
    QByteArray open(ApplicationModel &model);
    /// Asks the listing's kind for the current slide's listing, if it links one whose main
    /// category is known. The answer is for the screens to hand to setCurrentContent().
    void getContent(ApplicationModel &model) const;

    /// An empty slide when the list has none at the current position.
    VermeldingVO huidigeVermelding() const;
    bool isVermeldingImage() const { return huidigeVermelding().content_id > 0; }
    bool showButtonQrCode() const;
    bool showButtonIndex() const { return !m_vermeldingen.isEmpty(); }
    /// -1 for an event without slides.
    int maxIndex() const { return int(m_vermeldingen.size()) - 1; }

    const QByteArray &imageButton() const { return m_imageButton; }
    const QList<VermeldingVO> &vermeldingen() const { return m_vermeldingen; }
    quint32 currentIndex() const { return m_currentIndex; }
    /// A change of slide drops the current listing.
    void setCurrentIndex(quint32 index);
    QString titelIndexPagina;
    bool heeftQrCodeScannen = false;

    const std::shared_ptr<ContentVO> &currentContent() const { return m_currentContent; }
    /// Takes the listing only if it is the current slide's.
    void setCurrentContent(const std::shared_ptr<ContentVO> &content);

    /// Where the event screen opens; 0 is the main picture. The screens write it.
    quint32 currentEvenementIndex = 0;

private:
    QByteArray pictureAt(quint32 position) const;

    QByteArray m_imageButton;
    QList<VermeldingVO> m_vermeldingen;
    quint32 m_currentIndex = 0;
    std::shared_ptr<ContentVO> m_currentContent;
};

} // namespace kelvaro
