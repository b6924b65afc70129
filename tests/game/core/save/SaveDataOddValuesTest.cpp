// Save files that unpack but hold odd values: the odd field takes its first-run value with a log
// line, and everything else of the file (coins, level, records) is kept.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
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

// The packed form with the value after `marker` (`length` bytes) replaced.
Bytes WithValue(Bytes bytes, const Bytes& marker, size_t length, const Bytes& replacement) {
    // The first match is the one used, so the marker has to be a whole packed key that does not
    // turn up earlier in the body.
    auto it = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    EXPECT_NE(it, bytes.end());
    // EXPECT_NE records a failure but lets the function go on, and erasing from the end would be
    // undefined, so a missing marker returns the bytes unchanged.
    if (it == bytes.end()) return bytes;
    const auto at = it + std::ptrdiff_t(marker.size());
    // The length must span the whole packed value, because a leftover byte would be read as the
    // next key. The iterator that erase returns is valid for the insert, which lets the
    // replacement be longer or shorter than the old value.
    const auto tail = bytes.erase(at, at + std::ptrdiff_t(length));
    bytes.insert(tail, replacement.begin(), replacement.end());
    return bytes;
}

// The ten bytes of a packed enumeration: a one-entry map, the key value__ (eight bytes with its
// length byte) and n as a one-byte integer, which MessagePack reads as itself from 0 to 127.
Bytes EnumValue(uint8_t n) {
    return Bytes{0x81} + Key("value__") + Bytes{n};
}

using SaveOddValues = SaveFixture;

TEST_F(SaveOddValues, AnOddFieldTakesItsFirstRunValueAndTheRestOfTheFileIsKept) {
    SaveData good;
    good.Load();
    good.playerData->Money(5000);
    good.playerData->LV(12);
    good.playerData->Name("angler");
    good.playerData->setEquipFace(7);
    // All ten levels are 3, so a padded or reset entry stands out as 0.
    for (int lure = 0; lure < 10; ++lure) good.playerData->setLureLv(lure, 3);
    good.missionData->setStarNum(CourseType::ThunderLake, 0, 2);
    good.missionData->setStarNum(CourseType::ThunderLake, 19, 3);
    good.missionData->setStarNum(CourseType::CircleLake, 5, 1);
    good.eventData->AddEventData00(40);
    good.eventData->setEventType(3);
    good.eventData->setBingoType(0, EventBingoCardGUI::BingoType::Pike_Middle);
    // 30 and not the first-run 50, so the volume case can tell a reset value from a kept one.
    good.systemData->BGMVolume(30);
    ASSERT_TRUE(good.Save());
    // These packed good records are templates. WithValue takes its bytes by value, so each case
    // changes a copy.
    const Bytes player = SaveDataPacker::Pack(*good.playerData);
    const Bytes mission = SaveDataPacker::Pack(*good.missionData);
    const Bytes event = SaveDataPacker::Pack(*good.eventData);
    const Bytes system = SaveDataPacker::Pack(*good.systemData);

    struct Case {
        const char* what;
        std::string_view file;
        Bytes plain;
        const char* line;  // the warning names the file and the field
        // A plain function pointer can hold only a lambda without captures, so both saves come in
        // as parameters.
        void (*expect)(const SaveData& read, const SaveData& good);
    };
    // The lengths passed to WithValue are those of the good values: 10 for an enumeration, 11 for
    // the lure array (0x9a and ten levels), 7 for the name (0xa6 and the six letters of angler),
    // 23 for the stars (0xdc, a two-byte count, twenty entries). A good value that packs to
    // another size needs its length changed here too. 250 and 500 are written as 0xd1 and two
    // bytes, the signed form, so that the range check is what they meet.
    const Case kCases[] = {
        {"course 9", SaveData::PlayerDataName, WithValue(player, Key("courseType"), 10, EnumValue(9)),
         "player.dat: field courseType: enumeration value 9 is out of range",
         [](const SaveData& r, const SaveData&) {
             EXPECT_EQ(r.playerData->CourseType(), CourseType::ThunderLake);
         }},
        {"face 40", SaveData::PlayerDataName, WithValue(player, Key("equipFaceType"), 1, Bytes{0x28}),
         "player.dat: field equipFaceType: 40 is outside 0..19",
         [](const SaveData& r, const SaveData&) { EXPECT_EQ(r.playerData->getEquipFace(), 0); }},
        {"level 250", SaveData::PlayerDataName, WithValue(player, Key("Lv"), 1, Bytes{0xd1, 0x00, 0xfa}),
         "player.dat: field Lv: 250 is outside 1..99",
         [](const SaveData& r, const SaveData&) { EXPECT_EQ(r.playerData->LV(), 1); }},
        {"eight lure levels", SaveData::PlayerDataName,
         WithValue(player, Key("lureLv"), 11, Bytes{0x98, 3, 3, 3, 3, 3, 3, 3, 3}),
         "player.dat: field lureLv: an array of 8 where 10 belong; padded with first-run values",
         [](const SaveData& r, const SaveData&) {
             // The eight stored entries stay 3 and only the two missing ones are filled with 0.
             for (int lure = 0; lure < 8; ++lure) EXPECT_EQ(r.playerData->getLureLv(lure), 3) << lure;
             EXPECT_EQ(r.playerData->getLureLv(8), 0);
             EXPECT_EQ(r.playerData->getLureLv(9), 0);
         }},
        {"a lure level of 12", SaveData::PlayerDataName,
         WithValue(player, Key("lureLv"), 11, Bytes{0x9a, 3, 12, 3, 3, 3, 3, 3, 3, 3, 3}),
         "player.dat: field lureLv: entry 1: 12 is outside 0..10",
         [](const SaveData& r, const SaveData&) {
             EXPECT_EQ(r.playerData->getLureLv(0), 3);
             // The fallback works per entry: 12 becomes 0 while the levels on both sides stay 3.
             EXPECT_EQ(r.playerData->getLureLv(1), 0);
             EXPECT_EQ(r.playerData->getLureLv(2), 3);
         }},
        {"a nil name", SaveData::PlayerDataName, WithValue(player, Key("playerName"), 7, Bytes{0xc0}),
         nullptr, [](const SaveData& r, const SaveData&) { EXPECT_EQ(r.playerData->playerName, ""); }},
        {"twenty-one Thunder Lake stars", SaveData::MissionDataName,
         WithValue(mission, Key("mThunderLakeStarNum"), 23,
                   Bytes{0xdc, 0x00, 0x15, 2} + Bytes(18, 0x00) + Bytes{3, 1}),
         "mission.dat: field mThunderLakeStarNum: an array of 21 where 20 belong; the extra entries are "
         "dropped",
         [](const SaveData& r, const SaveData& g) { EXPECT_EQ(*r.missionData, *g.missionData); }},
        {"a star count as a double", SaveData::MissionDataName,
         WithValue(mission, Key("mAllStarNum"), 1, Bytes{0xcb, 0x3f, 0xf0, 0, 0, 0, 0, 0, 0}),
         "mission.dat: field mAllStarNum:",
         [](const SaveData& r, const SaveData& g) { EXPECT_EQ(*r.missionData, *g.missionData); }},
        {"event kind 30", SaveData::EventDataName, WithValue(event, Key("EventType"), 1, Bytes{0x1e}),
         "event.dat: field EventType: 30 is outside -1..16",
         [](const SaveData& r, const SaveData&) {
             // The kind falls back to -1, not to 0, and the 40 in the same file stays.
             EXPECT_EQ(r.eventData->getEventType(), -1);
             EXPECT_EQ(r.eventData->getEventData00(), 40);
         }},
        {"bingo cell 36", SaveData::EventDataName,
         WithValue(event, Key("BingoType"), 1 + 10, Bytes{0x99} + EnumValue(36)),
         "event.dat: field BingoType: entry 0: enumeration value 36 is out of range",
         [](const SaveData& r, const SaveData&) {
             // The array header and first cell take 11 bytes before and after the swap, so the
             // eight cells behind them are untouched.
             EXPECT_EQ(r.eventData->getBingoType(0), EventBingoCardGUI::BingoType{});
             EXPECT_EQ(r.eventData->getEventType(), 3);
         }},
        {"volume 500", SaveData::SystemDataName,
         WithValue(system, Key("bgmVolume"), 1, Bytes{0xd1, 0x01, 0xf4}),
         "system.dat: field bgmVolume: 500 is outside 0..100",
         [](const SaveData& r, const SaveData&) { EXPECT_EQ(r.systemData->BGMVolume(), 50); }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // Writes the good files again, which undoes the file the previous case replaced.
        ASSERT_TRUE(good.Save());
        // Encrypted with the key the save settings give, so that Load gets through decryption and
        // meets the odd value itself.
        WriteFile(c.file, EncryptedFile(c.plain, SaveSettings::EncryptKey()));
        // Starts after the save, so the lines looked at below come from the load.
        eng::LogCapture log;
        SaveData read;
        read.Load();
        // Nothing was damage: no file kept aside, no error line.
        EXPECT_FALSE(FileExists(std::string(c.file) + ".corrupt"));
        EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "could not be read"));
        // The nil name has no line to look for, because nil is a form the reader takes for a text.
        if (c.line) {
            EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, c.line)) << c.line;
        }
        c.expect(read, good);
        // The player's coins, level and records are all there.
        if (c.file != SaveData::PlayerDataName || std::string_view(c.what) != "level 250") {
            // The level 250 case resets this very field to 1. It is left out by its label, so
            // label and condition have to change together.
            EXPECT_EQ(read.playerData->LV(), 12);
        }
        EXPECT_EQ(read.playerData->Money(), 5000);
        EXPECT_EQ(read.missionData->getStarNum(CourseType::ThunderLake, 19), 3);
        EXPECT_EQ(read.missionData->getStarNum(CourseType::CircleLake, 5), 1);
        // No case replaces these two files, so both records must match whole.
        EXPECT_EQ(*read.fishData, *good.fishData);
        EXPECT_EQ(*read.tournamentData, *good.tournamentData);
    }
}

}  // namespace
