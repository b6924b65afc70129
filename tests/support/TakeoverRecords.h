// What a data takeover carries from one save to another, by value: two saves that agree here hold
// the same progress after a takeover, whatever else (this device's flags, the shop's scroll) differs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/SaveRecords.h"

namespace tarn::test {

struct Carried {
    SaveData::PlayerData player;  // with the fields that stay on the device cleared
    SaveData::FishData fish;
    std::array<SaveData::MissionData::Stars, 6> stars;
    std::array<SaveData::MissionData::Flags, 6> once;
    SaveData::TournamentData tournament;  // the join flags and rival levels cleared
    SaveData::EventData event;            // the event kind cleared
    std::array<bool, 6> courses;
    SaveData::NiftyCloudData ids;  // the takeover fields cleared
    int32_t bgm = 0, se = 0, bonusNum = 0;
    DateTime now, bonus;
    bool operator==(const Carried&) const = default;
};

inline Carried CarriedOf(const SaveData& s) {
    Carried c;
    c.player = *s.playerData;
    c.player.coinGetCount = 0;
    c.player.allCoinPresent = c.player.personCoinPresent = 0;
    c.player.mMissionTotalPoint = c.player.mMissionTotalClear = 0;
    c.player.mTournamentParticipationFlag = {};
    c.player.courseType = tarn::CourseType::ThunderLake;
    c.player.isProfileUpdateConnect = false;
    // The weekly slots travel as the record packs them for the server day; tested on their own.
    c.player.weeklyExp = {};
    c.fish = *s.fishData;
    // Monster counts travel for the two bass alone.
    for (size_t k = 2; k < c.fish.monsterSizeNum.size(); ++k) c.fish.monsterSizeNum[k] = 0;
    const SaveData::MissionData& m = *s.missionData;
    c.stars = {m.mThunderLakeStarNum, m.mCircleLakeStarNum,   m.mNorthWetlandStarNum,
               m.mLakeAcreStarNum,    m.mSouthWetlandStarNum, m.mRedRiverStarNum};
    c.once = {m.mThunderLakeOncePlay, m.mCircleLakeOncePlay,   m.mNorthWetlandOncePlay,
              m.mLakeAcreOncePlay,    m.mSouthWetlandOncePlay, m.mRedRiverOncePlay};
    c.tournament = *s.tournamentData;
    c.tournament.mplayDataLvID = {};
    c.tournament.mTournamentJoinFlag = {};
    c.event = *s.eventData;
    c.event.EventType = -1;
    c.courses = s.courseRelease->m_CourseRelease;
    c.ids = *s.m_NiftyCloud;
    c.ids.m_eventManagerId = "0";
    c.ids.m_dataMigrationId = c.ids.m_dataMigrationPassword = c.ids.m_DataTakeoverObjectId = "";
    c.ids.m_DataTakeoverFlag = false;
    c.bgm = s.systemData->bgmVolume;
    c.se = s.systemData->seVolume;
    c.bonusNum = s.systemData->eventBonusNum;
    c.now = s.systemData->nowDayTime;
    c.bonus = s.systemData->bonusDayTime;
    return c;
}

// Each part on its own, so that a failure names what did not arrive. A running game moves its
// server clock and its daily bonus (coins, items) on its own; `withClocks` false leaves those out.
inline void ExpectCarried(const Carried& got, const Carried& want, bool withClocks = true) {
    SaveData::PlayerData player = got.player;
    if (!withClocks) {
        player.money = want.player.money;
        player.itemPossessionNum = want.player.itemPossessionNum;
    }
    EXPECT_TRUE(player == want.player) << "player";
    EXPECT_TRUE(got.fish == want.fish) << "fish";
    EXPECT_TRUE(got.stars == want.stars) << "stars";
    EXPECT_TRUE(got.once == want.once) << "missions played";
    EXPECT_TRUE(got.tournament == want.tournament) << "tournaments";
    EXPECT_TRUE(got.event == want.event) << "events";
    EXPECT_TRUE(got.courses == want.courses) << "courses";
    EXPECT_TRUE(got.ids == want.ids) << "ids";
    EXPECT_EQ(got.bgm, want.bgm);
    EXPECT_EQ(got.se, want.se);
    if (!withClocks) return;
    EXPECT_EQ(got.bonusNum, want.bonusNum);
    EXPECT_TRUE(got.now == want.now) << "server time";
    EXPECT_TRUE(got.bonus == want.bonus) << "bonus time";
}

// A save full of progress, every carried field away from its first-run value.
inline void FillProgress(SaveData& s) {
    SaveData::PlayerData& p = *s.playerData;
    p.money = 123456;
    p.itemPossessionNum = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    p.lureLv = {1, 0, 3, 0, 5, 0, 7, 0, 9, 10};
    p.releaseMemorialFlag = true;
    p.isBoatPurchased = {true, false, true, false, false, true};
    p.equipBoatType = BoatType::Boat02;
    for (int i = 0; i < 20; ++i)
        p.isFacePurchased[size_t(i)] = i % 3 == 0, p.isClothesPurchased[size_t(i)] = i % 4 == 1;
    p.equipFaceType = 9;
    p.equipClothesType = 13;
    p.Lv = 42;
    p.Exp = 765432;
    p.playerName = "Takumi";
    p.playerRank = PlayerRankNum::Veteran;
    p.mTournamentParticipationIndex = {3, 0, 5, 0, 0, 9, 0, 0, 1, 2};
    p.isFirstStart = true;
    SaveData::FishData& f = *s.fishData;
    for (int k = 0; k < 13; ++k) {
        f.maxWeight[size_t(k)] = 100000 + 1234 * k + 67;
        f.maxLength[size_t(k)] = 3000 + 111 * k;
        f.monsterSizeNum[size_t(k)] = k;
        for (int d = 0; d < 7; ++d) f.weeklyFishData[size_t(d)][size_t(k)] = int64_t(d) * 100000000000 + k;
    }
    f.maxWeight[0] = 234567;
    f.monsterSizeNum[0] = 3;
    f.getFishFlagArrangement[2] = {true, false, true, true, false};
    SaveData::MissionData& m = *s.missionData;
    m.mCircleLakeStarNum[4] = 3;
    m.mRedRiverStarNum[19] = 2;
    m.mCircleLakeOncePlay[4] = true;
    m.mLakeAcreOncePlay[7] = true;
    m.checkErrorMissionData();
    SaveData::TournamentData& t = *s.tournamentData;
    t.mGoldTrophyNum[1] = 2;
    t.mSilverTrophyNum[1] = 3;
    t.mBoronzeTrophyNum[1] = 1;
    t.mBoronzeTrophyNum[9] = 999;
    t.mTournamentRankingScore[4] = 2000000345678;
    t.mTournamentRankingScore2[4] = 2000000345000;
    SaveData::EventData& e = *s.eventData;
    e.EventRewardFlag[5] = 31;
    e.EventIndexData[6] = 2000000777000.0;
    e.StartEventDay = 98;
    e.IsBingoHole = {true, false, false, true, false, false, false, false, true};
    e.BingoType = {BingoType(1),  BingoType(4),  BingoType(7),  BingoType(10), BingoType(13),
                   BingoType(16), BingoType(19), BingoType(22), BingoType(35)};
    e.tempIsBingoHole[3] = true;
    s.courseRelease->m_CourseRelease = {true, true, false, true, false, false};
    SaveData::NiftyCloudData& n = *s.m_NiftyCloud;
    n.ProfileId(std::string("prof01"));
    n.UserId(std::string("u5er1d42"));
    n.EventDataId()[6] = "ev06";
    n.WeeklyFishDataId()[0] = "fishA";
    n.TournamentDataId()[4] = "tour4";
    s.systemData->bgmVolume = 53;
    s.systemData->seVolume = 7;
    s.systemData->eventBonusNum = 11;
    s.systemData->nowDayTime = *DateTime::FromDateData(636000000000000000ull | (1ull << 62));
    s.systemData->bonusDayTime = *DateTime::FromDateData(635999000000000000ull | (1ull << 62));
}

}  // namespace tarn::test
