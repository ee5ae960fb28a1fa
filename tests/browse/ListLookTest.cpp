#include "browse/ListTest.h"

using namespace kelvaro;
using namespace testing;

namespace {

using ListLookTest = support::EveryViewState<support::ListTest>;
IN_EVERY_VIEW_STATE(ListLookTest);

TEST_P(ListLookTest, EveryListShowsItsRowsWhole)
{
    const QString state = GetParam();
    const QString suffix = state.startsWith("portrait")     ? ""
                           : state == "landscapePhone"      ? "LandscapePhone"
                           : state == "landscapePhoneHiRes" ? "LandscapePhoneHiRes"
                                                            : "LandscapeTablet";
    const std::pair<const char *, Section> kinds[] = {
        {"OVERNACHTEN", Section::VIEW_OVERNACHTEN},
        {"ETEN_EN_DRINKEN", Section::VIEW_ETEN_EN_DRINKEN},
        {"BEDRIJVEN", Section::VIEW_BEDRIJVEN},
        {"WINKELEN", Section::VIEW_WINKELEN},
        {"ACTIVITEITEN", Section::VIEW_ACTIVITEITEN},
        {"HULPDIENSTEN", Section::VIEW_HULPDIENSTEN},
        {"OVER_VORLA", Section::VIEW_OVER_VORLA},
        {"AED", Section::VIEW_HULPDIENSTEN},
        {"TAXI", Section::VIEW_OVER_VORLA},
        {"BUSDIENST", Section::VIEW_OVER_VORLA},
    };
    openMenu();
    for (const auto &[name, list] : kinds) {
        const QString code = name;
        if (code == "AED" || code == "TAXI") {
            tap("btn" + (code == "AED" ? QString("AED") : QString("Taxi")) + suffix);
        } else if (code == "BUSDIENST") {
            // As the stops' departures come in on the main menu.
            dispatch(DataLoadedEvent{Data::DATA_CONNEXXION_VERTREKTIJDEN});
            settle();
        } else {
            model().huidigeHoofdcategorie = code;
            model().filterManager.filterCollection(code);
            goTo(list);
        }
        ASSERT_THAT(textOfEach("titelField"), Not(IsEmpty())) << name;

        const QRectF screenArea = find("content")->mapRectToScene(find("content")->boundingRect());
        for (QQuickItem *title : findAll("titelField")) {
            QQuickItem *row = title->parentItem();
            const QRectF rowArea = row->mapRectToScene(row->boundingRect());
            const auto area = [](QQuickItem *item) {
                return item->mapRectToScene(item->boundingRect());
            };
            const QRectF thumbnail = area(row->findChild<QQuickItem *>("imageHolder"));
            // A taxi row has no arrow.
            auto *arrowHolder = row->findChild<QQuickItem *>("imageContinueHolder");
            const QRectF arrow = arrowHolder->isVisible() ? area(arrowHolder) : QRectF();
            EXPECT_LE(rowArea.width(), screenArea.width() + 0.5) << name;
            EXPECT_TRUE(rowArea.contains(thumbnail) && (arrow.isNull() || rowArea.contains(arrow)))
                << name;
            // The distance of a stop or a taxi stands beside the title on a tablet, else beside the
            // first short text.
            if (code == "TAXI" || code == "BUSDIENST") {
                const char *line = state.endsWith("Tablet") ? "titelField" : "omschrijving1Field";
                EXPECT_EQ(area(row->findChild<QQuickItem *>("afstandField")).top(),
                          area(row->findChild<QQuickItem *>(line)).top())
                    << name;
            }
            QList<QRectF> texts;
            for (QQuickItem *field : row->findChildren<QQuickItem *>()) {
                if (!field->objectName().endsWith("Field") || !field->isVisible())
                    continue;
                const QRectF text = area(field);
                const std::string what = field->objectName().toStdString() + " of " + name;
                EXPECT_TRUE(rowArea.contains(text)) << what;
                EXPECT_FALSE(text.intersects(thumbnail)) << what;
                EXPECT_FALSE(text.intersects(arrow)) << what;
                // These rows take another line for a text that does not fit.
                if (code == "TAXI" || code == "BUSDIENST") {
                    EXPECT_FALSE(field->property("truncated").toBool()) << what;
                }
                for (const QRectF &other : std::as_const(texts))
                    EXPECT_FALSE(text.intersects(other)) << what;
                texts.append(text);
            }
        }
        screenshot(QString("list-") + name);
        goTo(Section::VIEW_MAINMENU);
    }
    tap("btnTaxi" + suffix);
    press(Qt::Key_F10);
    screenshot("list-menu");
}

} // namespace
