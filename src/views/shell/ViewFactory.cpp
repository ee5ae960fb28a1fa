/*
 * Finds the module's QML files by base name and makes views from them, each paired with its
 * mediator. The constructor indexes the files once; create() then looks up the name, compiles the
 * component at first use and builds the view with the mediator already set. Name clashes are
 * recorded, while missing or broken views throw.
 */
#include "views/shell/ViewFactory.h"

#include "framework/MediatorMap.h"
#include "framework/WiringError.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

using namespace Qt::StringLiterals;

namespace kelvaro {

ViewFactory::ViewFactory(QQmlEngine &engine)
    : m_engine(engine)
{
    QDirIterator files(u":/qt/qml/Kelvaro"_s, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        // The path starts with a colon, so ":/qt/qml/Kelvaro/A.qml" becomes
        // "qrc:/qt/qml/Kelvaro/A.qml".
        const QUrl url("qrc"_L1 + file.filePath());
        // The first file found under a name stays; later ones are logged and listed as clashes.
        if (const QUrl first = m_files.value(file.baseName()); !first.isEmpty()) {
            qCritical("Two views are named %s: %s and %s", qPrintable(file.baseName()),
                      qPrintable(first.toString()), qPrintable(url.toString()));
            m_clashes.append(file.baseName());
        } else {
            m_files.insert(file.baseName(), url);
        }
    }
}

// Defined here because the header only declares QQmlComponent, and deleting the components needs
// the full type.
ViewFactory::~ViewFactory() = default;

std::unique_ptr<MediatedView> ViewFactory::create(const QString &viewClass,
                                                  std::unique_ptr<framework::Mediator> mediator,
                                                  QVariantMap properties)
{
    // The unique_ptr owns the mediator, so QML's garbage collector must not delete it.
    QQmlEngine::setObjectOwnership(mediator.get(), QQmlEngine::CppOwnership);
    properties.insert(u"objectName"_s, viewClass);
    // Passed as an initial property, so bindings find the mediator at their first evaluation.
    properties.insert(u"mediator"_s, QVariant::fromValue<QObject *>(mediator.get()));

    QQmlComponent &component = componentOf(viewClass);
    std::unique_ptr<QObject> view(component.createWithInitialProperties(properties));
    if (!view)
        throw framework::WiringError("View does not load", component.errorString().toStdString());
    return std::make_unique<MediatedView>(std::move(mediator), std::move(view));
}

std::unique_ptr<MediatedView>
ViewFactory::createPopup(const QString &viewClass, std::unique_ptr<framework::Mediator> mediator)
{
    // The layer is null until setPopupLayer() is called.
    return create(viewClass, std::move(mediator),
                  {{u"parent"_s, QVariant::fromValue(m_popupLayer)}});
}

QUrl ViewFactory::fileOf(const QString &viewClass) const
{
    if (!m_files.contains(viewClass))
        throw framework::WiringError("No such view", viewClass.toStdString());
    return m_files.value(viewClass);
}

QQmlComponent &ViewFactory::componentOf(const QString &viewClass)
{
    // Looked up first, so an unknown name throws before it leaves an empty entry in the map.
    const QUrl file = fileOf(viewClass);
    auto &component = m_components[viewClass];
    if (!component)
        component = std::make_unique<QQmlComponent>(&m_engine, file);
    // A broken component stays in the map, so each later request throws again without compiling.
    if (component->isError())
        throw framework::WiringError("View does not load", component->errorString().toStdString());
    return *component;
}

std::unique_ptr<MediatedView> createMappedPopup(framework::Injector &injector,
                                                framework::TypeId type,
                                                std::unique_ptr<framework::Mediator> mediator)
{
    const QString viewClass = injector.get<framework::MediatorMap>().popupClass(type);
    return injector.get<ViewFactory>().createPopup(viewClass, std::move(mediator));
}

} // namespace kelvaro
