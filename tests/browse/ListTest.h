#pragma once

#include "messages/content/ContentEvents.h"
#include "messages/reference/DeelnemerEvents.h"
#include "messages/search/SearchEvents.h"
#include "messages/sync/DataEvents.h"
#include "models/content/KindCollections.h"
#include "models/filter/FilterManager.h"
#include "support/SyncTest.h"
#include "vo/reference/DeelnemerVO.h"

#include <QQuickWindow>
#include <QTest>

namespace support {

/// The app in its window with the demo island, on its way into the lists.
class ListTest : public IslandUiTest
{
protected:
    ListTest() { sensor.setPosition({{53.40, 5.20}}); }

    void openMenu()
    {
        launch();
        // The device's first position.
        advance(std::chrono::seconds(1));
        goTo(kelvaro::Section::VIEW_MAINMENU);
    }

    /// A category tile, and then its list without a pick on the selection screens.
    void openList(const QString &tile, kelvaro::Section list)
    {
        openMenu();
        tap(tile);
        goTo(list);
    }

    /// The sections asked for from now on.
    std::vector<kelvaro::Section> &watchSections()
    {
        const auto seen = std::make_shared<std::vector<kelvaro::Section>>();
        m_sections.push_back(get<kelvaro::GoToSectionSignal>().listen(
            [seen](kelvaro::Section section, bool forward) {
                EXPECT_TRUE(forward);
                seen->push_back(section);
            }));
        return *seen;
    }

    QStringList titlesOf(const kelvaro::ContentCollection &collection)
    {
        QStringList titles;
        for (const auto &row : collection.rows())
            titles.append(row->titel.trimmed());
        return titles;
    }

    QString mediatorProperty(const char *name)
    {
        return find(screen())->property("mediator").value<QObject *>()->property(name).toString();
    }

    /// The list's own filter popup, which no control opens.
    void openFilterPopup()
    {
        QMetaObject::invokeMethod(find(screen())->property("mediator").value<QObject *>(),
                                  "showFilterPopup");
        settle();
    }

    /// The names of the filter popup's choosers, in their order.
    QStringList choosersOf(const QString &popup)
    {
        QStringList names;
        for (QQuickItem *item : findAll(popup + "/vGroupFilters/btnPick"))
            names.append(item->parentItem()->objectName());
        return names;
    }

private:
    std::vector<framework::Subscription> m_sections;
};

} // namespace support
