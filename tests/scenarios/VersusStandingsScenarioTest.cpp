// A versus count mission against two rivals on ThunderLake: one rival fishes in earnest and takes the
// lead, the player's landings take it back; the standings board swaps its rows after each change and
// ends with its rows in the order of the time-up's clear judgment.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/PlayerManager.h"
#include "game/hud/NpcGetFishIconGUI.h"
#include "game/modes/MissionMoveGUI.h"
#include "tests/support/RivalsFixture.h"

namespace {

class VersusStandingsScenario : public tarn::test::RivalsFixture {
  protected:
    static tarn::MissionMoveGUI* board() { return tarn::MissionMoveGUI::Instance(); }
    // The place a row stands at, from its height in the board's frame (-1 between places).
    static int PlaceOfRow(int id) {
        const float y = board()->m_MissionMove[size_t(id)]->transform()->localPosition().y;
        for (int p = 0; p < 3; ++p)
            if (std::abs(y - board()->RestPosition(p).y) < 0.01f) return p;
        return -1;
    }
    static void PlayerLands(float grams) {
        tarn::PlayerManager::PlayerGetFishList e;
        e.fishType = tarn::FishType::LargeMouthBass;
        e.weight = grams;
        e.length = 35.0f;
        e.smallOrMore = true;
        tarn::PlayerManager::Instance()->SetGetFish(e);
    }
    template <typename Watch>
    bool Settled(Watch watch) {
        return RunUntil(
            [&] {
                watch();
                return !board()->IsAnimetion() && !board()->RankChangePending() &&
                       !tarn::NpcGetFishIconGUI::Instance()->AnimationFlag() &&
                       gm()->m_MissionRankingOld() == gm()->m_MissionRanking();
            },
            10.0f);
    }
};

TEST_F(VersusStandingsScenario, RivalAndPlayerCatchesSwapTheRowsUntilTheJudgment) {
    MissionSetUp m;
    m.condition = Condition::VS_FishNum;
    m.keeperCm = 25;
    // Rival 0 bites at every roll, rival 1 never; both behind the player, out of its view.
    m.entries = {{0, -10.0f, -40.0f, 180.0f}, {1, 10.0f, -40.0f, 180.0f}};
    EnterMission(m, {Row(100, 0, 6.0f), Row(0, 0, 6.0f)});
    SetFish(500.0f, 30.0f);
    ASSERT_TRUE(RunUntil([] { return flow()->IsCompletePreparation(); }, 4.0f));
    for (int id = 0; id < 3; ++id) EXPECT_EQ(PlaceOfRow(id), id) << "rows start in id order";

    // The fishing rival lands a fish: its notice plays, then its row climbs to the top with the
    // slide, not a jump.
    auto* npc = tarn::NPCManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return npc->getFishNum(0) >= 1 && gm()->getRanking(0) == 1; }, 120.0f));
    gm()->NpcPauseFlag(false);
    bool rivalSlid = false;
    ASSERT_TRUE(Settled([&] {
        rivalSlid |= board()->IsAnimetion() && board()->RankUpIndex() == 1 && board()->MoveTime() > 0;
    }));
    EXPECT_TRUE(rivalSlid);
    EXPECT_EQ(PlaceOfRow(1), 0) << "the rival with a fish leads";

    // With the rivals stopped, the player lands one more fish than the leader has.
    const int lead = npc->getFishNum(0);
    // Each landing is shown before the next: the player's climbs jump, with no slide.
    bool playerSlid = false;
    for (int i = 0; i <= lead; ++i) {
        PlayerLands(600.0f);
        Step();
        ASSERT_TRUE(Settled([&] { playerSlid |= board()->IsAnimetion() && board()->MoveTime() > 0; }));
    }
    EXPECT_FALSE(playerSlid);
    const bool clear = gm()->UpdateMissionRanking();
    EXPECT_TRUE(clear) << "the player leads outright";
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(PlaceOfRow(gm()->getRanking(p)), p) << "place " << p << " shows the judgment's order";
    EXPECT_EQ(PlaceOfRow(0), 0);
    EXPECT_EQ(board()->m_MissionDisplayFishNum[0]->text(), std::to_string(lead + 1));
}

}  // namespace
