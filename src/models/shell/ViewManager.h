#pragma once

#include "messages/Section.h"

#include <QList>
#include <QString>

#include <optional>

namespace kelvaro {

/// The app's own back stack.
class ViewManager
{
public:
    bool isOnMainMenu = true;
    bool currentSectionIsHoofdmenu() const { return isOnMainMenu; }

    const QList<Section> &sections() const { return m_sections; }

    /// The whole of the stack's state, to put back where a screen could not be shown after all.
    struct Place
    {
        QList<Section> sections;
        bool isOnMainMenu = true;
    };
    Place place() const { return {m_sections, isOnMainMenu}; }
    void restore(const Place &place)
    {
        m_sections = place.sections;
        isOnMainMenu = place.isOnMainMenu;
    }

    /// Does nothing for the section that is on top already.
    void pushSection(Section section);
    /// Leaves the start screen and the main menu.
    void clearAll();
    /// Drops the top and answers what lay below it. The start screen is the bottom: when that is
    /// the answer, nothing is dropped.
    Section getPreviousSection();

    /// The list screen of one of the eight browsable main categories.
    static std::optional<Section> getPreviousSectionBasedOnSelectionView(const QString &code);

private:
    QList<Section> m_sections;
};

} // namespace kelvaro
