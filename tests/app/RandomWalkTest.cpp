#include "browse/ListTest.h"

#include <QQuickWindow>

#include <random>

using namespace kelvaro;
using namespace testing;
using namespace std::chrono_literals;

namespace {

/// A visitor who taps whatever shows, goes back and turns the device at random, while the
/// publisher answers now at once and now a step late. The app must neither fail nor leave the
/// visitor stuck.
class RandomWalkTest : public support::ListTest, public WithParamInterface<unsigned>
{
protected:
    /// What shows and reacts to a tap, on the screen and its popups.
    QList<QQuickItem *> tappable()
    {
        QList<QQuickItem *> found;
        const QRectF inside({}, window().size());
        collect(window().contentItem(), 1.0, inside, found);
        return found;
    }

    void collect(QQuickItem *item, qreal opacity, const QRectF &inside, QList<QQuickItem *> &found)
    {
        opacity *= item->opacity();
        if (!item->isVisible() || !item->isEnabled() || opacity < 0.5)
            return;
        const auto &children = item->children();
        const bool reacts = item->metaObject()->indexOfSignal("clicked()") >= 0
                            || std::ranges::any_of(children, [](const QObject *child) {
                                   return child->inherits("QQuickTapHandler");
                               });
        const QPointF middle = item->mapToScene(item->boundingRect().center());
        // Leaving the app is no dead end.
        if (reacts && inside.contains(middle) && item->objectName() != "btnExit")
            found.append(item);
        for (QQuickItem *child : item->childItems())
            collect(child, opacity, inside, found);
    }

    /// Back and home as a visitor would use them, until the main menu shows.
    bool findsTheWayHome()
    {
        for (int step = 0; step < 12 && screen() != "MainMenuView"; ++step) {
            // The back key closes what lies over the screen; home leads home from under nothing.
            if (step % 2 == 0 || !shows("btnHomeRight"))
                back();
            else
                tap("btnHomeRight");
        }
        return screen() == "MainMenuView";
    }
};

TEST_P(RandomWalkTest, TapsBackKeysAndTurnsNeverEndInACrashOrADeadEnd)
{
    openMenu();
    std::mt19937 random(GetParam());
    const auto chance = [&](int percent) {
        return std::uniform_int_distribution(1, 100)(random) <= percent;
    };
    bool slow = false;
    QSet<QString> visited;
    for (int step = 0; step < 150; ++step) {
        visited.insert(screen());
        SCOPED_TRACE(QString("step %1 on %2").arg(step).arg(screen()).toStdString());
        if (chance(10)) {
            slow = !slow;
            if (slow)
                server.misbehave("*", demo::Misbehaviour::Hold);
            else
                server.heal();
        }
        if (chance(8)) {
            rotate();
        } else if (chance(10)) {
            if (screen() != "MainMenuView")
                back();
        } else {
            const QList<QQuickItem *> items = tappable();
            if (!items.isEmpty())
                tap(items[std::uniform_int_distribution<qsizetype>(0, items.size() - 1)(random)]);
        }
        advance(std::chrono::milliseconds(std::uniform_int_distribution(0, 3000)(random)));
        // A slow answer comes a step later.
        server.release();
    }
    server.heal();
    settle();
    // A walk that went nowhere would prove nothing.
    EXPECT_GE(visited.size(), 6) << QStringList(visited.values()).join(", ").toStdString();
    EXPECT_TRUE(findsTheWayHome()) << screen().toStdString();
}

INSTANTIATE_TEST_SUITE_P(, RandomWalkTest, Values(1u, 2u, 3u));

} // namespace
