#pragma once

#include "views/shell/ScreenMediator.h"
#include "views/sync/DatabaseUpdateInfoMediator.h"

namespace kelvaro {

class MainMenuMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(kelvaro::DatabaseUpdateInfoMediator *updateInfo MEMBER m_updateInfo CONSTANT)

public:
    explicit MainMenuMediator(framework::Injector &injector)
        : ScreenMediator(injector)
        , m_updateInfo(addComponent<DatabaseUpdateInfoMediator>())
    {
    }

    /// Asks whether to refresh now, when the server can be reached. Nothing calls it yet.
    void askForDatabaseRefresh();

private:
    DatabaseUpdateInfoMediator *m_updateInfo;
};

} // namespace kelvaro
