// The catch-log queries that the player's log and the rivals' logs share: the same catches in
// either form give the same answers, and only the log's own rule of what counts tells them apart.
#include <gtest/gtest.h>

#include <vector>

#include "game/angler/CatchLogQueries.h"
#include "game/angler/PlayerManager.h"
#include "game/rivals/RivalTypes.h"

namespace {

using tarn::FishType;
namespace Queries = tarn::CatchLogQueries;
using PlayerCatch = tarn::PlayerManager::PlayerGetFishList;
using RivalCatch = tarn::NPCGetFishList;

struct QueryCatch {
    FishType kind;
    float grams, centimetres;
    bool keeper;
};

// In landing order. The carp is no keeper: the player's log leaves it out, a rival's counts it.
const QueryCatch kQueryLog[] = {{FishType::LargeMouthBass, 300, 30, true},
                                {FishType::BlueGill, 500, 25, true},
                                {FishType::LargeMouthBass, 700, 30, true},
                                {FishType::Carp, 900, 50, false},
                                {FishType::LargeMouthBass, 200, 40, true}};

struct PlayerKeeps {
    bool operator()(const PlayerCatch& e) const { return e.smallOrMore; }
};

std::vector<PlayerCatch> PlayerForm() {
    std::vector<PlayerCatch> log;
    for (const QueryCatch& c : kQueryLog) {
        PlayerCatch e;
        e.fishType = c.kind;
        e.weight = c.grams;
        e.length = c.centimetres;
        e.smallOrMore = c.keeper;
        log.push_back(e);
    }
    return log;
}

std::vector<RivalCatch> RivalForm(bool withCarp) {
    std::vector<RivalCatch> log;
    for (const QueryCatch& c : kQueryLog)
        if (c.keeper || withCarp) log.push_back({c.kind, 0, c.grams, c.centimetres});
    return log;
}

TEST(CatchLogQueries, TheSameCatchesGiveTheSameAnswersInEitherLog) {
    const std::vector<PlayerCatch> player = PlayerForm();
    const std::vector<RivalCatch> rival = RivalForm(/*withCarp=*/false);
    const FishType bass = FishType::LargeMouthBass;
    const Queries::OfKind all, ofBass{&bass};
    const auto playerBass = [&](const PlayerCatch& e) { return e.smallOrMore && ofBass(e); };
    const auto heavy = [](const auto& e) { return e.weight >= 500; };

    // Keepers 300, 500, 700 and 200 g; the bass 300, 700 and 200 g.
    EXPECT_EQ(Queries::Count(player, PlayerKeeps{}), 4);
    EXPECT_EQ(Queries::Count(rival, all), 4);
    EXPECT_EQ(Queries::Count(player, playerBass), 3);
    EXPECT_EQ(Queries::Count(rival, ofBass), 3);
    EXPECT_EQ(Queries::Count(player, [&](const PlayerCatch& e) { return e.smallOrMore && heavy(e); }), 2);
    EXPECT_EQ(Queries::Count(rival, heavy), 2);
    EXPECT_FLOAT_EQ(Queries::TotalWeight(player, PlayerKeeps{}), 1700.0f);
    EXPECT_FLOAT_EQ(Queries::TotalWeight(rival, all), 1700.0f);
    EXPECT_FLOAT_EQ(Queries::TotalWeight(rival, ofBass), 1200.0f);
    // The first three counted in landing order: 300 + 500 + 700.
    EXPECT_FLOAT_EQ(Queries::TotalWeight(player, PlayerKeeps{}, 3), 1500.0f);
    EXPECT_FLOAT_EQ(Queries::TotalWeight(rival, all, 3), 1500.0f);
    EXPECT_FLOAT_EQ(Queries::Best(player, PlayerKeeps{}, &PlayerCatch::weight), 700.0f);
    EXPECT_FLOAT_EQ(Queries::Best(rival, all, &RivalCatch::length), 40.0f);
    // The longest keeper is the 40 cm bass of 200 g.
    EXPECT_FLOAT_EQ(Queries::WeightOfLongest(player, PlayerKeeps{}), 200.0f);
    EXPECT_FLOAT_EQ(Queries::WeightOfLongest(rival, all), 200.0f);
}

TEST(CatchLogQueries, EachLogDecidesWhatCountsAndAnEmptyOneAnswersZero) {
    const std::vector<RivalCatch> rival = RivalForm(/*withCarp=*/true);
    const Queries::OfKind all;
    // A rival's log has no keeper rule: the 900 g, 50 cm carp counts.
    EXPECT_EQ(Queries::Count(rival, all), 5);
    EXPECT_FLOAT_EQ(Queries::Best(rival, all, &RivalCatch::weight), 900.0f);
    EXPECT_FLOAT_EQ(Queries::WeightOfLongest(rival, all), 900.0f);
    // Sorted heaviest first, as each log sorts itself: 900 + 700 + 500.
    const std::vector<RivalCatch> sorted = {{FishType::Carp, 0, 900, 50},
                                            {FishType::LargeMouthBass, 0, 700, 30},
                                            {FishType::BlueGill, 0, 500, 25},
                                            {FishType::LargeMouthBass, 0, 300, 30}};
    EXPECT_FLOAT_EQ(Queries::HeaviestThree(sorted, all), 2100.0f);
    const std::vector<RivalCatch> one = {{FishType::Pike, 0, 650, 60}};
    EXPECT_FLOAT_EQ(Queries::HeaviestThree(one, all), 650.0f) << "fewer catches add less";

    const std::vector<PlayerCatch> none;
    EXPECT_EQ(Queries::Count(none, PlayerKeeps{}), 0);
    EXPECT_FLOAT_EQ(Queries::TotalWeight(none, PlayerKeeps{}), 0.0f);
    EXPECT_FLOAT_EQ(Queries::Best(none, PlayerKeeps{}, &PlayerCatch::length), 0.0f);
    EXPECT_FLOAT_EQ(Queries::WeightOfLongest(none, PlayerKeeps{}), 0.0f);
    EXPECT_FLOAT_EQ(Queries::HeaviestThree(none, PlayerKeeps{}), 0.0f);
}

}  // namespace
