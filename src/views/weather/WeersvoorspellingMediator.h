#pragma once

#include "views/shell/ScreenMediator.h"

#include <QVariantList>

namespace kelvaro {

struct DataLoadedEvent;

/// The weather screen: it reads the newest stored forecast and tides at each showing, and shows
/// them as they arrive. A refresh while it is shown does not change it.
class WeersvoorspellingMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    /// Days 1 to 3, each by field name; an empty map until its day arrives.
    Q_PROPERTY(QVariantList days MEMBER m_days NOTIFY changed)
    /// The seven tide days, by field name, today first.
    Q_PROPERTY(QVariantList tides MEMBER m_tides NOTIFY changed)
    /// The forecast text of the day that arrived last, as simple markup.
    Q_PROPERTY(QString tekst MEMBER m_tekst NOTIFY changed)
    Q_PROPERTY(bool valuesShown MEMBER m_valuesShown NOTIFY changed)
    Q_PROPERTY(QString noValues MEMBER m_noValues CONSTANT)
    /// "Laag" and "Hoog" once the first tide day has come.
    Q_PROPERTY(QStringList getijDescriptors MEMBER m_getijDescriptors NOTIFY changed)

public:
    explicit WeersvoorspellingMediator(framework::Injector &injector);

    /// The page's text with only the markup that a label may show: no pictures, links or styles.
    static QString simpleMarkup(const QString &html);

Q_SIGNALS:
    void changed();

protected:
    void onRegister() override;

private:
    void onLoaded(const DataLoadedEvent &event);

    QVariantList m_days;
    QVariantList m_tides;
    QString m_tekst;
    bool m_valuesShown = false;
    QString m_noValues = QStringLiteral(
        "Er is helaas nog geen weersvoorspelling binnen, probeer uw gegevens te vernieuwen.");
    QStringList m_getijDescriptors;
};

} // namespace kelvaro
