#pragma once

#include "framework/Actor.h"
#include "messages/Section.h"

#include <QMap>
#include <QString>
#include <QVariantMap>

namespace kelvaro {

/// The view class that navigation shows for a section.
struct SectionMap : QMap<Section, QString>
{};

/// The properties that a section's view is created with. Screens build themselves from the shared
/// objects, so no section has any at present.
struct SectionDataMap : QMap<Section, QVariantMap>
{};

/// The main window's place for the current screen.
class ViewNavigator
{
public:
    virtual ~ViewNavigator() = default;

    /// Shows a new view of that class, once the dispatch that asks for it has ended. Of several
    /// requests in one dispatch the last one counts.
    virtual void pushView(const QString &viewClass, bool forward, const QVariantMap &data) = 0;
};

class NavigatorManager : public framework::Actor
{
public:
    using Actor::Actor;

    void gotoView(const QString &viewClass, bool forward, const QVariantMap &data);

    void blockNavigation() { m_blocked = true; }
    void unblockNavigation() { m_blocked = false; }

private:
    ViewNavigator &m_navigator = inject<ViewNavigator>();
    bool m_blocked = false;
};

} // namespace kelvaro
