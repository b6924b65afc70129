// A free-fishing catch reaches the big-fish boards of the game's default store: on the embedded
// store of the data folder a resume makes the player's profile, a pike is landed and the result
// booked, the player leaves through the pause menu, and the end of the outing uploads the pike's
// record; the fish picker's four queries then show the player between the two other anglers of
// that board, on the weekly and on the all-time board.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/net/Installation.h"
#include "engine/net/SqliteBackend.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/online/BackendSchema.h"
#include "game/online/FishRankingRecord.h"
#include "game/online/ProfileRecord.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/CatchFixture.h"
#include "tests/support/WaysOn.h"

namespace tarn {
namespace {

constexpr int kPike = int(FishType::Pike);
constexpr int64_t kFishWeekTag = 100000000000;

class BigFishBoardScenario : public test::CatchFixture {
  protected:
    void SetUp() override {
        CatchFixture::SetUp();
        feed = std::make_unique<test::TouchFeed>(engine());
        eng::net::SqliteBackend::Options o;
        o.path = data().File("backend.db");
        o.installation = eng::net::LoadOrCreateInstallationId(data().Path());
        o.seed = [] { return BackendSchema::SeedRecords(); };
        eng::net::Net::Install(std::make_shared<eng::net::SqliteBackend>(BackendSchema::Schema(), o));
        // The boot's requests found no store; this launch has one.
        backend()->IsConnectError(false);
        if (backend()->ErrorLogCheckActive()) backend()->ErrorWindow()->closeDialog();
    }
    bool Settle() { return test::SettleBackendInFrames(engine()); }
    // A tap on the shown button `name`, one frame down and one up.
    void Tap(const char* name) {
        const auto ways = test::WaysOn();
        const test::WayOn* way = test::FindWay(ways, name);
        ASSERT_NE(way, nullptr) << "no " << name << " among " << test::Names(ways);
        feed->Down(9, way->at.x, way->at.y);
        Step();
        feed->Up(9);
        Step(2);
    }
    // Another angler's pike record, whose today's weekly key carries `weekTag` and `part`.
    static eng::net::Record OtherAngler(const std::string& name, int64_t allSort, int64_t weekTag,
                                        int64_t part) {
        eng::net::Record r(FishRankingRecord::ClassName(kPike));
        r.Set("PlayerName", name);
        r.Set("ProfileId", "Other" + name);
        r.Set("AvatarID", int32_t(3));
        r.Set("AvatarClothesID", int32_t(4));
        r.Set("AllSort", allSort);
        r.Set(ProfileRecord::WeeklySortKey(NCMBEventManager::EventCourseDay() % 7), weekTag + part);
        return r;
    }

    std::unique_ptr<test::TouchFeed> feed;
};

TEST_F(BigFishBoardScenario, ALandedPikeIsReadBackBetweenTheOtherAnglers) {
    // The application comes back: the clock is read and the missing profile made.
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(backend()->IsGetTime());
    const std::optional<std::string> profileId = gm()->NiftyCloudData().ProfileId();
    ASSERT_FALSE(NCMBEventManager::IsMissingId(profileId)) << "the resume made the profile";
    EXPECT_FALSE(backend()->ErrorLogCheckActive());

    EnterMode(Status::FreeFishing);
    Land(Landed(FishType::Pike, Size::Middle, 2345.67f, 45.2f));  // no level-up window in the way
    EXPECT_TRUE(gm()->GetWeeklyFishDataUpdateFlag(kPike)) << "the catch is this week's best pike";
    const SaveData::FishData& fish = *gm()->GetSaveData().fishData;
    // The catch as stored, in hundredths: 2,345.67 g and 45.20 cm.
    const int64_t part = int64_t(fish.maxWeight[size_t(kPike)]) * 100000 + fish.maxLength[size_t(kPike)];
    ASSERT_EQ(part, 23456704520);
    const int day = NCMBEventManager::EventCourseDay();
    const int64_t week = int64_t(day / 7) * kFishWeekTag;
    ASSERT_TRUE(Settle());
    // Two anglers of the board: one a gram ahead, one a centimetre behind; a third whose key of
    // today carries next week's tag is not on this week's board.
    for (const eng::net::Record& r :
         {OtherAngler("Ahead", part + 100 * 100000, week, part + 100 * 100000),
          OtherAngler("Behind", part - 100, week, part - 100),
          OtherAngler("Stale", part + 900 * 100000, week + kFishWeekTag, part + 900 * 100000)})
        eng::net::Net::Current().Save(r);
    ASSERT_TRUE(Settle());

    // Back to aiming, then out through the pause menu.
    RunFor(0.6f);
    Tap("NextButton");
    Tap("PauseMenuButton");
    Tap("RetireButton");
    Tap("YesButton");
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(gm()->GetWeeklyFishDataUpdateFlag(kPike)) << "uploaded";
    const std::optional<std::string> pikeId = gm()->NiftyCloudData().WeeklyFishDataId()[size_t(kPike)];
    ASSERT_FALSE(NCMBEventManager::IsMissingId(pikeId));

    // The fish picker's queries for the pike.
    gm()->FishNumber = kPike;
    backend()->GetWeeklyFishData(kPike);
    backend()->GetWeeklyFishDataOwnRank(kPike);
    backend()->GetAllFishData(kPike);
    backend()->GetAllFishDataOwnRank(kPike);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(backend()->GetSyncConnectingCount(), 0);

    ASSERT_EQ(gm()->WeeklyRankingCount, 3);
    EXPECT_EQ(gm()->WeeklyRanking[0].PlayerName(), std::string("Ahead"));
    EXPECT_EQ(gm()->WeeklyRanking[1].ProfileId(), profileId) << "the player is second this week";
    EXPECT_EQ(gm()->WeeklyRanking[1].PlayerName(), gm()->PlayerName());
    EXPECT_NEAR(gm()->WeeklyRanking[1].WeeklyWeight(), 2345.67f, 0.005f);
    EXPECT_NEAR(gm()->WeeklyRanking[1].WeeklyLength(), 45.2f, 0.005f);
    EXPECT_EQ(gm()->WeeklyRanking[2].PlayerName(), std::string("Behind"));
    EXPECT_EQ(gm()->WeeklyPlayerRank, 2);

    ASSERT_EQ(gm()->AllRankingCount, 4);
    EXPECT_EQ(gm()->AllRanking[0].PlayerName(), std::string("Stale"));
    EXPECT_EQ(gm()->AllRanking[2].ProfileId(), profileId)
        << "third of all time, behind the stale week's best";
    EXPECT_NEAR(gm()->AllRanking[2].AllWeight(), 2345.67f, 0.005f);
    EXPECT_EQ(gm()->AllPlayerRank, 3);
}

}  // namespace
}  // namespace tarn
