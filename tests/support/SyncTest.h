#pragma once

#include "demo/island/Island.h"
#include "messages/shell/ApplicationEvents.h"
#include "support/AppTest.h"
#include "support/UiTest.h"

namespace support {

/// A base of its own, so that the island outlives the server that answers from it.
struct IslandHolder
{
    std::optional<demo::Island> island;
};

/// The app with the demo island on its server, and a look into its database.
class SyncTest : protected IslandHolder, public AppTest
{
protected:
    SyncTest();

    /// Runs a start-up sequence as far as it gets; true if it announced the app as initialised.
    bool start(bool forceDataRefresh = false);
    /// An earlier run has made and filled the database, an hour ago. The server's log is empty.
    void install();

    QString databasePath() const { return storage.filePath("VorlaApp220.db"); }
    /// Runs a statement on a connection of the test's own; gives the first row's one value.
    QVariant query(const QString &statement) const;
    QString storedStamp() const;

    /// The texts of the error popups from now on, for the rest of this run.
    const QStringList &watchErrors();
    /// The remoting calls that match, each as "method(arguments)".
    QStringList called(const QString &pattern) const;

private:
    std::vector<framework::Subscription> m_errorWatches;
};

/// The app in its window, with the demo island on its server.
class IslandUiTest : protected IslandHolder, public UiTest
{
protected:
    IslandUiTest();
};

} // namespace support
