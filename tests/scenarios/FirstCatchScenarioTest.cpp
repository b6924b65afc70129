// A new player's first free-fishing outing, played by touch as `tarn --script` plays it: the whole
// catch's script works the lure until a fish takes it and reels the fight to the landing; then the
// result panel pops open, the level-up window follows (the first catch's experience is past the 15
// that level 2 needs), its OK brings back NEXT, and NEXT leads back to aiming. Every press after the
// landing is a tap on the button the screen shows.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/sprite/Sprite.h"
#include "game/fish/FishInfoTbl.h"
#include "game/hud/LandingGUI.h"
#include "game/hud/LevelUpGUI.h"
#include "tests/support/OutingFixture.h"
#include "tests/support/WaysOn.h"

namespace tarn {
namespace {

class FirstCatchScenario : public test::OutingFixture {
  protected:
    void SetUp() override {
        OutingFixture::SetUp();
        feed = std::make_unique<test::TouchFeed>(engine());
    }
    void TearDown() override {
        if (mHook >= 0) engine().RemoveHook(mHook);
        mHook = -1;
        mScript.reset();
        eng::Input::Reset();
        OutingFixture::TearDown();
    }
    // A finger down on the button's middle and up again, one frame each.
    void Tap(const test::WayOn& way) {
        feed->Down(9, way.at.x, way.at.y);
        Step();
        feed->Up(9);
        Step();
        Step();  // the state it led to settles
    }
    static float Alpha(eng::GameObject* go) {
        auto* sprite = go ? go->GetComponent<eng::Sprite>() : nullptr;
        return sprite ? sprite->color().a : -1.0f;
    }

    std::unique_ptr<test::TouchFeed> feed;
    std::optional<eng::InputScript> mScript;
    int mHook = -1;
};

TEST_F(FirstCatchScenario, TheFirstCatchLevelsUpAndTheResultLeadsBackToAiming) {
    // A fresh data folder: level 1 with no experience.
    ASSERT_EQ(gm()->PlayerLV(), 1);
    ASSERT_EQ(gm()->PlayerEXP(), 0);
    eng::Random::InitState(7);
    Record(Status::FreeFishing, 9, 0, Weather::Sunny);
    Enter();
    RunFor(1.0f);  // the fade-in
    std::string error;
    mScript = eng::InputScript::Load(std::string(TARN_TEST_FIXTURES "/scripts/whole_catch.txt"), error);
    ASSERT_TRUE(mScript) << error;
    const double start = Now();
    mHook = engine().AddHook(eng::Engine::Phase::Input, [this, start] { mScript->Apply(Now() - start); });
    PlayerManager* pm = PlayerManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return !pm->getFishList().empty(); }, 150.0f)) << "no fish was landed";
    LandingGUI* panel = eng::FindObjectOfType<LandingGUI>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsOpen());
    engine().RemoveHook(mHook);
    mHook = -1;

    // The catch's experience by the shipped fish table: every kind but the small bluegill and crappie
    // gives 15 or more, the 15 that level 2 needs.
    const PlayerManager::PlayerGetFishList entry = pm->getFishList()[0];
    const int exp = FishInfoTbl::Instance()->getFishInfo(int(entry.fishType)).fishExp[size_t(entry.scale)];
    ASSERT_GE(exp, 15) << "kind " << int(entry.fishType) << " size " << entry.scale;
    EXPECT_EQ(gm()->PlayerEXP(), exp);
    EXPECT_GE(gm()->PlayerLV(), 2);
    EXPECT_TRUE(panel->mLevelUpFlag);
    EXPECT_EQ(flow()->IsTimeTimer(), false) << "the clock waits while the result is up";

    // The landing reset the size badge (scale 1.5, transparent); half a second later it bounces back.
    Player* player = pm->Player();
    eng::GameObject* badge = player->m_SizeIcon.Get();
    ASSERT_NE(badge, nullptr);
    EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(Alpha(badge), 0.0f);
    EXPECT_EQ(badge->GetComponent<eng::Sprite>()->CurrentSpriteName().value_or(""), panel->mSizeSprite);

    // The panel's pop hands the result on; the level-up window comes a second after, NEXT hidden.
    ASSERT_TRUE(RunUntil([&] { return panel->mLevelUpGUI->activeInHierarchy(); }, 3.0f))
        << "the level-up window never showed";
    EXPECT_EQ(player->SizeIconAnimationCount, 1);
    RunFor(0.6f);  // the window's pop, before a player's finger finds its OK
    EXPECT_NEAR(badge->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(Alpha(badge), 1.0f, 1e-3f);
    EXPECT_EQ(panel->mLevelUpGUI->GetComponent<LevelUpGUI>()->mLevelText,
              "Lv " + std::to_string(gm()->PlayerLV()));
    auto ways = test::WaysOn();
    EXPECT_EQ(test::FindWay(ways, "NextButton"), nullptr) << test::Names(ways);
    const test::WayOn* ok = test::FindWay(ways, "LevelUpOkButton");
    ASSERT_NE(ok, nullptr) << test::Names(ways);
    EXPECT_EQ(test::ButtonsAt(ok->at).size(), 1u) << "a tap on OK presses only OK";
    Tap(*ok);
    EXPECT_FALSE(panel->mLevelUpGUI->activeInHierarchy());
    EXPECT_FALSE(panel->mLevelUpFlag);

    // NEXT is back (and SHARE with it for a big fish); NEXT leads back to aiming.
    ways = test::WaysOn();
    const test::WayOn* next = test::FindWay(ways, "NextButton");
    ASSERT_NE(next, nullptr) << test::Names(ways);
    const bool big = entry.scale <= 1;
    EXPECT_EQ(test::FindWay(ways, "ShareButton") != nullptr, big) << test::Names(ways);
    Tap(*next);
    EXPECT_FALSE(panel->IsOpen());
    GUIBase* open = hud()->OpenGUI();
    ASSERT_NE(open, nullptr);
    EXPECT_NE(open->GetComponent<CastingGUI>(), nullptr);
    EXPECT_EQ(player->CurrentPhase, Player::Phase::CastPoint);
    EXPECT_TRUE(flow()->IsTimeTimer());
    EXPECT_TRUE(hud()->m_PauseButton->activeSelf());
    // The aim's controls are there to cast again.
    ways = test::WaysOn();
    EXPECT_NE(test::FindWay(ways, "CastButton"), nullptr) << test::Names(ways);
}

}  // namespace
}  // namespace tarn
