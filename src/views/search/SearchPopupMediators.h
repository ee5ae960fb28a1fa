#pragma once

#include "views/shell/PopupMediator.h"

namespace kelvaro {

/// Where the user types a search. What it covers follows from the screen that opened it: the
/// main menu searches every kind, a list its own. The text stays while that screen lives.
class PopupZoekenMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)

public:
    using PopupMediator::PopupMediator;

    /// Starts the search with the text as typed, and closes.
    Q_INVOKABLE void search();
    /// Puts the last search's text into the field.
    void showSearchArgument();

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
};

/// Spins while a search runs.
class PopupProgressMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")

public:
    using PopupMediator::PopupMediator;

protected:
    void onRegister() override;
};

/// Tells that a search found nothing, and what was searched for.
class PopupGeenZoekResultatenMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(QString message MEMBER m_message NOTIFY messageChanged)
    Q_PROPERTY(QString searchArgument MEMBER m_searchArgument NOTIFY messageChanged)

public:
    using PopupMediator::PopupMediator;

    /// `everyKind`: the search covered every kind, else only the current one.
    void setMessage(bool everyKind);
    void showSearchArgument(const QString &text);

Q_SIGNALS:
    void messageChanged();

private:
    QString m_message;
    QString m_searchArgument;
};

} // namespace kelvaro
