#pragma once

#include "platform/clock/Clock.h"
#include "views/shell/ScreenMediator.h"

#include <QByteArray>
#include <QList>
#include <QRectF>

namespace kelvaro {

struct ApplicationInitializedEvent;

/// The start screen: it asks for the start-up, shows the collage once the app is initialised, and
/// a while later hands over to the main menu.
class SplashMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    /// The eight places in design units: the five collage pictures, then the title, the subtitle
    /// and the icon.
    Q_PROPERTY(QList<QRectF> places MEMBER m_places NOTIFY picturesChanged)
    /// The bytes of the five collage pictures; empty where none is stored.
    Q_PROPERTY(QList<QByteArray> collage MEMBER m_collage NOTIFY picturesChanged)
    Q_PROPERTY(bool titlesShown MEMBER m_titlesShown NOTIFY picturesChanged)

public:
    using ScreenMediator::ScreenMediator;

Q_SIGNALS:
    void picturesChanged();

protected:
    void onRegister() override;

private:
    void onInitialized(const ApplicationInitializedEvent &);
    void initializePictures();
    void armHandOver();
    bool isReady() const;

    QList<QRectF> m_places;
    QList<QByteArray> m_collage;
    bool m_titlesShown = false;
    platform::Timer m_titles;
    platform::Timer m_handOver;
    bool m_dispatchedToMainMenu = false;
};

} // namespace kelvaro
