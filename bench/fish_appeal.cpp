// The fish registry's per-frame work over the biggest course's population: one appeal emission of
// the lure spread over every fish, the target choice's scan, and the active-range and sonar updates
// that run on their countdowns. Microseconds per frame each.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/angler/LureAction.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/outing/BoatManager.h"
#include "game/outing/LakeBottom.h"
#include "game/outing/SonarManager.h"
#include "game/outing/StageFlow.h"

namespace {

constexpr const char* kBiggest = "SouthWetland";  // the most fishing points
constexpr int kCourse = 4;

// The course's fish, a boat, and the angler's lure in the water at the first fish's school.
struct Outing {
    static eng::EngineConfig Seeded() {
        eng::EngineConfig config;
        config.seed = 1;  // the same population every run
        return config;
    }
    eng::Engine engine{Seeded()};
    tarn::FishManager* fm = nullptr;

    Outing() {
        // The schools' depth draws reseed from the clock: a clock that ticks the same way every run.
        tarn::Utility::SetClock([n = 0]() mutable { return 36000000 + 7 * n++; });
        tarn::GameManager* gm = tarn::GameManager::Instance();
        gm->GameStatus(tarn::GameManager::GameStatusNum::FreeFishing);
        gm->setCourseType(tarn::CourseType(kCourse));
        tarn::GameManager::FreeFishingInfo outing;
        outing.season = tarn::GameManager::Season::Summer;
        gm->SetFreeFishingInfo(outing);
        gm->PlayerLV(20);
        gm->PlayerData().setLureLv(2, 1);
        tarn::LakeBottom::Create(kBiggest);
        auto* boat = eng::GameObject::Create("Boat")->AddComponent<tarn::BoatManager>();
        tarn::StageFlow::Instance()->setWaterTemperature(
            tarn::StageFlow::BaseWaterTemperature(kCourse, 1, 1));
        tarn::StageFlow::Instance()->LoadFishPlacement(kBiggest);
        engine.Step();  // the fish's creation steps

        fm = tarn::FishManager::Instance();
        const eng::Vector3 at = fm->FishList()[0].Get()->transform()->position();
        boat->transform()->set_position({at.x, 0, at.z});
        auto* player = eng::GameObject::Create("Player")->AddComponent<tarn::Player>();
        eng::GameObject* holder = eng::GameObject::Create("LureHolder");
        holder->AddComponent<tarn::LureAction>();
        eng::GameObject* lure = eng::GameObject::Create("Lure");
        eng::GameObject* root = eng::GameObject::Create("Root", lure->transform());
        lure->transform()->set_position(at);
        tarn::PlayerManager* pm = tarn::PlayerManager::Instance();
        pm->m_Player = player;
        pm->m_SummaryLure = holder;
        pm->m_CurrentEquipLure = lure;
        pm->m_CurrentEquipLureRoot = root;
        fm->m_SonarGUI = eng::GameObject::Create("Sonar")->AddComponent<tarn::SonarManager>();
        // No fish may take the lure while the work is measured: the choice keeps scanning.
        fm->IsFishSearch(false);
    }
    ~Outing() { tarn::Utility::SetClock(nullptr); }
};

void BM_AppealSpreadOneEmission(benchmark::State& state) {
    Outing o;
    for (auto _ : state) {
        o.fm->addAppealPoint(0.001f);
        o.fm->resetAppealPoint();
    }
    state.counters["fish"] = o.fm->getRegisterFishCount();
}
BENCHMARK(BM_AppealSpreadOneEmission)->Unit(benchmark::kMicrosecond);

void BM_TargetChoiceScan(benchmark::State& state) {
    Outing o;
    o.fm->nearFishSearch();  // from its start to the scan
    for (auto _ : state) o.fm->nearFishSearch();
    state.counters["fish"] = o.fm->getRegisterFishCount();
}
BENCHMARK(BM_TargetChoiceScan)->Unit(benchmark::kMicrosecond);

void BM_ActiveRangeUpdate(benchmark::State& state) {
    Outing o;
    for (auto _ : state) o.fm->fishActiveConfig();
    state.counters["fish"] = o.fm->getRegisterFishCount();
}
BENCHMARK(BM_ActiveRangeUpdate)->Unit(benchmark::kMicrosecond);

void BM_SonarUpdate(benchmark::State& state) {
    Outing o;
    for (auto _ : state) o.fm->SonarIconUpdate();
    state.counters["fish"] = o.fm->getRegisterFishCount();
}
BENCHMARK(BM_SonarUpdate)->Unit(benchmark::kMicrosecond);

// One whole frame of the registry as the game runs it: an emission, then the manager's step with
// both countdowns due (the worst frame).
void BM_RegistryFrameWorstCase(benchmark::State& state) {
    Outing o;
    o.fm->nearFishSearch();
    for (auto _ : state) {
        o.fm->addAppealPoint(0.001f);
        o.fm->fishActiveConfig();
        o.fm->SonarIconUpdate();
        o.fm->nearFishSearch();
    }
    state.counters["fish"] = o.fm->getRegisterFishCount();
}
BENCHMARK(BM_RegistryFrameWorstCase)->Unit(benchmark::kMicrosecond);

}  // namespace
