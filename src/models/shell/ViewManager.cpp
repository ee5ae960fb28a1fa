/*
 * Keeps the visited sections as a list whose last entry is the current one.
 */
#include "models/shell/ViewManager.h"

#include "models/content/MainCategory.h"

namespace kelvaro {

using enum Section;

void ViewManager::pushSection(Section section)
{
    // An empty stack counts as showing the start screen, so pushing that adds nothing.
    if (section != m_sections.value(m_sections.size() - 1, VIEW_SPLASHMENU))
        m_sections.append(section);
}

void ViewManager::clearAll()
{
    m_sections = {VIEW_SPLASHMENU, VIEW_MAINMENU};
}

Section ViewManager::getPreviousSection()
{
    // With fewer than two entries the default answers, and nothing is dropped.
    const Section previous = m_sections.value(m_sections.size() - 2, VIEW_SPLASHMENU);
    if (previous != VIEW_SPLASHMENU)
        m_sections.removeLast();
    return previous;
}

std::optional<Section> ViewManager::getPreviousSectionBasedOnSelectionView(const QString &code)
{
    if (const MainCategory *category = categories::byCode(code))
        return category->list;
    return std::nullopt;
}

} // namespace kelvaro
