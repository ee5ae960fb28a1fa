#pragma once

#include "messages/shell/ApplicationEvents.h"
#include "messages/shell/Navigation.h"
#include "views/shell/ViewMediator.h"

#include <QSizeF>

namespace platform {
class Device;
}

namespace kelvaro {

/// The main window's mediator: the action bar, the device's keys and the app-wide popups.
class ApplicationMediator : public kelvaro::ViewMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(bool simulated READ isSimulated CONSTANT)
    Q_PROPERTY(bool fullScreen READ isFullScreen CONSTANT)
    /// In logical pixels.
    Q_PROPERTY(QSizeF stageSize READ stageSize NOTIFY viewStateChanged)
    Q_PROPERTY(QString viewState READ viewState NOTIFY viewStateChanged)
    /// The buttons' widths in design units; 0 hides one. The right home button goes with Back.
    Q_PROPERTY(int homeLeftWidth MEMBER m_homeLeftWidth NOTIFY headerChanged)
    Q_PROPERTY(int backWidth MEMBER m_backWidth NOTIFY headerChanged)
    Q_PROPERTY(int exitWidth MEMBER m_exitWidth NOTIFY headerChanged)
    Q_PROPERTY(int updateWidth MEMBER m_updateWidth NOTIFY headerChanged)
    Q_PROPERTY(int informationWidth MEMBER m_informationWidth NOTIFY headerChanged)
    /// A newer version of the app is available.
    Q_PROPERTY(bool informationWarning MEMBER m_informationWarning NOTIFY headerChanged)

public:
    using ViewMediator::ViewMediator;

    bool isSimulated() const;
    bool isFullScreen() const;
    QSizeF stageSize() const;
    QString viewState() const;

    Q_INVOKABLE void goHome();
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void exitApplication();
    Q_INVOKABLE void showInformation();
    Q_INVOKABLE void updateDatabase();
    Q_INVOKABLE void onMenuKey();
    /// Opens the about popup, which no control reaches yet.
    void showAbout();
    /// Answers whether the key is one of the device's.
    Q_INVOKABLE bool handleKey(int key, int modifiers);

Q_SIGNALS:
    void viewStateChanged();
    void headerChanged();

protected:
    void onRegister() override;

private:
    int byDeviceClass(int phone, int phoneHiRes, int tablet) const;
    void setHeader();
    void changeBackButton(const ChangeBackButtonEvent &event);
    void checkVersion(const ApplicationStatusChangedEvent &event);
    void showException(const ApplicationExceptionEvent &event);
    void updateOnceProbed(const ApplicationStatusChangedEvent &event);
    void onBackKey();
    void onOrientationChange();
    void listenToSearch();
    void closePopups();

    platform::Device &m_device = inject<platform::Device>();

    int m_homeLeftWidth = 0;
    int m_backWidth = 0;
    int m_exitWidth = 0;
    int m_updateWidth = 0;
    int m_informationWidth = 0;
    bool m_informationWarning = false;
};

} // namespace kelvaro
