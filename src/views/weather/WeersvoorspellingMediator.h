#pragma once

#include "views/shell/ScreenMediator.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqml.h>

namespace kelvaro {

struct DataLoadedEvent;

/// A day's column of the forecast, each value as the page gave it; empty until the day arrives.
struct ForecastDay
{
    Q_GADGET
    QML_VALUE_TYPE(forecastDay)
    Q_PROPERTY(QString dag MEMBER dag)
    Q_PROPERTY(QString datum MEMBER datum)
    Q_PROPERTY(QString kansOpZon MEMBER kansOpZon)
    Q_PROPERTY(QString kansOpNeerslag MEMBER kansOpNeerslag)
    Q_PROPERTY(QString maxTemp MEMBER maxTemp)
    Q_PROPERTY(QString minTemp MEMBER minTemp)
    Q_PROPERTY(QString windrichting MEMBER windrichting)
    Q_PROPERTY(QString zonsopkomst MEMBER zonsopkomst)
    Q_PROPERTY(QString zonsondergang MEMBER zonsondergang)

public:
    QString dag;
    QString datum;
    QString kansOpZon;
    QString kansOpNeerslag;
    QString maxTemp;
    QString minTemp;
    QString windrichting;
    QString zonsopkomst;
    QString zonsondergang;

    friend bool operator==(const ForecastDay &, const ForecastDay &) = default;
};

/// A day's column of the tides: its name and its two low and two high waters, in their order;
/// empty until the day arrives.
struct TideDay
{
    Q_GADGET
    QML_VALUE_TYPE(tideDay)
    Q_PROPERTY(QString dag MEMBER dag)
    Q_PROPERTY(QStringList laag MEMBER laag)
    Q_PROPERTY(QStringList hoog MEMBER hoog)

public:
    QString dag;
    QStringList laag;
    QStringList hoog;

    friend bool operator==(const TideDay &, const TideDay &) = default;
};

/// The weather screen: it reads the newest stored forecast and tides at each showing, and shows
/// them as they arrive. A refresh while it is shown does not change it.
class WeersvoorspellingMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    /// Days 1 to 3.
    Q_PROPERTY(QList<kelvaro::ForecastDay> days MEMBER m_days NOTIFY changed)
    /// The seven tide days, today first.
    Q_PROPERTY(QList<kelvaro::TideDay> tides MEMBER m_tides NOTIFY changed)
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

    QList<ForecastDay> m_days;
    QList<TideDay> m_tides;
    QString m_tekst;
    bool m_valuesShown = false;
    QString m_noValues = QStringLiteral(
        "Er is helaas nog geen weersvoorspelling binnen, probeer uw gegevens te vernieuwen.");
    QStringList m_getijDescriptors;
};

} // namespace kelvaro
