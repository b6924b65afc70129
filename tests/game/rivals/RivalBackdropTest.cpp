// The menu scenes' three backdrop boats: the first is the player's own angler, the other two show
// the avatar of replay entry 2; they cast and reel forever and never catch.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Renderer.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/rivals/NPCManager.h"
#include "game/rivals/NonPlayerCharacter.h"
#include "tests/support/GameSceneFixture.h"

namespace {

using State = tarn::NonPlayerCharacter::StateType;

class RivalBackdrop : public tarn::test::GameSceneFixture {
  protected:
    static std::string FaceTexture(tarn::NonPlayerCharacter* npc) {
        eng::GameObject* face = npc->Face();
        if (!face) return {};
        for (eng::Renderer* r : face->GetComponentsInChildren<eng::Renderer>())
            if (r->sharedMaterial()) return r->sharedMaterial()->mainTexture();
        return {};
    }
};

TEST_F(RivalBackdrop, ThreeBoatsThePlayersFirstThatFishForever) {
    Boot();
    gm()->PlayerData().setEquipFace(3);
    gm()->PlayerData().setEquipClothes(4);
    gm()->PlayerData().setEquipBoat(tarn::BoatType::Boat04);
    gm()->TournamentReplayDataNpc()[2]->AvatarFace = 7;
    gm()->TournamentReplayDataNpc()[2]->AvatarBody = 8;
    eng::GameObject::Create("NPCManager")->AddComponent<tarn::NPCManager>();
    Step(2);
    std::vector<tarn::NonPlayerCharacter*> boats = eng::FindObjectsOfType<tarn::NonPlayerCharacter>();
    std::sort(boats.begin(), boats.end(), [](auto* a, auto* b) { return a->Id < b->Id; });
    ASSERT_EQ(boats.size(), 3u);
    EXPECT_EQ(tarn::NPCManager::Instance()->GetNpcId(), 0) << "a fourth index asked for is 0";
    EXPECT_EQ(gm()->NpcAId, 2);
    EXPECT_EQ(gm()->NpcBId, 1);
    struct Case {
        int face;
        const char* model;
    };
    const Case kLooks[] = {{3, "tarn3_pl_face03"}, {7, "tarn3_pl_face02"}, {7, "tarn3_pl_face02"}};
    for (size_t i = 0; i < boats.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(boats[i]->IsMenuNpc());
        ASSERT_NE(boats[i]->Face(), nullptr);
        EXPECT_EQ(boats[i]->Face()->name(), kLooks[i].model);
        EXPECT_NE(FaceTexture(boats[i]).find("tarn3_man_face0" + std::to_string(kLooks[i].face)),
                  std::string::npos)
            << FaceTexture(boats[i]);
        EXPECT_EQ(boats[i]->NameLabel(), nullptr);
    }
    // Boat 0 wears the player's equipped boat.
    eng::Transform* hull = boats[0]->m_NpcBoat->transform()->Find("Boat");
    ASSERT_NE(hull, nullptr);
    const auto* hullRenderer = hull->gameObject()->GetComponent<eng::Renderer>();
    ASSERT_TRUE(hullRenderer && hullRenderer->sharedMaterial());
    EXPECT_NE(hullRenderer->sharedMaterial()->mainTexture().find("boat_04"), std::string::npos);
    // The player's boat casts at once; the others wait 120 to 199 frames first.
    Step(100);
    EXPECT_NE(boats[0]->State(), State::MenuWait);
    EXPECT_EQ(boats[1]->State(), State::MenuWait);
    EXPECT_EQ(boats[2]->State(), State::MenuWait);
    // A minute of fishing: casts and reels again and again, never a fish.
    int casts = 0;
    State last = boats[0]->State();
    for (int f = 0; f < 1800; ++f) {
        Step();
        for (auto* b : boats) ASSERT_NE(b->State(), State::Fight);
        if (boats[0]->State() == State::Casting && last != State::Casting) ++casts;
        last = boats[0]->State();
    }
    EXPECT_GE(casts, 2);
    EXPECT_EQ(tarn::NPCManager::Instance()->getFishNum(0), 0);
}

}  // namespace
