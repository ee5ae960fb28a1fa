#pragma once

#include "support/SyncTest.h"
#include "support/content/ContentFixture.h"

namespace support {

/// The detail screens, opened as a list's row opens them.
class DetailTest : public IslandUiTest
{
protected:
    static kelvaro::Section sectionOf(const QString &code);

    /// Opens the listing's detail screen, launching the app first when it has not started.
    void open(const QString &code, quint32 contentId);

    /// The names of the footer's buttons that show, in the order of the row.
    QStringList footer();
    /// The mediator's value of that name.
    QVariant state(const char *name);
};

} // namespace support
