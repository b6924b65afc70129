#include <gtest/gtest.h>

#include "game/core/save/SaveDataPacker.h"
#include "game/core/save/SaveData_CommonSaveData.h"
#include "game/core/save/SaveData_CourseRelease.h"
#include "game/core/save/SaveData_EventData.h"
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

// 2016-04-01 00:00:00, unspecified kind: 736054 days × 864000000000 ticks = 0x08d359c0918e8000.
const Bytes kInitialDate = {0x81, 0xa8, 'd',  'a',  't',  'e',  'D',  'a',  't', 'a',
                            0xcf, 0x08, 0xd3, 0x59, 0xc0, 0x91, 0x8e, 0x80, 0x00};

TEST(SaveDataPacker, FirstRunSystemRecordIsTheMapOfItsElevenFields) {
    const Bytes expected = Bytes{0x8b} +                                            //
                           Bytes{0xa9} + Raw("bgmVolume") + Bytes{0x32} +           // 50
                           Bytes{0xa8} + Raw("seVolume") + Bytes{0x32} +            //
                           Bytes{0xb2} + Raw("benefitsRewardFlag") + Bytes{0xc2} +  //
                           Bytes{0xa8} + Raw("eventNum") + Bytes{0x00} +            //
                           Bytes{0xad} + Raw("eventBonusNum") + Bytes{0x00} +       //
                           Bytes{0xaa} + Raw("nowDayTime") + kInitialDate +         //
                           Bytes{0xac} + Raw("bonusDayTime") + kInitialDate +       //
                           Bytes{0xbc} + Raw("nextDisplayOwnCompanyAdIndex") + Bytes{0x00} + Bytes{0xb6} +
                           Raw("mOpenUpgradeOneDayFlag") + Bytes{0xc2} + Bytes{0xb9} +
                           Raw("mOpenTournamentOneDayFlag") + Bytes{0xc2} + Bytes{0xb4} +
                           Raw("mOpenEventOneDayFlag") + Bytes{0xc2};
    const Bytes packed = SaveDataPacker::Pack(SaveData::SystemData());
    EXPECT_EQ(packed.size(), 232u);
    EXPECT_EQ(packed, expected);
}

TEST(SaveDataPacker, FreshCommonRecordPacksANilText) {
    const Bytes expected = Bytes{0x88} + Bytes{0xab} + Raw("isVibration") + Bytes{0xc3} + Bytes{0xab} +
                           Raw("isLockApply") + Bytes{0xc2} + Bytes{0xaa} + Raw("isErrorXXX") + Bytes{0xc2} +
                           Bytes{0xa8} + Raw("isExtra1") + Bytes{0xc2} + Bytes{0xa8} + Raw("isExtra2") +
                           Bytes{0xc2} + Bytes{0xa9} + Raw("m_Version") + Bytes{0x00} + Bytes{0xae} +
                           Raw("m_Location_Num") + Bytes{0x00} + Bytes{0xaa} + Raw("m_Location") +
                           Bytes{0xc0};
    EXPECT_EQ(SaveDataPacker::Pack(SaveData::CommonSaveData()), expected);
}

TEST(SaveDataPacker, PlayerRecordFormsOfEnumsArraysAndInts) {
    SaveData::PlayerData p;
    p.CourseType(CourseType::CircleLake);
    for (int i = 0; i < 4; ++i) p.setFacePurchased(i);
    p.setLureLv(0, 1);
    p.setLureLv(2, 1);
    p.Money(200);
    p.EXP(-33);
    p.CoinGetCount(100000);
    p.AllCoinPresent(128);
    const Bytes packed = SaveDataPacker::Pack(p);

    const Bytes value1 = Bytes{0x81, 0xa7} + Raw("value__") + Bytes{0x01};
    const Bytes value0 = Bytes{0x81, 0xa7} + Raw("value__") + Bytes{0x00};
    Bytes faces = {0xdc, 0x00, 0x14, 0xc3, 0xc3, 0xc3, 0xc3};
    faces.insert(faces.end(), 16, 0xc2);
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case kCases[] = {
        {"map of 25 fields", Bytes{0xde, 0x00, 0x19, 0xa5} + Raw("money") + Bytes{0xd1, 0x00, 0xc8}},
        {"course as an enum map", Bytes{0xaa} + Raw("courseType") + value1},
        {"boat as an enum map", Bytes{0xad} + Raw("equipBoatType") + value0},
        {"rank as an enum map", Bytes{0xaa} + Raw("playerRank") + value0},
        {"20 faces", Bytes{0xaf} + Raw("isFacePurchased") + faces},
        {"10 lure levels", Bytes{0xa6} + Raw("lureLv") + Bytes{0x9a, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"seven longs", Bytes{0xa9} + Raw("weeklyExp") + Bytes{0x97, 0, 0, 0, 0, 0, 0, 0}},
        {"empty name", Bytes{0xaa} + Raw("playerName") + Bytes{0xa0}},
        {"level 1", Bytes{0xa2} + Raw("Lv") + Bytes{0x01}},
        {"-33", Bytes{0xa3} + Raw("Exp") + Bytes{0xd0, 0xdf}},
        {"100000", Bytes{0xac} + Raw("coinGetCount") + Bytes{0xd2, 0x00, 0x01, 0x86, 0xa0}},
        {"128", Bytes{0xae} + Raw("allCoinPresent") + Bytes{0xd1, 0x00, 0x80}},
    };
    for (const auto& c : kCases) EXPECT_TRUE(Contains(packed, c.bytes)) << c.what;
}

TEST(SaveDataPacker, BackendIdsKeepNullEmptyAndZeroApart) {
    SaveData::NiftyCloudData n;
    n.mEventDataId[3] = "abc";
    const Bytes packed = SaveDataPacker::Pack(n);
    EXPECT_TRUE(Contains(packed, Bytes{0xab} + Raw("m_profileId") + Bytes{0xc0}));
    EXPECT_TRUE(Contains(packed, Bytes{0xb0} + Raw("m_eventManagerId") + Bytes{0xa1, '0'}));
    EXPECT_TRUE(Contains(packed, Bytes{0xa8} + Raw("m_UserId") + Bytes{0xa0}));
    EXPECT_TRUE(Contains(packed, Bytes{0xac} + Raw("mEventDataId") +
                                     Bytes{0xdc, 0x00, 0x11, 0xc0, 0xc0, 0xc0, 0xa3} + Raw("abc") +
                                     Bytes{0xc0}));

    SaveData::NiftyCloudData back;
    std::string error;
    ASSERT_TRUE(SaveDataPacker::Unpack(packed.data(), packed.size(), back, error)) << error;
    EXPECT_EQ(back, n);
    EXPECT_FALSE(back.m_profileId.has_value());
    EXPECT_EQ(back.m_eventManagerId, std::optional<std::string>("0"));
    EXPECT_EQ(back.m_UserId, std::optional<std::string>(""));
}

// Every field away from its constructor value, then through the packed map and back.
TEST(SaveDataPacker, EveryRecordRoundTrips) {
    std::string error;

    SaveData::SystemData s;
    s.BGMVolume(100);
    s.SEVolume(0);
    s.BenefitsRewardFlag(true);
    s.EventNum(-5);
    s.EventBonusNum(7);
    s.NowDayTime(*DateTime::FromParts(2024, 2, 29, 23, 1, 2, 3, DateTime::Kind::Utc));
    s.BonusDayTime(*DateTime::FromParts(2023, 12, 31, 0, 0, 0, 0, DateTime::Kind::Local));
    s.NextDisplayOwnCompanyAdIndex(3);
    s.OpenUpgradeOneDayFlag(true);
    s.OpenTournamentOneDayFlag(true);
    s.OpenEventOneDayFlag(true);
    SaveData::SystemData s2;
    Bytes b = SaveDataPacker::Pack(s);
    ASSERT_TRUE(SaveDataPacker::Unpack(b.data(), b.size(), s2, error)) << error;
    EXPECT_EQ(s2, s);

    SaveData::PlayerData p;
    p.money = 999999;
    p.mMissionTotalPoint = 9999999;
    p.mMissionTotalClear = 9999;
    p.coinGetCount = 123456;
    for (int i = 0; i < 10; ++i) {
        p.itemPossessionNum[size_t(i)] = i;
        p.lureLv[size_t(i)] = 10 - i;
        p.mTournamentParticipationIndex[size_t(i)] = 1000 * i - 3;
        p.mTournamentParticipationFlag[size_t(i)] = i % 3 == 0;
    }
    p.releaseMemorialFlag = true;
    p.allCoinPresent = -1;
    p.personCoinPresent = 65536;
    p.isBoatPurchased = {true, false, true, false, true, true};
    p.equipBoatType = BoatType::Boat05;
    p.isFacePurchased[19] = true;
    p.equipFaceType = 19;
    p.isClothesPurchased[7] = true;
    p.equipClothesType = 7;
    p.Lv = 99;
    p.Exp = 9999999;
    for (int i = 0; i < 7; ++i) p.weeklyExp[size_t(i)] = 15 * 10000000LL + i - 3000000000LL;
    p.playerName = "钓鱼佬0042 and a name longer than thirty-one bytes";
    p.playerRank = PlayerRankNum::Champio;
    p.isFirstStart = true;
    p.courseType = CourseType::RedRiver;
    p.isProfileUpdateConnect = true;
    SaveData::PlayerData p2;
    b = SaveDataPacker::Pack(p);
    ASSERT_TRUE(SaveDataPacker::Unpack(b.data(), b.size(), p2, error)) << error;
    EXPECT_EQ(p2, p);

    SaveData::MissionData m;
    m.mLakeAcreStarNum[19] = 3;
    m.mSouthWetlandOncePlay[0] = true;
    m.mRedRiverReleasePlay[5] = true;
    m.mThunderLakeStarNum[1] = -2;
    m.mAllStarNum = 200;
    m.mAllClearMissionNum = -200;
    SaveData::MissionData m2;
    b = SaveDataPacker::Pack(m);
    ASSERT_TRUE(SaveDataPacker::Unpack(b.data(), b.size(), m2, error)) << error;
    EXPECT_EQ(m2, m);

    SaveData::TournamentData t;
    t.mGoldTrophyNum[0] = 9999;
    t.mSilverTrophyNum[9] = 1500;
    t.mBoronzeTrophyNum[4] = 1;
    t.mTournamentRankingScore[2] = 12 * 1000000000000LL + 300;
    t.mTournamentRankingScore2[3] = -1;
    t.mplayDataLvID[5] = 40000;
    t.mTournamentJoinFlag[6] = 1;
    SaveData::TournamentData t2;
    b = SaveDataPacker::Pack(t);
    ASSERT_TRUE(SaveDataPacker::Unpack(b.data(), b.size(), t2, error)) << error;
    EXPECT_EQ(t2, t);

    SaveData::EventData e;
    e.EventData00 = 9999;
    e.EventData01 = 9999999;
    e.BingoType[4] = EventBingoCardGUI::BingoType::Snakehead_Big;
    e.IsBingoHole[8] = true;
    e.tempIsBingoHole[0] = true;
    e.EventIndexData[16] = 2 * 1000000000000.0 + 40.5;
    e.EventRewardFlag[14] = 21;
    e.StartEventDay = 100;
    e.EventType = 14;
    SaveData::EventData e2;
    b = SaveDataPacker::Pack(e);
    ASSERT_TRUE(SaveDataPacker::Unpack(b.data(), b.size(), e2, error)) << error;
    EXPECT_EQ(e2, e);

    SaveData::CourseRelease c;
    c.AddCourseReleaseFlag(CourseType::RedRiver);
    SaveData::CourseRelease c2;
    b = SaveDataPacker::Pack(c);
    ASSERT_TRUE(SaveDataPacker::Unpack(b.data(), b.size(), c2, error)) << error;
    EXPECT_EQ(c2, c);

    SaveData::CommonSaveData k;
    k.isVibration = false;
    k.isLockApply = k.isErrorXXX = k.isExtra1 = k.isExtra2 = true;
    k.m_Version = 100203;
    k.m_Location_Num = 2;
    k.m_Location = "";
    SaveData::CommonSaveData k2;
    b = SaveDataPacker::Pack(k);
    ASSERT_TRUE(SaveDataPacker::Unpack(b.data(), b.size(), k2, error)) << error;
    EXPECT_EQ(k2, k);

    SaveData::NiftyCloudData n;
    n.m_profileId = "p1";
    n.m_eventManagerId = std::nullopt;
    n.m_dataMigrationId = "abcd1234";
    n.m_dataMigrationPassword = "wxyz";
    n.mEventDataId[16] = "e16";
    n.mWeeklyFishDataId[12] = "";
    n.mTournamentDataId[0] = "0";
    n.m_UserId = "u0000001";
    n.m_DataTakeoverObjectId = std::nullopt;
    n.m_DataTakeoverFlag = true;
    SaveData::NiftyCloudData n2;
    b = SaveDataPacker::Pack(n);
    ASSERT_TRUE(SaveDataPacker::Unpack(b.data(), b.size(), n2, error)) << error;
    EXPECT_EQ(n2, n);
}

TEST(SaveDataPacker, FieldsTheMapLeavesOutReadAsZero) {
    // The record is not constructed from the file: level and event kind become 0, not 1 and -1.
    const Bytes plain = Map({{"money", {0x05}}});
    SaveData::PlayerData p;
    std::string error;
    ASSERT_TRUE(SaveDataPacker::Unpack(plain.data(), plain.size(), p, error)) << error;
    EXPECT_EQ(p.money, 5);
    EXPECT_EQ(p.Lv, 0);
    EXPECT_EQ(p.courseType, CourseType::ThunderLake);
    EXPECT_EQ(p.playerName, "");

    const Bytes empty = Map({});
    SaveData::EventData e;
    ASSERT_TRUE(SaveDataPacker::Unpack(empty.data(), empty.size(), e, error)) << error;
    EXPECT_EQ(e.EventType, 0);
    SaveData::CommonSaveData k;
    ASSERT_TRUE(SaveDataPacker::Unpack(empty.data(), empty.size(), k, error)) << error;
    EXPECT_FALSE(k.isVibration);
    SaveData::NiftyCloudData n;
    ASSERT_TRUE(SaveDataPacker::Unpack(empty.data(), empty.size(), n, error)) << error;
    EXPECT_FALSE(n.m_eventManagerId.has_value());
    SaveData::SystemData s;
    ASSERT_TRUE(SaveDataPacker::Unpack(empty.data(), empty.size(), s, error)) << error;
    EXPECT_EQ(s.nowDayTime.DateData(), 0u);
}

TEST(SaveDataPacker, NilArraysAndANilNameAreNormalised) {
    SaveData::PlayerData p;
    p.lureLv[3] = 7;
    p.playerName = "x";
    const Bytes plain = Map({{"lureLv", {0xc0}}, {"playerName", {0xc0}}, {"weeklyExp", {0xc0}}});
    std::string error;
    ASSERT_TRUE(SaveDataPacker::Unpack(plain.data(), plain.size(), p, error)) << error;
    EXPECT_EQ(p.lureLv, (std::array<int32_t, 10>{}));
    EXPECT_EQ(p.weeklyExp, (std::array<int64_t, 7>{}));
    EXPECT_EQ(p.playerName, "");
}

TEST(SaveDataPacker, BytesAfterTheMapAreIgnored) {
    // A decrypted buffer may carry up to 16 zero bytes behind the plain text.
    Bytes plain = Map({{"m_CourseRelease", {0x96, 0xc3, 0xc2, 0xc2, 0xc2, 0xc2, 0xc3}}});
    plain.insert(plain.end(), 16, 0x00);
    SaveData::CourseRelease c;
    std::string error;
    ASSERT_TRUE(SaveDataPacker::Unpack(plain.data(), plain.size(), c, error)) << error;
    EXPECT_EQ(c.m_CourseRelease, (std::array<bool, 6>{true, false, false, false, false, true}));
}

TEST(SaveDataPacker, KeysInAnotherOrderStillRead) {
    const Bytes plain = Map({{"m_Version", {0xd2, 0x00, 0x01, 0x86, 0xa0}}, {"isVibration", {0xc3}}});
    SaveData::CommonSaveData k;
    std::string error;
    ASSERT_TRUE(SaveDataPacker::Unpack(plain.data(), plain.size(), k, error)) << error;
    EXPECT_EQ(k.m_Version, 100000);
    EXPECT_TRUE(k.isVibration);
}

TEST(SaveDataPacker, StrictReadingRefusesDamage) {
    struct Case {
        const char* what;
        Bytes plain;
        const char* reason;
    };
    const Case kPlayerCases[] = {
        {"unknown key", Map({{"money", {0x01}}, {"moneyz", {0x01}}}), "names no field"},
        {"key twice", Map({{"money", {0x01}}, {"money", {0x02}}}), "appears twice"},
        {"int in an unsigned form", Map({{"money", {0xcc, 0x80}}}), "0xcc"},
        {"int as a double", Map({{"money", {0xcb, 0x3f, 0xf0, 0, 0, 0, 0, 0, 0}}}), "money"},
        {"long in an unsigned form",
         Map({{"weeklyExp", {0x97, 0, 0, 0, 0, 0, 0, 0xcf, 0, 0, 0, 0, 0, 0, 0, 1}}}), "weeklyExp"},
        {"bool as an int", Map({{"isFirstStart", {0x01}}}), "isFirstStart"},
        {"text as an int", Map({{"playerName", {0x01}}}), "playerName"},
        {"text as str8", Map({{"playerName", {0xd9, 0x01, 'a'}}}), "playerName"},
        {"array of 9 items", Map({{"itemPossessionNum", {0x99, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}),
         "an array of 9"},
        {"array of 11 lures", Map({{"lureLv", {0x9b, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}), "an array of 11"},
        {"array element of another form",
         Map({{"isBoatPurchased", {0x96, 0xc3, 0xc2, 0xc2, 0xc2, 0xc2, 0x00}}}), "isBoatPurchased"},
        {"course 6", Map({{"courseType", Bytes{0x81, 0xa7} + Raw("value__") + Bytes{0x06}}}), "out of range"},
        {"course -1", Map({{"courseType", Bytes{0x81, 0xa7} + Raw("value__") + Bytes{0xff}}}),
         "out of range"},
        {"rank 6", Map({{"playerRank", Bytes{0x81, 0xa7} + Raw("value__") + Bytes{0x06}}}), "out of range"},
        {"boat 6", Map({{"equipBoatType", Bytes{0x81, 0xa7} + Raw("value__") + Bytes{0x06}}}),
         "out of range"},
        {"enum as a plain int", Map({{"courseType", {0x02}}}), "courseType"},
        {"enum map with another key", Map({{"courseType", Bytes{0x81, 0xa5} + Raw("value") + Bytes{0x02}}}),
         "value__"},
        {"enum map of two entries",
         Map({{"courseType", Bytes{0x82, 0xa7} + Raw("value__") + Bytes{0x02} + Bytes{0xa1, 'x', 0x00}}}),
         "value__"},
        {"enum nil", Map({{"courseType", {0xc0}}}), "courseType"},
        {"not a map", Bytes{0x91, 0x00}, "not a map"},
        {"cut short", Bytes{0x82, 0xa5} + Raw("money") + Bytes{0x01}, "cut short"},
        {"key not a text", Bytes{0x81, 0x01, 0x01}, "map key"},
    };
    for (const auto& c : kPlayerCases) {
        SaveData::PlayerData p;
        std::string error;
        EXPECT_FALSE(SaveDataPacker::Unpack(c.plain.data(), c.plain.size(), p, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }

    const Case kOtherCases[] = {
        {"date as a plain number", Map({{"nowDayTime", {0x00}}}), "nowDayTime"},
        {"date in a signed form",
         Map({{"nowDayTime", Bytes{0x81, 0xa8} + Raw("dateData") + Bytes{0xd3, 0, 0, 0, 0, 0, 0, 0, 1}}}),
         "nowDayTime"},
        {"date beyond the last day",
         Map({{"nowDayTime", Bytes{0x81, 0xa8} + Raw("dateData") +
                                 Bytes{0xcf, 0x3f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}}}),
         "last representable day"},
    };
    for (const auto& c : kOtherCases) {
        SaveData::SystemData s;
        std::string error;
        EXPECT_FALSE(SaveDataPacker::Unpack(c.plain.data(), c.plain.size(), s, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }

    const Case kEventCases[] = {
        {"bingo cell 36",
         Map({{"BingoType", Bytes{0x99} + Bytes{0x81, 0xa7} + Raw("value__") + Bytes{0x24} +
                                Bytes{0xc0, 0xc0, 0xc0, 0xc0, 0xc0, 0xc0, 0xc0, 0xc0}}}),
         "out of range"},
        {"double as an int", Map({{"EventIndexData", Bytes{0xdc, 0x00, 0x11} + Bytes(17, 0x00)}}),
         "EventIndexData"},
    };
    for (const auto& c : kEventCases) {
        SaveData::EventData e;
        std::string error;
        EXPECT_FALSE(SaveDataPacker::Unpack(c.plain.data(), c.plain.size(), e, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SaveDataPacker, UnknownKeysReachTheLogOnlyAsPlainBoundedText) {
    const Bytes plain = Map({{std::string("\x01\x02") + std::string(60, 'k'), {0x00}}});
    SaveData::CourseRelease c;
    std::string error;
    ASSERT_FALSE(SaveDataPacker::Unpack(plain.data(), plain.size(), c, error));
    EXPECT_EQ(error.find('\x01'), std::string::npos);
    EXPECT_NE(error.find("??kkk"), std::string::npos) << error;
    EXPECT_NE(error.find("..."), std::string::npos) << error;
    EXPECT_LT(error.size(), 100u);
}

}  // namespace
