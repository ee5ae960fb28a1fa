#pragma once

#include "views/shell/PopupMediator.h"

#include <QStringList>

namespace kelvaro {

struct ContentAgendaVO;

/// The days, times and prices of the selected happening, filled as the popup first opens.
class PopupAgendaTijdenMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(QString txtDatum MEMBER m_datum NOTIFY contentChanged)
    Q_PROPERTY(QString lblDagenString MEMBER m_dagen NOTIFY contentChanged)
    /// The usable day parts as "start-end", without gaps; at most four.
    Q_PROPERTY(QStringList tijden MEMBER m_tijden NOTIFY contentChanged)
    Q_PROPERTY(QString txtPrijsKinderen MEMBER m_prijsKinderen NOTIFY contentChanged)
    Q_PROPERTY(QString txtPrijsVolwassenen MEMBER m_prijsVolwassenen NOTIFY contentChanged)
    Q_PROPERTY(QString txtPrijsSenioren MEMBER m_prijsSenioren NOTIFY contentChanged)

public:
    using PopupMediator::PopupMediator;

    /// "Vandaag", "Morgen", the start day, or "start t/m end"; DD-MM-YYYY, "" without a start.
    static QString datumText(const ContentAgendaVO &agenda, const QDateTime &now);
    static QStringList tijdenOf(const ContentAgendaVO &agenda);
    static QString prijsText(double prijs, bool onbekend);

Q_SIGNALS:
    void contentChanged();

protected:
    void onRegister() override;

private:
    void displayContent();

    QString m_datum;
    QString m_dagen;
    QStringList m_tijden;
    QString m_prijsKinderen;
    QString m_prijsVolwassenen;
    QString m_prijsSenioren;
};

} // namespace kelvaro
