#include "views/sync/DatabaseUpdateInfoMediator.h"

#include "messages/shell/ApplicationEvents.h"
#include "messages/sync/DataEvents.h"
#include "models/ApplicationModel.h"
#include "models/shell/DeviceManager.h"
#include "models/sync/DataRefresher.h"
#include "utils/Datum.h"
#include "vo/sync/SettingVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using enum Data;

QString labelOf(Data data)
{
    static const QHash<Data, QString> labels{
        {DATA_DELETE_HISTORY, u"Verwijderen advertenties "_s},
        {DATA_LOKATIE, u"Lokaties"_s},
        {DATA_DEELNEMER, u"Deelnemer"_s},
        {DATA_BUNGALOWPARK, u"Bungalowparken"_s},
        {DATA_APPARTEMENTENCOMPLEX, u"Appartementencomplexen"_s},
        {DATA_HOOFD_CATEGORIE, u"Hoofdcategorieën"_s},
        {DATA_SUB_CATEGORIE, u"Subcategorieën"_s},
        {DATA_INDELING, u"Indelingen"_s},
        {DATA_SUBINDELING, u"Subindelingen"_s},
        {DATA_CONTENT, u"Algemeen"_s},
        {DATA_CONTENT_ACTIVITEITEN, u"Activiteiten"_s},
        {DATA_CONTENT_AGENDA, u"Agenda"_s},
        {DATA_CONTENT_BEDRIJVEN, u"Bedrijven"_s},
        {DATA_CONTENT_DIENSTVERLENING, u"Diensten"_s},
        {DATA_CONTENT_ETEN_EN_DRINKEN, u"Eten Drinken Uitgaan"_s},
        {DATA_CONTENT_HUIZEN, u"Huizen"_s},
        {DATA_CONTENT_HULPDIENSTEN, u"Hulpdiensten"_s},
        {DATA_CONTENT_OVER_VORLA, u"Over Vorla"_s},
        {DATA_CONTENT_OVERNACHTEN, u"Overnachten"_s},
        {DATA_CONTENT_VOOR_KINDEREN, u"Voor Kinderen"_s},
        {DATA_CONTENT_WINKELEN, u"Winkelen"_s},
        {DATA_WEERSVOORSPELLING, u"Weersvoorspelling"_s},
        {DATA_CONNEXXION_028_1, u"Buslijnen"_s},
        {DATA_CONNEXXION_028_2, u"Buslijnen"_s},
        {DATA_CONNEXXION_029_1, u"Buslijnen"_s},
        {DATA_CONNEXXION_029_2, u"Buslijnen"_s},
        {DATA_CONNEXXION_827_1, u"Buslijnen"_s},
        {DATA_CONNEXXION_827_2, u"Buslijnen"_s},
        {DATA_CONTENT_COLLAGE, u"Collage"_s},
        {DATA_CONTENT_EVENEMENT, u"Evenementen"_s},
    };
    return labels.value(data);
}

} // namespace

QString DatabaseUpdateInfoMediator::refreshingText(const DataRefreshingEvent &event)
{
    const auto *data = std::get_if<Data>(&event.dataName);
    const QString label = data ? labelOf(*data) : QString();
    if (label.isEmpty())
        return u"Gegevens vernieuwen..."_s;
    // A step that has not written anything yet says so with "1/0"; its label stands alone.
    if (event.currentId == "1/0"_L1)
        return "Gegevens vernieuwen: "_L1 + label;
    return "Gegevens vernieuwen: "_L1 + label + u' ' + event.currentId;
}

void DatabaseUpdateInfoMediator::onRegister()
{
    listen(&DatabaseUpdateInfoMediator::onRefreshing);
    listen(&DatabaseUpdateInfoMediator::onStatus);
    listen<ApplicationInitializedEvent>([this] { showCurrentStatus(); });
    showCurrentStatus();
}

void DatabaseUpdateInfoMediator::onRefreshing(const DataRefreshingEvent &event)
{
    if (!m_blocked)
        show(true, refreshingText(event));
}

void DatabaseUpdateInfoMediator::onStatus(const ApplicationStatusChangedEvent &event)
{
    using enum ApplicationStatus;
    switch (event.status) {
    case STATUS_DATABASE_CHECKING:
        show(true, u"Database controleren..."_s);
        break;
    case STATUS_DATABASE_CREATING:
        show(true, u"Database opbouwen..."_s);
        break;
    case STATUS_DATA_REFRESHED:
        showCurrentStatus();
        break;
    case STATUS_DATA_REFRESH_BLOCKED:
        // For as long as this bar is shown; the next one listens again.
        m_blocked = true;
        show(false, updatedText() + " (geen verbinding mogelijk)"_L1);
        break;
    default:
        break;
    }
}

void DatabaseUpdateInfoMediator::showCurrentStatus()
{
    if (m_model.dataRefresher.currentStatus() != DataRefresher::STATUS_UPDATED)
        show(true, m_text);
    else
        show(false, m_model.setting ? updatedText() : m_text);
}

void DatabaseUpdateInfoMediator::show(bool updating, const QString &text)
{
    m_deviceClass = m_model.deviceManager.devicetypeString();
    m_look = (updating ? "updating"_L1 : "updated"_L1) + m_deviceClass;
    m_text = text;
    // A step of the refresh chain is announced just before it asks the server, and laying the text
    // out would hold that request back. The view hears of it once the UI thread is free, which is
    // while the request travels; several changes in between are laid out once.
    whenFree(m_announcing, [this] { Q_EMIT changed(); });
}

QString DatabaseUpdateInfoMediator::updatedText() const
{
    // Without a stamp the words for that stand in its place.
    const QString stamp = m_model.setting ? m_model.setting->tijdstip_laatste_update : QString();
    const QDateTime moment = Datum::parseReversedDateIncludingTime(stamp);
    const QString when = moment.isValid()  ? Datum::dateToString(moment, false)
                         : m_model.setting ? m_model.setting->tijdstipLaatsteUpdate()
                                           : QString();
    return "Gegevens vernieuwd op "_L1 + when;
}

} // namespace kelvaro
