// The target camera played on the first course, as the item will switch it on: the angler stands,
// the item's mode starts, a fish swims into the casting range box and is marked, the icon stands on
// the fish where the small view draws it at two aims, the target button locks the view on it,
// pushing the stick lets the lock go and shrinks the icon as the aim moves off, letting the stick go
// locks again, the button lets go, and a locked fish that swims up to the boat is released; and the
// small view keeps to its frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/sprite/BaseSprite.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/fish/Fish.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/VirtualPad.h"
#include "game/outing/CastPointCamera.h"
#include "game/shop/EquipWindow.h"
#include "game/shop/ItemManager.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/OutingFixture.h"
#include "tests/support/TapSupport.h"

namespace tarn {
namespace {

const eng::Color kLockYellow(1.0f, 0.92f, 0.016f, 1.0f);

class TargetCameraScenario : public test::OutingFixture {
  protected:
    void SetUp() override {
        OutingFixture::SetUp();
        feed = std::make_unique<test::TouchFeed>(engine());
        Record(Status::FreeFishing, 9, 0, Weather::Sunny);
        Enter();
        RunFor(1.0f);  // the fade-in
        player = PlayerManager::Instance()->Player();
        ASSERT_TRUE(player);
        common = CommonGUI::Instance();
        view = cameras()->getCastPointCamera();
        ASSERT_TRUE(view);
        // Every fish holds still, far off below the lake, but the one the test moves.
        const auto& fishes = FishManager::Instance()->FishList();
        ASSERT_FALSE(fishes.empty());
        for (size_t i = 0; i < fishes.size(); ++i)
            if (Fish* f = fishes[i].Get()) {
                f->set_enabled(false);
                f->transform()->set_position({500.0f + 3.0f * float(i), -200.0f, 500.0f});
                if (!fish) {
                    fish = f;
                    index = int(i);
                }
            }
        ASSERT_TRUE(fish);
    }
    void TearDown() override {
        eng::Input::Reset();
        OutingFixture::TearDown();
    }

    // The first stand-up brings the lure window out over the small view's corner, where the target
    // button stands: a player puts it away by its tab before reaching for the button.
    void PutTheLureWindowAway() {
        auto* window = hud()->m_EquipWindow->GetComponent<EquipWindow>();
        ASSERT_TRUE(window);
        ASSERT_EQ(window->CurrentState(), EquipWindow::State::Open);
        Tap(window->m_CloseButton->transform()->Find("Panel/Tab")->gameObject());
        ASSERT_TRUE(RunUntil([&] { return window->CurrentState() == EquipWindow::State::Close; }, 2.0f));
    }
    static eng::Vector2 ScreenOf(eng::GameObject* go) { return test::ScreenPointOf(go); }
    void Tap(eng::GameObject* go, int settle = 2) {
        ASSERT_TRUE(go);
        test::TapOn(*feed, engine(), go, 0, settle);
    }
    // The fish at the middle of the range box, which stands where the small view looks.
    void IntoTheBox() {
        fish->transform()->set_position(view->GetFishRangeBoxPos());
        Step(3);
    }
    bool Locked() const { return view->FishFlag(); }
    std::string Button() const { return common->m_TargetButton->CurrentSpriteName().value_or(""); }
    eng::Color IconColour() const { return common->m_TargetIcon->GetComponent<eng::BaseSprite>()->color(); }

    // The icon stands where the small view draws the fish: the view's screen point of the fish,
    // counted from the screen's middle as the interface camera's world is.
    void ExpectIconOnTheFish(const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(common->m_TargetIcon->activeInHierarchy());
        const eng::Camera* lens = cameras()->mCastPointCamera.Get();
        const eng::Vector3 drawn = lens->WorldToScreenPoint(fish->transform()->position());
        const eng::Rect r = lens->pixelRect();
        ASSERT_GT(drawn.z, 0.0f) << "the fish is in front of the view";
        EXPECT_GE(drawn.x, r.x);
        EXPECT_LE(drawn.x, r.x + r.width);
        const eng::Vector3 icon = common->m_TargetIcon->transform()->position();
        EXPECT_NEAR(icon.x, drawn.x - 0.5f * float(eng::Screen::width()), 1.0f);
        EXPECT_NEAR(icon.y, drawn.y - 0.5f * float(eng::Screen::height()), 1.0f);
    }

    std::unique_ptr<test::TouchFeed> feed;
    Player* player = nullptr;
    CommonGUI* common = nullptr;
    CastPointCamera* view = nullptr;
    Fish* fish = nullptr;
    int index = -1;
};

TEST_F(TargetCameraScenario, TheAimMarksTheFishLocksOnItAndLetsItGo) {
    eng::GameObject* stand = eng::GameObject::Find("StandUpButton");
    Tap(stand);
    RunFor(1.0f);
    ASSERT_TRUE(cameras()->IsCameraActive(StageCameraManager::CameraType::CastPointCamera));
    // Without the item the aim marks nothing and the button stays away.
    IntoTheBox();
    EXPECT_EQ(player->TargetFishIndex(), -1);
    EXPECT_FALSE(common->m_TargetButton->gameObject()->activeSelf());

    // The item comes on while the angler aims: its mode starts, the button waits for a fish.
    ItemManager::Instance()->FlagOn(1 << CommonGUI::TargetItem);
    common->startTargetMode();
    EXPECT_TRUE(common->IsTargetItem());
    fish->transform()->set_position({500.0f, -200.0f, 500.0f});
    Step(3);
    EXPECT_TRUE(common->m_TargetButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(Button(), "button_tc_target_n");
    EXPECT_FALSE(common->m_TargetIcon->activeSelf());

    // A fish in the box is marked, and the icon stands on it, at the aim of the stand-up ...
    IntoTheBox();
    EXPECT_EQ(player->TargetFishIndex(), index);
    EXPECT_EQ(player->Target3D(), fish->gameObject());
    EXPECT_EQ(Button(), "button_tc_target");
    ExpectIconOnTheFish("the first aim");
    EXPECT_FLOAT_EQ(common->m_TargetIcon->transform()->localScale().x, 1.0f);
    const float nearAim = PlayerManager::Instance()->CastingInfo().castPointDist;

    // ... and farther out, once the stick has pushed the aim on for a second and a half.
    const eng::Vector2 pad = ScreenOf(eng::GameObject::Find("VirtualPad"));
    feed->Down(0, pad.x, pad.y);
    Step();
    feed->Move(0, pad.x, pad.y + 400);
    RunFor(1.5f);
    feed->Up(0);
    RunFor(1.0f);  // the view follows the aim out
    const float farAim = PlayerManager::Instance()->CastingInfo().castPointDist;
    EXPECT_GT(farAim, nearAim + 3.0f);
    IntoTheBox();
    EXPECT_EQ(player->TargetFishIndex(), index);
    ExpectIconOnTheFish("the far aim");
    // In full screen the icon takes the fish's place on the whole screen.
    Tap(common->m_CameraChangeButton.Get());
    ASSERT_TRUE(cameras()->IsFullScreen);
    ExpectIconOnTheFish("full screen");
    Tap(common->m_CameraChangeButton_After.Get());
    ASSERT_FALSE(cameras()->IsFullScreen);

    // The button locks the view on the fish.
    Tap(common->m_TargetButton->gameObject());
    ASSERT_TRUE(Locked());
    EXPECT_EQ(view->FishArrayIndex(), index);
    EXPECT_EQ(player->TargetFishNum, index);
    EXPECT_EQ(Button(), "button_tc_cancel");
    EXPECT_EQ(IconColour(), kLockYellow);
    EXPECT_TRUE(common->m_CameraFrame2Object->activeInHierarchy());
    EXPECT_TRUE(common->m_TargetText->activeInHierarchy());
    RunFor(1.0f);  // the view closes on the fish; the icon stays on it
    ExpectIconOnTheFish("locked");

    // Pulling the stick back (kept on the screen) lets the lock go while the aim moves off, and the
    // icon shrinks by the distance from where the lock was: the distance then over the distance now.
    feed->Down(0, pad.x, pad.y);
    Step();
    feed->Move(0, pad.x, pad.y - 150);
    Step(3);
    EXPECT_TRUE(player->IsTargetOverride());
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(common->m_TargetIcon->activeInHierarchy());
    EXPECT_EQ(Button(), "button_tc_target");
    RunFor(1.0f);
    // The view has moved on since the frame measured it: a frame's glide at most.
    const float away = eng::Vector3::Distance(view->transform()->position(), fish->transform()->position());
    EXPECT_NEAR(common->TargetDist, away, 0.1f * away);
    ASSERT_GT(common->TargetDist, common->TargetDistMax);
    EXPECT_NEAR(common->m_TargetIcon->transform()->localScale().x, common->TargetDistMax / common->TargetDist,
                1e-5f);
    EXPECT_LT(common->m_TargetIcon->transform()->localScale().x, 0.9f);
    ExpectIconOnTheFish("the aim moving off");

    // Letting the stick go locks the view on the fish again.
    feed->Up(0);
    Step(3);
    EXPECT_FALSE(player->IsTargetOverride());
    EXPECT_TRUE(Locked());
    EXPECT_EQ(Button(), "button_tc_cancel");
    EXPECT_FLOAT_EQ(common->TargetDistMax, 1.0f);

    // The button lets it go.
    Tap(common->m_TargetButton->gameObject());
    EXPECT_FALSE(Locked());
    EXPECT_EQ(view->FishArrayIndex(), -1);
    EXPECT_EQ(Button(), "button_tc_target");
    EXPECT_EQ(IconColour(), eng::Color::white());
    EXPECT_FALSE(common->m_TargetText->activeInHierarchy());
    EXPECT_FALSE(common->m_CameraFrame2Object->activeInHierarchy());
}

TEST_F(TargetCameraScenario, ALockedFishThatSwimsUpToTheBoatIsLetGo) {
    Tap(eng::GameObject::Find("StandUpButton"));
    RunFor(1.0f);
    ItemManager::Instance()->FlagOn(1 << CommonGUI::TargetItem);
    common->startTargetMode();
    IntoTheBox();
    PutTheLureWindowAway();
    Tap(common->m_TargetButton->gameObject());
    ASSERT_TRUE(Locked());
    const int cancels = hud()->TargetItemCancels();
    // 4 m from the boat, inside the 5 m the lock keeps off.
    const eng::Vector3 boat = player->GetBoatPos();
    fish->transform()->set_position(boat + player->transform()->forward() * 4.0f + eng::Vector3(0, -1.0f, 0));
    Step(2);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(player->TargetFishIndex(), -1);
    EXPECT_EQ(hud()->TargetItemCancels(), cancels + 1);
    EXPECT_EQ(Button(), "button_tc_target_n");
    EXPECT_FALSE(common->m_TargetIcon->activeSelf());

    // Sitting down ends the target mode.
    Tap(eng::GameObject::Find("SitDownButton"));
    EXPECT_FALSE(common->IsTargetItem());
    EXPECT_FALSE(common->m_TargetIcon->activeSelf());
}

TEST_F(TargetCameraScenario, TheSecondViewKeepsToItsFrame) {
    Tap(eng::GameObject::Find("StandUpButton"));
    RunFor(1.0f);
    eng::Camera* lens = cameras()->mCastPointCamera.Get();
    const eng::Rect before = lens->rect();
    // The frame moved 64 px left and 36 px down on the 1280 x 720 screen: 0.05 of its width and
    // height, and the view goes with it.
    eng::Transform* frame = common->m_CameraFrame->transform();
    frame->set_position(frame->position() + eng::Vector3(-64.0f, -36.0f, 0.0f));
    Step(2);
    EXPECT_NEAR(lens->rect().x, before.x - 0.05f, 1e-4f);
    EXPECT_NEAR(lens->rect().y, before.y - 0.05f, 1e-4f);
    EXPECT_NEAR(lens->rect().width, before.width, 1e-4f);
    EXPECT_NEAR(lens->rect().height, before.height, 1e-4f);
    // In full screen the view keeps the whole screen whatever the frame does.
    Tap(common->m_CameraChangeButton.Get());
    frame->set_position(frame->position() + eng::Vector3(64.0f, 36.0f, 0.0f));
    Step(2);
    EXPECT_FLOAT_EQ(lens->rect().width, 1.0f);
    EXPECT_FLOAT_EQ(lens->rect().height, 1.0f);
}

}  // namespace
}  // namespace tarn
