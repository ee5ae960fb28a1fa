/*
 * Declares the commands that move between sections, built on one base that holds the navigator,
 * the history and the section map. The base's show() only displays a section; changing the history
 * is left to each command.
 */
#pragma once

#include "framework/Command.h"
#include "messages/shell/Navigation.h"
#include "models/shell/NavigatorManager.h"
#include "platform/device/Device.h"

namespace kelvaro {

class ViewManager;

class NavigatorCommand : public framework::Command
{
public:
    using Command::Command;

protected:
    // Does not check that the section is in the map; GoToSectionCommand does so before it calls
    // this.
    void show(Section section, bool forward);

    NavigatorManager &m_navigator = inject<NavigatorManager>();
    ViewManager &m_viewManager = inject<ViewManager>();
    const SectionMap &m_sectionMap = inject<SectionMap>();
};

class GoToSectionCommand : public NavigatorCommand
{
public:
    using NavigatorCommand::NavigatorCommand;

    /// A section without a screen is logged, and changes nothing.
    void execute(Section section, bool forward);
};

class GoBackCommand : public NavigatorCommand
{
public:
    using NavigatorCommand::NavigatorCommand;

    void execute(const GoBackEvent &event);
};

class GoHomeCommand : public NavigatorCommand
{
public:
    using NavigatorCommand::NavigatorCommand;

    // Takes no values, so it fits a signal that carries none.
    void execute();
};

using ApplicationExitCommand = framework::ServiceCommand<&platform::Device::exitApplication>;

} // namespace kelvaro
