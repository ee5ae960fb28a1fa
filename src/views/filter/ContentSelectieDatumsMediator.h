#pragma once

#include "views/filter/ContentSelectieMediator.h"

namespace kelvaro {

class PopupSelectDateMediator;

/// The first and the last day of the agenda's own period. Confirming applies them; leaving
/// without confirming leaves the filter as it was.
class ContentSelectieDatumsMediator : public kelvaro::ContentSelectieMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    /// DD-MM-YYYY.
    Q_PROPERTY(QString datumVanaf MEMBER m_datumVanaf NOTIFY datesChanged)
    Q_PROPERTY(QString datumTotEnMet MEMBER m_datumTotEnMet NOTIFY datesChanged)

public:
    using ContentSelectieMediator::ContentSelectieMediator;

    Q_INVOKABLE void openVanaf();
    Q_INVOKABLE void openTotEnMet();
    Q_INVOKABLE void confirm();

    /// Closes an open date popup first.
    bool onBackKey() override;

Q_SIGNALS:
    void datesChanged();

protected:
    void onShow() override;
    void onRemove() override;

private:
    void openPopup(PopupSelectDateMediator &popup,
                   void (ContentSelectieDatumsMediator::*picked)(const QDate &));
    void vanafPicked(const QDate &date);
    void totEnMetPicked(const QDate &date);

    QString m_datumVanaf;
    QString m_datumTotEnMet;
    std::vector<PopupSelectDateMediator *> m_popups;
    bool m_confirmed = false;
};

} // namespace kelvaro
