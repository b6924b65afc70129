// One cast to the bite on a real course: ThunderLake's fish placement is loaded, the angler's lure
// sits in the water next to a school and gives off appeal every frame; one fish notices, leaves its
// school, swims to the lure at its notice speed, turning no faster than its turn rate, bites on
// contact, and goes through the hook set to the fight, with the HUD, lure and sound calls in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/Utility.h"
#include "game/fish/SchoolController.h"
#include "game/hud/InGameGUIManager.h"
#include "game/outing/LakeBottom.h"
#include "game/outing/SonarManager.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/UnderwaterFightCamera.h"
#include "game/scenes/OutingSubscriptions.h"
#include "game/sound/SoundManager.h"
#include "tests/game/fish/RegistryTestSupport.h"

namespace tarn {
namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

bool SePlaying(const std::string& resource) {
    SoundManager* sound = SoundManager::Instance();
    for (int c = 0; c < SoundManager::MaxSENum; ++c) {
        eng::AudioSource* channel = sound->SESource(c);
        if (channel && channel->isPlaying() && channel->clip() && channel->clip()->name() == resource)
            return true;
    }
    return false;
}

std::string SoundState() {
    return std::string(" bgm=") + (SoundManager::Instance()->IsNextRequest() ? "fight" : "-") +
           " se=" + (SePlaying("SE/seFishhit") ? "hit" : "-");
}

class RecordingHud : public InGameGUIManager {
  public:
    void ChangeFightGUI() override {
        Calls().push_back("hud.ChangeFightGUI" + SoundState());
        InGameGUIManager::ChangeFightGUI();
    }
    void hideButton() override {
        Calls().push_back("hud.hideButton");
        InGameGUIManager::hideButton();
    }
    void startFishOnMessage() override {
        Calls().push_back("hud.startFishOnMessage" + SoundState());
        InGameGUIManager::startFishOnMessage();
    }
    void setVisibleTensionGauge(bool visible) override {
        Calls().push_back(std::string("hud.setVisibleTensionGauge(") + (visible ? "true" : "false") + ")" +
                          SoundState());
        InGameGUIManager::setVisibleTensionGauge(visible);
    }
};

class RecordingLureAnim : public LureAnimController {
  public:
    void AnimatorEnabled(bool on) override {
        Calls().push_back(std::string("lure.AnimatorEnabled(") + (on ? "true" : "false") + ")");
        LureAnimController::AnimatorEnabled(on);
    }
    void Play(int motion) override {
        Calls().push_back("lure.Play(" + std::to_string(motion) + ")");
        LureAnimController::Play(motion);
    }
    void TimerReset() override { Calls().push_back("lure.TimerReset"); }
};

class RecordingLureAction : public LureAction {
  public:
    void fishingLureAction() override {
        Calls().push_back("lure.fishingLureAction");
        LureAction::fishingLureAction();
    }
};

// The lure's stand-in appeal: one emission of 10 every frame while it is in the water.
class AppealEmitter : public eng::Behaviour {
  public:
    void Update() override { FishManager::Instance()->addAppealPoint(10); }
};

class OneCastToBite : public test::RegistryFixture {
  protected:
    void SetUp() override {
        Calls().clear();
        RegistryFixture::SetUp();
        SubscribeOutingScreens(eng::GameObject::Create("InGameGUIManager")->AddComponent<RecordingHud>(),
                               nullptr);
        // The depth draws reseed from the clock: a clock that ticks keeps the run repeatable.
        Utility::SetClock([n = 0]() mutable { return 36000000 + 7 * n++; });
        // Power 1, range 2: the bands reach 4, 8 and 12 m.
        for (auto& l : LureInfoTbl::Instance()->m_LureInfo)
            l.AppealData = {.AppealPowerInit = 1.0f,
                            .AppealRangeInit = 2.0f,
                            .AppealPowerAdd = 0.0f,
                            .AppealRangeAdd = 0.0f};
    }
    void TearDown() override {
        Utility::SetClock(nullptr);
        RegistryFixture::TearDown();
    }
    LureAction* MakeLureAction(eng::GameObject* go) override {
        return go->AddComponent<RecordingLureAction>();
    }
    void MakeLureAnim(eng::GameObject* go) override { go->AddComponent<RecordingLureAnim>(); }
};

TEST_F(OneCastToBite, ExactlyOneFishBitesAndTheFightBegins) {
    eng::Random::InitState(2024);
    GameManager* gm = GameManager::Instance();
    gm->setCourseType(CourseType::ThunderLake);
    gm->PlayerLV(1);
    eng::LogCapture log;
    ASSERT_NE(LakeBottom::Create("ThunderLake"), nullptr);
    StageFlow* flow = StageFlow::Instance();
    flow->setWaterTemperature(StageFlow::BaseWaterTemperature(0, 0, 1));
    ASSERT_NE(flow->LoadFishPlacement("ThunderLake"), nullptr);
    UnderwaterFightCamera::Create();
    Step();  // the fish take their sizes and join their schools
    const int count = fm()->getRegisterFishCount();
    ASSERT_GT(count, 0);

    // The boat and the angler by the first school; the lure 10 m off the school's middle and 2 m
    // above it, where the fish feel it in the outer bands and without the height bonus.
    Fish* first = fm()->FishList()[0].Get();
    SchoolController* school = first->GetComponent<SchoolChild>()->_spawner.Get();
    ASSERT_NE(school, nullptr);
    const eng::Vector3 centre = school->transform()->position();
    boat->transform()->set_position({centre.x, 0, centre.z - 10});
    player->transform()->set_position({centre.x, 1, centre.z - 10});
    LureAt(centre + eng::Vector3(10, 2, 0));
    lure->AddComponent<AppealEmitter>();
    // The boat camera is on, so the sonar panel follows the fish on its countdown.
    auto* sonar = eng::GameObject::Create("Sonar")->AddComponent<SonarManager>();
    fm()->m_SonarGUI = sonar;
    auto* boatCamera = eng::GameObject::Create("BoatCamera")->AddComponent<CameraBase>();
    StageCameraManager::Instance()->RegisterCamera(StageCameraManager::CameraType::BoatCamera, boatCamera);

    // Until the bite: at most one fish goes for the lure at a time, and it moves as a noticed fish.
    // Once it has swum a few frames, the retrieve brings the lure past its mouth.
    Fish* target = nullptr;
    std::vector<Fish::Phase> phases;
    eng::Vector3 lastPos;
    eng::Vector3 lastFwd;
    int moves = 0;
    const bool bit = RunUntil(
        [&] {
            int going = 0;
            for (const auto& ref : fm()->FishList()) {
                Fish* f = ref.Get();
                // A fish out of the active range keeps its state but cannot swim.
                if (f && f->enabled() && f->gameObject()->activeInHierarchy()) {
                    ++going;
                    if (f != target) {
                        target = f;
                        phases.clear();
                        moves = 0;
                    }
                }
            }
            EXPECT_LE(going, 1);
            if (target && eng::IsAlive(target)) {
                if (phases.empty() || phases.back() != target->FishPhase()) {
                    phases.push_back(target->FishPhase());
                } else if (target->FishPhase() == Fish::Phase::LureSearch &&
                           target->FishStateType() == Fish::FishState::Noticed && !fm()->IsFighting()) {
                    const float dt = eng::Time::deltaTime();
                    EXPECT_LE(eng::Vector3::Distance(lastPos, target->transform()->position()),
                              1.25f * dt + 1e-4f);
                    EXPECT_LE(eng::Vector3::Angle(lastFwd, target->transform()->forward()),
                              270.0f * dt + 0.01f);
                    if (++moves == 8)
                        LureAt(target->transform()->position() + target->transform()->forward() * 0.1f);
                }
                lastPos = target->transform()->position();
                lastFwd = target->transform()->forward();
            }
            return fm()->IsFighting();
        },
        60.0f);
    ASSERT_TRUE(bit) << "no fish bit within a minute";
    ASSERT_NE(target, nullptr);
    EXPECT_GT(moves, 5);
    EXPECT_FALSE(target->GetComponent<SchoolChild>()->enabled());
    EXPECT_EQ(fm()->FightFish(), target->gameObject());
    EXPECT_EQ(fm()->FightFishGameObject(), target);

    Step(2);
    phases.push_back(target->FishPhase());
    const std::vector<Fish::Phase> expectedPhases = {Fish::Phase::Init, Fish::Phase::LureSearch,
                                                     Fish::Phase::FightInit, Fish::Phase::FightMoveSelect};
    EXPECT_EQ(phases, expectedPhases);

    // Exactly one fish is on, and the emissions are lost while it fights.
    Step(60);
    int fighting = 0;
    for (const auto& ref : fm()->FishList())
        if (const Fish* f = ref.Get(); f && f->IsFight()) ++fighting;
    EXPECT_EQ(fighting, 1);
    EXPECT_FLOAT_EQ(player->AppealPoint, 0.0f);

    const std::vector<std::string> expectedCalls = {
        "hud.ChangeFightGUI bgm=fight se=-",
        "hud.hideButton",
        "lure.AnimatorEnabled(true)",
        "lure.Play(0)",
        "lure.TimerReset",
        "hud.startFishOnMessage bgm=fight se=-",
        "lure.fishingLureAction",
        "hud.setVisibleTensionGauge(true) bgm=fight se=hit",
    };
    EXPECT_EQ(Calls(), expectedCalls);

    // The sonar shows the 25 nearest fish (or all of them), nearest first by whole metres.
    EXPECT_NE(sonar->icon(0).fishIndex, -1);
    fm()->SonarIconUpdate();
    const eng::Vector3 from = boat->getPosition();
    const int shown = std::min(25, count);
    int last = 0;
    for (int s = 0; s < shown; ++s) {
        const int index = sonar->icon(s).fishIndex;
        ASSERT_GE(index, 0) << s;
        ASSERT_LT(index, count) << s;
        const int metres =
            int(eng::Vector3::Distance(fm()->getFishGameObject(index)->transform()->position(), from));
        EXPECT_GE(metres, last) << s;
        last = metres;
    }
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace tarn
