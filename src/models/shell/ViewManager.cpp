#include "models/shell/ViewManager.h"

#include "messages/Constants.h"

namespace kelvaro {

using enum Section;

void ViewManager::pushSection(Section section)
{
    if (section != m_sections.value(m_sections.size() - 1, VIEW_SPLASHMENU))
        m_sections.append(section);
}

void ViewManager::clearAll()
{
    m_sections = {VIEW_SPLASHMENU, VIEW_MAINMENU};
}

Section ViewManager::getPreviousSection()
{
    const Section previous = m_sections.value(m_sections.size() - 2, VIEW_SPLASHMENU);
    if (previous != VIEW_SPLASHMENU)
        m_sections.removeLast();
    return previous;
}

std::optional<Section> ViewManager::getPreviousSectionBasedOnSelectionView(const QString &code)
{
    using namespace Constants;
    static constexpr std::pair<QLatin1String, Section> lists[] = {
        {HOOFDCATEGORIE_CONTENT_AGENDA, VIEW_AGENDA},
        {HOOFDCATEGORIE_CONTENT_ACTIVITEITEN, VIEW_ACTIVITEITEN},
        {HOOFDCATEGORIE_CONTENT_OVERNACHTEN, VIEW_OVERNACHTEN},
        {HOOFDCATEGORIE_CONTENT_ETEN_EN_DRINKEN, VIEW_ETEN_EN_DRINKEN},
        {HOOFDCATEGORIE_CONTENT_HULPDIENSTEN, VIEW_HULPDIENSTEN},
        {HOOFDCATEGORIE_CONTENT_OVER_VORLA, VIEW_OVER_VORLA},
        {HOOFDCATEGORIE_CONTENT_WINKELEN, VIEW_WINKELEN},
        {HOOFDCATEGORIE_CONTENT_BEDRIJVEN, VIEW_BEDRIJVEN},
    };
    for (const auto &[listCode, section] : lists) {
        if (listCode == code)
            return section;
    }
    return std::nullopt;
}

} // namespace kelvaro
