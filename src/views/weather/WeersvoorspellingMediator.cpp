/*
 * Fills the weather screen from the model, one day at a time. Registering asks for every forecast
 * and tide day by event; each answer names its data, and that name decides which slot is copied
 * from the model into the lists that the view reads. Days may arrive in any order, and each one
 * announces a change.
 */
#include "views/weather/WeersvoorspellingMediator.h"

#include "messages/shell/Navigation.h"
#include "messages/sync/DataEvents.h"
#include "messages/weather/WeatherEvents.h"
#include "models/ApplicationModel.h"
#include "vo/weather/WeersvoorspellingVO.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using enum Data;

ForecastDay forecastOf(const WeersvoorspellingVO &day)
{
    return {.dag = day.dag,
            .datum = day.datum,
            .kansOpZon = day.kans_op_zon,
            .kansOpNeerslag = day.kans_op_neerslag,
            .maxTemp = day.max_temp,
            .minTemp = day.min_temp,
            .windrichting = day.windrichting,
            .zonsopkomst = day.tijdstip_zonsopkomst,
            .zonsondergang = day.tijdstip_zonsondergang};
}

TideDay tideOf(const GetijVO &day)
{
    return {.dag = day.dag,
            .laag = {day.stand_laag_1, day.stand_laag_2},
            .hoog = {day.stand_hoog_1, day.stand_hoog_2}};
}

} // namespace

// Both lists have their full length from the start, so that a day can be assigned by index
// whichever comes first.
WeersvoorspellingMediator::WeersvoorspellingMediator(framework::Injector &injector)
    : ScreenMediator(injector)
    , m_days(3)
    , m_tides(7)
{
}

QString WeersvoorspellingMediator::simpleMarkup(const QString &html)
{
    // Allowed tags stay only when they carry no attributes: "<br />" and "</p>" stay, "<p
    // class=x>" and "<img>" go. Text between removed tags is kept.
    static const QRegularExpression otherTags(uR"(<(?!/?(?:br|b|i|em|strong|p)\s*/?>)[^>]*>)"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    return QString(html).remove(otherTags);
}

void WeersvoorspellingMediator::onRegister()
{
    // Listening comes before asking, so that an answer given during the dispatch is not missed.
    listen<DataLoadedEvent>([this](const DataLoadedEvent &event) { onLoaded(event); });
    for (unsigned day = 0; day < 3; ++day)
        dispatch(WeersvoorspellingGetEvent{day});
    for (unsigned day = 0; day < 7; ++day)
        dispatch(GetijGetEvent{day});
    dispatch(ChangeBackButtonEvent{.exit = false});
}

void WeersvoorspellingMediator::onLoaded(const DataLoadedEvent &event)
{
    // This relies on the days being consecutive in the enum: the entry two after
    // DATA_WEERSVOORSPELLING_DAG_1 gives index 2. Other data fall outside both ranges and are
    // ignored.
    const int forecast = int(event.dataName) - int(DATA_WEERSVOORSPELLING_DAG_1);
    const int tide = int(event.dataName) - int(DATA_GETIJ_DAG_0);
    if (forecast >= 0 && forecast < 3) {
        const auto &day = m_model.weervoorspellingDag.at(forecast);
        m_days[forecast] = forecastOf(*day);
        m_tekst = simpleMarkup(day->tekst);
        m_valuesShown = true;
        Q_EMIT changed();
    } else if (tide >= 0 && tide < 7) {
        m_tides[tide] = tideOf(*m_model.getijDag.at(tide));
        if (tide == 0)
            m_getijDescriptors = {u"Laag"_s, u"Hoog"_s};
        Q_EMIT changed();
    }
}

} // namespace kelvaro
