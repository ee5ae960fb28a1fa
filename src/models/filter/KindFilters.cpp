/*
 * Builds the label lines and the code that differ between kinds: a suffix while a switch is on,
 * the rental type's name, and the quoted search text.
 */
#include "models/filter/KindFilters.h"

#include "models/ApplicationModel.h"
#include "models/search/SearchManager.h"
#include "vo/reference/VerhuurtypeVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

QString ContentOvernachtenFilter::getCurrentFilterInfoLabel1() const
{
    return labelWithSwitch(m_lastminute, " (Last Minutes)"_L1);
}

QString ContentOvernachtenFilter::getCurrentFilterInfoLabel3() const
{
    return m_verhuurtype && !m_verhuurtype->benaming.isNull() ? m_verhuurtype->benaming : u""_s;
}

QString ContentOvernachtenFilter::verhuurtypeCode() const
{
    return m_verhuurtype ? m_verhuurtype->code : QString(VerhuurtypeVO::CODE_GEEN_KEUZE);
}

QString ContentAanbiedingFilter::getCurrentFilterInfoLabel1() const
{
    return labelWithSwitch(m_aanbieding, " (Voordeel)"_L1);
}

QString ContentZoekResultatenFilter::getCurrentFilterInfoLabel2() const
{
    const QString &text = model() ? model()->searchManager.searchArgument() : QString();
    // Only a null text gives no quotes: an empty one that is not null comes out as "", and sea as
    // "sea".
    return text.isNull() ? u""_s : u'"' + text + u'"';
}

} // namespace kelvaro
