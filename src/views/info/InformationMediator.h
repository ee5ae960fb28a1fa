#pragma once

#include "views/shell/ScreenMediator.h"

namespace kelvaro {

/// The server's information text in a web view and, on request, the app's version with a mail
/// button for the help desk. The web view hides before anything else can be drawn over it.
class InformationMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(QString version MEMBER m_version CONSTANT)
    /// The caption of btnInformation: "Update" or "Versie" while the text shows, else "FAQ".
    Q_PROPERTY(QString informationLabel MEMBER m_informationLabel NOTIFY changed)
    Q_PROPERTY(bool webViewShown MEMBER m_webViewShown NOTIFY changed)
    /// The page that the web view shows.
    Q_PROPERTY(QString page MEMBER m_page NOTIFY changed)

public:
    using ScreenMediator::ScreenMediator;

    static constexpr QLatin1String MAIL_SUBJECT{"Vraag, Opmerking of Suggestie voor het Kelvaro"};

    /// A text without "<html" becomes the body of a page.
    static QString pageOf(const QString &content);

    Q_INVOKABLE void toggleInformation();
    Q_INVOKABLE void mailHelpdesk();

    bool onBackKey() override;

Q_SIGNALS:
    void changed();

protected:
    void onRegister() override;

private:
    void showWebView();
    void hideWebView();

    QString m_version;
    QString m_informationLabel;
    bool m_webViewShown = false;
    QString m_page;
};

} // namespace kelvaro
