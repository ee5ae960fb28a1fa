#pragma once

#include "framework/Actor.h"

#include <QLatin1String>
#include <QObject>

#include <memory>

namespace kelvaro {

class MediatedView;
class PopupContactMediator;
class ViewMediator;

/// Opens popups by kind over a screen that has none of its own. It knows the contact card, which
/// it makes at its first opening and keeps for the run.
///
/// The card belongs to the screen that opened it last: it closes when that screen leaves, and its
/// next opening reads the participant of the listing selected then. Like every popup, it takes the
/// window's view state and is centred by its frame. It ends with the window, before the QML engine.
class PopupManager : public QObject, public framework::Actor
{
    Q_OBJECT

public:
    static constexpr QLatin1String POPUP_CONTACT{"POPUP_CONTACT"};

    explicit PopupManager(framework::Injector &injector);
    ~PopupManager() override;

    /// Opens the popup of that kind over the owner's screen; another kind opens nothing.
    void showPopup(const QString &kind, ViewMediator &owner);
    void closePopups();

    /// None until the first opening.
    PopupContactMediator *popupViewContact() const;

private:
    void ownerLeft();

    std::unique_ptr<MediatedView> m_popupViewContact;
    QMetaObject::Connection m_owner;
};

} // namespace kelvaro
