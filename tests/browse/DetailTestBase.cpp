/*
 * Opens a listing's detail screen for a test and reads back what that screen shows. Opening
 * launches the app if needed, filters the kind's collection, makes the row with the given id
 * current in both the collection and the model, and only then goes to the kind's section. The
 * footer and state helpers read from the mediator of whichever screen is current, so a detail
 * screen must be open before they are called.
 */
#include "browse/DetailTestBase.h"

#include "models/filter/FilterManager.h"
#include "views/browse/DetailFooter.h"

using namespace kelvaro;

namespace support {

Section DetailTest::sectionOf(const QString &code)
{
    const QMap<QString, Section> sections{
        {"OVERNACHTEN", Section::VIEW_DETAIL_CONTENT_OVERNACHTEN},
        {"ETEN_EN_DRINKEN", Section::VIEW_DETAIL_CONTENT_ETEN_EN_DRINKEN},
        {"BEDRIJVEN", Section::VIEW_DETAIL_CONTENT_BEDRIJVEN},
        {"WINKELEN", Section::VIEW_DETAIL_CONTENT_WINKELEN},
        {"ACTIVITEITEN", Section::VIEW_DETAIL_CONTENT_ACTIVITEITEN},
        {"HULPDIENSTEN", Section::VIEW_DETAIL_CONTENT_HULPDIENSTEN},
        {"OVER_VORLA", Section::VIEW_DETAIL_CONTENT_OVER_VORLA},
    };
    // A code that is not in the map gives a default-constructed Section, without an error.
    return sections.value(code);
}

void DetailTest::open(const QString &code, quint32 contentId)
{
    if (!launched()) {
        launch();
        goTo(Section::VIEW_MAINMENU);
    }
    ContentCollection &collection = ContentFixture::collectionOf(model(), code);
    model().filterManager.filterCollection(code);
    settle();
    // The lookup follows filtering and settling, so it runs on the refilled collection. A failed
    // assertion returns from this method alone, and the calling test carries on.
    const auto row = collection.getItemByID(contentId);
    ASSERT_TRUE(row) << contentId;
    collection.setHuidige(row);
    model().huidigeGeselecteerdeContent = row;
    goTo(sectionOf(code));
}

QStringList DetailTest::footer()
{
    QStringList names;
    for (const FooterButton &button : state("footerButtons").value<QList<FooterButton>>()) {
        if (button.visible)
            names.append(button.name);
    }
    return names;
}

QVariant DetailTest::state(const char *name)
{
    return find(screen())->property("mediator").value<QObject *>()->property(name);
}

} // namespace support
