/*
 * Fills the popup with the date, days, times and prices of the selected agenda record.
 * Registration calls displayContent(), which gets the texts from static functions that depend on
 * their arguments alone, apart from the fixed wording. The fields are assigned directly, so one
 * contentChanged at the end announces them together.
 */
#include "views/agenda/PopupAgendaTijdenMediator.h"

#include "messages/shell/ApplicationEvents.h"
#include "models/ApplicationModel.h"
#include "platform/clock/Clock.h"
#include "utils/Datum.h"
#include "utils/Utils.h"
#include "views/agenda/ContentAgendaRenderer.h"
#include "vo/agenda/ContentAgendaVO.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

/// A stored YYYY-MM-DD as DD-MM-YYYY; "" when absent, all zeros or no date.
QString shown(const QString &stored)
{
    const QDate day = QDate::fromString(shownDate(stored), u"yyyy-MM-dd"_s);
    return day.isValid() ? day.toString(u"dd-MM-yyyy"_s) : u""_s;
}

} // namespace

void PopupAgendaTijdenMediator::onRegister()
{
    displayContent();
}

QString PopupAgendaTijdenMediator::datumText(const ContentAgendaVO &agenda, const QDateTime &now)
{
    const QString start = shown(agenda.datum_start);
    const QString einde = shown(agenda.datum_einde);
    if (start.isEmpty())
        return u""_s;
    // A range goes before the words for today and tomorrow, so one that starts today still reads
    // like "03-05-2024 t/m 05-05-2024". An end equal to the start, or one that cannot be read,
    // counts as a single day.
    if (!einde.isEmpty() && start != einde)
        return start + u" t/m "_s + einde;
    const QString format = u"dd-MM-yyyy"_s;
    if (start == now.date().toString(format))
        return u"Vandaag"_s;
    if (start == Datum::tomorrow(now).date().toString(format))
        return u"Morgen"_s;
    return start;
}

QStringList PopupAgendaTijdenMediator::tijdenOf(const ContentAgendaVO &agenda)
{
    const bool dagdelen[] = {agenda.heeftDagdeel1(), agenda.heeftDagdeel2(), agenda.heeftDagdeel3(),
                             agenda.heeftDagdeel4()};
    QStringList tijden;
    for (int part = 1; part <= ContentAgendaVO::DAGDELEN; ++part) {
        // Parts are numbered from 1, the array from 0. An undivided day uses part 1 alone; a
        // divided day uses its flagged parts, so parts 1 and 3 give two entries in a row.
        const bool counts = agenda.isGebrokenDag() ? dagdelen[part - 1] : part == 1;
        if (counts && agenda.tijdStartIngevuld(part) && agenda.tijdEindeIngevuld(part))
            tijden.append(agenda.tijdStart(part) + u'-' + agenda.tijdEinde(part));
    }
    return tijden;
}

QString PopupAgendaTijdenMediator::prijsText(double prijs, bool onbekend)
{
    if (onbekend)
        return u"Onbekend"_s;
    // A price that is not flagged as unknown but is zero, negative or NaN reads "Gratis"; 12.5
    // reads "€ 12,50".
    return !std::isnan(prijs) && prijs > 0 ? Utils::NumberToCurrency(prijs) : u"Gratis"_s;
}

void PopupAgendaTijdenMediator::displayContent()
{
    const auto *agenda =
        dynamic_cast<const ContentAgendaVO *>(m_model.huidigeGeselecteerdeContent.get());
    // With no agenda record selected the fields keep their values and no signal goes out.
    if (!agenda)
        return;
    m_datum = datumText(*agenda, inject<platform::Clock>().now());
    m_dagen = agenda->dagenString();
    m_tijden = tijdenOf(*agenda);
    m_prijsKinderen = prijsText(agenda->prijs_kinderen, agenda->isPrijsKinderenOnbekend());
    m_prijsVolwassenen = prijsText(agenda->prijs_volwassenen, agenda->isPrijsVolwassenenOnbekend());
    m_prijsSenioren = prijsText(agenda->prijs_senioren, agenda->isPrijsSeniorenOnbekend());
    Q_EMIT contentChanged();
}

} // namespace kelvaro
