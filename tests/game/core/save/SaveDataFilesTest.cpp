/*
 * Checks how SaveData moves its nine records between memory and disk, by running real loads and
 * saves in the fixture's data folder and inspecting the bytes left there. Many tests follow one
 * path: Load a store so that its records and first-run files exist, change and save some records,
 * then Load another store, whose contents can only have come from the files. A save call hands its
 * work to a writer, and WaitForSave tells how the writing ended. The data folder, resource root
 * and save key setting are reached through static calls and outlive a store, so tests that swap
 * the resource root restore it and reload the setting.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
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
#include "game/menus/EventBingoCardGUI.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace {

using namespace tarn;
using namespace tarn::test;

const std::string_view kEncryptedNames[] = {SaveData::SystemDataName,     SaveData::PlayerDataName,
                                            SaveData::MissionDataName,    SaveData::TournamentDataName,
                                            SaveData::EventDataName,      SaveData::CorseReleaseDataName,
                                            SaveData::CommonSaveDataName, SaveData::NiftyCloudDataName};

// The order carries no meaning for the store, but the tests that snapshot files into `before`
// compare them by index against this array, so both loops have to walk it the same way.
const std::string_view kAllNames[] = {
    SaveData::SystemDataName,       SaveData::PlayerDataName,     SaveData::FishDataName,
    SaveData::MissionDataName,      SaveData::TournamentDataName, SaveData::EventDataName,
    SaveData::CorseReleaseDataName, SaveData::NiftyCloudDataName, SaveData::CommonSaveDataName};

// Reads four bytes with the lowest first: 10 00 00 00 gives 16. Each byte is widened before the
// shift so the top one cannot run into a sign bit. There is no bounds check, so callers establish
// the size first.
uint32_t LE32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// Overwrites `bytes` bytes in place, lowest first, and never grows the buffer, which must already
// reach past the last one. For example 56700 (0xdd7c) over four bytes becomes 7c dd 00 00.
void PutLE(Bytes& b, size_t at, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// Every record away from its first-run values, so a reload shows what was read.
void FillDistinctValues(SaveData& s) {
    s.systemData->BGMVolume(10);
    s.systemData->NowDayTime(*DateTime::FromParts(2024, 5, 6, 7, 8, 9, 10));
    s.playerData->Money(1234);
    s.playerData->LV(12);
    s.playerData->Name("angler");
    // Comes to 140000080. The small tail of 80 would vanish if the value were rounded to whole
    // units of 10000000 on its way through the file.
    s.playerData->setWeeklyExpIndex(3, 14 * 10000000LL + 80);
    s.fishData->setMaxWeight(0, 5.678f);
    // Too large for 32 bits, so a reload that narrowed the value would show up as a difference.
    s.fishData->setWeeklyFishDataIndex(2, 4, 1505000003200);
    s.missionData->setStarNum(CourseType::LakeAcer, 19, 3);
    s.tournamentData->setGoldTrophyNum(4, 12);
    s.eventData->setBingoType(4, EventBingoCardGUI::BingoType::Pike_Middle);
    s.eventData->setEventIndexData(16, 2e12 + 40);
    s.courseRelease->AddCourseReleaseFlag(CourseType::RedRiver);
    s.m_NiftyCloud->ProfileId("profile-1");
    s.m_NiftyCloud->UserId("user0001");
    s.commonSaveData->Version(100203);
}

// Compares the records by value, not by pointer, so both stores must have been loaded. `except`
// names the one record that is expected to differ, such as the one whose file was damaged. The
// checks are EXPECTs, so one run reports every record that differs.
void ExpectSameRecords(const SaveData& a, const SaveData& b, std::string_view except = "") {
    if (except != SaveData::SystemDataName) {
        EXPECT_EQ(*a.systemData, *b.systemData) << "SaveData::SystemDataName";
    }
    if (except != SaveData::PlayerDataName) {
        EXPECT_EQ(*a.playerData, *b.playerData) << "SaveData::PlayerDataName";
    }
    if (except != SaveData::FishDataName) {
        EXPECT_EQ(*a.fishData, *b.fishData) << "SaveData::FishDataName";
    }
    if (except != SaveData::MissionDataName) {
        EXPECT_EQ(*a.missionData, *b.missionData) << "SaveData::MissionDataName";
    }
    if (except != SaveData::TournamentDataName) {
        EXPECT_EQ(*a.tournamentData, *b.tournamentData) << "SaveData::TournamentDataName";
    }
    if (except != SaveData::EventDataName) {
        EXPECT_EQ(*a.eventData, *b.eventData) << "SaveData::EventDataName";
    }
    if (except != SaveData::CorseReleaseDataName) {
        EXPECT_EQ(*a.courseRelease, *b.courseRelease) << "SaveData::CorseReleaseDataName";
    }
    if (except != SaveData::NiftyCloudDataName) {
        EXPECT_EQ(*a.m_NiftyCloud, *b.m_NiftyCloud) << "SaveData::NiftyCloudDataName";
    }
    if (except != SaveData::CommonSaveDataName) {
        EXPECT_EQ(*a.commonSaveData, *b.commonSaveData) << "SaveData::CommonSaveDataName";
    }
}

using SaveStoreFiles = SaveFixture;

// Separates the two ways files come into being: Load on an empty folder writes eight of them as it
// creates the records, while the ids file appears only with a full Save.
TEST_F(SaveStoreFiles, FirstLaunchWritesEightFilesAndTheIdsWaitForTheNextSave) {
    LinkRecorder link;
    link.Install();
    auto& script = Script();
    // A new player record takes its face and then its clothes from the script, so the order of
    // these two pushes decides which value lands where.
    script.PushInt(7);   // face
    script.PushInt(12);  // clothes
    SaveData store;
    store.Load();

    for (auto name : kAllNames) {
        // The comparison is itself the expected value: false for the ids file, true for the other
        // eight.
        EXPECT_EQ(FileExists(name), name != SaveData::NiftyCloudDataName) << name;
    }
    EXPECT_EQ(link.debugLines,
              (std::vector<std::string>{"new system data created.", "new player data created.",
                                        "new Common data created."}));
    EXPECT_EQ(link.saves, 0);  // the first-run steps write their own files only

    EXPECT_TRUE(store.Save());
    for (auto name : kAllNames) EXPECT_TRUE(FileExists(name)) << name;
}

TEST_F(SaveStoreFiles, FirstRunRecordsHoldTheirStartingValues) {
    auto& script = Script();
    script.PushInt(7);
    script.PushInt(12);
    SaveData store;
    store.Load();

    const auto& p = *store.playerData;
    EXPECT_EQ(p.lureLv, (std::array<int32_t, 10>{1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(p.isBoatPurchased, (std::array<bool, 6>{true, false, false, false, false, false}));
    EXPECT_EQ(p.getEquipBoat(), BoatType::Boat00);
    // Indices 0 to 3 start as purchased and 4 to 19 do not. The equipped face 7 and clothes 12
    // come from the script and lie outside that range, so equipping is not tied to purchase here.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(p.getFacePurchased(i), i < 4) << i;
        EXPECT_EQ(p.getClothesPurchased(i), i < 4) << i;
    }
    EXPECT_EQ(p.getEquipFace(), 7);
    EXPECT_EQ(p.getEquipClothes(), 12);
    EXPECT_EQ(p.LV(), 1);
    // The enum value of CircleLake is 1. In the bytes searched for below, MessagePack's 0xaa
    // announces a ten-letter text, 0x81 a map with one entry and 0xa7 a seven-letter text, so the
    // course is stored as a small map and not as a bare number.
    EXPECT_EQ(p.CourseType(), CourseType::CircleLake);
    // The file itself carries the course as {"value__": 1}.
    EXPECT_TRUE(Contains(DecryptFile(ReadFile(SaveData::PlayerDataName)),
                         Bytes{0xaa} + Raw("courseType") + Bytes{0x81, 0xa7} + Raw("value__") + Bytes{0x01}));

    EXPECT_EQ(*store.systemData, SaveData::SystemData());
    EXPECT_EQ(*store.missionData, SaveData::MissionData());
    EXPECT_EQ(*store.tournamentData, SaveData::TournamentData());
    EXPECT_EQ(*store.eventData, SaveData::EventData());
    EXPECT_EQ(*store.fishData, SaveData::FishData());
    EXPECT_EQ(*store.m_NiftyCloud, SaveData::NiftyCloudData());
    EXPECT_EQ(*store.commonSaveData, SaveData::CommonSaveData());
    // Compared with a written-out array because these flags follow from the player's level: at
    // level 1 only index 1, CircleLake, is open.
    EXPECT_EQ(store.courseRelease->CourseReleaseFlag(),
              (std::array<bool, 6>{false, true, false, false, false, false}));
    // The fish file is plain fixed-size binary without IV or cipher, so an untouched record is
    // simply 914 zero bytes.
    EXPECT_EQ(ReadFile(SaveData::FishDataName), Bytes(914, 0x00));
}

TEST_F(SaveStoreFiles, SystemFileLayout) {
    SaveData store;
    store.Load();
    const Bytes file = ReadFile(SaveData::SystemDataName);
    // The total is 4 bytes of IV length, 16 of IV, 4 of cipher length and 240 of cipher. This has
    // to be an ASSERT, since the reads below index into the file without checking.
    ASSERT_EQ(file.size(), 264u);
    EXPECT_EQ(LE32(file, 0), 16u);
    const std::string iv(file.begin() + 4, file.begin() + 20);
    // The IV is stored as text drawn from PasswordChars, so finding no character outside that set
    // proves all 16 are allowed ones.
    EXPECT_EQ(iv.find_first_not_of(SaveData::PasswordChars), std::string::npos) << iv;
    // The cipher comes in blocks of 16: 232 plain bytes fill fourteen blocks and half of a
    // fifteenth, which padding completes to 240.
    EXPECT_EQ(LE32(file, 20), 240u);
    const Bytes plain = DecryptFile(file);
    EXPECT_EQ(plain.size(), 232u);
    EXPECT_EQ(plain, SaveDataPacker::Pack(SaveData::SystemData()));
}

TEST_F(SaveStoreFiles, EverySaveDrawsANewIv) {
    SaveData store;
    store.Load();
    const Bytes first = ReadFile(SaveData::CommonSaveDataName);
    ASSERT_TRUE(store.SaveCommonData());
    const Bytes second = ReadFile(SaveData::CommonSaveDataName);
    EXPECT_NE(first, second);
    // Bytes 4 to 19 are the IV. Comparing them apart from the whole file shows that the IV itself
    // changed, while the equal plain texts below show that nothing else did.
    EXPECT_NE(Bytes(first.begin() + 4, first.begin() + 20), Bytes(second.begin() + 4, second.begin() + 20));
    EXPECT_EQ(DecryptFile(first), DecryptFile(second));
}

TEST_F(SaveStoreFiles, SecondLaunchReadsEveryRecordBackAndWritesNothing) {
    SaveData first;
    first.Load();
    FillDistinctValues(first);
    ASSERT_TRUE(first.Save());
    std::vector<Bytes> before;
    // A rewritten encrypted file would get a new IV and so different bytes even for equal
    // contents. Comparing raw bytes later therefore reveals a needless write.
    for (auto name : kAllNames) before.push_back(ReadFile(name));

    LinkRecorder link;
    // Installed only after the first store has finished, so the first-run messages of that store
    // are not recorded and the list can be expected to stay empty.
    link.Install();
    SaveData second;
    second.Load();
    ExpectSameRecords(first, second);
    EXPECT_TRUE(link.debugLines.empty());
    for (size_t i = 0; i < std::size(kAllNames); ++i)
        EXPECT_EQ(ReadFile(kAllNames[i]), before[i]) << kAllNames[i];
}

TEST_F(SaveStoreFiles, AShrunkenRecordReadsBackAsSaved) {
    SaveData store;
    store.Load();
    // Long enough to add many cipher blocks, so the file for the one-letter name must come out
    // clearly shorter.
    store.playerData->Name(std::string(300, 'n'));
    ASSERT_TRUE(store.SavePlayerData());
    const size_t longSize = ReadFile(SaveData::PlayerDataName).size();
    store.playerData->Name("n");
    ASSERT_TRUE(store.SavePlayerData());
    EXPECT_LT(ReadFile(SaveData::PlayerDataName).size(), longSize);  // no stale tail
    SaveData again;
    again.Load();
    EXPECT_EQ(again.playerData->Name(), "n");
}

// With the release file gone, Load rebuilds the flags from the level in the player file and writes
// them out again.
TEST_F(SaveStoreFiles, CourseReleasesOfAMissingFileFollowThePlayersLevel) {
    struct Case {
        int level;
        std::array<bool, 6>
            released;  // ThunderLake, CircleLake, NorthWetland, LakeAcer, SouthWetland, RedRiver
    };
    // Levels 2 and 3 pin the opening of ThunderLake from both sides, and 9 and 10 do so for
    // RedRiver. NorthWetland, LakeAcer and SouthWetland are only shown to open somewhere in 4 to
    // 5, 6 to 7 and 8 to 9. Level 99 shows that nothing closes again.
    const Case kCases[] = {
        {1, {false, true, false, false, false, false}}, {2, {false, true, false, false, false, false}},
        {3, {true, true, false, false, false, false}},  {5, {true, true, true, false, false, false}},
        {7, {true, true, true, true, false, false}},    {9, {true, true, true, true, true, false}},
        {10, {true, true, true, true, true, true}},     {99, {true, true, true, true, true, true}},
    };
    for (const auto& c : kCases) {
        SaveData setup;
        // The cases share one folder, so from the second case on this reads the files left by the
        // case before, including the release file that the Delete below needs to find.
        setup.Load();
        setup.playerData->LV(c.level);
        // Saves the player record alone. The release file is then deleted, so the next store has
        // only the level to go by.
        ASSERT_TRUE(setup.SavePlayerData());
        ASSERT_TRUE(eng::Storage::Delete(PathOf(SaveData::CorseReleaseDataName)));
        SaveData store;
        store.Load();
        EXPECT_EQ(store.courseRelease->CourseReleaseFlag(), c.released) << "level " << c.level;
        EXPECT_TRUE(FileExists(SaveData::CorseReleaseDataName));
    }
}

TEST_F(SaveStoreFiles, HandWrittenFishFile) {
    // Layout: three tables of 13 four-byte numbers at 0, 52 and 104, then 6 courses of 5 one-byte
    // flags at 156, then 7 day slots of 13 eight-byte numbers at 186. That adds up to 156 + 30 +
    // 728 = 914. The long values are packed without alignment, as 186 is no multiple of 8.
    Bytes file(914, 0x00);
    PutLE(file, 0, 56700, 4);                                // maxWeight of kind 0
    PutLE(file, 52 + 12 * 4, 3200, 4);                       // maxLength of kind 12
    PutLE(file, 104 + 5 * 4, 99999, 4);                      // monsterSizeNum of kind 5: the most
    file[156 + 2 * 5 + 4] = 1;                               // course 2, slot 4
    PutLE(file, 186 + (3 * 13 + 7) * 8, 1505000003200, 8);   // day slot 3, kind 7
    PutLE(file, 186 + (6 * 13 + 12) * 8, 1600000000002, 8);  // the last long
    WriteFile(SaveData::FishDataName, file);

    SaveData store;
    store.LoadFishData();
    const auto& f = *store.fishData;
    // The weight is stored in hundredths, so 56700 reads as 567.0, and likewise the length 3200 as
    // 32.0.
    EXPECT_FLOAT_EQ(f.getMaxWeight(0), 567.0f);
    EXPECT_FLOAT_EQ(f.getMaxLength(12), 32.0f);
    EXPECT_EQ(f.getMonsterSizeFishing(5), 99999);
    EXPECT_TRUE(f.getFishFlag(2, 4));
    // The neighbouring slot stays clear, which catches an index that is off by one; the check of
    // day slot 2 below does the same for the long values.
    EXPECT_FALSE(f.getFishFlag(2, 3));
    // The getter takes the kind first and the day slot second, the reverse of
    // setWeeklyFishDataIndex.
    EXPECT_EQ(f.getWeeklyFishData(7, 3), 1505000003200);
    EXPECT_EQ(f.getWeeklyFishData(12, 6), 1600000000002);
    EXPECT_EQ(f.getWeeklyFishData(7, 2), 0);

    // Saving must reproduce the hand-made file byte for byte, so reading and writing agree on
    // every offset and the hundredths survive the trip through float.
    ASSERT_TRUE(store.SaveFishData());
    EXPECT_EQ(ReadFile(SaveData::FishDataName), file);
}

TEST_F(SaveStoreFiles, FishFileWritesTheRecordAtItsOffsets) {
    SaveData::FishData f;
    // Stored as 567 and not 568: the part beyond hundredths is cut off, not rounded.
    f.setMaxWeight(1, 5.678f);
    // A boundary case for that cut. 0.29f lies slightly below 0.29, and multiplied by 100 in float
    // it rounds up to exactly 29, whereas the same product in double stays just under 29 and would
    // be cut to 28.
    f.setMaxLength(0, 0.29f);
    f.setFishFlag(5, 0, true);
    // Eight different bytes, so a wrong byte order or a half-written value cannot pass unnoticed.
    // Day slot 6 with kind 12 is the last entry, at 186 + 90 * 8 = 906, ending exactly at 914.
    f.setWeeklyFishDataIndex(6, 12, 0x0102030405060708);
    Bytes bytes;
    f.Save(bytes);
    ASSERT_EQ(bytes.size(), 914u);
    Bytes expected(914, 0x00);
    PutLE(expected, 4, 567, 4);
    PutLE(expected, 52, 29, 4);
    // Course 5, slot 0 is flag 5 * 5 + 0 = 25 of the table at 156.
    expected[156 + 25] = 1;
    PutLE(expected, 186 + (6 * 13 + 12) * 8, 0x0102030405060708, 8);
    EXPECT_EQ(bytes, expected);
}

TEST_F(SaveStoreFiles, DeleteDataRemovesTheNineFilesAndSkipsMissingOnes) {
    SaveData store;
    store.Load();
    // Load alone leaves the ids file unwritten, so a full save is needed before there are nine
    // files to delete.
    ASSERT_TRUE(store.Save());
    store.DeleteData();
    for (auto name : kAllNames) EXPECT_FALSE(FileExists(name)) << name;
    // Runs on a folder that no longer holds any of the files, so a missing one must not stop the
    // call.
    store.DeleteData();
    EXPECT_TRUE(store.playerData);  // the records in memory are left alone
}

TEST_F(SaveStoreFiles, AnInterruptedWriteLeavesTheOldFile) {
    SaveData store;
    store.Load();
    store.missionData->setStarNum(CourseType::CircleLake, 0, 2);
    ASSERT_TRUE(store.Save());
    std::vector<Bytes> before;
    for (auto name : kAllNames) before.push_back(ReadFile(name));

    // The new copy cannot be made, as when the disk fails mid-write.
    std::filesystem::create_directory(PathOf("mission.dat.new"));
    // New contents go to a file ending in .new before they take the old one's place. The directory
    // now occupying that name cannot be opened for writing, which gives the EISDIR expected in the
    // log.
    store.missionData->setStarNum(CourseType::CircleLake, 1, 3);
    store.playerData->Money(500);
    eng::LogCapture log;
    EXPECT_TRUE(store.SaveMissionData());  // handed to the writer
    // The failure surfaces here and not in the return value above, which only says that the write
    // was accepted.
    EXPECT_FALSE(store.WaitForSave());
    // The full save also carries the changed money. Although nothing blocks player.dat itself, the
    // failed mission file must hold it back too, or the two files would describe different
    // moments.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.WaitForSave());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, PathOf("mission.dat.new") + ": " + std::strerror(EISDIR)));
    // None of the nine changed: the save is all or nothing.
    for (size_t i = 0; i < std::size(kAllNames); ++i)
        EXPECT_EQ(ReadFile(kAllNames[i]), before[i]) << kAllNames[i];
    // Clears the obstacle; until then every attempt to write the mission file would fail again.
    std::filesystem::remove(PathOf("mission.dat.new"));

    SaveData again;
    again.Load();
    EXPECT_EQ(again.missionData->getStarNum(CourseType::CircleLake, 0), 2);
    EXPECT_EQ(again.missionData->getStarNum(CourseType::CircleLake, 1), 0);
    EXPECT_EQ(again.playerData->Money(), 0);
    // The next save tries again.
    EXPECT_TRUE(store.Save());
    // A failed save does not stick: the changes are still in the store's memory and reach the disk
    // now. Waiting also makes sure the files are complete before the third store reads them.
    EXPECT_TRUE(store.WaitForSave());
    SaveData third;
    third.Load();
    EXPECT_EQ(third.missionData->getStarNum(CourseType::CircleLake, 1), 3);
    EXPECT_EQ(third.playerData->Money(), 500);
}

TEST_F(SaveStoreFiles, SavingBeforeLoadingWritesNothing) {
    SaveData store;
    eng::LogCapture log;
    // Before Load there is no mission record to write, so the call refuses at once with false,
    // unlike a write that is accepted and fails later.
    EXPECT_FALSE(store.SaveMissionData());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "mission.dat not saved"));
    EXPECT_FALSE(FileExists(SaveData::MissionDataName));
}

// --- damaged files --------------------------------------------------------------------------------

TEST_F(SaveStoreFiles, ADamagedFileIsKeptAsideAndReplacedWhileTheOthersLoad) {
    const std::string key = SaveSettings::EncryptKey();
    const std::string otherKey(32, 'x');
    SaveData good;
    good.Load();
    // These values stay in memory for now. Each case below saves them into its own folder, which
    // makes `good` the reference for the undamaged records.
    FillDistinctValues(good);
    const Bytes missionPlain = SaveDataPacker::Pack(*good.missionData);
    const Bytes commonPlain = SaveDataPacker::Pack(*good.commonSaveData);

    // Bytes of the good mission file, laid out by hand, for damage inside the layout.
    const Bytes missionFile = EncryptedFile(missionPlain, key);
    // Takes the bytes by value, so each case damages its own copy of missionFile. Offset 0 holds
    // the IV length and offset 20 the cipher length.
    auto withLE32 = [](Bytes b, size_t at, uint32_t v) {
        PutLE(b, at, v, 4);
        return b;
    };
    // Offset 4 is the first IV byte, and 0xff never occurs in valid UTF-8.
    auto withBadIv = [](Bytes b) {
        b[4] = 0xff;
        return b;
    };
    // The mission map (de 00 14: twenty fields) with one more key. (Odd values inside a sound map are
    // no damage: see SaveDataOddValuesTest.)
    Bytes extraKey = missionPlain;
    // The edits below rely on this header form, with the entry count in the third byte; a
    // different field count must stop the test instead of producing some other damage.
    ASSERT_EQ(Bytes(extraKey.begin(), extraKey.begin() + 3), (Bytes{0xde, 0x00, 0x14}));
    // Raises the count from 20 to 21 to match the appended entry. The map stays well formed, and
    // the unknown key is the only thing wrong with it.
    extraKey[2] = 0x15;
    extraKey = extraKey + Key("mExtra") + Bytes{0x00};

    // `what` labels a failure, `bytes` replaces the whole file, and `reason` is a piece of text
    // that the logged error has to contain.
    struct Case {
        const char* what;
        std::string_view file;
        Bytes bytes;
        const char* reason;
    };
    // Each length is picked to trip one particular check. The cut file keeps the 24 bytes before
    // the cipher and 6 of the cipher, fewer than announced. 17 would fit in the file but is no
    // multiple of 16. 0xfffffff0 is -16 as a signed number, a multiple of 16, so the block rule
    // alone would let it through. The unencrypted common file has its first four bytes read as an
    // IV length.
    const std::vector<Case> kCases = {
        {"cut short", SaveData::MissionDataName, Bytes(missionFile.begin(), missionFile.begin() + 30),
         "cipher"},
        {"empty", SaveData::MissionDataName, Bytes{}, "only 0 bytes"},
        {"wrong key", SaveData::MissionDataName, EncryptedFile(missionPlain, otherKey), "save key"},
        {"IV length 15", SaveData::MissionDataName, withLE32(missionFile, 0, 15), "IV length of 15"},
        {"cipher longer than the file", SaveData::MissionDataName, withLE32(missionFile, 20, 4096),
         "cipher of 4096"},
        {"cipher not whole blocks", SaveData::MissionDataName, withLE32(missionFile, 20, 17),
         "cipher length of 17"},
        {"negative cipher length", SaveData::MissionDataName, withLE32(missionFile, 20, 0xfffffff0u),
         "cipher length"},
        {"IV not a text", SaveData::MissionDataName, withBadIv(missionFile), "IV that is not a text"},
        {"unknown map key", SaveData::MissionDataName, EncryptedFile(extraKey, key), "mExtra"},
        {"fish file one byte short", SaveData::FishDataName, Bytes(913, 0x00), "913 bytes"},
        {"fish file one byte long", SaveData::FishDataName, Bytes(915, 0x00), "915 bytes"},
        {"ids cut short", SaveData::NiftyCloudDataName, Bytes{0x10, 0x00}, "only 2 bytes"},
        {"common not encrypted", SaveData::CommonSaveDataName, commonPlain, "IV length"},
    };

    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // A fresh folder per case keeps the .corrupt copies and replaced files of one case from
        // being seen by the next.
        eng::Storage::SetDataFolder(dir.Path());
        ASSERT_TRUE(good.Save());
        // The writer has to be finished before the file is overwritten by hand, or its own copy
        // could land on top of the damaged bytes.
        ASSERT_TRUE(good.WaitForSave());
        const std::string path = dir.File(std::string(c.file));
        ASSERT_TRUE(eng::Storage::WriteAllBytes(path, c.bytes));

        eng::LogCapture log;
        auto& script = Script();
        script.PushInt(3);
        script.PushInt(4);
        SaveData store;
        store.Load();

        // The damaged bytes are kept unchanged beside the original name, so replacing the record
        // loses nothing.
        EXPECT_EQ(eng::Storage::ReadAllBytes(path + ".corrupt"), std::optional<Bytes>(c.bytes));
        const std::string line = std::string(c.file) + " could not be read";
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, line));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.reason)) << log.Lines().back().text;
        // Exactly one complaint shows that the damage did not stop the other files from being
        // read.
        EXPECT_EQ(log.Count("could not be read"), 1u);
        ExpectSameRecords(good, store, c.file);

        if (c.file == SaveData::MissionDataName) {
            EXPECT_EQ(*store.missionData, SaveData::MissionData());
            // Replaced on disk at once by the fresh record.
            EXPECT_EQ(DecryptFile(ReadFile(SaveData::MissionDataName)),
                      SaveDataPacker::Pack(SaveData::MissionData()));
        } else if (c.file == SaveData::PlayerDataName) {
            EXPECT_EQ(store.playerData->Money(), 0);
            EXPECT_EQ(store.playerData->getEquipFace(), 3);
            EXPECT_EQ(store.playerData->getEquipClothes(), 4);
            EXPECT_EQ(store.playerData->CourseType(), CourseType::CircleLake);
            EXPECT_EQ(store.playerData->getLureLv(0), 1);
        } else if (c.file == SaveData::FishDataName) {
            EXPECT_EQ(*store.fishData, SaveData::FishData());
            EXPECT_EQ(ReadFile(SaveData::FishDataName), Bytes(914, 0x00));
        } else if (c.file == SaveData::NiftyCloudDataName) {
            EXPECT_EQ(*store.m_NiftyCloud, SaveData::NiftyCloudData());
            EXPECT_FALSE(FileExists(SaveData::NiftyCloudDataName));  // written by the next full save
        } else if (c.file == SaveData::CommonSaveDataName) {
            EXPECT_EQ(*store.commonSaveData, SaveData::CommonSaveData());
        }
        // Points the store back at the fixture's folder before `dir` goes out of scope, since the
        // setting outlives the loop body.
        eng::Storage::SetDataFolder(m_Dir.Path());
    }
}

TEST_F(SaveStoreFiles, WithoutTheKeySettingNoFileIsTouched) {
    SaveData good;
    good.Load();
    ASSERT_TRUE(good.Save());
    std::vector<Bytes> before;
    for (auto name : kAllNames) before.push_back(ReadFile(name));

    {
        eng::LogCapture log;
        // A folder without assets makes the key setting fail to load, while the save files
        // themselves remain intact.
        eng::Resources::SetRoot(m_Dir.Path() + "/no-assets-here");
        ASSERT_FALSE(SaveSettings::Load());
        SaveData store;
        store.Load();
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "save key setting is unavailable"));
        EXPECT_FALSE(store.Save());
        // A missing key must not be mistaken for damage. Otherwise every encrypted file would be
        // set aside and replaced by first-run values, losing sound progress.
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.text.find("corrupt"), std::string::npos) << line.text;
    }
    // The root and the loaded setting are shared by the process, so both are restored for whatever
    // runs next.
    eng::Resources::SetRoot(TARN_DEFAULT_ASSET_DIR);
    ASSERT_TRUE(SaveSettings::Load());
    for (size_t i = 0; i < std::size(kAllNames); ++i)
        EXPECT_EQ(ReadFile(kAllNames[i]), before[i]) << kAllNames[i];
    for (auto name : kAllNames) EXPECT_FALSE(FileExists(std::string(name) + ".corrupt"));
}

TEST_F(SaveStoreFiles, FilesLiveInTheDataFolder) {
    // The path is built from the data folder in force at the time of the call, so the same name
    // resolves differently after SetDataFolder.
    EXPECT_EQ(SaveData::PathOf("player.dat"), m_Dir.Path() + "/player.dat");
    eng::Storage::SetDataFolder("");
    EXPECT_EQ(SaveData::PathOf("player.dat"), "player.dat");
}

}  // namespace

namespace {

using namespace tarn;
using namespace tarn::test;

// Drives the store through the paths that write messages, namely first run, a damaged ids file and
// a missing key, and then searches everything that was logged.
TEST_F(SaveFixture, SecretsNeverReachTheLog) {
    eng::LogCapture log;
    LinkRecorder link;
    link.Install();
    SaveData store;
    store.Load();
    store.m_NiftyCloud->DataMigrationId("abcd1234");
    store.m_NiftyCloud->DataMigrationPassword("wxyz");
    const std::string userId = store.m_NiftyCloud->UserId();
    ASSERT_TRUE(store.Save());
    // Read as a length, the first four bytes give 0x10101010 instead of 16, so the next Load has
    // to report this file as unreadable.
    WriteFile(SaveData::NiftyCloudDataName, Bytes(40, 0x10));
    SaveData again;
    again.Load();
    eng::Resources::SetRoot(m_Dir.Path());  // no settings here
    SaveSettings::Load();
    SaveData keyless;
    keyless.Load();
    eng::Resources::SetRoot(TARN_DEFAULT_ASSET_DIR);
    // The setting has to be back before the search below, which asks for the key again.
    ASSERT_TRUE(SaveSettings::Load());

    // Messages leave by two routes, the link's debug lines and the engine log, so both are
    // gathered into one list.
    std::vector<std::string> lines = link.debugLines;
    for (const auto& line : log.Lines()) lines.push_back(line.text);
    // With no lines the loop would pass without having checked anything.
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        for (const std::string& secret : {SaveSettings::EncryptKey(), userId, std::string("abcd1234")}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

}  // namespace
