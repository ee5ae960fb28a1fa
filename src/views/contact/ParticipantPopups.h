#pragma once

#include "views/contact/ListingPopupMediator.h"

namespace kelvaro {

struct DeelnemerVO;

/// Reads the participant behind the listing as it registers, and takes that participant only.
class ParticipantPopupMediator : public kelvaro::ListingPopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")

public:
    using ListingPopupMediator::ListingPopupMediator;

protected:
    void displayContent(const ContentVO &content) override;
    virtual void deelnemerLoaded(const DeelnemerVO &deelnemer) = 0;
};

/// The participant's contact data, as far as it lets them be shown, with links to call and to
/// its pages.
class PopupContactMediator : public kelvaro::ParticipantPopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")

public:
    using ParticipantPopupMediator::ParticipantPopupMediator;

    void activate(const QString &control) override;

protected:
    void deelnemerLoaded(const DeelnemerVO &deelnemer) override;

private:
    std::shared_ptr<DeelnemerVO> m_deelnemer;
};

/// A visitor's message to a participant that has not registered. The form keeps what was typed;
/// the server's answer comes as an alert.
class PopupSendMailMediator : public kelvaro::ParticipantPopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    /// Empty while the field is fine.
    Q_PROPERTY(QString emailError MEMBER m_emailError NOTIFY changed)
    Q_PROPERTY(QString messageError MEMBER m_messageError NOTIFY changed)

public:
    using ParticipantPopupMediator::ParticipantPopupMediator;

    /// Sends when both fields are valid and the recipient is known, and then closes.
    Q_INVOKABLE void send(const QString &email, const QString &message);
    /// Forgets the recipient: the next opening reads the participant again.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    /// The participant is known: the message can be written.
    void messageWanted();

protected:
    void deelnemerLoaded(const DeelnemerVO &deelnemer) override;

private:
    QString m_emailTo;
    QString m_emailError;
    QString m_messageError;
};

} // namespace kelvaro
