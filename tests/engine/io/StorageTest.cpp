#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include <fcntl.h>

#include "engine/core/Log.h"
#include "engine/io/Storage.h"
#include "engine/io/StorageWriter.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;
using eng::Storage;
using Status = eng::Storage::ReadResult::Status;

Bytes B(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

std::string Text(const std::string& path) {
    auto t = Storage::ReadAllText(path);
    return t ? *t : std::string("<none>");
}

std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// --- reading --------------------------------------------------------------------------------------

TEST(Storage, AReadTellsAMissingFileFromOneThatCannotBeRead) {
    tarn::test::TempDir dir;
    ASSERT_TRUE(Storage::WriteAllText(dir.File("a.txt"), "hello"));

    auto ok = Storage::ReadFile(dir.File("a.txt"));
    EXPECT_EQ(ok.status, Status::Ok);
    EXPECT_EQ(ok.bytes, B("hello"));

    auto missing = Storage::ReadFile(dir.File("none.txt"));
    EXPECT_EQ(missing.status, Status::Missing);
    EXPECT_EQ(missing.error, ENOENT);

    auto folder = Storage::ReadFile(dir.Path());
    EXPECT_EQ(folder.status, Status::Failed);
    EXPECT_EQ(folder.error, EISDIR);
    EXPECT_EQ(folder.Reason(), std::strerror(EISDIR));

    // A disk error or a missing permission is a failure, never a missing file.
    for (int error : {EIO, EACCES}) {
        tarn::test::FaultyFileSystem faulty;
        faulty.FailAt(eng::StorageFileSystem::Call::Read, 1, error);
        auto failed = Storage::ReadFile(dir.File("a.txt"));
        EXPECT_EQ(failed.status, Status::Failed);
        EXPECT_EQ(failed.error, error);
        EXPECT_TRUE(failed.bytes.empty());
        faulty.Clear();
        faulty.FailFrom(eng::StorageFileSystem::Call::Open, 1, error);
        EXPECT_EQ(Storage::ReadFile(dir.File("a.txt")).status, Status::Failed);
        EXPECT_FALSE(Storage::ReadAllBytes(dir.File("a.txt")));
    }
}

TEST(Storage, AReadIsCappedWithoutReadingTheFile) {
    tarn::test::TempDir dir;
    ASSERT_TRUE(Storage::WriteAllText(dir.File("big"), std::string(100, 'x')));
    EXPECT_EQ(Storage::ReadFile(dir.File("big"), 100).status, Status::Ok);
    tarn::test::FaultyFileSystem faulty;
    auto capped = Storage::ReadFile(dir.File("big"), 99);
    EXPECT_EQ(capped.status, Status::TooLarge);
    EXPECT_EQ(capped.size, 100);
    EXPECT_TRUE(capped.bytes.empty());
    EXPECT_EQ(faulty.CallsOf(eng::StorageFileSystem::Call::Read), 0);  // refused from its size alone
}

// --- writing one file -----------------------------------------------------------------------------

TEST(Storage, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    using Call = eng::StorageFileSystem::Call;
    struct Case {
        Call call;
        int error;
    };
    const Case kCases[] = {{Call::Open, EACCES},
                           {Call::Write, ENOSPC},
                           {Call::Sync, EIO},
                           {Call::Close, EIO},
                           {Call::Rename, EROFS}};
    for (const auto& c : kCases) {
        tarn::test::TempDir dir;
        const std::string path = dir.File("prefs.json");
        ASSERT_TRUE(Storage::WriteAllText(path, "old"));
        eng::LogCapture log;
        {
            tarn::test::FaultyFileSystem faulty;
            faulty.FailAt(c.call, 1, c.error);
            EXPECT_FALSE(Storage::WriteAllText(path, "new")) << std::strerror(c.error);
        }
        EXPECT_TRUE(
            log.Contains(eng::LogLevel::Error, "cannot write " + path + ": " + std::strerror(c.error)));
        EXPECT_EQ(Text(path), "old");
        EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"prefs.json"});  // no .tmp left behind
    }
}

TEST(Storage, DamagedFilesAreKeptAsideUnderNamesThatNeverOverwrite) {
    tarn::test::TempDir dir;
    const std::string path = dir.File("player.dat");
    const char* const kKept[] = {"player.dat.corrupt", "player.dat.corrupt.1", "player.dat.corrupt.2"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Storage::WriteAllText(path, "damage " + std::to_string(i)));
        std::string keptAs, error;
        ASSERT_TRUE(Storage::KeepAside(path, keptAs, error)) << error;
        EXPECT_EQ(keptAs, dir.File(kKept[i]));
        EXPECT_FALSE(Storage::Exists(path));
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Text(dir.File(kKept[i])), "damage " + std::to_string(i));

    // When the move fails the file stays where it was.
    ASSERT_TRUE(Storage::WriteAllText(path, "damage 3"));
    tarn::test::FaultyFileSystem faulty;
    faulty.FailAt(eng::StorageFileSystem::Call::Rename, 1, EROFS);
    std::string keptAs, error;
    EXPECT_FALSE(Storage::KeepAside(path, keptAs, error));
    EXPECT_EQ(error, std::strerror(EROFS));
    EXPECT_EQ(Text(path), "damage 3");
}

// --- commits --------------------------------------------------------------------------------------

const char* const kNames[] = {"a.dat", "b.dat", "c.dat"};

std::vector<Storage::File> Generation(const std::string& tag) {
    std::vector<Storage::File> files;
    for (const char* n : kNames) files.push_back({n, B(std::string(n) + " " + tag)});
    return files;
}

std::vector<std::string> Names() {
    return {std::begin(kNames), std::end(kNames)};
}

// "old" or "new" when all three files hold that generation, "mixed" otherwise.
std::string WhichGeneration(const std::string& folder) {
    std::string seen;
    for (const char* n : kNames) {
        const std::string t = Text(folder + "/" + n);
        const std::string gen = t.substr(t.find(' ') + 1);
        if (seen.empty()) seen = gen;
        if (gen != seen) return "mixed";
    }
    return seen;
}

// Writes the old generation and a file that no commit names.
void Prepare(const tarn::test::TempDir& dir) {
    std::string error;
    ASSERT_TRUE(Storage::Commit(dir.Path(), Generation("old"), error)) << error;
    ASSERT_TRUE(Storage::WriteAllText(dir.File("prefs.json"), "untouched"));
}

TEST(Storage, ACommitReplacesEveryFileAndLeavesNothingElseBehind) {
    tarn::test::TempDir dir;
    Prepare(dir);
    EXPECT_EQ(WhichGeneration(dir.Path()), "old");
    std::string error;
    ASSERT_TRUE(Storage::Commit(dir.Path() + "/", Generation("new"), error)) << error;
    EXPECT_EQ(WhichGeneration(dir.Path()), "new");
    EXPECT_EQ(Text(dir.File("prefs.json")), "untouched");
    EXPECT_EQ(Listing(dir.Path()), (std::vector<std::string>{"a.dat", "b.dat", "c.dat", "prefs.json"}));
}

TEST(Storage, ACommitRefusesNamesOutsideItsFolder) {
    tarn::test::TempDir dir;
    for (const char* name : {"../x.dat", "sub/x.dat", "", ".."}) {
        std::string error;
        EXPECT_FALSE(Storage::Commit(dir.Path(), {{name, B("x")}}, error)) << name;
        EXPECT_NE(error.find("not a plain file name"), std::string::npos);
    }
    EXPECT_TRUE(Listing(dir.Path()).empty());
}

// A kill at every step of a commit: the disk then holds what the steps before it did. The next
// launch's recovery must leave all three files old or all new, and the other file as it was.
TEST(Storage, AKillAtAnyStepOfACommitLeavesAllOldOrAllNew) {
    tarn::test::FaultyFileSystem faulty(/*realSyncs=*/false);
    int steps = 0;
    {
        tarn::test::TempDir dir;
        Prepare(dir);
        faulty.Clear();
        std::string error;
        ASSERT_TRUE(Storage::Commit(dir.Path(), Generation("new"), error));
        steps = faulty.Calls();
    }
    // Three files of four calls each (open, write, sync, close), the record, the folder flushes,
    // the renames and the record's removal: far more than a handful.
    ASSERT_GT(steps, 20);
    std::map<std::string, int> outcomes;
    for (int n = 1; n <= steps + 1; ++n) {
        SCOPED_TRACE("killed at call " + std::to_string(n));
        tarn::test::TempDir dir;
        faulty.Clear();
        Prepare(dir);
        faulty.Clear();
        faulty.CrashAt(n);
        std::string error;
        EXPECT_EQ(Storage::Commit(dir.Path(), Generation("new"), error), n > steps);
        faulty.Clear();
        std::string note;
        ASSERT_TRUE(Storage::Recover(dir.Path(), Names(), note)) << note;
        const std::string gen = WhichGeneration(dir.Path());
        EXPECT_NE(gen, "mixed");
        ++outcomes[gen];
        EXPECT_EQ(Text(dir.File("prefs.json")), "untouched");
        EXPECT_EQ(Listing(dir.Path()), (std::vector<std::string>{"a.dat", "b.dat", "c.dat", "prefs.json"}));
    }
    // Kills before the record leave the old files; kills after it, the new ones.
    EXPECT_GT(outcomes["old"], 0);
    EXPECT_GT(outcomes["new"], 0);
}

// Every call of a commit failing with each error a disk gives: the failure names the file and the
// reason, no file outside the commit changes, the files are never mixed once recovered, and the
// next commit goes through.
TEST(Storage, EveryFailingCallOfACommitIsReportedAndTheNextCommitLands) {
    using Call = eng::StorageFileSystem::Call;
    const Call kCalls[] = {Call::Open, Call::Stat,  Call::Read,   Call::Write,
                           Call::Sync, Call::Close, Call::Rename, Call::Remove};
    const int kErrors[] = {EIO, ENOSPC, EACCES, EROFS, EDQUOT};
    tarn::test::FaultyFileSystem faulty(/*realSyncs=*/false);
    std::map<int, int> counts;
    {
        tarn::test::TempDir dir;
        Prepare(dir);
        faulty.Clear();
        std::string error;
        ASSERT_TRUE(Storage::Commit(dir.Path(), Generation("new"), error));
        for (Call call : kCalls) counts[int(call)] = faulty.CallsOf(call);
    }
    for (Call call : kCalls) {
        for (int error : kErrors) {
            for (int n = 1; n <= counts[int(call)]; ++n) {
                SCOPED_TRACE("call kind " + std::to_string(int(call)) + " #" + std::to_string(n) + ": " +
                             std::strerror(error));
                tarn::test::TempDir dir;
                faulty.Clear();
                Prepare(dir);
                faulty.Clear();
                faulty.FailAt(call, n, error);
                std::string message;
                const bool ok = Storage::Commit(dir.Path(), Generation("new"), message);
                faulty.Clear();
                if (!ok) {
                    EXPECT_NE(message.find(std::strerror(error)), std::string::npos) << message;
                    EXPECT_NE(message.find(dir.Path()), std::string::npos) << message;
                }
                EXPECT_EQ(Text(dir.File("prefs.json")), "untouched");
                std::string note;
                ASSERT_TRUE(Storage::Recover(dir.Path(), Names(), note)) << note;
                EXPECT_NE(WhichGeneration(dir.Path()), "mixed");
                ASSERT_TRUE(Storage::Commit(dir.Path(), Generation("retry"), message)) << message;
                EXPECT_EQ(WhichGeneration(dir.Path()), "retry");
                EXPECT_EQ(Listing(dir.Path()),
                          (std::vector<std::string>{"a.dat", "b.dat", "c.dat", "prefs.json"}));
            }
        }
    }
}

// Faults at once: the record reaches the disk whole but its close reports an error, and it cannot
// be removed afterwards. The new files must then stay, so that the next launch finishes the
// save instead of mixing it with the old files.
TEST(Storage, AFailedCommitWhoseRecordCannotBeRemovedKeepsItsNewFiles) {
    class StuckRecord : public eng::StorageFileSystem {
      public:
        int Open(const std::string& path, int flags, int mode) override {
            const int fd = StorageFileSystem::Open(path, flags, mode);
            if (fd >= 0 && IsRecord(path) && (flags & O_WRONLY)) m_Record = fd;
            return fd;
        }
        int Close(int fd) override {
            const int r = StorageFileSystem::Close(fd);
            if (fd != m_Record) return r;
            m_Record = -1;
            return -EIO;
        }
        // The record and one of the new files cannot be removed: dropping the others would mix.
        int Remove(const std::string& path) override {
            const bool stuck = IsRecord(path) || path.find("b.dat.new") != std::string::npos;
            return stuck ? -EIO : StorageFileSystem::Remove(path);
        }

      private:
        static bool IsRecord(const std::string& path) {
            return path.size() >= 11 && path.compare(path.size() - 11, 11, "save.commit") == 0;
        }
        int m_Record = -1;
    };
    tarn::test::TempDir dir;
    Prepare(dir);
    StuckRecord stuck;
    eng::StorageWriter::WaitAll();
    auto* previous = eng::StorageFileSystem::Install(&stuck);
    std::string error;
    EXPECT_FALSE(Storage::Commit(dir.Path(), Generation("new"), error));
    eng::StorageFileSystem::Install(previous);
    EXPECT_NE(error.find(std::strerror(EIO)), std::string::npos) << error;
    std::string note;
    ASSERT_TRUE(Storage::Recover(dir.Path(), Names(), note)) << note;
    EXPECT_EQ(WhichGeneration(dir.Path()), "new");
    EXPECT_EQ(Listing(dir.Path()), (std::vector<std::string>{"a.dat", "b.dat", "c.dat", "prefs.json"}));
}

TEST(Storage, RecoveryFinishesAWholeRecordAndUndoesAnythingElse) {
    // A record by hand: its header, the count, the names and the checksum of the lines before it
    // (64-bit FNV-1a, in hex).
    auto record = [](const std::string& body) {
        uint64_t h = 1469598103934665603ull;
        for (char c : body) {
            h ^= uint8_t(c);
            h *= 1099511628211ull;
        }
        char sum[17];
        std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(h));
        return body + sum + "\n";
    };
    const std::string whole = record("tarn-commit 1\n3\na.dat\nb.dat\nc.dat\n");
    struct Case {
        const char* what;
        std::string record;  // empty: none
        const char* expected;
    };
    const Case kCases[] = {
        {"whole record", whole, "new"},
        {"no record", "", "old"},
        {"record cut short", whole.substr(0, whole.size() - 5), "old"},
        {"record with a wrong checksum", "tarn-commit 1\n3\na.dat\nb.dat\nc.dat\n0123456789abcdef\n", "old"},
        {"record naming a path", record("tarn-commit 1\n1\n../a.dat\n"), "old"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        tarn::test::TempDir dir;
        Prepare(dir);
        for (const auto& f : Generation("new")) {
            ASSERT_TRUE(Storage::WriteAllBytes(dir.File(f.name + ".new"), f.bytes));
        }
        // Renames begin only once the record is whole; here the first one was done before the kill.
        if (std::string(c.expected) == "new") {
            ASSERT_TRUE(Storage::Rename(dir.File("a.dat.new"), dir.File("a.dat")));
        }
        if (!c.record.empty()) {
            ASSERT_TRUE(Storage::WriteAllText(dir.File("save.commit"), c.record));
        }
        std::string note;
        ASSERT_TRUE(Storage::Recover(dir.Path(), Names(), note)) << note;
        EXPECT_FALSE(note.empty());
        EXPECT_EQ(WhichGeneration(dir.Path()), c.expected);
        EXPECT_EQ(Listing(dir.Path()), (std::vector<std::string>{"a.dat", "b.dat", "c.dat", "prefs.json"}));
    }
}

// --- the writer thread ----------------------------------------------------------------------------

TEST(StorageWriter, CommitsOffTheCallerAndReportsFailuresWithTheirReason) {
    tarn::test::TempDir dir;
    Prepare(dir);
    const auto ticket = eng::StorageWriter::Submit(dir.Path(), Generation("new"));
    EXPECT_TRUE(eng::StorageWriter::Wait(ticket));
    EXPECT_EQ(WhichGeneration(dir.Path()), "new");

    eng::LogCapture log;
    {
        tarn::test::FaultyFileSystem faulty;
        faulty.FailAt(eng::StorageFileSystem::Call::Write, 2, ENOSPC);
        const auto failing = eng::StorageWriter::Submit(dir.Path(), Generation("lost"));
        EXPECT_FALSE(eng::StorageWriter::Wait(failing));
    }
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "save failed: cannot write " + dir.File("b.dat.new") +
                                                       ": " + std::strerror(ENOSPC)));
    EXPECT_EQ(WhichGeneration(dir.Path()), "new");
    // The next save tries again, and an earlier failure does not taint it.
    const auto again = eng::StorageWriter::Submit(dir.Path(), Generation("again"));
    EXPECT_TRUE(eng::StorageWriter::Wait(again));
    EXPECT_EQ(WhichGeneration(dir.Path()), "again");
}

TEST(StorageWriter, ShutdownLetsTheLastCommitLandAndALaterSubmitStartsAgain) {
    tarn::test::TempDir dir;
    Prepare(dir);
    for (int i = 0; i < 5; ++i) eng::StorageWriter::Submit(dir.Path(), Generation("gen" + std::to_string(i)));
    eng::StorageWriter::Shutdown();
    EXPECT_EQ(WhichGeneration(dir.Path()), "gen4");
    const auto later = eng::StorageWriter::Submit(dir.Path(), Generation("later"));
    EXPECT_TRUE(eng::StorageWriter::Wait(later));
    EXPECT_EQ(WhichGeneration(dir.Path()), "later");
    eng::StorageWriter::Shutdown();
    eng::StorageWriter::Shutdown();  // twice is harmless
}

}  // namespace
