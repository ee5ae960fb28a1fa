/*
 * Tests the injector, the event bus, signals and the command map together on a few small local
 * types. The fixture maps one bus and one journal into the injector, so actors and commands work
 * on the same objects that the tests hold. Handlers write numbers into the journal, and the tests
 * compare their order and count with what was dispatched.
 */
#include "framework/Command.h"
#include "framework/CommandMap.h"
#include "framework/Signal.h"
#include "support/Testing.h"

using namespace framework;
using namespace testing;

namespace {

struct Ping
{
    int number = 0;
};

struct Journal
{
    void note(int number) { numbers.append(number); }
    // Writes a number that no ping here carries, so a run of this command can be told from note().
    void mark() { numbers.append(-1); }

    QList<int> numbers;
};

class Listener : public Actor
{
public:
    using Actor::Actor;

    void start() { listen(&Listener::onPing); }
    void stop() { stopListening(&Listener::onPing); }

private:
    void onPing(const Ping &ping) { m_journal.note(ping.number); }

    Journal &m_journal = inject<Journal>();
};

// Hen and Egg each ask for the other while being constructed. The injector has to refuse such a
// circle instead of following it without end.
struct Egg;
struct Hen : Actor
{
    using Actor::Actor;
    Egg &egg = inject<Egg>();
};
struct Egg : Actor
{
    using Actor::Actor;
    Hen &hen = inject<Hen>();
};

// Matches a WiringError whose message contains the type's name at any place.
auto failsNaming(const char *type)
{
    return ThrowsMessage<WiringError>(HasSubstr(type));
}

class FrameworkTest : public Test
{
protected:
    FrameworkTest()
    {
        injector.mapValue(bus);
        injector.mapValue(journal);
    }

    Subscription noteAs(int number)
    {
        return bus.listen<Ping>([this, number](const Ping &) { journal.note(number); });
    }

    // Bus and journal are declared before the injector and the commands. Members are destroyed in
    // reverse order, so both outlive the objects that refer to them.
    EventBus bus;
    Journal journal;
    Injector injector;
    CommandMap commands{injector};
};

TEST_F(FrameworkTest, SingleInstancesAreSharedAndClassesFresh)
{
    injector.mapSingleton<Actor, Listener>();
    injector.mapClass<Listener>();

    EXPECT_EQ(&injector.get<Actor>(), &injector.get<Actor>());
    EXPECT_NE(&injector.get<Listener>(), &injector.get<Listener>());
}

TEST_F(FrameworkTest, WiringErrorsNameTheType)
{
    injector.mapSingleton<Hen>();
    // Egg isn't mapped yet, so the missing type is named. Once it is mapped the circle closes, and
    // the error names Hen, the type that is asked for again.
    EXPECT_THAT([&] { injector.get<Hen>(); }, failsNaming("Egg"));

    injector.mapSingleton<Egg>();
    EXPECT_THAT([&] { injector.get<Hen>(); }, failsNaming("Hen"));
    EXPECT_THAT([&] { injector.mapSingleton<Egg>(); }, failsNaming("Egg"));

    const auto map = [&] { commands.mapEvent<Ping, ServiceCommand<&Journal::mark>>(); };
    map();
    EXPECT_THAT(map, failsNaming("Ping"));
}

TEST_F(FrameworkTest, ANestedDispatchEndsBeforeTheOuterOneGoesOn)
{
    const auto first = bus.listen<Ping>([&](const Ping &ping) {
        // Only ping 1 sends another, or the handler would call itself forever. Ping 2 reaches the
        // second handler while ping 1 is still with the first, so the journal reads 2, 1.
        if (ping.number == 1)
            bus.dispatch(Ping{2});
    });
    const auto second = bus.listen<Ping>([&](const Ping &ping) { journal.note(ping.number); });

    bus.dispatch(Ping{1});
    EXPECT_THAT(journal.numbers, ElementsAre(2, 1));
}

TEST_F(FrameworkTest, HandlersMayComeAndGoDuringADispatch)
{
    Subscription own, removed, added;
    own = bus.listen<Ping>([&](const Ping &) {
        // The first ping notes just 1: the handler ends its own subscription yet runs on, removed
        // is gone before its turn, and added has to wait. The second ping finds added alone and
        // notes 3.
        own.reset();
        removed.reset();
        added = noteAs(3);
        journal.note(1);
    });
    removed = noteAs(2);

    bus.dispatch(Ping{});
    EXPECT_THAT(journal.numbers, ElementsAre(1));
    bus.dispatch(Ping{});
    EXPECT_THAT(journal.numbers, ElementsAre(1, 3));
}

TEST_F(FrameworkTest, AnActorHearsOnceAndOnlyWhileItListensAndLives)
{
    auto listener = injector.instantiate<Listener>();
    listener->start();
    // Starting twice registers one handler, so ping 1 is noted once.
    listener->start();
    bus.dispatch(Ping{1});
    listener->stop();
    bus.dispatch(Ping{2});
    listener->start();
    // The listener is destroyed while it listens, so ping 3 must not reach a handler of a dead
    // object.
    listener.reset();
    bus.dispatch(Ping{3});

    EXPECT_THAT(journal.numbers, ElementsAre(1));
}

TEST_F(FrameworkTest, CommandsGetTheirRequestAndRunInTheOrderOfMapping)
{
    struct NoteSignal : Signal<int>
    {};
    using NoteCommand = ServiceCommand<&Journal::note, &Ping::number>;
    // The signal passes its argument straight to note(), while NoteCommand takes the number out of
    // the ping.
    commands.mapSignal<NoteSignal, ServiceCommand<&Journal::note>>();
    commands.mapEvent<Ping, NoteCommand>();
    commands.mapEvent<Ping, ServiceCommand<&Journal::mark>>();

    injector.get<NoteSignal>().dispatch(7);
    bus.dispatch(Ping{8});
    // Removes one of the two commands: ping 8 gave 8 and -1, ping 9 gives -1 alone.
    commands.unmapEvent<Ping, NoteCommand>();
    bus.dispatch(Ping{9});

    EXPECT_THAT(journal.numbers, ElementsAre(7, 8, -1, -1));
}

} // namespace
