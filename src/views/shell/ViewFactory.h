#pragma once

#include "framework/Mediator.h"

#include <QHash>
#include <QUrl>
#include <QVariantMap>

#include <map>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace kelvaro {

/// A view with its mediator. The view goes first, so that no binding outlives what it reads.
class MediatedView
{
public:
    MediatedView(std::unique_ptr<framework::Mediator> mediator, std::unique_ptr<QObject> view)
        : m_mediator(std::move(mediator))
        , m_view(std::move(view))
    {
    }

    framework::Mediator &mediator() const { return *m_mediator; }
    QObject *view() const { return m_view.get(); }

private:
    std::unique_ptr<framework::Mediator> m_mediator;
    std::unique_ptr<QObject> m_view;
};

/// Makes the QML view of a class, named after that class and given its mediator.
class ViewFactory
{
public:
    explicit ViewFactory(QQmlEngine &engine);
    ~ViewFactory();
    Q_DISABLE_COPY_MOVE(ViewFactory)

    /// Throws framework::WiringError for a view that is missing or does not load.
    void check(const QString &viewClass) { componentOf(viewClass); }
    /// The compiled class, such as a list's row, for QML to make; kept for the run. As check().
    QQmlComponent &component(const QString &viewClass) { return componentOf(viewClass); }
    /// As check(), for what it makes.
    std::unique_ptr<MediatedView> create(const QString &viewClass,
                                         std::unique_ptr<framework::Mediator> mediator,
                                         QVariantMap properties = {});
    std::unique_ptr<MediatedView> createPopup(const QString &viewClass,
                                              std::unique_ptr<framework::Mediator> mediator);

    /// The QML file of a class. Throws framework::WiringError for a class that has none.
    QUrl fileOf(const QString &viewClass) const;

    /// Names that more than one file of the module has. Only the first of them can be made.
    const QStringList &clashes() const { return m_clashes; }

    void setPopupLayer(QQuickItem *layer) { m_popupLayer = layer; }
    int nextPopupOrder() { return ++m_popupOrder; }

private:
    QQmlComponent &componentOf(const QString &viewClass);

    QQmlEngine &m_engine;
    QHash<QString, QUrl> m_files;
    QStringList m_clashes;
    /// Kept, so that a view is compiled once.
    std::map<QString, std::unique_ptr<QQmlComponent>> m_components;
    QQuickItem *m_popupLayer = nullptr;
    int m_popupOrder = 0;
};

/// The popup that the injector's mediator map pairs with that mediator's class, given the mediator.
std::unique_ptr<MediatedView> createMappedPopup(framework::Injector &injector,
                                                framework::TypeId type,
                                                std::unique_ptr<framework::Mediator> mediator);

} // namespace kelvaro
