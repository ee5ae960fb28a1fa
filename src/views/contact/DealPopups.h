#pragma once

#include "views/contact/ListingPopupMediator.h"

namespace kelvaro {

/// The current offer of a food-and-drink, business or shop listing. One mediator serves the three
/// kinds: they share the offer's fields.
class PopupAanbiedingMediator : public kelvaro::ListingPopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    /// The offer's own picture; empty when it has none.
    Q_PROPERTY(QByteArray picture MEMBER m_picture NOTIFY changed)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY changed)

public:
    using ListingPopupMediator::ListingPopupMediator;

    bool hasPicture() const { return !m_picture.isEmpty(); }

protected:
    void displayContent(const ContentVO &content) override;

private:
    QByteArray m_picture;
};

/// The last-minute deal of an accommodation listing.
class PopupLastMinuteMediator : public kelvaro::ListingPopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")

public:
    using ListingPopupMediator::ListingPopupMediator;

protected:
    void displayContent(const ContentVO &content) override;
};

} // namespace kelvaro
