#include "views/shell/KelvaroApp.h"

#include "views/shell/ApplicationMediator.h"
#include "views/shell/ViewFactory.h"
#include "views/shell/ViewHost.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QQmlEngine>
#include <QQuickWindow>

#include <mutex>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

void loadFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (QDirIterator fonts(u":/fonts"_s); fonts.hasNext();)
            QFontDatabase::addApplicationFont(fonts.next());
    });
}

} // namespace

void kelvaro_app::prepare()
{
    // The web view's engine, which is loaded at its first use, needs this from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    // Shapes have smooth edges only with multisampling.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSamples(4);
    QSurfaceFormat::setDefaultFormat(format);
}

kelvaro_app::kelvaro_app(framework::Injector &injector)
    : m_engine(std::make_unique<QQmlEngine>())
    , m_factory(std::make_unique<ViewFactory>(*m_engine))
    , m_host(std::make_unique<ViewHost>(injector))
{
    loadFonts();
    m_engine->addImportPath(u"qrc:/qt/qml"_s);
    injector.mapValue(*m_factory);
    injector.mapValue(*m_host);
    injector.mapValue<ViewNavigator>(*m_host);

    auto mediator = injector.instantiate<ApplicationMediator>();
    mediator->attach();
    m_window = m_factory->create(u"MainWindow"_s, std::move(mediator),
                                 {{u"host"_s, QVariant::fromValue(m_host.get())}});
    m_window->view()->setObjectName("kelvaro_app"_L1);
    m_host->pushView(injector.get<SectionMap>().value(Section::VIEW_SPLASHMENU), true, {});
}

kelvaro_app::~kelvaro_app()
{
    // Screens and popups stand in the window, and the window binds to the host.
    m_host->clear();
    m_window->mediator().detach();
    m_window.reset();
}

QQuickWindow &kelvaro_app::window() const
{
    return *qobject_cast<QQuickWindow *>(m_window->view());
}

} // namespace kelvaro
