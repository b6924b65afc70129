/*
 * Pins the byte form of the save records in both directions. The first tests compare Pack's output
 * with hand-written MessagePack bytes, the next ones send filled records through Pack and Unpack
 * and compare the results, and the rest feed Unpack bodies built by hand. Those bodies show its
 * two answers to bad input: a body whose structure cannot be followed returns false with a reason
 * in the error text, while a single odd value returns true, logs a warning and leaves that field
 * at its first-run value.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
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

// Compares whole bodies, so a renamed, reordered or added field fails here. 0x8b opens a map of 11
// entries, and each key starts with 0xa0 plus its length: 0xa9 for the nine letters of bgmVolume,
// 0xbc for the 28 of nextDisplayOwnCompanyAdIndex.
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
    // One header byte, 42 bytes for the two dates with their text-length bytes and values included
    // in 62, and the rest in one-byte values: a wrong total points to a missing or wider field
    // before the bytes are compared.
    EXPECT_EQ(packed.size(), 232u);
    EXPECT_EQ(packed, expected);
}

// The unset location is packed as nil (0xc0) and not as the empty text 0xa0. Vibration is the one
// flag that starts as true (0xc3).
TEST(SaveDataPacker, FreshCommonRecordPacksANilText) {
    const Bytes expected = Bytes{0x88} + Bytes{0xab} + Raw("isVibration") + Bytes{0xc3} + Bytes{0xab} +
                           Raw("isLockApply") + Bytes{0xc2} + Bytes{0xaa} + Raw("isErrorXXX") + Bytes{0xc2} +
                           Bytes{0xa8} + Raw("isExtra1") + Bytes{0xc2} + Bytes{0xa8} + Raw("isExtra2") +
                           Bytes{0xc2} + Bytes{0xa9} + Raw("m_Version") + Bytes{0x00} + Bytes{0xae} +
                           Raw("m_Location_Num") + Bytes{0x00} + Bytes{0xaa} + Raw("m_Location") +
                           Bytes{0xc0};
    EXPECT_EQ(SaveDataPacker::Pack(SaveData::CommonSaveData()), expected);
}

// Looks for key and value side by side inside the packed record, so each form is pinned without
// fixing the whole body.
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
    // Twenty entries are too many for the one-byte array header, which ends at 15, so the count
    // follows 0xdc in two bytes. The first four faces are the ones bought above.
    Bytes faces = {0xdc, 0x00, 0x14, 0xc3, 0xc3, 0xc3, 0xc3};
    faces.insert(faces.end(), 16, 0xc2);
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Integers take the shortest signed form. 200 and 128 are past the one-byte limit of 127 and
    // go to 0xd1 with two bytes, though an unsigned byte could hold them. -33 is just below the
    // one-byte limit of -32 and becomes 0xd0 0xdf. 100000 needs the four bytes after 0xd2. The 25
    // fields are past the 15 of a short map header, hence 0xde.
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

// A fresh record already holds all three states: no profile id, the event manager id "0" and an
// empty user id. Merging any two of them would lose which ids were set.
TEST(SaveDataPacker, BackendIdsKeepNullEmptyAndZeroApart) {
    SaveData::NiftyCloudData n;
    n.mEventDataId[3] = "abc";
    const Bytes packed = SaveDataPacker::Pack(n);
    EXPECT_TRUE(Contains(packed, Bytes{0xab} + Raw("m_profileId") + Bytes{0xc0}));
    EXPECT_TRUE(Contains(packed, Bytes{0xb0} + Raw("m_eventManagerId") + Bytes{0xa1, '0'}));
    EXPECT_TRUE(Contains(packed, Bytes{0xa8} + Raw("m_UserId") + Bytes{0xa0}));
    // The array has 17 slots (0x11). Three nils come before "abc" because slot 3 is the one
    // filled.
    EXPECT_TRUE(Contains(packed, Bytes{0xac} + Raw("mEventDataId") +
                                     Bytes{0xdc, 0x00, 0x11, 0xc0, 0xc0, 0xc0, 0xa3} + Raw("abc") +
                                     Bytes{0xc0}));

    SaveData::NiftyCloudData back;
    std::string error;
    ASSERT_TRUE(SaveDataPacker::Unpack(packed.data(), packed.size(), back, error)) << error;
    EXPECT_EQ(back, n);
    // The comparison above says only that the two records agree; these lines name the state each
    // id must have.
    EXPECT_FALSE(back.m_profileId.has_value());
    EXPECT_EQ(back.m_eventManagerId, std::optional<std::string>("0"));
    EXPECT_EQ(back.m_UserId, std::optional<std::string>(""));
}

// Every field away from its constructor value, then through the packed map and back.
TEST(SaveDataPacker, EveryRecordRoundTrips) {
    // One error text serves all the blocks below, but each record is unpacked into a newly
    // constructed one, so a field that Unpack skipped would keep its constructor value and fail
    // the comparison.
    std::string error;

    SaveData::SystemData s;
    s.BGMVolume(100);
    s.SEVolume(0);
    s.BenefitsRewardFlag(true);
    s.EventNum(-5);
    s.EventBonusNum(7);
    // The result of FromParts is dereferenced at once, so the date has to exist: 29 February is
    // valid in 2024, a leap year. The two dates use the Utc and Local kinds, where the first-run
    // date has the unspecified one.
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
    // The fields are set directly, so no setter can alter a value before it is packed.
    p.money = 999999;
    p.mMissionTotalPoint = 9999999;
    p.mMissionTotalClear = 9999;
    p.coinGetCount = 123456;
    // The lure levels run from 10 down to 1, inside the accepted 0..10. The participation indexes
    // run from -3 to 8997 and so cross several integer widths.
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
    // Starts at -2850000000, below the 32-bit minimum of -2147483648, so a value cut to 32 bits
    // would not come back equal.
    for (int i = 0; i < 7; ++i) p.weeklyExp[size_t(i)] = 15 * 10000000LL + i - 3000000000LL;
    // 53 bytes in UTF-8, three for each of the Chinese characters. That is past the 31 a one-byte
    // text header can count, so the longer header is used as well.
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
    // Negative counts come back as they are: unlike the level or the lures, these fields are not
    // pulled into a range.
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
    // 12000000000300 does not fit in 32 bits.
    t.mTournamentRankingScore[2] = 12 * 1000000000000LL + 300;
    t.mTournamentRankingScore2[3] = -1;
    // 40000 is past 32767, the largest signed two-byte value, so it needs the four-byte form.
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
    // 2000000000040.5 has an exact double form, so comparing with == is sound. Slot 16 is the last
    // of the 17.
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
    // Empty, where a fresh record has no location at all; it must not come back as nil.
    k.m_Location = "";
    SaveData::CommonSaveData k2;
    b = SaveDataPacker::Pack(k);
    ASSERT_TRUE(SaveDataPacker::Unpack(b.data(), b.size(), k2, error)) << error;
    EXPECT_EQ(k2, k);

    SaveData::NiftyCloudData n;
    n.m_profileId = "p1";
    // This id starts as "0", so having no value is the changed state here.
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

// A field missing from the map is not treated like an odd one. A missing level reads as 0 without
// the 1..99 check, whereas a stored level of 0 is replaced by 1.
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

    // A map without entries is still a valid body, so Unpack succeeds and clears the record:
    // vibration goes from true to false, the event manager id from "0" to no value, and the date
    // to 0 instead of the first-run day.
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

TEST(SaveDataPacker, NilArraysAndANilNameTakeTheirFirstRunValues) {
    SaveData::PlayerData p;
    // Filled beforehand, so the test shows that nil overwrites the old contents and does not just
    // leave the field alone.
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
    // Reading has to stop once the announced entry is done; taken as a further key, a zero byte
    // would be an integer and not a text.
    plain.insert(plain.end(), 16, 0x00);
    SaveData::CourseRelease c;
    std::string error;
    ASSERT_TRUE(SaveDataPacker::Unpack(plain.data(), plain.size(), c, error)) << error;
    EXPECT_EQ(c.m_CourseRelease, (std::array<bool, 6>{true, false, false, false, false, true}));
}

TEST(SaveDataPacker, KeysInAnotherOrderStillRead) {
    // Pack writes isVibration first and m_Version sixth. Here they come the other way round, so
    // values must be matched by key and not by position.
    const Bytes plain = Map({{"m_Version", {0xd2, 0x00, 0x01, 0x86, 0xa0}}, {"isVibration", {0xc3}}});
    SaveData::CommonSaveData k;
    std::string error;
    ASSERT_TRUE(SaveDataPacker::Unpack(plain.data(), plain.size(), k, error)) << error;
    EXPECT_EQ(k.m_Version, 100000);
    EXPECT_TRUE(k.isVibration);
}

TEST(SaveDataPacker, TextsAreCheckedAsUtf8) {
    struct Case {
        std::string bytes;
        bool utf8;
    };
    const Case kCases[] = {
        {"angler", true},
        {"\xe9\x87\xa3\xe3\x82\x8a\xe4\xba\xba", true},  // 釣り人
        {"\xf0\x9f\x90\x9f", true},                      // U+1F41F, four bytes
        {"\xc0\xaf", false},                             // "/" in two bytes
        {"\xe0\x80\xaf", false},                         // and in three
        {"\xed\xa0\x80", false},                         // U+D800
        {"\xf4\x90\x80\x80", false},                     // U+110000
        {"\xe9\x87", false},                             // cut short
        {"\x80", false},                                 // a lone continuation byte
    };
    // A failing case prints its raw bytes, which may not show as readable text.
    for (const auto& c : kCases) EXPECT_EQ(SaveDataPacker::IsUtf8Text(c.bytes), c.utf8) << c.bytes;
    // An id that is not UTF-8 becomes no id; the record's other ids are kept.
    eng::LogCapture log;
    // 0xc3 announces a two-byte character, but 0x28 is no continuation byte. The valid user id
    // behind it shows that reading goes on after the bad text.
    const Bytes plain =
        Map({{"m_profileId", {0xa2, 0xc3, 0x28}}, {"m_UserId", Bytes{0xa8} + Raw("user0001")}});
    SaveData::NiftyCloudData n;
    std::string error;
    ASSERT_TRUE(SaveDataPacker::Unpack(plain.data(), plain.size(), n, error, "cloudpack.dat")) << error;
    EXPECT_FALSE(n.m_profileId.has_value());
    EXPECT_EQ(n.m_UserId, std::optional<std::string>("user0001"));
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Warning, "cloudpack.dat: field m_profileId: a text that is not UTF-8"));
}

// These bodies leave the reader unable to tell which field a value belongs to or where the next
// one starts, so Unpack refuses them as a whole instead of falling back field by field.
TEST(SaveDataPacker, OnlyABodyThatIsNoMapOfTheFieldsIsDamage) {
    struct Case {
        const char* what;
        Bytes plain;
        const char* reason;
    };
    // The reasons are fragments of the error text, so the wording around them may change. In the
    // cut short case 0x82 announces two entries and only one follows; in the last map key case
    // 0x01 stands where a text belongs.
    const Case kCases[] = {
        {"unknown key", Map({{"money", {0x01}}, {"moneyz", {0x01}}}), "names no field"},
        {"key twice", Map({{"money", {0x01}}, {"money", {0x02}}}), "appears twice"},
        {"not a map", Bytes{0x91, 0x00}, "not a map"},
        {"cut short", Bytes{0x82, 0xa5} + Raw("money") + Bytes{0x01}, "cut short"},
        {"key not a text", Bytes{0x81, 0x01, 0x01}, "map key"},
        // The files' format has no str8: its bytes cannot even be stepped over.
        {"text as str8", Map({{"playerName", {0xd9, 0x01, 'a'}}}), "playerName"},
    };
    for (const auto& c : kCases) {
        SaveData::PlayerData p;
        // New for each case, so a reason left from the case before cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(SaveDataPacker::Unpack(c.plain.data(), c.plain.size(), p, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

// Unpack must return true for these bodies, keep the neighbouring value, reset only what is odd
// and name the file and field in a warning.
TEST(SaveDataPacker, AnOddValueTakesItsFirstRunValueWithALogLineAndKeepsTheRest) {
    // Each map also holds the money, which must survive the odd field beside it.
    struct Case {
        const char* what;
        std::pair<std::string, Bytes> odd;
        const char* line;
        void (*expect)(const SaveData::PlayerData&);
    };
    const Bytes course6 = Bytes{0x81, 0xa7} + Raw("value__") + Bytes{0x06};
    // The form counts as well as the number. 0xcc 0x80 is 128 and would fit the field, but it is
    // unsigned, while Pack writes 128 as 0xd1 0x00 0x80; so the field falls back to 0. The same
    // goes for the double 1.0 and the unsigned eight-byte 1. Enumerations must be the one-entry
    // map, so a plain 2 is odd even though it is a small number.
    const Case kCases[] = {
        {"int in an unsigned form",
         {"coinGetCount", {0xcc, 0x80}},
         "field coinGetCount: ",
         [](const SaveData::PlayerData& p) { EXPECT_EQ(p.coinGetCount, 0); }},
        {"int as a double",
         {"Exp", {0xcb, 0x3f, 0xf0, 0, 0, 0, 0, 0, 0}},
         "field Exp: ",
         [](const SaveData::PlayerData& p) { EXPECT_EQ(p.Exp, 0); }},
        {"long in an unsigned form",
         {"weeklyExp", {0x97, 5, 0, 0, 0, 0, 0, 0xcf, 0, 0, 0, 0, 0, 0, 0, 1}},
         "field weeklyExp: entry 6: ",
         [](const SaveData::PlayerData& p) {
             // Only entry 6 has the wrong form, so the 5 in entry 0 is kept.
             EXPECT_EQ(p.weeklyExp[0], 5);
             EXPECT_EQ(p.weeklyExp[6], 0);
         }},
        {"bool as an int",
         {"isFirstStart", {0x01}},
         "field isFirstStart: ",
         [](const SaveData::PlayerData& p) { EXPECT_FALSE(p.isFirstStart); }},
        {"text as an int",
         {"playerName", {0x01}},
         "field playerName: ",
         [](const SaveData::PlayerData& p) { EXPECT_EQ(p.playerName, ""); }},
        {"array of 9 items",
         {"itemPossessionNum", {0x99, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
         "field itemPossessionNum: an array of 9 where 10 belong; padded with first-run values",
         [](const SaveData::PlayerData& p) {
             // The nine stored entries keep their places and the missing tenth becomes 0.
             EXPECT_EQ(p.itemPossessionNum, (std::array<int32_t, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
         }},
        {"array of 11 lures",
         {"lureLv", {0x9b, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}},
         "field lureLv: an array of 11 where 10 belong; the extra entries are dropped",
         [](const SaveData::PlayerData& p) {
             // The first ten entries are kept in order and the eleventh is dropped; 10 is still a
             // valid level.
             EXPECT_EQ(p.lureLv, (std::array<int32_t, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
         }},
        {"array element of another form",
         {"isBoatPurchased", {0x96, 0xc3, 0xc2, 0xc2, 0xc2, 0xc2, 0x00}},
         "field isBoatPurchased: entry 5: ",
         [](const SaveData::PlayerData& p) {
             // Entry 5 is the integer 0, not the boolean 0xc2. It falls back to false, so the
             // warning is what shows the difference.
             EXPECT_EQ(p.isBoatPurchased, (std::array<bool, 6>{true, false, false, false, false, false}));
         }},
        {"array as a number",
         {"isFacePurchased", {0x01}},
         "field isFacePurchased: not an array",
         [](const SaveData::PlayerData& p) { EXPECT_EQ(p.isFacePurchased, (std::array<bool, 20>{})); }},
        {"course 6",
         {"courseType", course6},
         "field courseType: enumeration value 6 is out of range",
         [](const SaveData::PlayerData& p) { EXPECT_EQ(p.courseType, CourseType::ThunderLake); }},
        {"course -1",
         {"courseType", Bytes{0x81, 0xa7} + Raw("value__") + Bytes{0xff}},
         "field courseType: enumeration value -1 is out of range",
         [](const SaveData::PlayerData& p) { EXPECT_EQ(p.courseType, CourseType::ThunderLake); }},
        {"rank 6",
         {"playerRank", Bytes{0x81, 0xa7} + Raw("value__") + Bytes{0x06}},
         "field playerRank: ",
         [](const SaveData::PlayerData& p) { EXPECT_EQ(p.playerRank, PlayerRankNum::Beginner); }},
        {"boat 6",
         {"equipBoatType", Bytes{0x81, 0xa7} + Raw("value__") + Bytes{0x06}},
         "field equipBoatType: ",
         [](const SaveData::PlayerData& p) { EXPECT_EQ(p.equipBoatType, BoatType::Boat00); }},
        {"enum as a plain int",
         {"courseType", {0x02}},
         "field courseType: ",
         [](const SaveData::PlayerData& p) { EXPECT_EQ(p.courseType, CourseType::ThunderLake); }},
        {"enum nil",
         {"courseType", {0xc0}},
         "field courseType: ",
         [](const SaveData::PlayerData& p) { EXPECT_EQ(p.courseType, CourseType::ThunderLake); }},
        {"level 0",
         {"Lv", {0x00}},
         "field Lv: 0 is outside 1..99",
         [](const SaveData::PlayerData& p) { EXPECT_EQ(p.Lv, 1); }},
        {"clothes 20",
         {"equipClothesType", {0x14}},
         "field equipClothesType: 20 is outside 0..19",
         [](const SaveData::PlayerData& p) { EXPECT_EQ(p.equipClothesType, 0); }},
        {"a name that is not UTF-8",
         {"playerName", {0xa2, 0xff, 0xfe}},
         "field playerName: a text that is not UTF-8",
         [](const SaveData::PlayerData& p) { EXPECT_EQ(p.playerName, ""); }},
        {"an overlong slash",
         {"playerName", {0xa2, 0xc0, 0xaf}},
         "field playerName: a text that is not UTF-8",
         [](const SaveData::PlayerData& p) { EXPECT_EQ(p.playerName, ""); }},
        {"a surrogate half",
         {"playerName", {0xa3, 0xed, 0xa0, 0x80}},
         "field playerName: a text that is not UTF-8",
         [](const SaveData::PlayerData& p) { EXPECT_EQ(p.playerName, ""); }},
        {"a cut character",
         {"playerName", {0xa2, 0xe9, 0x87}},
         "field playerName: a text that is not UTF-8",
         [](const SaveData::PlayerData& p) { EXPECT_EQ(p.playerName, ""); }},
    };
    for (const auto& c : kCases) {
        eng::LogCapture log;
        // 0x2a is 42, the money checked below for each case.
        const Bytes plain = Map({{"money", {0x2a}}, c.odd});
        SaveData::PlayerData p;
        std::string error;
        ASSERT_TRUE(SaveDataPacker::Unpack(plain.data(), plain.size(), p, error, "player.dat")) << c.what;
        EXPECT_EQ(p.money, 42) << c.what;
        c.expect(p);
        // The file name in front of the line is the last argument given to Unpack.
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, std::string("player.dat: ") + c.line))
            << c.what << ": " << (log.Lines().empty() ? "" : log.Lines().back().text);
    }

    // A date must be a one-entry map with an unsigned eight-byte number. The second case holds 1
    // in the signed form 0xd3. The third holds 4611686018427387903, more than the
    // 3155378975999999999 ticks that lead to the end of the year 9999.
    const std::pair<const char*, Bytes> kDates[] = {
        {"date as a plain number", {0x00}},
        {"date in a signed form", Bytes{0x81, 0xa8} + Raw("dateData") + Bytes{0xd3, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"date beyond the last day",
         Bytes{0x81, 0xa8} + Raw("dateData") + Bytes{0xcf, 0x3f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
    };
    for (const auto& [what, bytes] : kDates) {
        eng::LogCapture log;
        const Bytes plain = Map({{"bgmVolume", {0x1e}}, {"nowDayTime", bytes}});
        SaveData::SystemData s;
        std::string error;
        ASSERT_TRUE(SaveDataPacker::Unpack(plain.data(), plain.size(), s, error, "system.dat")) << what;
        EXPECT_EQ(s.bgmVolume, 30) << what;
        // An odd date becomes the first-run day of a new record, not the 0 that a missing date
        // reads as.
        EXPECT_EQ(s.nowDayTime, SaveData::SystemData().nowDayTime) << what;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "system.dat: field nowDayTime: ")) << what;
    }

    // 0x24 is 36, and the eight nils behind it are no enumeration maps either, so all nine cells
    // end at the first-run value.
    const std::pair<const char*, Bytes> kEvents[] = {
        {"bingo cell 36", Bytes{0x99} + Bytes{0x81, 0xa7} + Raw("value__") + Bytes{0x24} +
                              Bytes{0xc0, 0xc0, 0xc0, 0xc0, 0xc0, 0xc0, 0xc0, 0xc0}},
    };
    for (const auto& [what, bytes] : kEvents) {
        eng::LogCapture log;
        // Two odd fields in one map, to show that the first does not stop the second from being
        // checked. The 17 index entries are integer zeros where doubles belong.
        const Bytes plain = Map({{"EventData00", {0x07}},
                                 {"BingoType", bytes},
                                 {"EventIndexData", Bytes{0xdc, 0x00, 0x11} + Bytes(17, 0x00)}});
        SaveData::EventData e;
        std::string error;
        ASSERT_TRUE(SaveDataPacker::Unpack(plain.data(), plain.size(), e, error, "event.dat")) << what;
        EXPECT_EQ(e.EventData00, 7);
        EXPECT_EQ(e.BingoType, (std::array<EventBingoCardGUI::BingoType, 9>{}));
        EXPECT_EQ(e.EventIndexData, (std::array<double, 17>{}));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                                 "event.dat: field BingoType: entry 0: enumeration value 36"));
        // The array is all zeros whether or not the entries were accepted, so only this warning
        // proves that they were refused.
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "event.dat: field EventIndexData: entry 0: "));
    }
}

// The key comes from the file and ends up in the error text. Its two control bytes must appear as
// question marks, and its 62 bytes must be cut short with three dots.
TEST(SaveDataPacker, UnknownKeysReachTheLogOnlyAsPlainBoundedText) {
    const Bytes plain = Map({{std::string("\x01\x02") + std::string(60, 'k'), {0x00}}});
    SaveData::CourseRelease c;
    std::string error;
    ASSERT_FALSE(SaveDataPacker::Unpack(plain.data(), plain.size(), c, error));
    EXPECT_EQ(error.find('\x01'), std::string::npos);
    EXPECT_NE(error.find("??kkk"), std::string::npos) << error;
    EXPECT_NE(error.find("..."), std::string::npos) << error;
    // The limit covers the whole message, the words around the key included.
    EXPECT_LT(error.size(), 100u);
}

}  // namespace
