#pragma once

namespace kelvaro {

/// The settings row and the server's settings. Every outcome is a status or an event.
class ISettingService
{
public:
    virtual ~ISettingService() = default;

    /// Stores the app's version and the moment up to which the finished refresh is complete.
    virtual void setTijdstipLaatsteUpdate() = 0;
    /// Stores the app's version, and no stamp.
    virtual void updateVersie() = 0;
    /// Adds the server's part to the model's record. Without it the settings are loaded too.
    virtual void getServerSettings() = 0;
    /// Puts the stored record in the model and, when the probe succeeded, asks the server.
    virtual void getLocalSettings() = 0;
    virtual void localCheckTable() = 0;
};

} // namespace kelvaro
