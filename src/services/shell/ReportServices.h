/*
 * Declares two reporting interfaces and the actors that implement them. Callers can depend on the
 * interface alone, while the implementation gets from Actor the injector through which it reaches
 * the server.
 */
#pragma once

#include "framework/Actor.h"

#include <QString>

// Reports to the server. They are sent once; neither an answer nor a failure comes back.
namespace kelvaro {

class IExceptionService
{
public:
    // Virtual, so that an implementation can be deleted through the interface.
    virtual ~IExceptionService() = default;

    virtual void logException(const QString &message) = 0;
};

class IApplicationService
{
public:
    virtual ~IApplicationService() = default;

    virtual void saveAnalyticsInfo(const QString &device, const QString &eventInfo,
                                   const QString &extraInfo, const QString &extraInfo2,
                                   double latitude, double longitude) = 0;
};

// The inherited constructors suffice, as the class keeps no state of its own between reports.
class ExceptionService final : public framework::Actor, public IExceptionService
{
public:
    using Actor::Actor;

    void logException(const QString &message) override;
};

class ApplicationService final : public framework::Actor, public IApplicationService
{
public:
    using Actor::Actor;

    void saveAnalyticsInfo(const QString &device, const QString &eventInfo,
                           const QString &extraInfo, const QString &extraInfo2, double latitude,
                           double longitude) override;
};

} // namespace kelvaro
