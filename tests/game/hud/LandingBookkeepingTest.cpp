// The booking of a landed fish, rule by rule: shown numbers, event scores, mission clear, records,
// course flags and the tournament's level checks and replay slots. Coins and experience per size
// class are 100/50/12.5/5 and 40/20/10/5 for every kind.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/save/SaveData_EventData.h"
#include "tests/support/CatchFixture.h"

namespace {

using tarn::FishType;
using Size = tarn::SchoolChild::SizeType;
using Condition = tarn::GameManager::ConditionType;
using MissionType = tarn::GameManager::MissionType;
using TournamentRule = tarn::GameManager::TournamentConditionType;

// One fish as the cases write it. Weight is in grams and length in centimetres whatever language
// is shown, so the English tests feed the same units and show whether a conversion is applied
// where it belongs.
struct BookkeepingCatch {
    FishType kind;
    Size size;
    float grams, centimetres;
};

// Each test enters a mode, sets the player's level, lands fish through the real landing panel and
// then reads the save data, the event counters or the panel's own fields. The shared game manager
// keeps its values between catches, so rows that need a known start reset it themselves.
class LandingBookkeeping : public tarn::test::CatchFixture {
  protected:
    // Lands the fish and closes the panel straight away, so catches can follow one another. A test
    // that must read the panel while it is still open calls Land and CastingReturn itself.
    void Book(const BookkeepingCatch& c) {
        tarn::LandingGUI* panel = landing();
        Land(Landed(c.kind, c.size, c.grams, c.centimetres));
        panel->CastingReturn();
    }
    // Gives a fixed level with no experience towards the next one. The tests call it after
    // EnterMode, so each starts booking from the same player state.
    static void Beginner() {
        gm()->PlayerLV(10);
        gm()->PlayerEXP(0);
    }
};

// The values are picked so that rounding would show. Rounded to two places, 1234.567 would read
// 1234.57, 999.999 would read 1000.00 and 0.009 would read 0.01.
TEST_F(LandingBookkeeping, ShownNumbersTruncateInTheLanguagesUnits) {
    struct Case {
        bool english;
        float grams, centimetres;
        const char *weight, *length, *weightUnit, *lengthUnit;
    };
    // 1002 g is 2.209 lb, 30 cm is 11.811 in: both cut, never rounded up.
    const Case kCases[] = {{false, 1234.567f, 45.678f, "1234.56", "45.67", "g", "cm"},
                           {true, 1002.0f, 30.0f, "2.20", "11.81", "lbs", "in"},
                           {false, 999.999f, 0.009f, "999.99", "0.00", "g", "cm"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.weight);
        // The language is chosen before the mode is entered, and again for each row, so the
        // English row leaves nothing behind for the Japanese one after it.
        c.english ? English() : Japanese();
        EnterMode(Status::FreeFishing);
        Beginner();
        Land(Landed(FishType::Walleye, Size::Middle, c.grams, c.centimetres));
        EXPECT_EQ(landing()->m_WeightNumText, c.weight);
        EXPECT_EQ(landing()->m_LengthText, c.length);
        EXPECT_EQ(landing()->mWeightUnit, c.weightUnit);
        EXPECT_EQ(landing()->mLengthUnit, c.lengthUnit);
        // The coin text keeps its fraction: a middle fish is worth 12.5 coins, and cutting it like
        // a whole number would show 12. The name is a text key, so it is the same in both
        // languages.
        EXPECT_EQ(landing()->m_CoinNumText, "12.5");
        EXPECT_EQ(landing()->mFishNameAutoText, "common/fish_name_10");
        // What is stored keeps grams and centimetres.
        EXPECT_FLOAT_EQ(players()->getFishList()[0].weight, c.grams);
    }
}

// One catch per row, with the event chosen by the server day. Where a catch counts, the first
// counter takes the event's own score and the second usually the experience, 5 for a small fish,
// 10 for a middle one and 20 for a big one. The coin race scores the coins instead, 50 for a big
// fish.
TEST_F(LandingBookkeeping, EventCountersFollowTheRunningEvent) {
    struct Case {
        int day;  // the server day whose event runs
        const char* event;
        BookkeepingCatch fish;
        int add00, add01;
        // Left at -1, the row checks what was added to the second counter. The party rows give the
        // exact value to find there, as 3000 g is stored as 300000.
        int set01 = -1;  // the party events' best weight × 100, when it changes
    };
    // Events with a limit have a row on each side of it. Exactly 30 cm and exactly 1000 g count,
    // while 29.9 cm and 999 g add nothing to either counter, not even the experience.
    const Case kCases[] = {
        {0, "MissionClearChallenge outside a mission", {FishType::Carp, Size::Big, 900, 30}, 0, 0},
        {14, "CumulativeNumAnimals", {FishType::Carp, Size::Small, 300, 20}, 1, 5},
        {21, "AcquisitionCoinRace", {FishType::Carp, Size::Big, 900, 30}, 50, 20},
        {7, "MonsterFishParty, a monster", {FishType::Carp, Size::Monster, 3000, 60}, 1, 0, 300000},
        {7, "MonsterFishParty, a big fish", {FishType::Carp, Size::Big, 3000, 60}, 0, 0},
        {56, "BigFishParty, a big fish", {FishType::Carp, Size::Big, 1500, 40}, 1, 0, 150000},
        {63, "BassHunter, a striped bass", {FishType::StripedBass, Size::Small, 500, 25}, 1, 5},
        {63, "BassHunter, a carp", {FishType::Carp, Size::Small, 500, 25}, 0, 0},
        {42, "BigFishContest at 30 cm", {FishType::Carp, Size::Small, 500, 30}, 1, 5},
        {42, "BigFishContest below 30 cm", {FishType::Carp, Size::Small, 500, 29.9f}, 0, 0},
        {91, "HeavyFishContest at 1000 g", {FishType::Carp, Size::Middle, 1000, 40}, 1, 10},
        {91, "HeavyFishContest below 1000 g", {FishType::Carp, Size::Middle, 999, 40}, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.event);
        EnterMode(Status::FreeFishing);
        Beginner();
        tarn::NCMBEventManager::SetEventCourseDay(c.day);
        // Clears what the previous row scored. It must come before the catch, because the two
        // starting values below are plain zeros and are not read back from the game manager.
        gm()->EventDataReset();
        const int before00 = 0, before01 = 0;
        Book(c.fish);
        EXPECT_EQ(gm()->getEventData00() - before00, c.add00);
        // The best weight replaces the counter's value instead of adding to it, so it is compared
        // as a whole and add01 is not looked at in those rows.
        if (c.set01 >= 0)
            EXPECT_EQ(gm()->getEventData01(), c.set01);
        else
            EXPECT_EQ(gm()->getEventData01() - before01, c.add01);
    }
}

// The panel would show this fish as 11.81 in. If that shown number were compared with the limit of
// 30, the fish would not count, so a count of one proves the stored centimetres are used.
TEST_F(LandingBookkeeping, ThresholdEventsCompareCentimetresAndGramsInEnglishToo) {
    English();
    EnterMode(Status::FreeFishing);
    Beginner();
    tarn::NCMBEventManager::SetEventCourseDay(42);  // BigFishContest: 30 cm is 11.8 in
    const int before = gm()->getEventData00();
    Book({FishType::Carp, Size::Small, 500, 30});
    EXPECT_EQ(gm()->getEventData00() - before, 1);
}

// The first counter holds the number of complete lines, so it is compared as an absolute value.
// The second still gathers experience from every catch, whether or not the fish fits a cell.
TEST_F(LandingBookkeeping, BingoCountsTheCompleteLinesOfTheSheet) {
    EnterMode(Status::FreeFishing);
    Beginner();
    tarn::NCMBEventManager::SetEventCourseDay(35);  // BingoSheet
    // The top row wants any large-mouth bass (kind 0, smallest step); the rest wants snakeheads.
    for (int cell = 0; cell < 9; ++cell) gm()->setBingoType(cell, tarn::BingoType(cell < 3 ? 0 : 33));
    const int before01 = gm()->getEventData01();
    // A carp fits no cell of this sheet, so no line is complete, yet its 20 experience is booked
    // and turns up in the last check.
    Book({FishType::Carp, Size::Big, 900, 30});
    EXPECT_EQ(gm()->getEventData00(), 0);
    // One bass fills all three cells of the top row at once. The other six cells stay open, so no
    // column or diagonal can be complete and the count is exactly one.
    Book({FishType::LargeMouthBass, Size::Small, 400, 25});
    EXPECT_EQ(gm()->getEventData00(), 1) << "one line: the top row";
    EXPECT_EQ(gm()->getEventData01() - before01, 20 + 5);
}

// Each row sets up a mission and lands its catches in order, checking after each whether the panel
// wants to open the mission clear. N is the number wanted, T the least weight of a single fish and
// G the total weight. In the first row 600 g counts, 400 g is under T = 500, and 700 g is the
// second keeper, so only the third catch clears.
TEST_F(LandingBookkeeping, MissionClearByMissionTypeConditionAndTarget) {
    struct Case {
        const char* name;
        MissionType type;
        Condition condition;
        FishType target;
        int N;
        int T;    // grams
        float G;  // grams
        std::vector<BookkeepingCatch> catches;
        // One answer per catch, in the same order. It is indexed by the catch number without a
        // check, so both lists must have the same length.
        std::vector<bool> cleared;
    };
    const FishType L = FishType::LargeMouthBass, B = FishType::BlueGill;
    const Size M = Size::Middle;
    // Totals clear when they reach the goal exactly, as 600 + 400 = 1000 does. The kinds condition
    // counts different fish, so a second bass does not help and the blue gill does. With a fixed
    // target, other fish are passed over: a small-mouth bass does not count for a large-mouth
    // mission.
    const Case kCases[] = {
        {"VS any, count",
         MissionType::VS_Mission,
         Condition::VS_SpeedFishingNum,
         FishType::Any,
         2,
         500,
         0,
         {{L, M, 600, 30}, {L, M, 400, 30}, {B, M, 700, 30}},
         {false, false, true}},
        {"VS any, length counts like the count",
         MissionType::VS_Mission,
         Condition::VS_SpeedFishingLength,
         FishType::Any,
         1,
         500,
         0,
         {{L, M, 600, 30}},
         {true}},
        {"VS any, weight",
         MissionType::VS_Mission,
         Condition::VS_SpeedFishingWeight,
         FishType::Any,
         0,
         0,
         1000,
         {{L, M, 600, 30}, {B, M, 400, 30}},
         {false, true}},
        {"VS bass, count",
         MissionType::VS_Mission,
         Condition::VS_SpeedFishingNum,
         L,
         1,
         0,
         0,
         {{FishType::SmallMouthBass, M, 800, 30}, {L, M, 800, 30}},
         {false, true}},
        {"VS bass, length is never cleared by a catch",
         MissionType::VS_Mission,
         Condition::VS_SpeedFishingLength,
         L,
         1,
         0,
         0,
         {{L, M, 800, 30}},
         {false}},
        {"VS standings condition",
         MissionType::VS_Mission,
         Condition::VS_FishNum,
         FishType::Any,
         1,
         0,
         0,
         {{L, M, 800, 30}},
         {false}},
        {"solo any, kinds",
         MissionType::Solo_Mission,
         Condition::Solo_FishNumKide,
         FishType::Any,
         2,
         0,
         0,
         {{L, M, 800, 30}, {L, M, 800, 30}, {B, M, 300, 20}},
         {false, false, true}},
        {"solo any, total weight",
         MissionType::Solo_Mission,
         Condition::Solo_FishTotalWeigtht,
         FishType::Any,
         0,
         0,
         1000,
         {{L, M, 400, 30}, {B, M, 600, 30}},
         {false, true}},
        {"solo any, weight each",
         MissionType::Solo_Mission,
         Condition::Solo_FishWeigthtThatsAll,
         FishType::Any,
         2,
         500,
         0,
         {{L, M, 600, 30}, {L, M, 400, 30}, {B, M, 700, 30}},
         {false, false, true}},
        {"solo crappie, count",
         MissionType::Solo_Mission,
         Condition::Solo_FishNum,
         FishType::Crappie,
         2,
         0,
         0,
         {{FishType::Crappie, M, 300, 20}, {L, M, 800, 30}, {FishType::Crappie, M, 300, 20}},
         {false, false, true}},
        {"solo with a versus condition",
         MissionType::Solo_Mission,
         Condition::VS_SpeedFishingNum,
         FishType::Any,
         1,
         0,
         0,
         {{L, M, 800, 30}},
         {false}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EnterMode(Status::Mission, tarn::CourseType::ThunderLake, [&] {
            // The mission row is edited through the callback handed to EnterMode. The lambdas
            // capture the case by reference, which works because they are used within the same
            // loop pass.
            Mission([&](tarn::MissionInfoTbl::MissionInfo& m) {
                m.missionType = c.type;
                m.conditionType = c.condition;
                m.targetFishName = c.target;
                m.necessaryFishNum = c.N;
                m.necessaryFishWeight = c.T;
                m.fishGrossWeight = c.G;
            });
        });
        Beginner();
        for (size_t i = 0; i < c.catches.size(); ++i) {
            const BookkeepingCatch& f = c.catches[i];
            // Land is used without Book here because the flag has to be read while the panel is
            // still open.
            Land(Landed(f.kind, f.size, f.grams, f.centimetres));
            EXPECT_EQ(landing()->mOpenMissionClear, c.cleared[i]) << "catch " << i;
            // Lowered by hand so that the next reading shows only what the next catch did, and so
            // that the panel closes without a pending mission clear.
            landing()->mOpenMissionClear = false;
            landing()->CastingReturn();
        }
    }
}

// The row carries a limit in each unit, 900 g and 2 lb, and English play must use the second. The
// three weights lie under both limits, between them and just over both, so only the last one
// clears.
TEST_F(LandingBookkeeping, EnglishMissionThresholdsAreAuthoredInPoundsAndComparedInGrams) {
    English();
    EnterMode(Status::Mission, tarn::CourseType::ThunderLake, [] {
        Mission([](tarn::MissionInfoTbl::MissionInfo& m) {
            m.missionType = MissionType::Solo_Mission;
            m.conditionType = Condition::Solo_FishNum;
            m.targetFishName = FishType::Any;
            m.necessaryFishNum = 1;
            m.necessaryFishWeight = 900;
            m.necessaryFishWeightLbs = 2.0f;  // 907.184 g
        });
    });
    Beginner();
    // 800 g is not 2 lb: no keeper, no clear (compared with 2.0 it would pass).
    Land(Landed(FishType::LargeMouthBass, Size::Middle, 800, 30));
    // smallOrMore marks the fish as a keeper in the stored list. It is checked beside the clear
    // flag because a single keeper is enough to clear this mission.
    EXPECT_FALSE(players()->getFishList()[0].smallOrMore);
    EXPECT_FALSE(landing()->mOpenMissionClear);
    landing()->CastingReturn();
    // 905 g passes the gram threshold of the Japanese row but not 2 lb.
    Land(Landed(FishType::LargeMouthBass, Size::Middle, 905, 30));
    EXPECT_FALSE(landing()->mOpenMissionClear);
    // The flag was just seen to be false, so it need not be lowered before the next catch.
    landing()->CastingReturn();
    Land(Landed(FishType::LargeMouthBass, Size::Middle, 908, 30));
    EXPECT_TRUE(landing()->mOpenMissionClear);
}

// The limit is 12 × 2.54 = 30.48 cm, and the two fish lie just below and just above it. Compared
// with a bare 12, the 30 cm fish would pass as well.
TEST_F(LandingBookkeeping, MissionKeeperNeedsTheLengthInCentimetres) {
    English();
    EnterMode(Status::Mission, tarn::CourseType::ThunderLake, [] {
        Mission([](tarn::MissionInfoTbl::MissionInfo& m) {
            m.missionType = MissionType::Solo_Mission;
            m.conditionType = Condition::Solo_FishNum;
            m.targetFishName = FishType::Any;
            m.necessaryFishNum = 1;
            m.KeeperSize_in = 12.0f;  // 30.48 cm
        });
    });
    Beginner();
    Land(Landed(FishType::LargeMouthBass, Size::Middle, 800, 30.0f));
    EXPECT_FALSE(players()->getFishList()[0].smallOrMore) << "30 cm is short of 12 in";
    landing()->CastingReturn();
    Land(Landed(FishType::LargeMouthBass, Size::Middle, 800, 30.5f));
    EXPECT_TRUE(landing()->mOpenMissionClear);
}

// Weight alone decides a record. The first fish beats 2000 g and so pulls the best length down
// from 60 to 40 cm; the later ones are longer but not heavier, and change neither value.
TEST_F(LandingBookkeeping, ANewHeaviestFishSetsBothBestWeightAndBestLength) {
    EnterMode(Status::FreeFishing);
    Beginner();
    const int kind = int(FishType::Crappie);
    gm()->setMaxWeight(kind, 2000.0f);
    gm()->setMaxLength(kind, 60.0f);
    struct Case {
        float grams, centimetres;
        bool record;
        float bestWeight, bestLength;
    };
    // The rows depend on their order, since all of them run in one session and each starts from
    // the bests the row before it left.
    const Case kCases[] = {{2500, 40, true, 2500, 40},  // heavier but shorter: its length is the best
                           {1500, 70, false, 2500, 40},
                           {2500, 80, false, 2500, 40}};  // as heavy is no record
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.grams);
        Land(Landed(FishType::Crappie, Size::Big, c.grams, c.centimetres));
        // The icon and both bests are read before CastingReturn, so they must already be set when
        // the fish is landed, not when the panel closes.
        EXPECT_EQ(Shown(landing()->m_NewRecordIcon), c.record);
        EXPECT_FLOAT_EQ(gm()->getMaxWeight(kind), c.bestWeight);
        EXPECT_FLOAT_EQ(gm()->getMaxLength(kind), c.bestLength);
        landing()->CastingReturn();
    }
    // Reads the save again, which shows that the shorter length was written out and not only held
    // in memory.
    EXPECT_FLOAT_EQ(Reread()->fishData->getMaxLength(kind), 40.0f);
    EXPECT_TRUE(gm()->GetWeeklyFishDataUpdateFlag(kind));
}

// The same kind can have a slot on one course and none on another: a pike sets nothing at Thunder
// Lake and slot 3 at Circle Lake.
TEST_F(LandingBookkeeping, FreeFishingFlagsTheCoursesSlotOfTheKindOnly) {
    struct Case {
        tarn::CourseType course;
        FishType kind;
        int slot;  // -1: not one of the course's five
    };
    const Case kCases[] = {{tarn::CourseType::ThunderLake, FishType::Pike, -1},
                           {tarn::CourseType::ThunderLake, FishType::Carp, 2},
                           {tarn::CourseType::CircleLake, FishType::Pike, 3},
                           {tarn::CourseType::NorthWetland, FishType::Snakehead, 4},
                           {tarn::CourseType::RedRiver, FishType::SmallMouthBass, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.kind));
        EnterMode(Status::FreeFishing, c.course);
        gm()->setCourseType(c.course);
        Beginner();
        const int course = int(c.course);
        // All five flags are lowered first, so the loop after the catch sees only what this catch
        // set. With slot -1 the comparison there is never true, and every flag must stay down.
        for (int slot = 0; slot < 5; ++slot) gm()->setFishFlag(course, slot, false);
        Book({c.kind, Size::Middle, 800, 30});
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(gm()->getFishFlag(course, slot), slot == c.slot) << slot;
    }
}

// The same carp at the same lake sets slot 2 in free fishing, so the mode is what keeps the flags
// down here.
TEST_F(LandingBookkeeping, AMissionCatchSetsNoFreeFishingFlag) {
    EnterMode(Status::Mission);
    gm()->setCourseType(tarn::CourseType::ThunderLake);
    Beginner();
    for (int slot = 0; slot < 5; ++slot) gm()->setFishFlag(0, slot, false);
    Book({FishType::Carp, Size::Middle, 800, 30});
    for (int slot = 0; slot < 5; ++slot) EXPECT_FALSE(gm()->getFishFlag(0, slot));
}

// In these rows the first three checks come with the first, second and third target fish, the
// fourth with a target fish below monster size and the fifth with the rule's own goal. For total
// weight, 7000 + 7999 = 14999 g falls short, and one more gram reaches 15000.
TEST_F(LandingBookkeeping, TournamentLevelChecksByRule) {
    struct Case {
        const char* name;
        TournamentRule rule;
        FishType target;
        std::vector<BookkeepingCatch> catches;
        // Having both states shows which check the last catch turned on. The length row starts
        // with all five down because a blue gill is not the pike it asks for.
        std::array<bool, 5> before;  // after all but the last catch
        std::array<bool, 5> after;
    };
    const FishType L = FishType::LargeMouthBass, B = FishType::BlueGill, P = FishType::Pike;
    const Case kCases[] = {
        {"count: a fifth catch of any kind",
         TournamentRule::FishNum,
         L,
         {{L, Size::Big, 500, 30},
          {L, Size::Big, 500, 30},
          {L, Size::Big, 500, 30},
          {L, Size::Big, 500, 30},
          {B, Size::Big, 500, 30}},
         {true, true, true, true, false},
         {true, true, true, true, true}},
        {"total weight: 15000 g of any kinds",
         TournamentRule::TotalWeight,
         FishType::Any,
         {{B, Size::Monster, 7000, 30}, {B, Size::Monster, 7999, 30}, {B, Size::Monster, 1, 30}},
         {true, true, false, false, false},
         {true, true, true, false, true}},
        {"total weight: a target fish short of a monster",
         TournamentRule::TotalWeight,
         L,
         {{L, Size::Monster, 500, 30}, {L, Size::Small, 500, 30}},
         {true, false, false, false, false},
         {true, true, false, true, false}},
        {"length: a target fish",
         TournamentRule::MaxLength,
         P,
         {{B, Size::Big, 500, 30}, {P, Size::Monster, 500, 30}},
         {false, false, false, false, false},
         {true, false, false, false, true}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EnterMode(Status::Tournament, tarn::CourseType::ThunderLake, [&] {
            Tournament([&](tarn::TournamentDataTbl::TournamentData& t) {
                t.condition = c.rule;
                t.target = c.target;
            });
        });
        Beginner();
        // Books everything except the last fish. Writing i + 1 on the left avoids subtracting from
        // an unsigned size.
        for (size_t i = 0; i + 1 < c.catches.size(); ++i) Book(c.catches[i]);
        EXPECT_EQ(landing()->mLvCheck, c.before);
        Book(c.catches.back());
        EXPECT_EQ(landing()->mLvCheck, c.after);
    }
}

// The replay has 20 slots, but the count and the total weight go on past them. The catch must be
// counted without writing beyond the array or over an earlier fish.
TEST_F(LandingBookkeeping, TheTwentyFirstCatchWritesNoReplaySlot) {
    EnterMode(Status::Tournament, tarn::CourseType::ThunderLake, [] {
        Tournament([](tarn::TournamentDataTbl::TournamentData& t) {
            t.condition = TournamentRule::TotalWeight;
            t.target = FishType::Any;
        });
    });
    Beginner();
    tarn::NCMBEventManager::SetEventCourseDay(0);
    gm()->TournamentIndex = 0;
    // Nineteen blue gills fill slots 0 to 18 and the pike takes slot 19. The pike and the walleye
    // are different kinds, so the last two catches can be told apart in the replay.
    for (int i = 0; i < 19; ++i) Book({FishType::BlueGill, Size::Small, 700, 20});
    Book({FishType::Pike, Size::Small, 700, 20});
    Book({FishType::Walleye, Size::Small, 700, 20});
    const tarn::TournamentReplayData& replay = gm()->TournamentReplayDataPlayer;
    EXPECT_EQ(landing()->mReplayFishNum, 21);
    EXPECT_FLOAT_EQ(landing()->mReplayWeight, 21 * 700.0f);
    EXPECT_EQ(replay.playDataFishKind[19], int(FishType::Pike));
    // Looks through every slot and not just the last one, so a walleye that wrapped round to slot
    // 0 would be found too.
    for (int slot = 0; slot < 20; ++slot)
        EXPECT_NE(replay.playDataFishKind[size_t(slot)], int(FishType::Walleye));
    // Every catch is a target one and none a monster; 21 × 700 g = 14700 g stays short of 15000 g.
    EXPECT_EQ(landing()->mLvCheck, (std::array<bool, 5>{true, true, true, true, false}));
    EXPECT_EQ(replay.playDataLvID, 4);
}

}  // namespace
