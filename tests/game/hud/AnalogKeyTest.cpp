// The retrieve stick: six directions from the knob's offset with the 0.3 thresholds and nothing else,
// the knob held within its radius, and a release that always returns to straight ahead.
#include <gtest/gtest.h>

#include "game/angler/PlayerManager.h"
#include "game/hud/AnalogKey.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using StickDir = Player::Direction;

TEST(AnalogKeyRules, DirectionsFromTheKnob) {
    const float r = 100.0f;
    struct Case {
        float x, y;
        StickDir want;
    };
    // Offsets as fractions of the radius, as the stick works them out.
    const Case kCases[] = {
        {0.3f * r, 0.3f * r, StickDir::RightUp},
        {0.29f * r, 0.3f * r, StickDir::FrontUp},
        {-0.3f * r, 0, StickDir::Left},
        {-0.3f * r, 0.3f * r, StickDir::LeftUp},
        {0.3f * r, 0.29f * r, StickDir::Right},
        {0, 0, StickDir::Front},
        {0.29f * r, -r, StickDir::Front},
        {-0.29f * r, 0.29f * r, StickDir::Front},
        {r, 0, StickDir::Right},
    };
    for (const auto& c : kCases) EXPECT_EQ(AnalogKey::Direction(c.x, c.y, r), c.want) << c.x << "," << c.y;
}

class AnalogKeyScene : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* pm = eng::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        player = eng::GameObject::Create("Player")->AddComponent<Player>();
        player->CurrentPhase = Player::Phase::WaitRitriave;
        pm->RegisterPlayer(player);
        eng::GameObject* pad = eng::GameObject::Create("Pad");
        key = pad->AddComponent<AnalogKey>();
        knob = eng::GameObject::Create("Knob", pad->transform())->AddComponent<eng::Sprite>();
        key->analogKey = knob;
        Step();
    }
    Player* player = nullptr;
    AnalogKey* key = nullptr;
    eng::Sprite* knob = nullptr;
};

TEST_F(AnalogKeyScene, AKnobWithNoRoomGivesNoDirectionAndReleaseIsFront) {
    // No pad sprite: the knob has no room to move, so the stick only ever says straight ahead.
    EXPECT_LE(key->MoveRadius(), 0.0f);
    key->Follow({2000, 2000, 0});
    EXPECT_EQ(player->RitriaveDirection(), StickDir::Front);
    player->SetRitriaveDirection(StickDir::LeftUp);
    key->ReleaseAnalogKey();
    EXPECT_EQ(player->RitriaveDirection(), StickDir::Front);
    EXPECT_EQ(knob->transform()->localPosition(), eng::Vector3(0, 0, -1));
    EXPECT_FALSE(key->IsTouch());
}

}  // namespace
}  // namespace tarn
