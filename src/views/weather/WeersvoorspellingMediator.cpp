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

QVariantMap fieldsOf(const record::Record &record, const record::Type &type)
{
    QVariantMap fields;
    for (const record::Field &field : type.fields())
        fields.insert(field.name(), field.read(record));
    return fields;
}

} // namespace

WeersvoorspellingMediator::WeersvoorspellingMediator(framework::Injector &injector)
    : ScreenMediator(injector)
    , m_days(3, QVariantMap())
    , m_tides(7, QVariantMap())
{
}

QString WeersvoorspellingMediator::simpleMarkup(const QString &html)
{
    static const QRegularExpression otherTags(uR"(<(?!/?(?:br|b|i|em|strong|p)\s*/?>)[^>]*>)"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    return QString(html).remove(otherTags);
}

void WeersvoorspellingMediator::onRegister()
{
    listen<DataLoadedEvent>([this](const DataLoadedEvent &event) { onLoaded(event); });
    for (unsigned day = 0; day < 3; ++day)
        dispatch(WeersvoorspellingGetEvent{day});
    for (unsigned day = 0; day < 7; ++day)
        dispatch(GetijGetEvent{day});
    dispatch(ChangeBackButtonEvent{.exit = false});
}

void WeersvoorspellingMediator::onLoaded(const DataLoadedEvent &event)
{
    const int forecast = int(event.dataName) - int(DATA_WEERSVOORSPELLING_DAG_1);
    const int tide = int(event.dataName) - int(DATA_GETIJ_DAG_0);
    if (forecast >= 0 && forecast < 3) {
        const auto &day = m_model.weervoorspellingDag.at(forecast);
        m_days[forecast] = fieldsOf(*day, WeersvoorspellingVO::type());
        m_tekst = simpleMarkup(day->tekst);
        m_valuesShown = true;
        Q_EMIT changed();
    } else if (tide >= 0 && tide < 7) {
        m_tides[tide] = fieldsOf(*m_model.getijDag.at(tide), GetijVO::type());
        if (tide == 0)
            m_getijDescriptors = {u"Laag"_s, u"Hoog"_s};
        Q_EMIT changed();
    }
}

} // namespace kelvaro
