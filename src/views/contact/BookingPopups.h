#pragma once

#include "views/contact/ListingPopupMediator.h"
#include "vo/content/ContentEtenEnDrinkenVO.h"
#include "vo/content/ContentOvernachtenVO.h"

namespace kelvaro {

/// Call, open the website or write an e-mail to book or reserve a listing. The members of the
/// family state only which fields of which record they read.
class PopupOnlineBoekenMediator : public kelvaro::ListingPopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")

public:
    using ListingPopupMediator::ListingPopupMediator;

    void activate(const QString &control) override;

protected:
    struct Links
    {
        QString telefoon;
        QString url;
        QString email;
        QString titel;
    };
    /// None for a record of another kind.
    virtual std::optional<Links> links(const ContentVO &content) const = 0;
    /// Reservations are not made by telephone from a tablet.
    virtual bool callsFromTablet() const = 0;

    void displayContent(const ContentVO &content) override;

private:
    Links m_links;
};

template<typename R, QString R::*telefoon, QString R::*url, QString R::*email, bool fromTablet>
class BookingLinks final : public PopupOnlineBoekenMediator
{
public:
    using PopupOnlineBoekenMediator::PopupOnlineBoekenMediator;

protected:
    std::optional<Links> links(const ContentVO &content) const override
    {
        const auto *record = dynamic_cast<const R *>(&content);
        if (!record)
            return std::nullopt;
        return Links{record->*telefoon, record->*url, record->*email, record->titel};
    }
    bool callsFromTablet() const override { return fromTablet; }
};

using PopupOnlineBoekenOvernachtenMediator =
    BookingLinks<ContentOvernachtenVO, &ContentOvernachtenVO::telefoon_boekingsinfo,
                 &ContentOvernachtenVO::url_boekingsinfo, &ContentOvernachtenVO::email_boekingsinfo,
                 true>;
using PopupOnlineReserverenMediator =
    BookingLinks<ContentEtenEnDrinkenVO, &ContentEtenEnDrinkenVO::reserveren_telefoon,
                 &ContentEtenEnDrinkenVO::reserveren_url, &ContentEtenEnDrinkenVO::reserveren_email,
                 false>;

} // namespace kelvaro
