#pragma once

#include "messages/ApplicationStatus.h"

#include <QString>

namespace kelvaro {

/// Begins a start-up sequence.
struct ApplicationStartEvent
{
    bool forceDataRefresh = false;
};

struct ApplicationStatusChangedEvent
{
    ApplicationStatus status;
};

/// A start-up sequence has ended with the catalogue ready.
struct ApplicationInitializedEvent
{};

/// Shows a plain message in the alert popup.
struct ShowAlertEvent
{
    static constexpr QLatin1String ALERT_NO_CONNECTION{
        "Dit vereist een netwerktoegang. \n\r"
        "Schakel mobiel netwerk of WiFi aan om gegevens te downloaden."};

    QString message;
};

/// Shows a failure in the error popup and, when the server can be reached, logs it there.
struct ApplicationExceptionEvent
{
    QString exception;
    /// One of the app's own messages, which is always shown unchanged.
    bool selfCreated = false;
};

/// Sends a text to the server's error log without showing it.
struct ExceptionLogEvent
{
    QString message;
};

/// A usage record. It is dropped when the server cannot be reached.
struct AnalyticsInfoSaveEvent
{
    static constexpr QLatin1String ANALYTICS_INFO_APP_STARTED{"APP_STARTED"};
    static constexpr QLatin1String ANALYTICS_INFO_APP_REFRESHED{"APP_REFRESHED"};
    static constexpr QLatin1String ANALYTICS_INFO_CONTENT_VIEWED{"CONTENT_VIEWED"};
    static constexpr QLatin1String ANALYTICS_INFO_CONTENT_SEARCHED{"CONTENT_SEARCHED"};

    QString eventInfo;
    QString extraInfo = QStringLiteral("");
    QString extraInfo2 = QStringLiteral("");
};

} // namespace kelvaro
