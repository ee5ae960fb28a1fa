#pragma once

#include "messages/content/ContentEvents.h"
#include "messages/filter/FilterEvents.h"
#include "models/filter/FilterManager.h"
#include "platform/sql/Connection.h"
#include "support/IslandTables.h"
#include "support/SyncTest.h"

namespace support {

/// The app in its window on the island's catalogue, on the main menu.
class SelectionTest : public IslandUiTest
{
protected:
    void SetUp() override
    {
        launch();
        copyFromIsland(*island, storage.filePath("VorlaApp220.db"), {"content", "content_agenda"});
        goTo(kelvaro::Section::VIEW_MAINMENU);
        m_sections = get<kelvaro::GoToSectionSignal>().listen(
            [this](kelvaro::Section section, bool) { asked.push_back(section); });
    }

    /// As the category's tile does.
    void openCategory(const QString &code)
    {
        model().huidigeHoofdcategorie = code;
        goTo(kelvaro::Section::VIEW_CONTENT_SELECTIE_CATEGORIE);
    }

    kelvaro::FilterManager &filters() { return get<kelvaro::FilterManager>(); }
    QStringList rows() { return textOfEach("list/titelField"); }

    void execute(const QString &statement)
    {
        using namespace std::chrono_literals;
        platform::sql::Connection connection({storage.filePath("VorlaApp220.db"), 5s, true});
        connection.run({statement});
    }

    /// The sections that navigation was asked for, shown or not.
    std::vector<kelvaro::Section> asked;

private:
    framework::Subscription m_sections;
};

} // namespace support
