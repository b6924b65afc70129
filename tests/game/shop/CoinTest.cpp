// The coin pickup: it turns while it lies there, pays its coins once however often it is collected
// in a frame, and leaves the scene with its effect left playing where it was.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/shop/Coin.h"
#include "tests/support/GameSceneFixture.h"

namespace tarn {
namespace {

class CoinPickup : public test::GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Boot();
    }
    Coin* Place(int coins) {
        eng::GameObject* go = eng::GameObject::Create("Coin");
        auto* coin = go->AddComponent<Coin>();
        coin->coinNum = coins;
        coin->rotateTime = 1.0f;
        return coin;
    }
};

TEST_F(CoinPickup, ItTurnsAboutTheVerticalAxisWhileItLies) {
    Coin* coin = Place(1);
    Step(8);  // a quarter of a second or so at 30 frames
    const eng::Vector3 e = coin->transform()->localEulerAngles();
    EXPECT_GT(e.y, 1.0f);
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
    EXPECT_FALSE(coin->IsGeted());
}

TEST_F(CoinPickup, CollectedTwiceInOneFramePaysOnceAndLeavesItsEffect) {
    struct Case {
        int before, coins, after;
    };
    // The usual gain: capped at 999999.
    const Case kCases[] = {{100, 5, 105}, {999998, 5, 999999}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.before);
        gm()->PlayerData().money = c.before;
        Coin* coin = Place(c.coins);
        eng::GameObject* effect = eng::GameObject::Create("CoinEffect", coin->transform());
        effect->SetActive(false);
        coin->m_CoinEffect = effect;
        Step();
        eng::GameObject* go = coin->gameObject();
        coin->GetCoin();
        coin->GetCoin();
        EXPECT_EQ(gm()->PlayerData().money, c.after);
        EXPECT_FALSE(eng::IsAlive(go));
        Step();
        ASSERT_TRUE(eng::IsAlive(effect)) << "the effect outlives the coin";
        EXPECT_TRUE(effect->activeSelf());
        eng::Destroy(effect);
    }
}

}  // namespace
}  // namespace tarn
