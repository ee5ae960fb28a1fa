#pragma once

#include "framework/Signal.h"
#include "messages/Section.h"

namespace kelvaro {

/// The section to show, and whether it slides in forward.
struct GoToSectionSignal : framework::Signal<Section, bool>
{};

struct GoHomeSignal : framework::Signal<>
{};

struct ApplicationExitSignal : framework::Signal<>
{};

/// The screen that is being left still hears this, after the command has asked for its successor.
struct GoBackEvent
{
    bool exit_application = false;
};

/// Another screen is about to be shown.
struct ViewChangedEvent
{};

/// On Android the main menu has an exit button in place of the home button.
struct ChangeBackButtonEvent
{
    bool exit = false;
};

/// Every screen closes its open popups.
struct ClosePopupsEvent
{};

/// The device has been turned, and DeviceManager knows it.
struct OrientationChangedEvent
{};

} // namespace kelvaro
