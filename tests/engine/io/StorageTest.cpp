#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>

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

// The old generation with the new one written beside it as ".new" files, as a commit cut short
// leaves them; renames begin only once the record is whole, and `renamedFirst` did the first.
void CutShortAfterTheNewFiles(const tarn::test::TempDir& dir, bool renamedFirst) {
    Prepare(dir);
    for (const auto& f : Generation("new")) {
        ASSERT_TRUE(Storage::WriteAllBytes(dir.File(f.name + ".new"), f.bytes));
    }
    if (renamedFirst) {
        ASSERT_TRUE(Storage::Rename(dir.File("a.dat.new"), dir.File("a.dat")));
    }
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

// A record by hand: its lines, then the checksum of the lines before it (64-bit FNV-1a, in hex).
uint64_t Fnv(std::string_view bytes) {
    uint64_t h = 1469598103934665603ull;
    for (char c : bytes) {
        h ^= uint8_t(c);
        h *= 1099511628211ull;
    }
    return h;
}
std::string HexOf(uint64_t v) {
    char sum[17];
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(v));
    return sum;
}
std::string RecordOf(const std::string& body) {
    return body + HexOf(Fnv(body)) + "\n";
}
// The second form lists each new file's size and checksum: "<size> <checksum> <name>".
std::string CheckedRecord() {
    std::string body = "tarn-commit 2\n3\n";
    for (const auto& f : Generation("new")) {
        const std::string bytes(f.bytes.begin(), f.bytes.end());
        body += std::to_string(bytes.size()) + " " + HexOf(Fnv(bytes)) + " " + f.name + "\n";
    }
    return RecordOf(body);
}

TEST(Storage, RecoveryFinishesAWholeRecordAndUndoesAnythingElse) {
    const std::string whole = RecordOf("tarn-commit 1\n3\na.dat\nb.dat\nc.dat\n");
    const std::string checked = CheckedRecord();
    const std::vector<std::string> kFiles = {"a.dat", "b.dat", "c.dat", "prefs.json"};
    const std::vector<std::string> kKept = {"a.dat", "b.dat", "c.dat", "prefs.json", "save.commit.corrupt"};
    struct Case {
        const char* what;
        std::string record;  // empty: none
        bool renamedFirst;   // a.dat.new was renamed over a.dat before the kill
        const char* expected;
        const char* note;  // a part of what recovery says it did
        std::vector<std::string> listing;
    };
    const Case kCases[] = {
        {"whole record of the first form", whole, true, "new", "of 3 files was finished", kFiles},
        {"whole record with checksums", checked, true, "new", "of 3 files was finished", kFiles},
        {"whole record, no rename begun", checked, false, "new", "of 3 files was finished", kFiles},
        {"no record", "", false, "old", "undone", kFiles},
        // A kill while the record was written: nothing to keep.
        {"record cut short", whole.substr(0, whole.size() - 5), false, "old", "cut short", kFiles},
        {"empty record", " ", false, "old", "cut short", kFiles},
        {"record with a wrong checksum", "tarn-commit 1\n3\na.dat\nb.dat\nc.dat\n0123456789abcdef\n", false,
         "old", "damaged and was kept as save.commit.corrupt; the interrupted save was undone", kKept},
        {"garbage", std::string("\x01\x02garbage\nmore\n"), false, "old", "damaged", kKept},
        {"record naming a path", RecordOf("tarn-commit 1\n1\n../a.dat\n"), false, "old", "damaged", kKept},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        tarn::test::TempDir dir;
        CutShortAfterTheNewFiles(dir, c.renamedFirst);
        if (!c.record.empty()) {
            ASSERT_TRUE(Storage::WriteAllText(dir.File("save.commit"), c.record == " " ? "" : c.record));
        }
        std::string note;
        ASSERT_TRUE(Storage::Recover(dir.Path(), Names(), note)) << note;
        EXPECT_NE(note.find(c.note), std::string::npos) << note;
        EXPECT_EQ(WhichGeneration(dir.Path()), c.expected);
        EXPECT_EQ(Listing(dir.Path()), c.listing);
        // And the saves go on.
        std::string error;
        ASSERT_TRUE(Storage::Commit(dir.Path(), Generation("later"), error)) << error;
        EXPECT_EQ(WhichGeneration(dir.Path()), "later");
    }
}

// A whole record whose new files are not all there and sound: finished only when every one is;
// undone when no rename had begun; when one had, the sound ones are finished and the bad copy is
// kept aside, and the note says so.
TEST(Storage, RecoveryFinishesOnlyWhatItsRecordVouchesFor) {
    struct Case {
        const char* what;
        bool renamedFirst;
        const char* damage;  // "missing" or "altered": what befell b.dat.new
        const char* expected;
        const char* note;
    };
    const Case kCases[] = {
        {"b missing, no rename begun", false, "missing", "old", "undone, since the new copy of b.dat"},
        {"b altered, no rename begun", false, "altered", "old", "undone, since the new copy of b.dat"},
        {"b altered after a was renamed", true, "altered", "partly", "could only be partly finished"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        tarn::test::TempDir dir;
        CutShortAfterTheNewFiles(dir, c.renamedFirst);
        if (std::string(c.damage) == "missing") {
            ASSERT_TRUE(Storage::Delete(dir.File("b.dat.new")));
        } else {
            ASSERT_TRUE(Storage::WriteAllText(dir.File("b.dat.new"), "b.dat nex"));
        }
        ASSERT_TRUE(Storage::WriteAllText(dir.File("save.commit"), CheckedRecord()));
        std::string note;
        ASSERT_TRUE(Storage::Recover(dir.Path(), Names(), note)) << note;
        EXPECT_NE(note.find(c.note), std::string::npos) << note;
        if (std::string(c.expected) == "partly") {
            EXPECT_EQ(Text(dir.File("a.dat")), "a.dat new");
            EXPECT_EQ(Text(dir.File("b.dat")), "b.dat old");
            EXPECT_EQ(Text(dir.File("c.dat")), "c.dat new");
            EXPECT_EQ(Text(dir.File("b.dat.new.corrupt")), "b.dat nex");
        } else {
            EXPECT_EQ(WhichGeneration(dir.Path()), c.expected);
            EXPECT_EQ(Listing(dir.Path()),
                      (std::vector<std::string>{"a.dat", "b.dat", "c.dat", "prefs.json"}));
        }
    }
}

// A record that cannot be used at all: unreadable, a folder, a named pipe, a link to a device. None
// may hang or stop the saves: the commit is undone, the record moved aside as it is, and the next
// commit lands.
TEST(Storage, AnUnusableRecordIsMovedAsideAndTheSavesGoOn) {
    struct Case {
        const char* what;
        const char* note;
    };
    const Case kCases[] = {
        {"unreadable", "could not be read (Input/output error)"},
        {"folder", "is not a regular file but a folder"},
        {"pipe", "is not a regular file but a named pipe"},
        {"device link", "is not a regular file but a symbolic link"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        tarn::test::TempDir dir;
        CutShortAfterTheNewFiles(dir, false);
        const std::string record = dir.File("save.commit");
        const std::string what = c.what;
        if (what == "unreadable") {
            ASSERT_TRUE(Storage::WriteAllText(record, CheckedRecord()));
        } else if (what == "folder") {
            std::filesystem::create_directory(record);
        } else if (what == "pipe") {
            ASSERT_EQ(::mkfifo(record.c_str(), 0644), 0);
        } else {
            std::filesystem::create_symlink("/dev/zero", record);
        }
        std::string note;
        {
            tarn::test::FaultyFileSystem faulty;
            faulty.FailOnPath(eng::StorageFileSystem::Call::Read, "save.commit", EIO);
            ASSERT_TRUE(Storage::Recover(dir.Path(), Names(), note)) << note;
        }
        EXPECT_NE(note.find(c.note), std::string::npos) << note;
        EXPECT_NE(note.find("kept as save.commit.corrupt; the interrupted save was undone"),
                  std::string::npos)
            << note;
        EXPECT_EQ(WhichGeneration(dir.Path()), "old");
        EXPECT_EQ(Listing(dir.Path()),
                  (std::vector<std::string>{"a.dat", "b.dat", "c.dat", "prefs.json", "save.commit.corrupt"}));
        std::string error;
        ASSERT_TRUE(Storage::Commit(dir.Path(), Generation("later"), error)) << error;
        EXPECT_EQ(WhichGeneration(dir.Path()), "later");
        // The kept record is as it was: still a folder, a pipe, a link.
        std::error_code ec;
        const auto kept = std::filesystem::symlink_status(dir.File("save.commit.corrupt"), ec).type();
        const auto expectedKind = what == "folder"        ? std::filesystem::file_type::directory
                                  : what == "pipe"        ? std::filesystem::file_type::fifo
                                  : what == "device link" ? std::filesystem::file_type::symlink
                                                          : std::filesystem::file_type::regular;
        EXPECT_EQ(kept, expectedKind);
    }
}

// Special files where the saves' own names are: a read refuses them at once without opening them
// (a pipe would block, a device never end), and a commit leaves them exactly as they are.
TEST(Storage, SpecialFilesAreRefusedAtOnceAndLeftAsTheyAre) {
    tarn::test::TempDir dir;
    Prepare(dir);
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir.File("zero"));
    std::filesystem::create_symlink(dir.File("pipe"), dir.File("to-pipe"));
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case kCases[] = {{"pipe", "not a regular file but a named pipe"},
                           {"zero", "not a regular file but a device"},
                           {"to-pipe", "not a regular file but a named pipe"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const Storage::ReadResult r = Storage::ReadFile(dir.File(c.name));
        EXPECT_EQ(r.status, Status::Failed);
        EXPECT_TRUE(r.NotRegular());
        EXPECT_EQ(r.Reason(), c.reason);
        EXPECT_FALSE(Storage::ReadAllText(dir.File(c.name)));
    }
    // A pipe under one of a commit's names: the commit is refused before any rename.
    std::filesystem::remove(dir.File("b.dat"));
    ASSERT_EQ(::mkfifo(dir.File("b.dat").c_str(), 0644), 0);
    std::string error;
    EXPECT_FALSE(Storage::Commit(dir.Path(), Generation("new"), error));
    EXPECT_NE(error.find("cannot replace " + dir.File("b.dat") + ": not a regular file but a named pipe"),
              std::string::npos)
        << error;
    EXPECT_EQ(std::filesystem::status(dir.File("b.dat")).type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(Text(dir.File("a.dat")), "a.dat old");
    EXPECT_EQ(Text(dir.File("c.dat")), "c.dat old");
    EXPECT_FALSE(Storage::Exists(dir.File("save.commit")));
    EXPECT_FALSE(Storage::Exists(dir.File("a.dat.new")));
    // A single file is refused as well, and writes never go through a pipe or a link.
    EXPECT_FALSE(Storage::Commit(dir.Path(), {{"b.dat", B("x")}}, error));
    EXPECT_FALSE(Storage::WriteAllText(dir.File("zero"), "x"));
    EXPECT_FALSE(Storage::WriteAllText(dir.File("pipe"), "x"));
    EXPECT_EQ(std::filesystem::symlink_status(dir.File("zero")).type(), std::filesystem::file_type::symlink);
}

// What a commit reports of each file: all written, some, none, or all with a failure after.
TEST(Storage, ACommitReportsWhichFilesItWroteAndWhatFailedAfter) {
    using Call = eng::StorageFileSystem::Call;
    struct Case {
        const char* what;
        Call call;
        const char* path;  // the call fails on this path
        std::vector<std::string> written;
        std::vector<std::string> unwritten;
        const char* after;  // a part of it; "" for none
    };
    const Case kCases[] = {
        {"b.dat cannot be written", Call::Write, "b.dat.new", {}, {"a.dat", "b.dat", "c.dat"}, ""},
        {"b.dat cannot be renamed", Call::Rename, "b.dat.new", {"a.dat"}, {"b.dat", "c.dat"}, ""},
        {"the record cannot be removed",
         Call::Remove,
         "save.commit",
         {"a.dat", "b.dat", "c.dat"},
         {},
         "could not be removed (Input/output error); the next launch removes it"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        tarn::test::TempDir dir;
        Prepare(dir);
        Storage::CommitReport report;
        {
            tarn::test::FaultyFileSystem faulty;
            faulty.FailOnPath(c.call, c.path, EIO);
            report = Storage::CommitReporting(dir.Path(), Generation("new"));
        }
        EXPECT_FALSE(report.ok);
        EXPECT_EQ(report.written, c.written);
        EXPECT_EQ(report.unwritten, c.unwritten);
        if (*c.after) {
            EXPECT_NE(report.after.find(c.after), std::string::npos) << report.after;
        } else {
            EXPECT_EQ(report.after, "");
        }
    }
    // The last folder flush failing: every file written, and it says so.
    tarn::test::TempDir dir;
    Prepare(dir);
    tarn::test::FaultyFileSystem faulty(/*realSyncs=*/false);
    faulty.Clear();
    ASSERT_TRUE(Storage::CommitReporting(dir.Path(), Generation("new")).ok);
    const int syncs = faulty.CallsOf(Call::Sync);
    faulty.Clear();
    faulty.FailAt(Call::Sync, syncs, EIO);
    const Storage::CommitReport report = Storage::CommitReporting(dir.Path(), Generation("newer"));
    EXPECT_EQ(report.written, (std::vector<std::string>{"a.dat", "b.dat", "c.dat"}));
    EXPECT_TRUE(report.unwritten.empty());
    EXPECT_NE(report.after.find("could not be flushed (Input/output error)"), std::string::npos)
        << report.after;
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
