/*
 * Opens each popup of the detail screens in every view state and checks that it fits: its frame
 * lies inside the window, it offers a way to close it, and no bold caption wraps. A table pairs
 * each popup with a listing and the button that opens it. The enlarged picture has no such button,
 * so it comes last, after the app has been put offline. A screenshot is kept of each.
 */
#include "browse/DetailTestBase.h"
#include "messages/content/MediaEvents.h"
#include "models/content/KindCollections.h"

#include <QQuickWindow>

namespace {

using PopupLookTest = support::EveryViewState<support::DetailTest>;
IN_EVERY_VIEW_STATE(PopupLookTest);

/// The captions beside a value, such as "Normale prijs", that take more than one line.
QStringList wrappedCaptions(const QQuickItem *item)
{
    QStringList wrapped;
    for (const QQuickItem *child : item->childItems()) {
        // An invisible item is skipped with everything below it, since Qt Quick does not show the
        // children of a hidden parent.
        if (!child->isVisible())
            continue;
        // Items without these properties give an invalid value, which reads as false or 0, so the
        // test works on any type of item. A bold "lbl" text of one line passes; one of two lines
        // is reported by its text.
        if (child->objectName().startsWith("lbl") && child->property("bold").toBool()
            && child->property("lineCount").toInt() > 1)
            wrapped.append(child->property("text").toString());
        wrapped += wrappedCaptions(child);
    }
    return wrapped;
}

TEST_P(PopupLookTest, EachPopupOfTheDetailScreensFitsItsScreen)
{
    // The id must belong to a listing of the given kind that has the button, or the tap finds
    // nothing to open.
    const struct
    {
        const char *code;
        quint32 id;
        const char *button;
        const char *popup;
    } popups[] = {
        {"OVERNACHTEN", 1001, "btnContact", "PopupContactView"},
        {"OVERNACHTEN", 1001, "_btnLastMinute", "PopupLastMinuteView"},
        {"OVERNACHTEN", 1001, "_btnOnlineBoeken", "PopupOnlineBoekenView"},
        {"OVERNACHTEN", 1012, "btnSendMail", "PopupSendMailView"},
        {"ETEN_EN_DRINKEN", 1201, "_btnAanbieding", "PopupAanbiedingView"},
        {"ETEN_EN_DRINKEN", 1201, "_btnOnlineReserveren", "PopupOnlineReserverenView"},
    };
    for (const auto &p : popups) {
        open(p.code, p.id);
        tap(screen() + "/" + p.button);
        // Stops the whole test if the popup is missing, because the lines below dereference its
        // frame.
        ASSERT_TRUE(shows(p.popup)) << p.popup;
        // Nothing of it lies outside the window.
        const QRectF frame =
            find(QString(p.popup) + "/chrome")
                ->mapRectToScene(find(QString(p.popup) + "/chrome")->boundingRect());
        EXPECT_TRUE(QRectF(QPointF(), window().size()).contains(frame)) << p.popup;
        EXPECT_TRUE(shows(QString(p.popup) + "/btnClose") || shows(QString(p.popup) + "/btnCancel"))
            << p.popup;
        EXPECT_THAT(wrappedCaptions(find(p.popup)), testing::IsEmpty()) << p.popup;
        screenshot(p.popup);
    }

    // Offline, a late full picture of the listing shows enlarged.
    server.misbehave(demo::DemoServer::probe, demo::Misbehaviour::HttpError);
    probe();
    open("OVERNACHTEN", 1012);
    // Read after the listing has opened, as the collection's current item is then the one shown.
    // Real image bytes give the screenshot a picture to show.
    const QByteArray thumbnail =
        model().contentOvernachtenCollection.huidige()->afbeelding_hoofd_thumbnail;
    dispatch(kelvaro::PictureLoadedEvent{thumbnail, 1012, 1});
    settle();
    ASSERT_TRUE(shows("PopupPictureView"));
    const QQuickItem *chrome = find("PopupPictureView/chrome");
    EXPECT_TRUE(QRectF(QPointF(), window().size())
                    .contains(chrome->mapRectToScene(chrome->boundingRect())));
    EXPECT_TRUE(shows("PopupPictureView/btnClose"));
    screenshot("PopupPictureView");
}

} // namespace
