#include "browse/DetailTestBase.h"

#include <QQuickWindow>

namespace {

using PopupLookTest = support::EveryViewState<support::DetailTest>;
IN_EVERY_VIEW_STATE(PopupLookTest);

TEST_P(PopupLookTest, EachPopupOfTheDetailScreensFitsItsScreen)
{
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
        ASSERT_TRUE(shows(p.popup)) << p.popup;
        // Nothing of it lies outside the window.
        const QRectF frame =
            find(QString(p.popup) + "/chrome")
                ->mapRectToScene(find(QString(p.popup) + "/chrome")->boundingRect());
        EXPECT_TRUE(QRectF(QPointF(), window().size()).contains(frame)) << p.popup;
        EXPECT_TRUE(shows(QString(p.popup) + "/btnClose") || shows(QString(p.popup) + "/btnCancel"))
            << p.popup;
        screenshot(p.popup);
    }
}

} // namespace
