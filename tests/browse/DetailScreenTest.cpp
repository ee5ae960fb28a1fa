#include "browse/DetailTestBase.h"
#include "messages/content/MediaEvents.h"
#include "messages/reference/DeelnemerEvents.h"
#include "vo/reference/DeelnemerVO.h"

using namespace kelvaro;
using namespace testing;
using namespace std::chrono_literals;

namespace {

using DetailScreenTest = support::DetailTest;

QList<quint32> picturesAsked(const demo::DemoServer &server, quint32 contentId)
{
    QList<quint32> numbers;
    for (const auto &call : server.calls("ContentService.getAfbeelding")) {
        if (call.arguments.value(0).toUInt() == contentId)
            numbers.append(call.arguments.value(1).toUInt());
    }
    return numbers;
}

TEST_F(DetailScreenTest, EveryKindShowsItsListingThenItsFullPicturesOneAfterTheOther)
{
    const struct
    {
        QString code;
        quint32 id;
        QStringList footer;
    } kinds[] = {
        {"OVERNACHTEN",
         1001,
         {"btnContact", "btnGekoppeldBestand", "btnOnlineBoeken", "btnLastMinute", "btnHtml"}},
        {"ETEN_EN_DRINKEN",
         1201,
         {"btnContact", "btnGekoppeldBestand", "btnOnlineReserveren", "btnAanbieding", "btnHtml"}},
        {"BEDRIJVEN", 1401, {"btnContact", "btnAanbieding", "btnHtml"}},
        {"WINKELEN", 1601, {"btnContact", "btnAanbieding"}},
        {"ACTIVITEITEN", 1801, {"btnContact", "btnGekoppeldBestand", "btnHtml"}},
        {"HULPDIENSTEN", 2006, {"btnContact"}},
        {"OVER_VORLA", 2214, {"btnBack", "btnContact", "btnHtml"}},
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.code.toStdString());
        open(kind.code, kind.id);
        const auto &content = *model().huidigeGeselecteerdeContent;
        EXPECT_EQ(text("lblTitel"), content.titel);
        EXPECT_EQ(text("lblAdres"), content.adresUitgebreid());
        EXPECT_EQ(text("lblCategorie"), content.categorieAanduiding());
        EXPECT_THAT(picturesAsked(server, kind.id), ElementsAre(0, 1, 2, 3));

        EXPECT_TRUE(find("imgHoofdLarge/image")->property("ready").toBool());
        EXPECT_FALSE(shows("imgHoofd"));
        EXPECT_EQ(footer(), kind.footer);
        screenshot("detail-" + kind.code.toLower());
    }
}

} // namespace
