// The save store under machine faults: a kill at any step of a save, every file call failing with
// each error a disk gives, unreadable files, a damaged file that cannot be moved aside, a changed
// save key. Whatever happens, no file the run did not mean to change loses a byte, and the nine
// files are never a mix of two saves.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/host/DeviceInfo.h"
#include "engine/host/Host.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveDataPacker.h"
#include "game/core/save/SaveData_CommonSaveData.h"
#include "game/core/save/SaveData_CourseRelease.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_FishData.h"
#include "game/core/save/SaveData_MissionData.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_SystemData.h"
#include "game/core/save/SaveData_TournamentData.h"
#include "tests/game/core/save/SaveTestSupport.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/SaveRecords.h"

namespace {

using namespace tarn;
using namespace tarn::test;
using Call = eng::StorageFileSystem::Call;

const std::string_view kFaultFileNames[] = {
    SaveData::SystemDataName,       SaveData::PlayerDataName,     SaveData::FishDataName,
    SaveData::MissionDataName,      SaveData::TournamentDataName, SaveData::EventDataName,
    SaveData::CorseReleaseDataName, SaveData::NiftyCloudDataName, SaveData::CommonSaveDataName};

// One value in every record tells the generations apart, so a mix of two saves shows.
void Mark(SaveData& s, int gen) {
    s.systemData->BGMVolume(10 * gen);
    s.playerData->Money(1000 * gen);
    s.fishData->setMaxWeight(0, float(gen));
    s.missionData->setStarNum(CourseType::LakeAcer, 19, gen);
    s.tournamentData->setGoldTrophyNum(4, gen);
    s.eventData->setEventIndexData(16, 2e12 + gen);
    if (gen > 1) s.courseRelease->AddCourseReleaseFlag(CourseType::RedRiver);
    s.m_NiftyCloud->ProfileId("profile-" + std::to_string(gen));
    s.commonSaveData->Version(100000 + gen);
}

std::map<std::string, Bytes> Snapshot(const std::string& folder) {
    eng::StorageWriter::WaitAll();
    std::map<std::string, Bytes> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        files[e.path().filename()] = *eng::Storage::ReadAllBytes(e.path().string());
    }
    return files;
}

class SaveFaults : public SaveFixture {
  protected:
    // Empties the data folder for the next case.
    void FreshFolder() {
        eng::StorageWriter::WaitAll();
        for (const auto& e : std::filesystem::directory_iterator(m_Dir.Path()))
            std::filesystem::remove_all(e);
    }

    // A folder holding generation 1 on disk, a file of another part of the game and a copy kept
    // from an earlier damage; `store` holds generation 2 in memory, not yet saved.
    void Prepare(SaveData& store) {
        store.Load();
        Mark(store, 1);
        ASSERT_TRUE(store.Save());
        ASSERT_TRUE(store.WaitForSave());
        m_Old = Of(store);
        Mark(store, 2);
        m_New = Of(store);
        WriteFile("tarn_prefs.json", Raw("{\"volume\": 3}"));
        WriteFile("player.dat.corrupt", Raw("an earlier damaged copy"));
    }

    // A fresh launch over the folder: "old", "new", or "mixed" when the nine are not one save.
    std::string Launch() {
        SaveData next;
        next.Load();
        const Records r = Of(next);
        if (r == m_Old) return "old";
        if (r == m_New) return "new";
        return "mixed";
    }

    void ExpectOthersUntouched() {
        EXPECT_EQ(ReadFile("tarn_prefs.json"), Raw("{\"volume\": 3}"));
        EXPECT_EQ(ReadFile("player.dat.corrupt"), Raw("an earlier damaged copy"));
    }

    void ExpectNoLeftovers() {
        for (const auto& [name, bytes] : Snapshot(m_Dir.Path())) {
            EXPECT_EQ(name.find(".new"), std::string::npos) << name;
            EXPECT_NE(name, "save.commit");
        }
    }

    Records m_Old, m_New;
};

// --- a kill at every step of a save --------------------------------------------------------------

TEST_F(SaveFaults, AKillAtAnyStepOfASaveLeavesTheNextLaunchAllOldOrAllNew) {
    FaultyFileSystem faulty(/*realSyncs=*/false);
    int steps = 0;
    {
        SaveData store;
        Prepare(store);
        faulty.Clear();
        ASSERT_TRUE(store.Save());
        ASSERT_TRUE(store.WaitForSave());
        steps = faulty.Calls();
    }
    ASSERT_GT(steps, 9 * 4);  // at least open, write, flush and close of each of the nine
    std::map<std::string, int> outcomes;
    for (int n = 1; n <= steps + 1; ++n) {
        SCOPED_TRACE("killed at call " + std::to_string(n) + " of " + std::to_string(steps));
        FreshFolder();
        faulty.Clear();
        SaveData store;
        Prepare(store);
        faulty.Clear();
        faulty.CrashAt(n);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(store.WaitForSave(), n > steps);
        faulty.Clear();
        const std::string seen = Launch();
        EXPECT_NE(seen, "mixed");
        ++outcomes[seen];
        ExpectOthersUntouched();
        ExpectNoLeftovers();
    }
    EXPECT_GT(outcomes["old"], 0);
    EXPECT_GT(outcomes["new"], 0);
}

// --- every call failing with each error ----------------------------------------------------------

TEST_F(SaveFaults, EveryFailingCallOfASaveIsReportedLosesNothingAndTheNextSaveLands) {
    const Call kCalls[] = {Call::Open, Call::Stat,  Call::Read,   Call::Write,
                           Call::Sync, Call::Close, Call::Rename, Call::Remove};
    const int kErrors[] = {EIO, ENOSPC, EACCES, EROFS};
    FaultyFileSystem faulty(/*realSyncs=*/false);
    std::map<int, int> counts;
    {
        SaveData store;
        Prepare(store);
        faulty.Clear();
        ASSERT_TRUE(store.Save());
        ASSERT_TRUE(store.WaitForSave());
        for (Call call : kCalls) counts[int(call)] = faulty.CallsOf(call);
    }
    int failures = 0;
    for (Call call : kCalls) {
        for (int error : kErrors) {
            for (int n = 1; n <= counts[int(call)]; ++n) {
                SCOPED_TRACE("call kind " + std::to_string(int(call)) + " #" + std::to_string(n) + ": " +
                             std::strerror(error));
                FreshFolder();
                faulty.Clear();
                SaveData store;
                Prepare(store);
                eng::LogCapture log;
                faulty.Clear();
                faulty.FailAt(call, n, error);
                ASSERT_TRUE(store.Save());
                const bool landed = store.WaitForSave();
                faulty.Clear();
                if (!landed) {
                    ++failures;
                    // The game says why: the file and the system's reason.
                    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "save failed: "));
                    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, std::strerror(error)));
                    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, m_Dir.Path()));
                }
                ExpectOthersUntouched();
                const std::string seen = Launch();
                EXPECT_NE(seen, "mixed");
                if (landed) {
                    EXPECT_EQ(seen, "new");
                }
                // The game keeps its records, and the next save tries again.
                ASSERT_TRUE(store.Save());
                EXPECT_TRUE(store.WaitForSave());
                EXPECT_EQ(Launch(), "new");
                ExpectOthersUntouched();
                ExpectNoLeftovers();
            }
        }
    }
    EXPECT_GT(failures, 0);
}

// --- faults while loading ------------------------------------------------------------------------

TEST_F(SaveFaults, AFileThatCannotBeReadIsLeftInPlaceAndNeverSavedOver) {
    struct Case {
        Call call;
        int error;
    };
    const Case kCases[] = {{Call::Open, EACCES}, {Call::Open, EIO}, {Call::Stat, EIO}, {Call::Read, EIO}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::strerror(c.error));
        FreshFolder();
        {
            SaveData first;
            Prepare(first);
        }
        const Bytes player = ReadFile(SaveData::PlayerDataName);
        eng::LogCapture log;
        auto& script = Script();
        script.PushInt(3);
        script.PushInt(4);
        SaveData store;
        {
            FaultyFileSystem faulty;
            faulty.FailOnPath(c.call, "player.dat", c.error);
            store.Load();
            // This run starts the player afresh in memory ...
            EXPECT_EQ(store.playerData->Money(), 0);
            EXPECT_EQ(store.playerData->getEquipFace(), 3);
            // ... while the other records load as saved.
            EXPECT_EQ(*store.systemData, m_Old.system);
            EXPECT_EQ(*store.missionData, m_Old.mission);
            store.playerData->Money(777);
            store.systemData->BGMVolume(99);
            EXPECT_FALSE(store.Save());  // the player record is not handed over
            EXPECT_FALSE(store.WaitForSave());
        }
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                                 std::string("player.dat cannot be read (") + std::strerror(c.error) + ")"));
        EXPECT_FALSE(log.Contains("could not be read"));  // not damage: nothing is kept aside
        EXPECT_EQ(ReadFile(SaveData::PlayerDataName), player);
        EXPECT_FALSE(FileExists("player.dat.corrupt.1"));
        ExpectOthersUntouched();
        SaveData next;
        next.Load();
        EXPECT_EQ(*next.playerData, m_Old.player);
        EXPECT_EQ(next.systemData->BGMVolume(), 99);  // the readable files were saved
    }
}

TEST_F(SaveFaults, AnUnreadableFishFileIsLeftInPlaceToo) {
    SaveData first;
    Prepare(first);
    const Bytes fish = ReadFile(SaveData::FishDataName);
    SaveData store;
    eng::LogCapture log;
    {
        FaultyFileSystem faulty;
        faulty.FailOnPath(Call::Read, "fish.dat", EIO);
        store.Load();
    }
    EXPECT_EQ(*store.fishData, SaveData::FishData());
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, std::string("fish.dat cannot be read (") + std::strerror(EIO)));
    store.fishData->setMaxWeight(3, 9.0f);
    EXPECT_FALSE(store.Save());
    store.WaitForSave();
    EXPECT_EQ(ReadFile(SaveData::FishDataName), fish);
}

TEST_F(SaveFaults, AnInterruptedSaveWhoseRecordCannotBeReadIsUndoneAndTheSavesGoOn) {
    SaveData first;
    Prepare(first);
    // A save cut short after its record: the new player file waits beside the old one.
    ASSERT_TRUE(eng::Storage::WriteAllBytes(PathOf("player.dat.new"), Raw("new bytes")));
    const std::string record = "tarn-commit 1\n1\nplayer.dat\n";
    WriteFile("save.commit", Raw(record));
    eng::LogCapture log;
    SaveData store;
    {
        FaultyFileSystem faulty;
        faulty.FailOnPath(Call::Read, "save.commit", EIO);
        store.Load();
    }
    // Nothing it lists can be trusted: the old files stand, the record is kept aside, and the log
    // says so.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "could not be read (" + std::string(std::strerror(EIO)) +
                                                         ") and was kept as save.commit.corrupt"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "the interrupted save was undone"));
    EXPECT_EQ(Of(store), m_Old);
    EXPECT_EQ(ReadFile("save.commit.corrupt"), Raw(record));
    EXPECT_FALSE(FileExists("player.dat.new"));
    // And the saves go on.
    Mark(store, 3);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.WaitForSave());
    SaveData next;
    next.Load();
    EXPECT_EQ(next.playerData->Money(), 3000);
    ExpectOthersUntouched();
}

// A named pipe, a device or a folder under a save's name, the commit record's name: refused at
// once (a pipe would hang the load), kept as it is, said once, and the rest plays and saves on.
TEST_F(SaveFaults, SpecialFilesUnderTheSaveNamesAreLeftAloneAndTheGamePlaysOn) {
    const char* kKinds[] = {"pipe", "device", "folder"};
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        FreshFolder();
        {
            SaveData first;
            Prepare(first);
        }
        const std::string k = kind;
        for (const char* name : {"mission.dat", "save.commit"}) {
            const std::string path = PathOf(name);
            std::filesystem::remove(path);
            if (k == "pipe") {
                ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            } else if (k == "device") {
                std::filesystem::create_symlink("/dev/zero", path);
            } else {
                std::filesystem::create_directory(path);
            }
        }
        eng::LogCapture log;
        SaveData store;
        store.Load();
        EXPECT_TRUE(log.Contains(
            eng::LogLevel::Error,
            k == "folder" ? "mission.dat cannot be read (" + std::string(std::strerror(EISDIR))
            : k == "pipe" ? std::string("mission.dat cannot be read (not a regular file but a named pipe)")
                          : std::string("mission.dat cannot be read (not a regular file but a device)")));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "the commit record is not a regular file but"));
        EXPECT_EQ(*store.playerData, m_Old.player);
        store.playerData->Money(4321);
        EXPECT_FALSE(store.Save());  // all but the mission record
        EXPECT_FALSE(store.WaitForSave());
        store.Save();
        store.WaitForSave();
        EXPECT_EQ(log.Count("mission.dat"), 1u) << "said once";
        const auto type = std::filesystem::symlink_status(PathOf("mission.dat")).type();
        EXPECT_EQ(type, k == "pipe"     ? std::filesystem::file_type::fifo
                        : k == "device" ? std::filesystem::file_type::symlink
                                        : std::filesystem::file_type::directory);
        EXPECT_EQ(std::filesystem::symlink_status(PathOf("save.commit.corrupt")).type(), type);
        SaveData next;
        next.Load();
        EXPECT_EQ(next.playerData->Money(), 4321);
        ExpectOthersUntouched();
        std::filesystem::remove(PathOf("mission.dat"));
        std::filesystem::remove(PathOf("save.commit.corrupt"));
    }
}

// What the final word of a run says, from what the writer reports of each file.
TEST_F(SaveFaults, TheSaveOutcomeNamesTheFilesWrittenAndNot) {
    SaveData store;
    Prepare(store);
    {
        FaultyFileSystem faulty;
        faulty.FailOnPath(Call::Rename, "event.dat.new", EIO);
        ASSERT_TRUE(store.Save());
        const SaveData::SaveOutcome o = store.WaitForSaveOutcome();
        EXPECT_FALSE(o.ok);
        // In the order of the save: system, player, fish, mission, tournament reached the disk.
        EXPECT_EQ(o.written, (std::vector<std::string>{"system.dat", "player.dat", "fish.dat", "mission.dat",
                                                       "tournament.dat"}));
        EXPECT_EQ(o.unwritten,
                  (std::vector<std::string>{"event.dat", "corseRelease.dat", "cloudpack.dat", "common.dat"}));
        EXPECT_EQ(
            o.Describe().rfind("the final save was only partly written: system.dat, player.dat, fish.dat, "
                               "mission.dat, tournament.dat written; event.dat, corseRelease.dat, "
                               "cloudpack.dat, common.dat not written (cannot replace ",
                               0),
            0u)
            << o.Describe();
    }
    EXPECT_EQ(Launch(), "new");  // the next launch finishes it
    {
        FaultyFileSystem faulty;
        faulty.FailOnPath(Call::Remove, "save.commit", EACCES);
        ASSERT_TRUE(store.Save());
        const SaveData::SaveOutcome o = store.WaitForSaveOutcome();
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.written.size(), 9u);
        EXPECT_TRUE(o.unwritten.empty());
        EXPECT_NE(o.Describe().find("the final save wrote all 9 files"), std::string::npos) << o.Describe();
        EXPECT_NE(
            o.Describe().find("but the commit record " + PathOf("save.commit") + " could not be removed (" +
                              std::strerror(EACCES) + "); the next launch removes it"),
            std::string::npos)
            << o.Describe();
    }
    ASSERT_TRUE(store.Save());
    const SaveData::SaveOutcome o = store.WaitForSaveOutcome();
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(o.written.size(), 9u);
}

// Saves made inside a batch reach the disk as one commit when the batch ends, the latest bytes
// of each file winning; nothing is handed over before.
TEST_F(SaveFaults, SavesInsideABatchAreOneCommit) {
    SaveData store;
    Prepare(store);
    class CountingRecords : public FaultyFileSystem {
      public:
        int Open(const std::string& path, int flags, int mode) override {
            if ((flags & O_WRONLY) && path.size() >= 11 &&
                path.compare(path.size() - 11, 11, "save.commit") == 0)
                ++records;
            return FaultyFileSystem::Open(path, flags, mode);
        }
        std::atomic<int> records{0};
    };
    CountingRecords counting;
    {
        SaveData::Batch batch(store);
        store.playerData->Money(10);
        store.Save();
        {
            SaveData::Batch inner(store);
            store.playerData->Money(20);
            store.SaveFishData();
            store.Save();
        }
        store.playerData->Money(30);
        store.Save();
        eng::StorageWriter::WaitAll();
        EXPECT_EQ(counting.Calls(), 0) << "nothing is written before the batch ends";
    }
    EXPECT_TRUE(store.WaitForSave());
    EXPECT_EQ(counting.records.load(), 1);
    SaveData next;
    next.Load();
    EXPECT_EQ(next.playerData->Money(), 30);
}

TEST_F(SaveFaults, ASaveCutShortAfterItsRecordIsFinishedByTheNextSaveOrLaunch) {
    SaveData store;
    Prepare(store);
    {
        FaultyFileSystem faulty;
        faulty.FailOnPath(Call::Rename, "mission.dat.new", EIO);
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.WaitForSave());
    }
    // Three files were replaced before the failure; the record lets the rest follow.
    EXPECT_TRUE(FileExists("save.commit"));
    EXPECT_EQ(Launch(), "new");
    ExpectNoLeftovers();
    ExpectOthersUntouched();
}

TEST_F(SaveFaults, DeletingTheDataSettlesACutShortSaveFirst) {
    SaveData store;
    Prepare(store);
    {
        FaultyFileSystem faulty;
        faulty.FailOnPath(Call::Rename, "mission.dat.new", EIO);
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.WaitForSave());
    }
    store.DeleteData();
    for (auto name : kFaultFileNames) EXPECT_FALSE(FileExists(name)) << name;
    ExpectNoLeftovers();
    SaveData fresh;
    fresh.Load();
    EXPECT_EQ(fresh.playerData->Money(), 0);  // nothing of the cut-short save comes back
    ExpectOthersUntouched();
}

// --- damaged files -------------------------------------------------------------------------------

TEST_F(SaveFaults, EachDamageIsKeptUnderANewNameBeforeTheRecordIsReplaced) {
    SaveData first;
    Prepare(first);
    EXPECT_TRUE(FileExists("player.dat.corrupt"));  // an earlier copy is already there
    const Bytes kDamage[] = {Raw("first damage"), Raw("second damage")};
    const char* const kKept[] = {"player.dat.corrupt.1", "player.dat.corrupt.2"};
    for (int i = 0; i < 2; ++i) {
        WriteFile(SaveData::PlayerDataName, kDamage[i]);
        eng::LogCapture log;
        SaveData store;
        store.Load();
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, std::string("kept as ") + kKept[i]));
        EXPECT_EQ(store.playerData->Money(), 0);
        EXPECT_TRUE(store.WaitForSave());
    }
    ExpectOthersUntouched();
    EXPECT_EQ(ReadFile(kKept[0]), kDamage[0]);
    EXPECT_EQ(ReadFile(kKept[1]), kDamage[1]);
}

TEST_F(SaveFaults, ADamagedFileThatCannotBeKeptAsideStaysAndIsNotSavedOver) {
    SaveData first;
    Prepare(first);
    WriteFile(SaveData::MissionDataName, Raw("damaged"));
    eng::LogCapture log;
    SaveData store;
    {
        FaultyFileSystem faulty;
        faulty.FailOnPath(Call::Rename, "mission.dat", EROFS);
        store.Load();
        EXPECT_EQ(*store.missionData, SaveData::MissionData());
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.WaitForSave());
    }
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, std::string("could not be kept aside (") + std::strerror(EROFS)));
    EXPECT_EQ(ReadFile(SaveData::MissionDataName), Raw("damaged"));
    EXPECT_FALSE(FileExists("mission.dat.corrupt"));
    ExpectOthersUntouched();
}

TEST_F(SaveFaults, AFileLargerThanAnyRecordIsDamageNotAnAllocation) {
    SaveData first;
    Prepare(first);
    struct Case {
        std::string_view name;
        size_t size;
        std::string reason;
    };
    const Case kCases[] = {
        {SaveData::PlayerDataName, SaveData::MaxEncryptedFileBytes + 1,
         "1048577 bytes, more than any record"},
        {SaveData::FishDataName, 5000000, "5000000 bytes where 914 belong"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.name, Bytes(c.size, 0x10));
        eng::LogCapture log;
        SaveData store;
        {
            // Refused from its size: a read of it would fail and show as an unreadable file.
            FaultyFileSystem faulty;
            faulty.FailOnPath(Call::Read, std::string(c.name), EIO);
            store.Load();
        }
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.reason));
        std::filesystem::remove(PathOf(std::string(c.name) + ".corrupt.1"));
    }
}

// --- a save key that does not match the files -----------------------------------------------------

TEST_F(SaveFaults, FilesOfAnotherKeyAreAllLeftAsTheyAreAndNothingIsSaved) {
    const std::string otherKey(32, 'q');
    {
        SaveData first;
        Prepare(first);
    }
    // The same records encrypted with a key that is not the setting's.
    for (std::string_view name : kFaultFileNames) {
        if (name == SaveData::FishDataName) continue;
        WriteFile(name, EncryptedFile(DecryptFile(ReadFile(name)), otherKey));
    }
    const auto before = Snapshot(m_Dir.Path());
    eng::LogCapture log;
    SaveData store;
    store.Load();
    EXPECT_TRUE(store.SavingBlocked());
    EXPECT_EQ(*store.fishData, m_Old.fish);  // the raw fish file needs no key
    store.playerData->Money(5);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.WaitForSave());
    EXPECT_FALSE(store.SaveNiftyCloudData());
    store.DeleteData();
    EXPECT_EQ(Snapshot(m_Dir.Path()), before);
    EXPECT_EQ(log.Count("the key is not the one that wrote them"), 1u);
    EXPECT_EQ(log.Count("could not be read"), 0u);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(SaveSettings::EncryptKey()), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(otherKey), std::string::npos) << line.text;
    }
}

TEST_F(SaveFaults, OneFileOfAnotherKeyAmongGoodOnesIsDamage) {
    const std::string otherKey(32, 'q');
    {
        SaveData first;
        Prepare(first);
    }
    WriteFile(SaveData::EventDataName,
              EncryptedFile(DecryptFile(ReadFile(SaveData::EventDataName)), otherKey));
    eng::LogCapture log;
    SaveData store;
    store.Load();
    EXPECT_FALSE(store.SavingBlocked());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "event.dat could not be read (it does not decrypt"));
    EXPECT_EQ(*store.playerData, m_Old.player);
    EXPECT_TRUE(FileExists("event.dat.corrupt"));
}

TEST_F(SaveFaults, TheKeyIsJudgedOnlyWhenTwoFilesOrMoreCouldTellIt) {
    const std::string otherKey(32, 'q');
    struct Case {
        int files;  // encrypted files present, all of another key
        bool blocked;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.files);
        FreshFolder();
        const std::string_view names[] = {SaveData::PlayerDataName, SaveData::CommonSaveDataName};
        SaveData::PlayerData player;
        player.Money(31);
        WriteFile(names[0], EncryptedFile(SaveDataPacker::Pack(player), otherKey));
        if (c.files == 2)
            WriteFile(names[1], EncryptedFile(SaveDataPacker::Pack(SaveData::CommonSaveData()), otherKey));
        SaveData store;
        store.Load();
        EXPECT_EQ(store.SavingBlocked(), c.blocked);
        // A lone file that does not open is damage: it is kept and the others start afresh.
        EXPECT_EQ(FileExists("player.dat.corrupt"), !c.blocked);
        EXPECT_EQ(FileExists(SaveData::SystemDataName), !c.blocked);
    }
}

// --- the writer thread and the engine -------------------------------------------------------------

class SaveOnPause : public ::testing::Test {
  protected:
    TempDir dir;
};

TEST_F(SaveOnPause, APauseReturnsOnlyOnceItsSaveIsOnDisk) {
    eng::EngineConfig config;
    config.dataFolder = dir.Path();
    auto engine = std::make_unique<eng::Engine>(config);
    eng::Host::SetDevice(std::make_unique<eng::DesktopDeviceInfo>("en", "1.0.0"));
    eng::SceneManager::RegisterScene(
        "Title", [](eng::Scene&) { eng::GameObject::Create("GameManager")->AddComponent<GameManager>(); });
    eng::SceneManager::LoadSceneImmediate("Title");
    for (int money = 1; money <= 20; ++money) {
        GameManager::Instance()->GetSaveData().playerData->Money(money);
        engine->SendApplicationPause(true);
        // Read straight from the disk, with no wait of our own.
        auto bytes = eng::Storage::ReadAllBytes(dir.File("player.dat"));
        ASSERT_TRUE(bytes);
        const Bytes plain = DecryptFile(*bytes);
        SaveData::PlayerData read;
        std::string reason;
        ASSERT_TRUE(SaveDataPacker::Unpack(plain.data(), plain.size(), read, reason)) << reason;
        EXPECT_EQ(read.Money(), money);
        engine->SendApplicationPause(false);
    }
    EXPECT_TRUE(GameManager::Instance()->GetSaveData().WaitForSave());
    engine.reset();
}

}  // namespace
