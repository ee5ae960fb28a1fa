/*
 * Keeps the section history in ViewManager and the visible screen in step. Each command settles
 * the history first, and show() then sets the main menu flag before it moves the navigator.
 */
#include "controller/shell/NavigationCommands.h"

#include "models/shell/ViewManager.h"

namespace kelvaro {

void NavigatorCommand::show(Section section, bool forward)
{
    m_viewManager.isOnMainMenu = section == Section::VIEW_MAINMENU;
    m_navigator.gotoView(m_sectionMap.value(section), forward,
                         inject<SectionDataMap>().value(section));
}

void GoToSectionCommand::execute(Section section, bool forward)
{
    if (!m_sectionMap.contains(section)) {
        // A mistake of this build: the user stays where they are.
        qCritical("Navigation to a section without a screen: %d", int(section));
        return;
    }
    // Pushed only after the check above, so a section without a screen never enters the history
    // that GoBackCommand reads.
    m_viewManager.pushSection(section);
    show(section, forward);
}

void GoBackCommand::execute(const GoBackEvent &event)
{
    if (event.exit_application)
        request<ApplicationExitSignal>();
    else
        show(m_viewManager.getPreviousSection(), false);
}

void GoHomeCommand::execute()
{
    m_viewManager.clearAll();
    show(Section::VIEW_MAINMENU, false);
}

} // namespace kelvaro
