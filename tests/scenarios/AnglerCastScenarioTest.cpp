// A free-fishing outing on the first course, played by touches on the HUD as a player would: stand
// up, sit down, stand again, aim by dragging the stick, cast, and watch the lure fly and land; and the
// cast-point view's full-screen switch.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/angler/LureAction.h"
#include "game/hud/CastingGUI.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/Panels.h"
#include "game/hud/VirtualPad.h"
#include "game/outing/BoatManager.h"
#include "game/outing/CastPointCamera.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/OutingFixture.h"
#include "tests/support/TapSupport.h"

namespace tarn {
namespace {

using AnglerCamera = StageCameraManager::CameraType;
using AnglerPhase = Player::Phase;

class AnglerCastScenario : public test::OutingFixture {
  protected:
    void SetUp() override {
        OutingFixture::SetUp();
        feed = std::make_unique<test::TouchFeed>(engine());
        Record(Status::FreeFishing, 9, 0, Weather::Sunny);
        Enter();
        RunFor(1.0f);  // the fade-in
        player = PlayerManager::Instance()->Player();
        ASSERT_TRUE(player);
        ASSERT_EQ(player->CurrentPhase, AnglerPhase::Wait);
    }
    void TearDown() override {
        eng::Input::Reset();
        OutingFixture::TearDown();
    }

    // The screen point of an interface object, through the 2D camera.
    static eng::Vector2 ScreenOf(const char* name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        EXPECT_TRUE(go) << name;
        if (!go) return {};
        return test::ScreenPointOf(go);
    }
    void Tap(const char* name, int settle = 1) {
        const eng::Vector2 at = ScreenOf(name);
        feed->Down(0, at.x, at.y);
        Step();
        feed->Up(0);
        Step(settle);
    }
    // Steps a frame, noting every sound effect that starts in it.
    void Frame() {
        Step();
        for (eng::AudioSource* source : eng::FindObjectsOfType<eng::AudioSource>()) {
            const std::string clip = source->clip() ? source->clip()->name() : "";
            const bool playing = source->isPlaying();
            auto& was = mPlaying[source];
            if (playing && (!was.second || was.first != clip)) ++started[clip];
            was = {clip, playing};
        }
    }
    int Started(const std::string& fragment) const {
        int n = 0;
        for (const auto& [clip, count] : started)
            if (clip.find(fragment) != std::string::npos) n += count;
        return n;
    }
    CastingInfo& info() { return PlayerManager::Instance()->CastingInfo(); }
    float Yaw() const { return player->transform()->localEulerAngles().y; }

    std::unique_ptr<test::TouchFeed> feed;
    Player* player = nullptr;
    std::map<std::string, int> started;
    std::map<eng::AudioSource*, std::pair<std::string, bool>> mPlaying;
};

TEST_F(AnglerCastScenario, StandAimByTouchCastAndLand) {
    // Stand up from the helm.
    Tap("StandUpButton");
    EXPECT_EQ(player->CurrentPhase, AnglerPhase::CastPoint);
    EXPECT_TRUE(cameras()->IsCameraActive(AnglerCamera::CastingCamera));
    EXPECT_TRUE(BoatManager::Instance()->IsCasting());
    EXPECT_TRUE(hud()->OpenGUI() && hud()->OpenGUI()->gameObject()->GetComponent<CastingGUI>());
    // Open water behind the boat: the first cast point walks its whole 18 m.
    EXPECT_FLOAT_EQ(info().castPointDist, 18.0f);
    EXPECT_FALSE(hud()->m_CastingPoint->activeSelf()) << "the marker shows 0.05 s later";
    RunFor(0.1f);
    EXPECT_TRUE(hud()->m_CastingPoint->activeSelf());
    EXPECT_TRUE(hud()->IsOpenLureEquipWindow());

    // Sit down again, and stand once more.
    Tap("SitDownButton");
    EXPECT_EQ(player->CurrentPhase, AnglerPhase::Wait);
    EXPECT_TRUE(cameras()->IsCameraActive(AnglerCamera::BoatCamera));
    EXPECT_FALSE(BoatManager::Instance()->IsCasting());
    EXPECT_FALSE(hud()->m_CastingPoint->activeSelf());
    Tap("StandUpButton");
    ASSERT_EQ(player->CurrentPhase, AnglerPhase::CastPoint);
    RunFor(0.1f);

    // Drag the stick past its rim up and to the right and hold it there for one second.
    VirtualPad* pad = VirtualPad::Instance();
    const eng::Vector2 centre = ScreenOf("VirtualPad");
    const float startDist = info().castPointDist, startYaw = Yaw();
    feed->Down(0, centre.x, centre.y);
    Step();
    feed->Move(0, centre.x + 400, centre.y + 400);
    Step(2);  // the knob moves in the follow's step; the axes read it in the next frame
    EXPECT_NEAR(pad->getAxisX(), 0.70710678f, 1e-3f);
    EXPECT_NEAR(pad->getAxisY(), 0.70710678f, 1e-3f);
    for (int i = 0; i < 29; ++i) Step();
    feed->Up(0);
    Step(2);
    EXPECT_EQ(pad->getAxisX(), 0.0f);
    EXPECT_EQ(pad->getAxisY(), 0.0f);
    // 3 m and 10 degrees a second over open water, for the 30 to 32 frames the stick was held.
    EXPECT_GE(info().castPointDist, startDist + 30 * 0.1f - 1e-3f);
    EXPECT_LE(info().castPointDist, startDist + 32 * 0.1f + 1e-3f);
    EXPECT_GE(Yaw(), startYaw + 30 / 3.0f - 1e-2f);
    EXPECT_LE(Yaw(), startYaw + 32 / 3.0f + 1e-2f);
    EXPECT_TRUE(player->RightRotationFlag());
    const float aimed = info().castPointDist;
    // The marker stands on the aim, on the water.
    const eng::Vector3 marker = hud()->m_CastingPoint->transform()->position();
    EXPECT_NEAR(marker.y, 0.0f, 1e-5f);
    EXPECT_NEAR(std::hypot(marker.x - player->transform()->position().x,
                           marker.z - player->transform()->position().z),
                aimed, 1e-3f);

    // Cast.
    hud()->ReStartFightNum = 2;
    const eng::Vector2 button = ScreenOf("CastButton");
    feed->Down(0, button.x, button.y);
    Step();
    feed->Up(0);
    Frame();
    ASSERT_EQ(player->CurrentPhase, AnglerPhase::CastHold);
    EXPECT_EQ(hud()->ReStartFightNum, 0);
    EXPECT_EQ(player->GetCastingNum(), 1);
    EXPECT_TRUE(cameras()->IsCameraActive(AnglerCamera::CastingMoveCamera));
    EXPECT_FALSE(eng::GameObject::Find("CastButton")) << "the cast button hides";
    const eng::Vector3 target = info().castPoint;
    // The scatter of the 20-30 m band moves the landing at most 1.5 m along the aim.
    const eng::Vector3 self = player->transform()->position();
    const float landedDist = std::hypot(target.x - self.x, target.z - self.z);
    EXPECT_LE(std::fabs(landedDist - aimed), 1.5f + 1e-3f);
    EXPECT_FLOAT_EQ(PlayerManager::Instance()->LineInfo().len, aimed * 50.0f / 30.0f);

    // Hold 10 frames, wind-up and launch 16, the lure waits 9 more and then covers the aim in 30
    // frames (less the rod tip's lead, more for a lengthened scatter): splash-down within
    // 10 + 16 + 9 + 30 + 3 frames, and never before the end check 10 + 32 frames in.
    int frames = 1;
    bool launched = false;
    float top = 0;
    while (player->CurrentPhase != AnglerPhase::WaitRitriave && frames < 200) {
        Frame();
        ++frames;
        launched = launched || player->CurrentPhase == AnglerPhase::CastThrow;
        top = std::max(top, info().lurePos.y);
        ASSERT_TRUE(std::isfinite(info().lurePos.x) && std::isfinite(info().lurePos.y));
    }
    EXPECT_TRUE(launched);
    EXPECT_GE(frames, 43);
    EXPECT_LE(frames, 69);
    EXPECT_GT(top, 0.5f) << "the lure flies above the water";
    EXPECT_EQ(info().lurePos, eng::Vector3(target.x, 0, target.z));
    EXPECT_FLOAT_EQ(PlayerManager::Instance()->LineInfo().len, aimed + 10.0f);
    EXPECT_TRUE(player->IsSplashdown());
    EXPECT_NE(PlayerManager::Instance()->SummaryLure()->GetComponent<LureAction>()->getBassLureState(),
              LureAction::BassLureState::Wait);
    EXPECT_TRUE(hud()->IsLineLengthGUI());
    // The common HUD's meter is what shows it.
    ASSERT_TRUE(CommonGUI::IsCreateAlive());
    ASSERT_TRUE(CommonGUI::Instance()->m_LineLengthGUI);
    EXPECT_TRUE(CommonGUI::Instance()->m_LineLengthGUI->activeSelf());

    // The fight view 0.1 s later; the retrieve panel 0.2 s later, the clock running.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(cameras()->IsCameraActive(AnglerCamera::FightCamera));
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(hud()->OpenGUI() && hud()->OpenGUI()->gameObject()->GetComponent<RetrieveGUI>());
    EXPECT_EQ(hud()->ButtonSet(), InGameGUIManager::ButtonType::CameraController);
    EXPECT_EQ(Started("seCasting"), 1);
    EXPECT_EQ(Started("seLure"), 1);

    // The retrieve panel's cancel: the lure comes in and the angler aims again with the clock
    // running, even when it had been stopped.
    RunFor(1.0f);
    flow()->IsTimeTimer(false);
    const eng::Vector2 cancel = ScreenOf("BackCastingButton");
    feed->Down(0, cancel.x, cancel.y);
    Step();
    feed->Up(0);
    Frame();
    EXPECT_EQ(Started("seCancel"), 1);
    EXPECT_EQ(player->CurrentPhase, AnglerPhase::CastPoint);
    EXPECT_TRUE(cameras()->IsCameraActive(AnglerCamera::CastingCamera));
    EXPECT_TRUE(hud()->OpenGUI() && hud()->OpenGUI()->gameObject()->GetComponent<CastingGUI>());
    EXPECT_EQ(hud()->ButtonSet(), InGameGUIManager::ButtonType::VirtualPad);
    EXPECT_FALSE(hud()->IsLineLengthGUI());
    EXPECT_TRUE(hud()->m_CastingPoint->activeSelf());
    // The lure's state machine starts again from its reset.
    const LureAction::BassLureState lureState =
        PlayerManager::Instance()->SummaryLure()->GetComponent<LureAction>()->getBassLureState();
    EXPECT_TRUE(lureState == LureAction::BassLureState::Reset || lureState == LureAction::BassLureState::Wait)
        << int(lureState);
    EXPECT_FLOAT_EQ(info().castPointDist, aimed) << "the aim is where it was";
    EXPECT_FLOAT_EQ(player->AppealPoint, 0.0f);
    EXPECT_TRUE(flow()->IsTimeTimer());
}

TEST_F(AnglerCastScenario, TheCastButtonDoesNothingWhileItsPanelIsClosed) {
    CastingGUI* casting = nullptr;
    for (const auto& ref : hud()->guiArray)
        if (GUIBase* gui = ref.Get(); gui && !casting)
            casting = gui->gameObject()->GetComponent<CastingGUI>();
    ASSERT_TRUE(casting);
    casting->startCasting();  // seated: the casting panel is not shown
    Step();
    EXPECT_EQ(player->CurrentPhase, AnglerPhase::Wait);
    EXPECT_EQ(player->GetCastingNum(), 0);
    EXPECT_TRUE(cameras()->IsCameraActive(AnglerCamera::BoatCamera));
}

TEST_F(AnglerCastScenario, TheToggleSitsTheAnglerDownFromAnyViewButTheBoats) {
    const AnglerCamera kViews[] = {AnglerCamera::CastingCamera, AnglerCamera::FightCamera,
                                   AnglerCamera::UnderwaterFightCamera, AnglerCamera::LandingCamera};
    for (AnglerCamera view : kViews) {
        SCOPED_TRACE(int(view));
        Tap("StandUpButton");
        ASSERT_EQ(player->CurrentPhase, AnglerPhase::CastPoint);
        cameras()->ChangeCamera(view);
        Step();
        hud()->castingCoroutine();
        EXPECT_EQ(player->CurrentPhase, AnglerPhase::Wait);
        EXPECT_TRUE(cameras()->IsCameraActive(AnglerCamera::BoatCamera));
        EXPECT_FALSE(BoatManager::Instance()->IsCasting());
        EXPECT_EQ(player->TargetFishNum, -1);
        Step();
    }
}

// The cast-point view's frame and its full-screen switch: the frame and the FULL button show while
// the angler aims, FULL puts the view over the whole screen and shows BACK in its place, BACK returns
// it to its corner, and the boat camera hides the frame.
bool Shown(const eng::Ref<eng::GameObject>& go) {
    return go && go->activeInHierarchy();
}
struct Looks {
    bool frame, corner, full, back;
};
Looks Seen() {
    CommonGUI* c = CommonGUI::Instance();
    return {Shown(c->m_CameraFrame), Shown(c->m_CameraFrameObject), Shown(c->m_CameraChangeButton),
            Shown(c->m_CameraChangeButton_After)};
}
eng::Rect ViewRect() {
    return StageCameraManager::Instance()->mCastPointCamera->rect();
}

TEST_F(AnglerCastScenario, TheCastPointSwitchTakesTheViewToTheWholeScreenAndBack) {
    // The boat camera at the start: no second view, no frame.
    Looks l = Seen();
    EXPECT_FALSE(l.frame || l.corner || l.full || l.back);

    Tap("StandUpButton", 2);
    RunFor(1.0f);
    ASSERT_TRUE(cameras()->IsCameraActive(StageCameraManager::CameraType::CastPointCamera));
    const eng::Rect corner = ViewRect();
    EXPECT_LT(corner.width, 0.5f);
    l = Seen();
    EXPECT_TRUE(l.frame && l.corner && l.full);
    EXPECT_FALSE(l.back);

    Tap("CameraChangeButton", 2);
    EXPECT_TRUE(cameras()->IsFullScreen);
    EXPECT_TRUE(cameras()->getCastPointCamera()->ScreenSwitching());
    const eng::Rect full = ViewRect();
    EXPECT_FLOAT_EQ(full.x, 0.0f);
    EXPECT_FLOAT_EQ(full.y, 0.0f);
    EXPECT_FLOAT_EQ(full.width, 1.0f);
    EXPECT_FLOAT_EQ(full.height, 1.0f);
    l = Seen();
    EXPECT_TRUE(l.frame && l.back);
    EXPECT_FALSE(l.corner || l.full);

    Tap("CameraChangeButton_After", 2);
    EXPECT_FALSE(cameras()->IsFullScreen);
    const eng::Rect back = ViewRect();
    EXPECT_FLOAT_EQ(back.x, corner.x);
    EXPECT_FLOAT_EQ(back.y, corner.y);
    EXPECT_FLOAT_EQ(back.width, corner.width);
    EXPECT_FLOAT_EQ(back.height, corner.height);
    l = Seen();
    EXPECT_TRUE(l.frame && l.corner && l.full);
    EXPECT_FALSE(l.back);

    // Sitting down goes back to the boat camera: the second view and its frame go.
    Tap("SitDownButton", 2);
    RunFor(1.0f);
    l = Seen();
    EXPECT_FALSE(l.frame || l.corner || l.full || l.back);
}

// The cast-follow view glides from over the shoulder to above the angler and watches the throw from
// there: it never passes through the angler, and the flying lure stays ahead of it.
TEST_F(AnglerCastScenario, TheCastFollowViewRisesOverTheAnglerAndKeepsTheLureAhead) {
    Tap("StandUpButton", 2);
    RunFor(1.0f);
    Tap("CastButton", 0);
    const eng::Transform* view = cameras()->GetCameraBase(AnglerCamera::CastingMoveCamera)->transform();
    const eng::Vector3 feet = player->transform()->position();
    bool thrown = false;
    for (int f = 0; f < 120 && !player->IsSplashdown(); ++f) {
        Frame();
        ASSERT_TRUE(cameras()->IsCameraActive(AnglerCamera::CastingMoveCamera)) << f;
        const eng::Vector3 at = view->position();
        const bool inAngler = std::hypot(at.x - feet.x, at.z - feet.z) < 0.45f && at.y < feet.y + 2.0f;
        EXPECT_FALSE(inAngler) << "frame " << f << ": the view is inside the angler at " << at.y - feet.y
                               << " m above its feet";
        // Once it is a metre out toward the cast point, the flying lure is in front of the view.
        const eng::Vector3 lure = info().lurePos;
        eng::Vector3 aim = info().castPoint - feet;
        aim.y = 0.0f;
        if (eng::Vector3::Dot(lure - feet, aim.normalized()) > 1.0f) {
            thrown = true;
            EXPECT_GT(eng::Vector3::Dot(lure - at, view->forward()), 0.0f) << "frame " << f;
        }
    }
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(player->IsSplashdown());
}

}  // namespace
}  // namespace tarn
