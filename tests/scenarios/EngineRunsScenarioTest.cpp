// The game's engine made as the program makes it, run from boot through the menu into an outing
// with its fish, and destroyed, several times in one process: every run starts as the first one did,
// with nothing left from the run before.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/host/Host.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GUI.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/tables/DesignerTable.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAssetCache.h"
#include "game/fish/FishInfoTbl.h"
#include "game/fish/FishManager.h"
#include "game/language/LanguageManager.h"
#include "game/online/NCMBEventManager.h"
#include "game/outing/LakeBottom.h"
#include "game/outing/StageFlow.h"
#include "game/scenes/GameScenes.h"
#include "game/screen/Fade.h"
#include "tests/support/TempDir.h"

namespace {

using tarn::GameManager;

constexpr const char* kCourse = "ThunderLake";

// Loads of the fish table through the cache, counted.
int g_TableLoads = 0;
std::shared_ptr<const tarn::FishInfoTbl::Table> CountedTableLoad(const std::string& path) {
    ++g_TableLoads;
    return tarn::LoadSharedTable<tarn::FishInfoTbl::Table>(path);
}

// What a run shows of itself; two runs that started alike show the same.
struct Fingerprint {
    std::vector<int> arrivalFrames;  // Title, MainMenu, Game
    int fish = 0;
    float fishX = 0, fishZ = 0;  // summed positions, a few seconds after the spawn
    bool operator==(const Fingerprint&) const = default;
};

std::string ActiveScene() {
    return eng::SceneManager::GetActiveScene().name();
}

// Runs until `scene` is active, its change over and its fade-in done; the frame it became active.
int ArriveAt(eng::Engine& engine, const std::string& scene) {
    GameManager* gm = GameManager::Instance();
    if (!engine.RunUntil([&] { return ActiveScene() == scene && !gm->IsSceneChanging(); }, 5.0f)) return -1;
    const int arrived = eng::Time::frameCount();
    const bool settled = engine.RunUntil(
        [&] {
            eng::GameObject* fader = tarn::Fade::Instance()->gameObject();
            return eng::Tween::Count(fader) == 0 && !tarn::Fade::Instance()->filter->activeSelf() &&
                   eng::Time::frameCount() > arrived + 1;
        },
        2.0f);
    return settled ? arrived : -1;
}

// What a new run must find: no object, manager, tween, cached data or answer of an earlier run.
void ExpectCleanStart(const std::weak_ptr<const tarn::FishInfoTbl::Table>& lastTable) {
    EXPECT_EQ(eng::World::ObjectCount(), 0u);
    EXPECT_FALSE(GameManager::IsAlive());
    EXPECT_FALSE(tarn::Fade::IsAlive());
    EXPECT_FALSE(tarn::NCMBEventManager::IsAlive());
    EXPECT_FALSE(tarn::FishManager::IsAlive());
    EXPECT_TRUE(eng::FindObjectsOfType<GameManager>().empty());
    EXPECT_EQ(eng::Tween::Count(), 0);
    EXPECT_TRUE(eng::ui::GUI::Calls().empty());
    EXPECT_EQ(eng::Physics::gravity(), eng::Vector3(0, -9.81f, 0)) << "a new physics world";
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(3, 4));
    EXPECT_EQ(tarn::NCMBEventManager::EventCourseDay(), 0);
    EXPECT_TRUE(lastTable.expired()) << "the last run's fish table was freed with it";
    const int loads = g_TableLoads;
    auto table =
        tarn::FishAssetCache<tarn::FishInfoTbl::Table>::Get(tarn::FishInfoTbl::AssetPath, &CountedTableLoad);
    EXPECT_EQ(g_TableLoads, loads + 1) << "the fish table is read again in each run";
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->empty());
}

Fingerprint PlayOneRun(eng::Engine& engine, std::weak_ptr<const tarn::FishInfoTbl::Table>& table) {
    Fingerprint print;
    eng::Host::Recorders host = eng::Host::InstallRecorders();
    host.device->lang = "ja";
    tarn::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Boot");
    print.arrivalFrames.push_back(ArriveAt(engine, "Title"));
    // Each run asks the device afresh: the last run switched to English after this check.
    EXPECT_TRUE(tarn::LanguageManager::Instance().IsJapanese());
    tarn::LanguageManager::Instance().ChangeLanguage();
    tarn::NCMBEventManager::SetEventCourseDay(12);
    // Left for the next run to find, if it kept this run's world.
    eng::Physics::IgnoreLayerCollision(3, 4);

    GameManager* gm = GameManager::Instance();
    gm->LoadNextScene("MainMenu");
    print.arrivalFrames.push_back(ArriveAt(engine, "MainMenu"));
    gm->GameStatus(GameManager::GameStatusNum::FreeFishing);
    gm->setCourseType(tarn::CourseType(0));
    GameManager::FreeFishingInfo outing;
    outing.season = GameManager::Season::Summer;
    gm->SetFreeFishingInfo(outing);
    gm->PlayerLV(20);
    gm->LoadGameScene();
    print.arrivalFrames.push_back(ArriveAt(engine, "Game"));

    // The course's fish, spawned in the outing and left to swim for three seconds.
    EXPECT_NE(tarn::LakeBottom::Create(kCourse), nullptr);
    tarn::StageFlow* flow = tarn::StageFlow::Instance();
    flow->setWaterTemperature(tarn::StageFlow::BaseWaterTemperature(0, 1, 1));
    EXPECT_NE(flow->LoadFishPlacement(kCourse), nullptr);
    engine.RunFrames(90);
    tarn::FishManager* fishes = tarn::FishManager::Instance();
    print.fish = fishes->FishCount();
    for (const auto& fish : fishes->FishList()) {
        if (!fish) continue;
        print.fishX += fish->transform()->position().x;
        print.fishZ += fish->transform()->position().z;
    }
    table =
        tarn::FishAssetCache<tarn::FishInfoTbl::Table>::Get(tarn::FishInfoTbl::AssetPath, &CountedTableLoad);
    // Going to the background saves, as the program does before it ends.
    engine.SendApplicationPause(true);
    engine.Step();
    eng::Physics::set_gravity(eng::Vector3(0, -3, 0));
    return print;
}

TEST(EngineRuns, EveryRunOfTheGameStartsAsTheFirstDid) {
    std::vector<Fingerprint> prints;
    std::weak_ptr<const tarn::FishInfoTbl::Table> table;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // The depth draws reseed from the clock: one that ticks from the same start keeps runs alike.
        tarn::Utility::SetClock([n = 0]() mutable { return 36000000 + 7 * n++; });
        tarn::test::TempDir data;
        eng::EngineConfig config;
        config.seed = 7;
        config.dataFolder = data.Path();
        auto engine = std::make_unique<eng::Engine>(config);
        ExpectCleanStart(table);
        prints.push_back(PlayOneRun(*engine, table));
        EXPECT_FALSE(table.expired());
        engine.reset();
        EXPECT_EQ(eng::Engine::Current(), nullptr);
        EXPECT_EQ(eng::World::ObjectCount(), 0u);
        EXPECT_TRUE(table.expired()) << "the engine took its caches with it";
        tarn::Utility::SetClock(nullptr);
    }
    for (int frame : prints[0].arrivalFrames) EXPECT_GT(frame, 0);
    EXPECT_GT(prints[0].fish, 0);
    EXPECT_EQ(prints[1], prints[0]);
    EXPECT_EQ(prints[2], prints[0]);
}

}  // namespace
