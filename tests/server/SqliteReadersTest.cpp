// tarn-server's SQLite storage reads on a pool of read-only connections beside its one writer: a
// board read is not held up by a write that waits for the file, a reader applies the same class
// rules as the writer, and a read after an acknowledged write finds it, on a reader or (a board's
// own place) on the writer.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpBackend.h"
#include "engine/net/Query.h"
#include "engine/net/Record.h"
#include "engine/net/SqliteStore.h"
#include "game/online/BackendSchema.h"
#include "server/RecordService.h"
#include "server/SqliteStorage.h"
#include "tests/server/ServerHarness.h"
#include "tests/support/TempDir.h"

namespace {

using eng::net::Answer;
using eng::net::CallKind;
using eng::net::Query;
using eng::net::Record;
using eng::net::Request;

// Drives the SQLite storage with hand-built requests, mostly by direct calls and at the end
// through a server over HTTP. The small builders below make saves, counts, finds and fetches,
// nearly all on one tournament board, and Execute runs each for a named installation at a given
// time. A lock held from a second connection makes a write wait, so a test can see whether reads
// wait with it. The other tests compare readers with the writer, open the store read-only, and
// read back writes while another client keeps saving.
constexpr int64_t kReadersNow = 1459468800000;
constexpr const char* kReadersBoard = "TournamentData4";

// The connections option counts the readers beside the writer; with 0 the storage reports no
// readers and still answers reads.
std::unique_ptr<tarn::server::SqliteStorage> OpenReadersStorage(const std::string& path, int readers) {
    tarn::server::StorageOptions o;
    o.address = path;
    o.connections = readers;
    return std::make_unique<tarn::server::SqliteStorage>(tarn::BackendSchema::Schema(), o, kReadersNow);
}

Request SaveOf(const Record& record) {
    Request r;
    r.kind = CallKind::Save;
    r.record = record;
    return r;
}
// No object id is set, so each save of such a request adds a record: entries of 500 and 900 make
// two, not one changed entry.
Request EntryOf(int64_t score) {
    Record rec(kReadersBoard);
    rec.Set("sort", score);
    rec.Set("PlayerName", std::string("Mio"));
    return SaveOf(rec);
}
// The bound is inclusive, so CountAbove(700) counts an entry of exactly 700.
Request CountAbove(int64_t score) {
    Request r;
    r.kind = CallKind::Count;
    r.query = Query(kReadersBoard).WhereGreaterThanOrEqualTo("sort", score);
    return r;
}
// A count the readers answer (a board's own place, number bounds on one key, stays with the
// writer, whose sorted numbers follow its writes).
Request CountNamed(const std::string& name) {
    Request r;
    r.kind = CallKind::Count;
    r.query = Query(kReadersBoard).WhereEqualTo("PlayerName", name);
    return r;
}
// The order is highest first, so with entries of 500 and 900 TopOf(1) gives the 900.
Request TopOf(int limit) {
    Request r;
    r.kind = CallKind::Find;
    r.query = Query(kReadersBoard).OrderByDescending("sort").Limit(limit);
    return r;
}
Request FetchOf(const std::string& className, const std::string& id) {
    Request r;
    r.kind = CallKind::Fetch;
    r.className = className;
    r.objectId = id;
    return r;
}

// Another program holding the file's write lock, as a long write of another connection would.
class HeldWriteLock {
  public:
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write. The file must exist already, as the open flags do not let SQLite create it. A failure
    // shows only in Held, which the test has to check.
    explicit HeldWriteLock(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE, nullptr);
        m_Held = sqlite3_exec(m_Db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~HeldWriteLock() {
        Release();
        sqlite3_close_v2(m_Db);
    }
    bool Held() const { return m_Held; }
    // Clearing the flag makes a second call do nothing, so a test can release the lock early and
    // the destructor can still call this before it closes the connection.
    void Release() {
        if (m_Held) sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
        m_Held = false;
    }

  private:
    sqlite3* m_Db = nullptr;
    bool m_Held = false;
};

// The entry of 500 is committed before the lock is taken and the one of 900 has to wait behind it.
// Reads in between must therefore find one entry, and reads after the release two.
TEST(SqliteReaders, ReadsAnswerWhileAWriteWaitsWithTheWriter) {
    tarn::test::TempDir dir;
    const std::string path = dir.File("tarn-server.db");
    auto storage = OpenReadersStorage(path, 2);
    ASSERT_TRUE(storage->IsOpen());
    ASSERT_EQ(storage->Readers(), 2u);
    ASSERT_TRUE(storage->RegisterInstallation("mio", "hash-of-mio", kReadersNow));
    const Answer first = storage->Execute(EntryOf(500), "mio", kReadersNow);
    ASSERT_TRUE(first.ok());
    const std::string firstId = first.records.at(0).ObjectId();

    HeldWriteLock lock(path);
    ASSERT_TRUE(lock.Held());
    // The write takes the writer and waits for the file (its busy timeout is two seconds).
    std::future<Answer> write = std::async(
        std::launch::async, [&] { return storage->Execute(EntryOf(900), "mio", kReadersNow + 1); });
    // Gives the other thread time to reach the lock, yet uses up only a small part of the two
    // second busy timeout; the reads have to run before that ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(write.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
        << "the write did not wait";

    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(storage->InstallationOf("hash-of-mio"), std::optional<std::string>("mio"));
    const Answer count = storage->Execute(CountNamed("Mio"), "mio", kReadersNow);
    const Answer top = storage->Execute(TopOf(25), "mio", kReadersNow);
    const Answer fetched = storage->Execute(FetchOf(kReadersBoard, firstId), "mio", kReadersNow);
    const auto took = std::chrono::steady_clock::now() - started;
    // The write was pending before the reads and is still pending here, so the reads ran entirely
    // while it waited.
    EXPECT_EQ(write.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
        << "the reads waited for the write";
    // Reads queued behind the writer would be held until its timeout ran out, about 1.8 seconds
    // from the start of this measurement, well over this limit.
    EXPECT_LT(took, std::chrono::milliseconds(1000));
    ASSERT_TRUE(count.ok());
    EXPECT_EQ(count.count, 1) << "the waiting write is not seen";
    ASSERT_TRUE(top.ok());
    ASSERT_EQ(top.records.size(), 1u);
    EXPECT_EQ(*top.records[0].GetAs<int64_t>("sort"), 500);
    ASSERT_TRUE(fetched.ok());
    EXPECT_EQ(fetched.records.at(0).ObjectId(), firstId);

    // The rollback frees the file, and the waiting save can then finish within its timeout; get
    // blocks until it has.
    lock.Release();
    const Answer written = write.get();
    ASSERT_TRUE(written.ok()) << written.error->message;
    // Acknowledged, so every reader finds it now.
    for (int i = 0; i < 4; ++i) {
        // Four rounds make more reads than there are readers, because the test cannot choose which
        // connection answers. The count by name goes to a reader and the count by score to the
        // writer, and both must agree on 2.
        EXPECT_EQ(storage->Execute(CountNamed("Mio"), "mio", kReadersNow).count, 2);
        EXPECT_EQ(storage->Execute(CountAbove(0), "mio", kReadersNow).count, 2);
        const Answer now = storage->Execute(TopOf(1), "mio", kReadersNow);
        ASSERT_EQ(now.records.size(), 1u);
        EXPECT_EQ(*now.records[0].GetAs<int64_t>("sort"), 900);
    }
}

// Every read goes to a reader when there are readers; each rule must hold there as on the writer,
// and with no readers at all.
TEST(SqliteReaders, AReaderAppliesTheClassRulesOfTheWriter) {
    // With 0 the writer answers the reads itself, which gives the behaviour the passes with 1 and
    // 3 readers are held to. Each pass has its own folder and store, so no record carries over.
    for (int readers : {0, 1, 3}) {
        SCOPED_TRACE("readers: " + std::to_string(readers));
        tarn::test::TempDir dir;
        auto storage = OpenReadersStorage(dir.File("tarn-server.db"), readers);
        ASSERT_EQ(storage->Readers(), size_t(readers));
        Record takeover(tarn::BackendSchema::TakeoverClass);
        takeover.Set("DataMigrationID", std::string("ABCD1234"));
        takeover.Set("Password", std::string("secret"));
        const Answer saved = storage->Execute(SaveOf(takeover), "mio", kReadersNow);
        ASSERT_TRUE(saved.ok());
        // The answer leaves the password out but still names the new record. The fetch below needs
        // that real id, so that its refusal is due to the class and not to a missing record.
        const std::string takeoverId = saved.records.at(0).ObjectId();
        EXPECT_EQ(saved.records[0].Find("Password"), nullptr) << "the password goes back to no one";

        Request findTakeover;
        findTakeover.kind = CallKind::Find;
        findTakeover.query = Query(tarn::BackendSchema::TakeoverClass);
        // Copied from the find, so both requests ask the same query and differ only in their kind.
        Request countTakeover = findTakeover;
        countTakeover.kind = CallKind::Count;
        struct Case {
            const char* what;
            Request request;
        };
        const std::vector<Case> refused = {
            {"fetch of the takeover class", FetchOf(tarn::BackendSchema::TakeoverClass, takeoverId)},
            {"find of the takeover class", findTakeover},
            {"count of the takeover class", countTakeover},
        };
        for (const Case& c : refused) {
            const Answer a = storage->Execute(c.request, "mio", kReadersNow);
            // The refusal has to be an error, not a success with an empty list. ASSERT is used
            // because the next line reads the error, which a successful answer does not have.
            ASSERT_FALSE(a.ok()) << c.what;
            EXPECT_EQ(a.error->code, eng::net::Error::Code::Forbidden) << c.what;
            EXPECT_TRUE(a.records.empty()) << c.what;
        }
        const Answer missing =
            storage->Execute(FetchOf(kReadersBoard, "NoSuchObject0000"), "mio", kReadersNow);
        ASSERT_FALSE(missing.ok());
        EXPECT_EQ(missing.error->code, eng::net::Error::Code::NotFound);
        // A record fetched under another class is not found, as on the writer.
        const Answer entry = storage->Execute(EntryOf(300), "mio", kReadersNow);
        ASSERT_TRUE(entry.ok());
        // The id is real but belongs to TournamentData4, so a lookup by id alone would wrongly
        // find it.
        const Answer wrongClass =
            storage->Execute(FetchOf("TournamentData5", entry.records[0].ObjectId()), "mio", kReadersNow);
        ASSERT_FALSE(wrongClass.ok());
        EXPECT_EQ(wrongClass.error->code, eng::net::Error::Code::NotFound);
        // The takeover's own fetch is a write (it hands records over) and still answers.
        Request fetchBack;
        fetchBack.kind = CallKind::Takeover;
        fetchBack.className = tarn::BackendSchema::TakeoverClass;
        fetchBack.takeoverId = "ABCD1234";
        fetchBack.takeoverPassword = "secret";
        // kai asks with the id and password that mio saved, so the caller differs from the owner
        // of the records handed over.
        const Answer back = storage->Execute(fetchBack, "kai", kReadersNow);
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(back.takeover, eng::net::TakeoverResult::Found);
        // Handed over in the same transaction: the reader sees the entry as kai's now.
        Record update =
            storage->Execute(FetchOf(kReadersBoard, entry.records[0].ObjectId()), "kai", kReadersNow)
                .records.at(0);
        // The fetched record carries its object id, so saving it changes the existing entry and
        // ownership counts. kai's 301 is accepted, while the 302 from mio, who made the entry, is
        // refused.
        update.Set("sort", int64_t(301));
        EXPECT_TRUE(storage->Execute(SaveOf(update), "kai", kReadersNow).ok());
        update.Set("sort", int64_t(302));
        const Answer notMine = storage->Execute(SaveOf(update), "mio", kReadersNow);
        ASSERT_FALSE(notMine.ok());
        EXPECT_EQ(notMine.error->code, eng::net::Error::Code::Forbidden);
    }
}

TEST(SqliteReaders, AReadOnlyStoreRefusesWritesAndNeverMakesOrMovesAFile) {
    tarn::test::TempDir dir;
    const std::string path = dir.File("tarn-server.db");
    // The last flag makes the store read-only. The writer below passes both flags the other way
    // round.
    const eng::net::SqliteStore::Options readOnly{path, nullptr, false, true};
    {
        // Nothing exists at the path yet. A reader has to fail here, since SQLite can otherwise
        // create an empty file on opening.
        eng::net::SqliteStore none(tarn::BackendSchema::Schema(), readOnly, kReadersNow);
        EXPECT_FALSE(none.IsOpen());
        EXPECT_FALSE(std::filesystem::exists(path)) << "a reader made the file";
    }
    // The writer has to come first, because it makes the file that the reader can then open.
    eng::net::SqliteStore writer(tarn::BackendSchema::Schema(), {path, nullptr, true, false}, kReadersNow);
    ASSERT_TRUE(writer.IsOpen());
    ASSERT_TRUE(writer.Execute(EntryOf(700), "mio", kReadersNow).ok());
    eng::net::SqliteStore reader(tarn::BackendSchema::Schema(), readOnly, kReadersNow);
    ASSERT_TRUE(reader.IsOpen());
    EXPECT_EQ(reader.Execute(CountAbove(700), "mio", kReadersNow).count, 1);
    // The id is that of the existing 700 entry, so the delete below can be refused only for being
    // a write and not for a missing record.
    const std::string id = reader.Execute(TopOf(1), "mio", kReadersNow).records.at(0).ObjectId();
    Request remove;
    remove.kind = CallKind::Delete;
    remove.className = kReadersBoard;
    remove.objectId = id;
    for (const Request& write : {EntryOf(800), remove}) {
        const Answer a = reader.Execute(write, "mio", kReadersNow);
        ASSERT_FALSE(a.ok());
        // The error is StoreFailure and not Forbidden: the store cannot write at all, whoever
        // asks.
        EXPECT_EQ(a.error->code, eng::net::Error::Code::StoreFailure);
    }
    EXPECT_EQ(writer.Execute(CountAbove(0), "mio", kReadersNow).count, 1) << "the reader changed nothing";
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt"));

    // A file that is no store is left where it is.
    const std::string other = dir.File("not-a-store.db");
    {
        // This makes a valid SQLite file with a table that is not the store's. It is closed before
        // the store opens it, so the refusal comes from its content and not from a lock.
        sqlite3* db = nullptr;
        sqlite3_open(other.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    eng::net::SqliteStore stranger(tarn::BackendSchema::Schema(), {other, nullptr, false, true}, kReadersNow);
    EXPECT_FALSE(stranger.IsOpen());
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_FALSE(std::filesystem::exists(other + ".corrupt"));
}

// Through one client over HTTP, with another installation writing all the while: each read after an
// acknowledged save finds that save, on whichever reader it lands.
TEST(SqliteReaders, OneClientReadsEachOfItsAcknowledgedWrites) {
    // The tokens have a folder apart from the database. The two clients use different installation
    // names there, so the server sees two installations.
    tarn::test::TempDir dir, tokens;
    tarn::test::InProcessServer server(OpenReadersStorage(dir.File("tarn-server.db"), 3),
                                       tarn::BackendSchema::Schema(), [] { return kReadersNow; });
    ASSERT_GT(server.Port(), 0);
    std::atomic<bool> stop{false};
    std::atomic<int> otherWrites{0};
    std::thread other([&] {
        auto client =
            tarn::test::HttpClient(tarn::BackendSchema::Schema(), server.Url(), tokens.Path(), "other");
        for (int i = 0; !stop; ++i) {
            Record r(kReadersBoard);
            // The other scores start at 1000000, far above the rounds 1 to 30, so the counts
            // further down see only this client's own entry.
            r.Set("sort", int64_t(1000000 + i));
            if (tarn::test::Wait(*client, [&](eng::net::Handler h) { client->Save(r, h); }).ok())
                ++otherWrites;
        }
    });
    auto client = tarn::test::HttpClient(tarn::BackendSchema::Schema(), server.Url(), tokens.Path(), "mio");
    Record mine(kReadersBoard);
    mine.Set("sort", int64_t(0));
    mine.Set("PlayerName", std::string("Mio"));
    for (int round = 1; round <= 30; ++round) {
        mine.Set("sort", int64_t(round));
        const Answer saved = tarn::test::Wait(*client, [&](eng::net::Handler h) { client->Save(mine, h); });
        ASSERT_TRUE(saved.ok()) << "round " << round;
        // The answer carries the object id given by the first save. Keeping it makes rounds 2 to
        // 30 update that one record; without it each round would add another entry.
        mine = saved.records.at(0);
        const Answer fetched = tarn::test::Wait(
            *client, [&](eng::net::Handler h) { client->Fetch(kReadersBoard, mine.ObjectId(), h); });
        ASSERT_TRUE(fetched.ok()) << "round " << round;
        // A reader with an old view would give the score of the round before, for example 6 in
        // round 7.
        EXPECT_EQ(*fetched.records.at(0).GetAs<int64_t>("sort"), round) << "round " << round;
        const Answer mineOnly = tarn::test::Wait(*client, [&](eng::net::Handler h) {
            client->Count(Query(kReadersBoard).WhereEqualTo("sort", int64_t(round)), h);
        });
        // The score changes each round, so an old view would hold no entry with this score and
        // count 0.
        EXPECT_EQ(mineOnly.count, 1) << "round " << round;
        // The own place's form of count, answered by the writer.
        const Answer place = tarn::test::Wait(*client, [&](eng::net::Handler h) {
            client->Count(Query(kReadersBoard)
                              .WhereGreaterThanOrEqualTo("sort", int64_t(round))
                              .WhereLessThan("sort", int64_t(1000000)),
                          h);
        });
        // In round 7 the range runs from 7 up to but not including 1000000 and holds one entry. If
        // the writer's sorted numbers still had the 6, the count would be 0.
        EXPECT_EQ(place.count, 1) << "round " << round;
    }
    // The loop looks at the flag between saves, so the join waits for the save under way. It must
    // come before the counters and the server the thread uses are destroyed.
    stop = true;
    other.join();
    // Without a save from the other client the rounds above would have run with no writing beside
    // them and shown nothing about it.
    EXPECT_GT(otherWrites.load(), 0) << "the other installation wrote nothing meanwhile";
}

}  // namespace
