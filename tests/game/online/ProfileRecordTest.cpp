// The packed keys of the player's profile and big-fish records, the weekly keys by day, and the
// decoding of other players' records into cards and rows, with what a bad value becomes.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/save/SaveData_FishData.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/online/FishRankingRecord.h"
#include "game/online/ProfileRecord.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"

namespace {

using tarn::FishRankingRecord;
using tarn::ProfileRecord;
// A weekly key is week × unit + value, so the unit must match the kind of value: 10,000,055 is 55
// experience in week 1. The fish unit leaves eleven digits below the week for weight and length.
constexpr int64_t kRecordExpWeek = 10000000;
constexpr int64_t kRecordFishWeek = 100000000000;

class ProfileRecordKeys : public tarn::test::GameManagerFixture {
  protected:
    // Returns the live save data and not a copy, so what a test writes here is what the packing
    // functions read through the game manager.
    tarn::SaveData::FishData& Fish() { return *gm->GetSaveData().fishData; }
};

// The monster key is monsters × 10,000,000 + weight, the sort key weight × 100,000 + length.
// Heavier fish therefore sort first, and length decides between equal weights.
TEST_F(ProfileRecordKeys, MonsterAndFishKeysComeFromTheStoredHundredths) {
    // weight hundredths, length hundredths, monsters -> "FishDataLMB", "AllSort"
    struct Case {
        // Sizes are 32 bits wide but the keys need 64: 9,999,999 × 100,000 is far beyond the
        // 32-bit range.
        int32_t weight, length, monsters;
        int64_t monsterKey, allSort;
    };
    const Case kCases[] = {
        // 3 × 10,000,000 + 234,567; 234,567 × 100,000 + 4,520
        {234567, 4520, 3, 30234567, 23456704520},
        // 9,999 monsters and 99,999.99 g: 99,990,000,000 + 9,999,999
        {9999999, 99999, 9999, 99999999999, 999999999999},
        // a hundredth that a float round trip would lose (4.35 g)
        {435, 1, 0, 435, 43500001},
        {0, 0, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        Fish().maxWeight[0] = c.weight;
        Fish().maxLength[0] = c.length;
        Fish().monsterSizeNum[0] = c.monsters;
        EXPECT_EQ(ProfileRecord::MonsterKey(*gm, 0), c.monsterKey) << c.weight;
        EXPECT_EQ(FishRankingRecord::AllSort(*gm, 0), c.allSort) << c.weight;
    }
    // The loop's last case left zeros at index 0, so a key that read the wrong fish would be 0
    // instead of 2 × 10,000,000 + 100.
    Fish().maxWeight[1] = 100;
    Fish().monsterSizeNum[1] = 2;
    EXPECT_EQ(ProfileRecord::MonsterKey(*gm, 1), 20000100) << "smallmouth has its own";
}

TEST_F(ProfileRecordKeys, MissionAndTrophyPackings) {
    // The largest values fill every digit of points × 10,000 + clears. The clears keep their own
    // four digits, and the result already needs 64 bits.
    gm->SetMissionTotalPoint(9999999);
    gm->SetMissionTotalClear(9999);
    EXPECT_EQ(ProfileRecord::MissionRankingData(*gm), 99999999999);
    gm->SetMissionTotalPoint(12);
    gm->SetMissionTotalClear(3);
    EXPECT_EQ(ProfileRecord::MissionRankingData(*gm), 120003);

    // Two missions of the first course with 3 and 1 stars: 2 × 1,000 + 4.
    gm->setStarNum(tarn::CourseType::ThunderLake, 0, 3);
    gm->setStarNum(tarn::CourseType::ThunderLake, 1, 1);
    EXPECT_EQ(ProfileRecord::MissionClearStarNum(*gm), 2004);

    // The packing is gold × 1,000,000 + silver × 1,000 + bronze, with every count held to 0
    // through 999 so that no field reaches into the next. 2,148 gold would otherwise make
    // 2,148,000,000, above the 32-bit limit of 2,147,483,647.
    struct Trophy {
        int gold, silver, bronze;
        int32_t packed;
    };
    const Trophy kTrophies[] = {
        {1, 2, 3, 1002003},      {999, 999, 999, 999999999},
        {2148, 0, 0, 999000000},  // capped: uncapped it would overflow 32 bits
        {0, 1500, 7, 999007},     // capped: 1,500 silver would spill into the gold digits
        {-4, 0, 0, 0},
    };
    for (const Trophy& t : kTrophies)
        EXPECT_EQ(ProfileRecord::TrophyPack(t.gold, t.silver, t.bronze), t.packed)
            << t.gold << " " << t.silver;
    // Sums over the ten tournaments: 400 gold in each is 4,000, sent as 999.
    for (int n = 0; n < 10; ++n) gm->setGoldTrophyNum(n, 400);
    gm->setBronzeTrophyNum(2, 5);
    // The cap has to come after the sum: 400 gold is below it in each tournament, and only the
    // total of 4,000 passes it. The 5 bronze from a single tournament stay intact in the low
    // digits.
    EXPECT_EQ(ProfileRecord::OnlineAchievement(*gm), 999000005);
}

// Each slot carries the week in which its weekday comes next. From day 10, slots 3 to 6 stand for
// days 10 to 13, still week 1, and slots 0 to 2 for days 14 to 16 in week 2. A reader on any of
// those days thus finds the tag of that day's week.
TEST_F(ProfileRecordKeys, WeeklyKeysCarryTheirDaysWeeks) {
    struct Case {
        int day;
        // The stored number has its own week tag, and its value is carried over only when that tag
        // is the current week. On day 10 a stored 900 means week 0 and becomes no experience,
        // while 10,000,055 gives 55.
        int64_t stored, unit;
        std::vector<int64_t> keys;  // by slot 0..6
    };
    const Case kCases[] = {
        // day 0: all seven in week 0, this week's 40 in each
        {0, 40, kRecordExpWeek, {40, 40, 40, 40, 40, 40, 40}},
        // day 10 (week 1, slot 3): slots 3..6 week 1, slots 0..2 week 2
        {10,
         kRecordExpWeek + 55,
         kRecordExpWeek,
         {2 * kRecordExpWeek + 55, 2 * kRecordExpWeek + 55, 2 * kRecordExpWeek + 55, kRecordExpWeek + 55,
          kRecordExpWeek + 55, kRecordExpWeek + 55, kRecordExpWeek + 55}},
        // a slot left from week 0 counts as none, the tags still current
        {10,
         900,
         kRecordExpWeek,
         {2 * kRecordExpWeek, 2 * kRecordExpWeek, 2 * kRecordExpWeek, kRecordExpWeek, kRecordExpWeek,
          kRecordExpWeek, kRecordExpWeek}},
        // this week's tag with no experience
        {10,
         kRecordExpWeek,
         kRecordExpWeek,
         {2 * kRecordExpWeek, 2 * kRecordExpWeek, 2 * kRecordExpWeek, kRecordExpWeek, kRecordExpWeek,
          kRecordExpWeek, kRecordExpWeek}},
        // the fish unit: 2,345.67 g and 45.20 cm as this week's best on day 10
        {10,
         kRecordFishWeek + 23456704520,
         kRecordFishWeek,
         {2 * kRecordFishWeek + 23456704520, 2 * kRecordFishWeek + 23456704520,
          2 * kRecordFishWeek + 23456704520, 123456704520, 123456704520, 123456704520, 123456704520}},
    };
    for (const Case& c : kCases) {
        const auto keys = ProfileRecord::WeeklySortKeys(c.day, c.stored, c.unit);
        // Fatal, because the next lines read through the optional result.
        ASSERT_TRUE(keys) << c.day;
        EXPECT_EQ(std::vector<int64_t>(keys->begin(), keys->end()), c.keys) << c.day << " " << c.stored;
        // The player's own value must equal the key sent for today's slot, keys[3] on day 10.
        // Otherwise the player would be ranked by a different number than the one other players
        // see.
        EXPECT_EQ(ProfileRecord::OwnWeeklyValue(c.day, c.stored, c.unit), c.keys[size_t(c.day % 7)]) << c.day;
    }
    // In C++ -1 % 7 is -1, which is not a slot, so the result is empty rather than a set of wrong
    // keys.
    EXPECT_FALSE(ProfileRecord::WeeklySortKeys(-1, 40, kRecordExpWeek)) << "no keys for a negative day";
    EXPECT_EQ(ProfileRecord::WeeklySortKey(3), "WeeklySort03");
}

TEST_F(ProfileRecordKeys, TheProfileRecordHoldsEveryKeyAndTheWeeklyOnesOnlyWithTheServerTime) {
    gm->PlayerName("Kei");
    Fish().maxWeight[0] = 234567;
    Fish().monsterSizeNum[0] = 3;
    gm->PlayerData().setWeeklyExpIndex(3, kRecordExpWeek + 120);
    // The arguments after the game manager are the id of an existing record, whether the server
    // time is known, and the day. No id means a new record; an id is kept so that the same record
    // is updated.
    const eng::net::Record known = ProfileRecord::Build(*gm, std::nullopt, true, 10);
    for (const char* key :
         {"PlayerName", "Coin", "Rank", "Lv", "Exp", "AvatarID", "AvatarClothesID", "AvatarBoatID", "Version",
          "Device", "FishDataLMB", "FishDataSMB", "MissionClearStarNum", "TournamentRank",
          "OnlineAchievement", "MissionRankingData"})
        EXPECT_TRUE(known.Has(key)) << key;
    EXPECT_EQ(known.GetString("PlayerName"), "Kei");
    EXPECT_EQ(known.GetString("Device"), "その他");
    EXPECT_EQ(known.GetInteger("FishDataLMB"), 30234567);
    // Fatal, since the next line reads through the pointer; the list has one entry for each of the
    // ten tournaments.
    ASSERT_NE(known.GetAs<std::vector<int32_t>>("TournamentRank"), nullptr);
    EXPECT_EQ(known.GetAs<std::vector<int32_t>>("TournamentRank")->size(), 10u);
    EXPECT_EQ(known.GetInteger("WeeklySort03"), kRecordExpWeek + 120);
    // Slot 2 has already passed on day 10, so its tag is week 2 while the 120 stays the same.
    EXPECT_EQ(known.GetInteger("WeeklySort02"), 2 * kRecordExpWeek + 120);
    EXPECT_TRUE(known.ObjectId().empty()) << "a new record";

    // Day 10 is passed here too, yet no weekly key may appear: without the server time the day
    // cannot be relied on. The other keys do not depend on it and are still written.
    const eng::net::Record unknown = ProfileRecord::Build(*gm, std::string("Abc"), false, 10);
    EXPECT_EQ(unknown.ObjectId(), "Abc");
    for (int s = 0; s < 7; ++s) EXPECT_FALSE(unknown.Has(ProfileRecord::WeeklySortKey(s))) << s;
    EXPECT_TRUE(unknown.Has("Exp"));
}

TEST_F(ProfileRecordKeys, TheFishRecordNamesItsKindAndPlayer) {
    // The order is fixed, because the kind number is also the index into the saved sizes and
    // weekly values. Moving a name would send one fish's catches to another fish's board.
    const std::vector<std::string> kNames = {
        "FishRanking_LargeMouthBass", "FishRanking_SmallMouthBass", "FishRanking_BlueGill",
        "FishRanking_Catfish",        "FishRanking_Crappie",        "FishRanking_StripedBass",
        "FishRanking_RainbowTrout",   "FishRanking_Carp",           "FishRanking_Pike",
        "FishRanking_Tilapia",        "FishRanking_Walleye",        "FishRanking_Snakehead"};
    for (int kind = 0; kind < 12; ++kind) EXPECT_EQ(FishRankingRecord::ClassName(kind), kNames[size_t(kind)]);
    EXPECT_EQ(FishRankingRecord::ClassName(12), "") << "small fish has no board";
    EXPECT_EQ(FishRankingRecord::ClassName(-1), "");

    gm->NiftyCloudData().ProfileId(std::string("Prof1"));
    Fish().maxWeight[6] = 150000;
    Fish().maxLength[6] = 5510;
    // Slot 3 and kind 6: 150,000 × 100,000 + 5,510 is a 1,500 g fish of 55.10 cm, tagged with week
    // 1.
    gm->setWeeklyFishDataIndex(3, 6, kRecordFishWeek + 15000005510);
    const eng::net::Record r = FishRankingRecord::Build(*gm, 6, std::nullopt, true, 10, 100204);
    EXPECT_EQ(r.ClassName(), "FishRanking_RainbowTrout");
    EXPECT_EQ(r.GetString("ProfileId"), "Prof1");
    // The version is packed as major × 100,000 + minor × 100 + patch, so 100,204 stands for 1.2.4.
    EXPECT_EQ(r.GetInteger("AppVersion"), 100204);
    EXPECT_EQ(r.GetInteger("AllSort"), 15000005510);
    EXPECT_EQ(r.GetInteger("WeeklySort03"), kRecordFishWeek + 15000005510);
    EXPECT_EQ(r.GetInteger("WeeklySort00"), 2 * kRecordFishWeek + 15000005510);
}

// The two kinds of defaults differ in the rank alone, 0 on a card and -1 in a list. For records
// and trophies -1 marks an absent value, which keeps it apart from a real 0, while level,
// experience and avatar fall back to values that can be shown.
TEST(ProfileRecordDecode, CardAndListDefaultsForMissingKeys) {
    eng::net::Record empty("ProfileData");
    struct Case {
        ProfileRecord::Defaults defaults;
        int rank;
    };
    for (const Case& c : {Case{ProfileRecord::Defaults::Card, 0}, Case{ProfileRecord::Defaults::List, -1}}) {
        tarn::cTournamentParams card;
        card.mWeeklyExp = 77;  // not the decoding's: left as it was
        ProfileRecord::Decode(empty, c.defaults, card);
        EXPECT_EQ(card.mRank, c.rank);
        EXPECT_EQ(card.mName, std::string());
        EXPECT_EQ(card.mLMBmaxWeight, -1.0f);
        EXPECT_EQ(card.mLMBmonsterNum, -1);
        EXPECT_EQ(card.mSMBmonsterNum, -1);
        EXPECT_EQ(card.mMissionStarNum, -1);
        EXPECT_EQ(card.mMissionClearNum, -1);
        for (int32_t t : card.mTournamentTrophyNum) EXPECT_EQ(t, -1);
        EXPECT_EQ(card.mTournamentAllTrophyNum, -1);
        EXPECT_EQ(card.mLv, 1);
        EXPECT_EQ(card.mExp, 0);
        EXPECT_EQ(card.mAvatarID, 0);
        EXPECT_EQ(card.mWeeklyExp, 77);
    }
}

TEST(ProfileRecordDecode, AFullRecordDecodesAndBadValuesBecomeTheNeutralOnes) {
    eng::net::Record r("ProfileData");
    // The id is part of the store's state and not a key of the record; decoding copies it into the
    // profile id.
    r.SetStoreState("Abc123", {0}, {0});
    r.Set("PlayerName", std::string("Kei"));
    r.Set("Rank", int32_t(3));
    r.Set("Lv", int32_t(42));
    r.Set("Exp", int32_t(5000));
    r.Set("AvatarID", int32_t(7));
    r.Set("AvatarClothesID", int32_t(19));
    r.Set("FishDataLMB", int64_t(30234567));
    // A key that is present with 0 decodes to 0 g and 0 monsters, unlike a missing key, which
    // gives -1.
    r.Set("FishDataSMB", int64_t(0));
    // Clears × 1,000 + stars: 120,360 splits into 120 missions and 360 stars.
    r.Set("MissionClearStarNum", int32_t(120360));
    r.Set("TournamentRank", std::vector<int32_t>{1002003, 0, 0, 0, 0, 0, 0, 0, 0, 999999999});
    r.Set("OnlineAchievement", int32_t(1002003));
    tarn::cTournamentParams card;
    ProfileRecord::Decode(r, ProfileRecord::Defaults::List, card);
    EXPECT_EQ(card.mName, std::string("Kei"));
    EXPECT_EQ(card.mProfileId, std::string("Abc123"));
    EXPECT_EQ(card.mRank, 3);
    EXPECT_EQ(card.mLv, 42);
    EXPECT_EQ(card.mExp, 5000);
    EXPECT_EQ(card.mAvatarID, 7);
    EXPECT_EQ(card.mAvatarClothes, 19);
    EXPECT_FLOAT_EQ(card.mLMBmaxWeight, 2345.67f);
    EXPECT_EQ(card.mLMBmonsterNum, 3);
    EXPECT_EQ(card.mSMBmaxWeight, 0.0f);
    EXPECT_EQ(card.mSMBmonsterNum, 0);
    EXPECT_EQ(card.mMissionClearNum, 120);
    EXPECT_EQ(card.mMissionStarNum, 360);
    EXPECT_EQ(card.mTournamentTrophyNum[0], 1002003);
    EXPECT_EQ(card.mTournamentTrophyNum[9], 999999999);
    EXPECT_EQ(card.mTournamentAllTrophyNum, 1002003);

    // Another game wrote these: each becomes the list's neutral value with a log line.
    struct Bad {
        const char* key;
        eng::net::Value value;
    };
    // The entries cover more than numbers out of range: the clothes have the wrong type, a string,
    // and the tournament list has three entries where ten are needed.
    const Bad kBad[] = {{"Rank", int32_t(9)},
                        {"Lv", int32_t(0)},
                        {"Exp", int32_t(-5)},
                        {"AvatarID", int32_t(57)},
                        {"AvatarClothesID", std::string("7")},
                        {"FishDataLMB", int64_t(-3)},
                        {"MissionClearStarNum", int32_t(999999)},
                        {"TournamentRank", std::vector<int32_t>{1, 2, 3}},
                        {"OnlineAchievement", int32_t(-1000)}};
    // Starts as a copy of the good record and is decoded into the card that still holds the good
    // values. Skipping a bad key would leave 42 as the level, so each one must be actively reset.
    eng::net::Record bad = r;
    for (const Bad& b : kBad) bad.Set(b.key, b.value);
    // The line break and the escape character are removed first and the text is cut afterwards.
    // The rest of the escape sequence is ordinary text and uses up four of the twelve characters.
    bad.Set("PlayerName", std::string("A\nB\x1b[31mCDEFGHIJKLMNOPQRS"));
    eng::LogCapture log;
    ProfileRecord::Decode(bad, ProfileRecord::Defaults::List, card);
    EXPECT_EQ(card.mRank, -1);
    EXPECT_EQ(card.mLv, 1);
    EXPECT_EQ(card.mExp, 0);
    EXPECT_EQ(card.mAvatarID, 0);
    EXPECT_EQ(card.mAvatarClothes, 0);
    EXPECT_EQ(card.mLMBmonsterNum, -1);
    EXPECT_EQ(card.mMissionClearNum, -1);
    for (int32_t t : card.mTournamentTrophyNum) EXPECT_EQ(t, -1);
    EXPECT_EQ(card.mTournamentAllTrophyNum, -1);
    EXPECT_EQ(card.mName, std::string("AB[31mCDEFGH")) << "plain text, at most twelve characters";
    // At least one line for each of the nine bad values; the name may add its own.
    EXPECT_GE(log.Lines().size(), 9u);
}

TEST(ProfileRecordDecode, BigFishRowsDecodeTheirDaysKey) {
    eng::net::Record r("FishRanking_Pike");
    r.Set("PlayerName", std::string("Ren"));
    r.Set("ProfileId", std::string("P9"));
    r.Set("AvatarID", int32_t(4));
    r.Set("AvatarClothesID", int32_t(5));
    r.Set("AllSort", int64_t(23456704520));
    // 123,456,704,520 is the tag of week 1, 100,000,000,000, plus the same catch as the all-time
    // key. Day 10 reads slot 3 and must take the tag off before splitting, or the weight would
    // come out as 12,345.67 g.
    r.Set("WeeklySort03", int64_t(123456704520));
    tarn::RankingParams row;
    FishRankingRecord::Decode(r, 10, row);
    EXPECT_EQ(row.PlayerName(), std::string("Ren"));
    EXPECT_EQ(row.ProfileId(), std::string("P9"));
    EXPECT_EQ(row.AvatarID(), 4);
    EXPECT_EQ(row.AvatarClothesID(), 5);
    EXPECT_FLOAT_EQ(row.WeeklyWeight(), 2345.67f);
    EXPECT_FLOAT_EQ(row.WeeklyLength(), 45.20f);
    EXPECT_FLOAT_EQ(row.AllWeight(), 2345.67f);
    EXPECT_FLOAT_EQ(row.AllLength(), 45.20f);
    EXPECT_TRUE(row.IsEnablePlayer());

    // The smallest key another game could send: no catch, and no overflow reading it.
    r.Set("WeeklySort03", std::numeric_limits<int64_t>::min());
    // The row still holds the good catch from the first decode, so -1 shows that it was replaced
    // and not just left alone.
    FishRankingRecord::Decode(r, 10, row);
    EXPECT_EQ(row.WeeklyWeight(), -1.0f);
    // Day 11 reads "WeeklySort04", which this record lacks; a bad id and avatar are dropped.
    r.Set("ProfileId", std::string("../x'; --"));
    r.Set("AvatarID", int32_t(99));
    FishRankingRecord::Decode(r, 11, row);
    EXPECT_EQ(row.WeeklyWeight(), -1.0f);
    EXPECT_EQ(row.WeeklyLength(), -1.0f);
    // The id from the first decode must go as well: a rejected id leaves the field without a
    // value, and not with "P9" from before.
    EXPECT_FALSE(row.ProfileId());
    EXPECT_EQ(row.AvatarID(), 0);

    tarn::RankingParams fresh;
    // A reset row has an empty name but no id at all, and it does not count as a player; this is
    // how the boards tell unused rows from filled ones.
    fresh.Initialize();
    EXPECT_EQ(fresh.PlayerName(), std::string());
    EXPECT_FALSE(fresh.IsEnablePlayer());
    EXPECT_FALSE(fresh.ProfileId());
}

}  // namespace
