// The takeover record: what the issue writes, the restore on the receiving device with every value
// of another installation checked, and the typed id and password.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/save/SaveData.h"
#include "game/online/DataMigrationRecord.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"
#include "tests/support/TakeoverRecords.h"

namespace tarn::test {
namespace {

using eng::net::Record;

class DataMigrationRecordTest : public GameManagerFixture {
  protected:
    // Packs the save as it stands at the moment of the call, so the tests fill first, then issue,
    // then reset and restore. Day -1 stands for no server time.
    Record Issued(int day = -1) {
        return DataMigrationRecord::Build(*gm, "abcd1234", "z9y8", std::nullopt, day);
    }
    SaveData& save() { return gm->GetSaveData(); }
};

TEST_F(DataMigrationRecordTest, AWholeSaveComesBackOnAFreshDevice) {
    FillProgress(save());
    const Carried before = CarriedOf(save());
    const Record r = Issued();
    EXPECT_EQ(r.GetString("DataMigrationID"), "abcd1234");
    EXPECT_EQ(r.GetInteger("ReceiveParameter"), 0);
    // The reset plays the part of the fresh device.
    gm->DataTakeoverInitData();
    // Without this check a Restore that did nothing would pass whenever the reset had left the
    // values in place.
    ASSERT_NE(CarriedOf(save()), before);
    DataMigrationRecord::Restore(*gm, r, -1, -1);
    ExpectCarried(CarriedOf(save()), before);
}

TEST_F(DataMigrationRecordTest, PackedKeysFollowTheirRules) {
    FillProgress(save());
    // FishDataLMB packs monsters × 10^7 + weight, here 3 × 10^7 + 234,567. Between 2^24 and 2^25
    // single precision holds even numbers only, so the odd 30,234,567 is rounded to 30,234,568.
    const Record r = Issued();
    // 3 monsters and 2,345.67 g: 30,234,567 cannot be held in single precision (the next float is
    // 30,234,568), which is why the weight travels exactly in the all-time key.
    EXPECT_EQ(r.GetNumber("FishDataLMB"), 30234568.0);
    const auto* all = r.GetAs<std::vector<int64_t>>("BigFishRankingData_All");
    ASSERT_TRUE(all);
    // The weight is multiplied by 100,000 and the three monsters add 3000, which makes
    // 23,456,703,000. That is beyond 32 bits, hence the 64-bit list and the LL.
    EXPECT_EQ((*all)[0], 3000 + 234567LL * 100000);
    const auto* trophies = r.GetAs<std::vector<int32_t>>("TournamentRank");
    ASSERT_TRUE(trophies);
    EXPECT_EQ((*trophies)[1], 2003001);
    EXPECT_EQ((*trophies)[9], 999);
    const auto* stars = r.GetAs<std::vector<int32_t>>("MissionStarNum");
    ASSERT_TRUE(stars);
    // Index 1 × 20 + 4 = 24. The check below it, 5 × 20 + 19 = 119, is the last place of the 120,
    // so both an inner and the final slot are covered.
    EXPECT_EQ((*stars)[1 * 20 + 4], 3) << "CircleLake, mission 5: course × 20 + mission";
    EXPECT_EQ((*stars)[5 * 20 + 19], 2);
}

// A weekly value is the week × 10^7 plus the experience. The seven slots are the days of a week:
// those already past today's slot number can next come round in the following week, so they carry
// that week's number.
TEST_F(DataMigrationRecordTest, WeeklyExperienceSlots) {
    constexpr int64_t W = 10000000;
    struct Case {
        int day;
        int64_t stored;
        std::array<int64_t, 7> slots;
        const char* why;
    };
    // Day 9: week 1, slot 2; slots 2..6 carry week 1, slots 0 and 1 the next week (2).
    const Case cases[] = {
        {-1, 1 * W + 500, {}, "no server time: seven zeros"},
        {9,
         1 * W + 500,
         {2 * W + 500, 2 * W + 500, W + 500, W + 500, W + 500, W + 500, W + 500},
         "this week's value"},
        {9, 0 * W + 500, {2 * W, 2 * W, W, W, W, W, W}, "day 2 of week 0 is a week old"},
        {9, 1 * W + 0, {2 * W, 2 * W, W, W, W, W, W}, "no experience"},
        {0, 0 * W + 7, {7, 7, 7, 7, 7, 7, 7}, "the first day"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataMigrationRecord::WeeklyExpSlots(c.day, c.stored), c.slots) << c.why;
}

TEST_F(DataMigrationRecordTest, TheMonsterCountComesFromTheRoundedKeyAndTheWeightStaysExact) {
    FillProgress(save());
    const Record r = Issued();
    gm->DataTakeoverInitData();
    DataMigrationRecord::Restore(*gm, r, -1, -1);
    // The rounded key alone would give 234,568 here, one too many; the exact 234,567 has to come
    // from the all-time key. The count survives the rounding, since 30,234,568 / 10^7 is still 3.
    EXPECT_EQ(save().fishData->maxWeight[0], 234567);
    EXPECT_EQ(save().fishData->monsterSizeNum[0], 3);
}

TEST_F(DataMigrationRecordTest, AnOlderRecordWithoutTheLaterKeysLeavesThoseAlone) {
    FillProgress(save());
    Record r = Issued();
    // These four keys are taken out to make the record look like an older one; a missing key must
    // mean "leave alone", not "set to zero".
    for (const char* key :
         {"CorseReleaseFlag", "TournamentParticipationIndex", "TournamentRankingScore_Second", "EventDataId"})
        r.Remove(key);
    gm->DataTakeoverInitData();
    // The marks are set after the reset and before the restore, so they stand for what the
    // receiving device already holds.
    save().playerData->mTournamentParticipationIndex[0] = 77;
    save().tournamentData->mTournamentRankingScore2[0] = 88;
    save().m_NiftyCloud->EventDataId()[0] = "mine";
    const auto courses = save().courseRelease->m_CourseRelease;
    DataMigrationRecord::Restore(*gm, r, -1, -1);
    // Shows that the restore did run: without it the unchanged marks below would prove nothing.
    EXPECT_EQ(save().playerData->money, 123456) << "everything else restored";
    EXPECT_EQ(save().playerData->mTournamentParticipationIndex[0], 77);
    EXPECT_EQ(save().tournamentData->mTournamentRankingScore2[0], 88);
    EXPECT_EQ(save().m_NiftyCloud->EventDataId()[0], "mine");
    EXPECT_EQ(save().courseRelease->m_CourseRelease, courses);
}

TEST_F(DataMigrationRecordTest, TheRunningEventTakesItsCountersOnlyFromItsOwnCycle) {
    // Kind 6 packs cycle 2 with 777 × 1,000,000 + 345: counter 00 = 777, 01 = 345 (scale 10^6).
    struct Case {
        int day, currentEvent;
        int32_t data00, data01;
        const char* why;
    };
    // In the first case the record's 2,000,777,000,345 splits into cycle 2 and 777,000,345, then
    // into 777 and the remainder 345. Each other case breaks one condition: the cycle, the running
    // kind or the known day.
    const Case cases[] = {
        {98, 6, 777, 345, "day 98 is cycle 2: the counters come along"},
        {147, 6, 0, 0, "day 147 is cycle 3: the record's value is an older cycle's"},
        {98, 5, 0, 0, "another kind runs"},
        {-1, 6, 0, 0, "no server day"},
    };
    for (const Case& c : cases) {
        // Reset twice in each pass: here, so that the counters restored by the case before do not
        // get into the new record, and again after issuing, so that the restore starts from zero
        // counters.
        gm->DataTakeoverInitData();
        save().eventData->EventIndexData[6] = 2000000000000.0 + 777000345.0;
        const Record r = Issued();
        gm->DataTakeoverInitData();
        DataMigrationRecord::Restore(*gm, r, c.day, c.currentEvent);
        // The packed value is restored in every case; the day and the running event decide only
        // about the two counters. It is far below 2^53, so a double holds it exactly and can be
        // compared for equality.
        EXPECT_EQ(save().eventData->EventIndexData[6], 2000777000345.0) << c.why;
        EXPECT_EQ(save().eventData->EventData00, c.data00) << c.why;
        EXPECT_EQ(save().eventData->EventData01, c.data01) << c.why;
    }
}

// A single number out of range is pulled to the nearest bound, in lists element by element, while
// a list of the wrong length or a malformed id is refused as a whole.
TEST_F(DataMigrationRecordTest, ValuesNoGameCanHoldAreClampedAndBadListsKeepTheLocalValues) {
    Record r = Issued();
    r.Set("Coin", int32_t(5000000));
    r.Set("Lv", int32_t(150));
    r.Set("Exp", int32_t(-4));
    r.Set("Rank", int32_t(9));
    r.Set("AvatarFaceID", int32_t(25));
    r.Set("AvatarClothesID", int32_t(-1));
    r.Set("AvatarBoatID", int32_t(6));
    // Both ends and one good value in a single list: 12 becomes 10, -3 becomes 0, and the 4 in the
    // last place must come through untouched.
    r.Set("LureLevel", std::vector<int32_t>{12, -3, 0, 0, 0, 0, 0, 0, 0, 4});
    r.Set("PossessionItemNum", std::vector<int32_t>{10, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    // The list keeps its full length of 120, six courses × 20 missions, so that the 7 is judged as
    // a value and the list is not refused for its length.
    std::vector<int32_t> stars(120, 0);
    stars[0] = 7;
    r.Set("MissionStarNum", stars);
    r.Set("BGMVolume", int32_t(300));
    r.Set("SEVolume", int32_t(-5));
    r.Set("BingoType", std::vector<int32_t>{40, 0, 0, 0, 0, 0, 0, 0, 0});
    // A control character, two bytes that cannot occur in UTF-8, and more than twelve characters,
    // all in one name.
    r.Set("PlayerName", std::string("Bad\x01Name\xff\xfe that goes on and on"));
    r.Set("BoatBuyInformation", std::vector<bool>{true, true});  // short: the local flags stay
    r.Set("ProfileId", std::string("../../other"));
    gm->DataTakeoverInitData();
    // Copied after the reset and before the restore: these are the local flags that the short list
    // must not replace.
    const auto boats = save().playerData->isBoatPurchased;
    // The capture has to exist before Restore runs to catch its messages, which name the key for a
    // refused list as well as for a clamped value.
    eng::LogCapture log;
    DataMigrationRecord::Restore(*gm, r, -1, -1);
    const SaveData::PlayerData& p = *save().playerData;
    EXPECT_EQ(p.money, 999999);
    EXPECT_EQ(p.Lv, 99);
    EXPECT_EQ(p.Exp, 0);
    EXPECT_EQ(int(p.playerRank), 5);
    EXPECT_EQ(p.equipFaceType, 19);
    EXPECT_EQ(p.equipClothesType, 0);
    EXPECT_EQ(int(p.equipBoatType), 5);
    EXPECT_EQ(p.lureLv[0], 10);
    EXPECT_EQ(p.lureLv[1], 0);
    EXPECT_EQ(p.lureLv[9], 4);
    EXPECT_EQ(p.itemPossessionNum[0], 9);
    EXPECT_EQ(save().missionData->mThunderLakeStarNum[0], 3) << "seven stars are held at three";
    EXPECT_EQ(save().systemData->bgmVolume, 100);
    EXPECT_EQ(save().systemData->seVolume, 0);
    EXPECT_EQ(int(save().eventData->BingoType[0]), 35);
    EXPECT_EQ(p.playerName.find('\x01'), std::string::npos);
    // Twelve characters of at most four UTF-8 bytes each: the limit is on characters, so the size
    // in bytes may reach 48.
    EXPECT_LE(p.playerName.size(), 12u * 4);
    EXPECT_EQ(p.isBoatPurchased, boats);
    EXPECT_FALSE(save().m_NiftyCloud->ProfileId().has_value()) << "an id that is no object id";
    EXPECT_TRUE(log.Contains("BoatBuyInformation"));
    EXPECT_TRUE(log.Contains("Coin"));
}

// Space around the typed text is dropped; what remains must have exactly the given length and
// consist of lowercase letters and digits, otherwise nothing is taken.
TEST_F(DataMigrationRecordTest, TypedIdsAndPasswords) {
    struct Case {
        const char* typed;
        int length;
        std::optional<std::string> taken;
    };
    // Several refused texts have the right length, so the length check cannot be what stops them:
    // the capitals, which are not lowered, the quote and the inner space are all eight long. The
    // last one is four characters but six bytes, and is refused as well.
    const Case cases[] = {
        {"abcd1234", 8, "abcd1234"},
        {"  abcd1234\n", 8, "abcd1234"},
        {"abcd123", 8, std::nullopt},
        {"abcd12345", 8, std::nullopt},
        {"ABCD1234", 8, std::nullopt},
        {"abc'1234", 8, std::nullopt},
        {"ab d1234", 8, std::nullopt},
        {"", 8, std::nullopt},
        {"z9y8", 4, "z9y8"},
        {"z9y", 4, std::nullopt},
        {"\xe3\x81\x82z9y", 4, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataMigrationRecord::CheckedTyped(c.typed, c.length), c.taken) << c.typed;
}

}  // namespace
}  // namespace tarn::test
