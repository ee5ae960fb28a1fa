/*
 * Runs the SQL runner against a real SQLite file in a temporary directory. Requests go out without
 * waiting, and their callbacks append short words to one shared log; settle() waits until the
 * runner is idle, after which a test compares the log with the exact order of answers. The last
 * fault is kept beside the log for its cause and details. A new fixture has no database file yet,
 * so a test calls createTable() before it uses the table.
 */
#include "platform/sql/Connection.h"
#include "platform/sql/Runner.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace platform;
using namespace platform::sql;
using namespace testing;
using namespace std::chrono_literals;

namespace {

struct Note : record::Record
{
    quint32 id = 0;
    QString text;
    QByteArray picture;
    // Registered as a field but without a column in the table: writes pass over it and reads leave
    // its initial value.
    QString unstored = "initial";

    static const record::Type &type()
    {
        static const auto type = record::Type::of<Note>("Note", {{"id", &Note::id},
                                                                 {"text", &Note::text},
                                                                 {"picture", &Note::picture},
                                                                 {"unstored", &Note::unstored}});
        return type;
    }
};

std::shared_ptr<Note> note(quint32 id, const QString &text, const QByteArray &picture = {})
{
    const auto note = std::make_shared<Note>();
    note->id = id;
    note->text = text;
    note->picture = picture;
    return note;
}

class SqlRunnerTest : public Test
{
protected:
    void createTable()
    {
        // The CHECK lets a test make one chosen row fail: a note with the text 'bad' is refused.
        modify({{"CREATE TABLE note (id INTEGER PRIMARY KEY, text TEXT CHECK (text <> 'bad'), "
                 "picture BLOB)"}});
        // The table's own "1/1" and "done" must have arrived before the log is cleared, or they
        // would turn up in the test's expectations.
        settle();
        log.clear();
    }

    void settle()
    {
        // ASSERT_TRUE leaves only this helper, so after a timeout the test itself still goes on.
        ASSERT_TRUE(support::waitUntil([this] { return runner->isIdle(); }));
    }

    FaultHandler onFault()
    {
        return [this](const Error &fault) {
            error = fault;
            log.append(QString("fault %1").arg(fault.id));
        };
    }

    void modify(const QList<BatchStatement> &batch)
    {
        runner->executeModify(
            batch, [this](const auto &) { log.append("done"); }, onFault(),
            [this](int done, int total) { log.append(QString("%1/%2").arg(done).arg(total)); });
    }

    void read(const QString &text, const Parameters &parameters = {})
    {
        const auto onResult = [this](const Result &result) {
            // Only column v of the first row is logged; a result without rows gives "read " with
            // nothing behind it.
            log.append("read " + result.rows.value(0).value("v").toString());
        };
        runner->execute({text, parameters}, nullptr, onResult, onFault());
    }

    void write(BulkWrite::Producer produce, bool deleteFirst = false)
    {
        runner->write(
            {{.table = "note", .deleteFirst = deleteFirst}, &Note::type(), std::move(produce)},
            [this] { log.append("written"); }, onFault());
    }

    static BulkWrite::Producer these(const record::List<record::Record> &records)
    {
        // The list is captured by value, because the producer may run after the caller's temporary
        // list is gone.
        return [records] { return records; };
    }

    const QString ids = "SELECT group_concat(id) AS v FROM note";
    QTemporaryDir directory;
    const QString path = directory.filePath("test.db");
    QStringList log;
    Error error;
    // Declared last: it needs the path when it is built, and it is destroyed first, while the log
    // and the error that its callbacks write to still exist.
    std::optional<Runner> runner{std::in_place, path, 5, 20ms};
};

TEST_F(SqlRunnerTest, KeepsAbsentAndEmptyApartBothWays)
{
    createTable();
    // Four records make three rows: the second note 3 replaces the first. Note 1 has a null text
    // and note 2 an empty one, and the picture holds a zero byte that must not cut it short.
    write(these({note(1, {}), note(2, "", ""), note(3, "old"), note(3, "Café ’t", {"\0\xff", 2})}));
    // 4000000000 lies above 2147483647, so an id squeezed through a signed 32-bit number would not
    // come back the same.
    modify({{"INSERT INTO note VALUES (:id, :text, :picture)",
             parametersOf(*note(4000000000, ""), Note::type())}});
    record::List<Note> notes;
    // Binding 0 makes the condition true for every row. The column "extra" has no field in Note
    // and must not disturb the reading.
    runner->execute(
        {"SELECT *, 1 AS extra FROM note WHERE id = :id OR :id = 0", {{"id", 0}}}, &Note::type(),
        [&](const Result &result) { notes = record::listOf<Note>(result.records); }, onFault());
    settle();

    ASSERT_THAT(notes, SizeIs(4));
    EXPECT_TRUE(notes[0]->text.isNull() && notes[0]->picture.isNull());
    EXPECT_TRUE(notes[1]->text.isEmpty() && !notes[1]->text.isNull());
    EXPECT_EQ(notes[2]->text, "Café ’t");
    EXPECT_EQ(notes[2]->picture, QByteArray("\0\xff", 2));
    EXPECT_EQ(notes[2]->unstored, "initial");
    EXPECT_EQ(notes[3]->id, 4000000000);
    EXPECT_FALSE(notes[3]->text.isNull());
}

TEST_F(SqlRunnerTest, ABatchIsOneTransactionThatLaterReadsWaitFor)
{
    createTable();
    modify({{"INSERT INTO note (id) VALUES (1)"}});
    modify({{"INSERT INTO note (id) VALUES (2)"}, {"INSERT INTO note (id) VALUES (3)"}});
    // The second statement fails, so the DELETE before it is undone and the DROP is not reached;
    // the read still finds 1,2,3.
    modify({{"DELETE FROM note"}, {"DELETE FROM nothing_"}, {"DROP TABLE note"}});
    read(ids);
    // Nothing is answered inside the calls themselves; the callbacks wait for settle().
    EXPECT_THAT(log, IsEmpty());
    settle();

    // A batch of several statements reports two steps more than it has, for the start and the end
    // of its transaction: 2 statements count to 4, and 3 statements stop at 2/5, after the DELETE.
    EXPECT_THAT(log, ElementsAre("1/1", "done", "1/4", "2/4", "3/4", "4/4", "done", "1/5", "2/5",
                                 "fault 3115", "read 1,2,3"));
    EXPECT_TRUE(error.isMissingTable());
}

TEST_F(SqlRunnerTest, AnswersReadsInOrderFromFiveConnections)
{
    createTable();
    QStringList expected;
    // The longest query goes first, so later and shorter ones can finish earlier on another
    // connection; their answers must still wait their turn.
    for (int length = 20000; length > 0; length -= 1000) {
        read("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :length) "
             "SELECT max(i) AS v FROM n",
             {{"length", length}});
        expected.append(QString("read %1").arg(length));
    }
    settle();
    EXPECT_EQ(log, expected);
    EXPECT_EQ(runner->numConnections(), 5);
    // SQLite's count of its memory takes a lock of the whole process at every allocation,
    // which the readers would wait for: it is off.
    EXPECT_EQ(sqlite3_memory_highwater(false), 0);
}

TEST_F(SqlRunnerTest, ABulkWriteStoresAllOrNothing)
{
    createTable();
    write(these({note(1, "a"), note(2, "b")}));
    write(these({note(3, "c"), note(4, "bad")}), true);
    write([] { return Error::unfit("no note"); }, true);
    // An empty list counts as written but leaves the table alone, in spite of deleteFirst: the
    // read below still finds 1,2.
    write(these({}), true);
    // Reads do not wait for a bulk write, so the test must settle before it looks at the result.
    settle();
    read(ids);
    settle();
    write(these({note(5, "e")}), true);
    settle();
    read(ids);
    settle();

    EXPECT_THAT(log, ElementsAre("written", "fault 3115", "fault 3115", "written", "read 1,2",
                                 "written", "read 5"));
    EXPECT_EQ(error.cause, Error::Cause::UnfitRecord);
}

TEST_F(SqlRunnerTest, AColumnWithoutAFieldMustBeOmittedByName)
{
    createTable();
    modify({{"ALTER TABLE note ADD spare TEXT"}});
    write(these({note(1, "a")}));
    // Naming the column as omitted lets the same record through that was refused just before.
    runner->write(
        {{"note", {"spare"}}, &Note::type(), these({note(1, "a")})},
        [this] { log.append("written"); }, onFault());
    settle();
    EXPECT_THAT(log, ElementsAre("1/1", "done", "fault 3115", "written"));
    EXPECT_EQ(error.details, "Note has no field spare");
}

TEST_F(SqlRunnerTest, ReadsGoOnWhileABulkWriteIsUnderWay)
{
    createTable();
    QSemaphore mayFinish;
    // The producer blocks until the test releases it, which holds the write open while the read is
    // answered.
    write([&] {
        mayFinish.acquire();
        return record::List<record::Record>{note(1, "a")};
    });
    read("SELECT count(*) AS v FROM note");
    // EXPECT and not ASSERT: leaving the test here would skip the release and keep the producer
    // waiting for good.
    EXPECT_TRUE(support::waitUntil([this] { return !log.isEmpty(); }));
    mayFinish.release();
    settle();
    EXPECT_THAT(log, ElementsAre("read 0", "written"));
}

TEST_F(SqlRunnerTest, AnswersWhenTheFileIsMissingLockedOrDamaged)
{
    runner->connectionErrorHandler = [this](const Error &) { log.append("no connection"); };
    read("SELECT 1 AS v");
    settle();
    EXPECT_THAT(log, ElementsAre("no connection", "fault 3115"));
    // A read does not create the missing file.
    EXPECT_FALSE(QFile::exists(path));

    createTable();
    {
        Connection other({path, 0ms, true});
        // This holds SQLite's write lock: the DELETE ends in fault 3119, while the read gets
        // through to the empty table.
        other.run({"BEGIN IMMEDIATE"});
        modify({{"DELETE FROM note"}});
        read("SELECT 1 AS v FROM note");
        settle();
    }
    EXPECT_THAT(log, ElementsAre("fault 3119", "read "));
    EXPECT_FALSE(runner->isDamaged());

    runner->close([this] {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 4096 times 'x' replaces the whole file, so it no longer begins with the SQLite header.
        file.write(QByteArray(4096, 'x'));
    });
    settle();
    EXPECT_EQ(runner->numConnections(), 0);
    read(ids);
    settle();
    EXPECT_EQ(error.cause, Error::Cause::DamagedFile);
    EXPECT_TRUE(runner->isDamaged());
}

TEST_F(SqlRunnerTest, FinishesItsWritesAtItsEndAndAnswersNoMore)
{
    createTable();
    modify({{"INSERT INTO note (id) VALUES (1)"}});
    write(these({note(2, "b")}));
    read(ids);
    // Replacing the runner destroys the old one, which still carries out its two writes but drops
    // the answers to all three requests.
    runner.emplace(path);
    // Gives an answer left in the event queue the chance to show itself in the log.
    QCoreApplication::processEvents();

    read(ids);
    settle();
    EXPECT_THAT(log, ElementsAre("read 1,2"));
}

} // namespace
