// One frame of a fight: the hooked fish's movement machine and gauge tail, a graded hold repeat of
// the reel through the underwater camera's projection, and the fish's bubble effect. Microseconds.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Storage.h"
#include "game/angler/LureAction.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/fish/EffectManager.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/fish/FishTemplates.h"
#include "game/fish/ReelRotation.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/RodButtonGUI.h"
#include "game/outing/StageFlow.h"
#include "game/outing/UnderwaterFightCamera.h"

namespace {

// Builds the smallest scene in which a hooked fish can be fought, then times the fight's steps on
// it. The engine member comes first, so it exists before the constructor body creates any object.
// The constructor wires player, lure, panel and effects into the shared managers, then puts the
// fish and the fish manager into the fight state. The benchmark loop calls the fish, reel and
// effect methods directly rather than through an engine step, so only those calls are timed.
struct Fight {
    eng::Engine engine;
    // Plain pointers to components on scene objects, filled in by the constructor; Fight neither
    // owns nor deletes them.
    tarn::Fish* fish = nullptr;
    tarn::ReelRotation* reel = nullptr;

    Fight() {
        // Set before the first manager is fetched, so storage used from here on goes to a
        // temporary folder.
        eng::Storage::SetDataFolder(std::filesystem::temp_directory_path() / "tarn_bench_fish_fight");
        tarn::GameManager::Instance()->GameStatus(tarn::GameManager::GameStatusNum::FreeFishing);
        auto* camera = tarn::UnderwaterFightCamera::Create();
        auto* player = eng::GameObject::Create("Player")->AddComponent<tarn::Player>();
        eng::GameObject* holder = eng::GameObject::Create("LureHolder");
        holder->AddComponent<tarn::LureAction>();
        eng::GameObject* lure = eng::GameObject::Create("Lure");
        eng::GameObject* root = eng::GameObject::Create("Root", lure->transform());
        lure->transform()->set_position({0, -1, 6});
        tarn::PlayerManager* pm = tarn::PlayerManager::Instance();
        pm->m_Player = player;
        pm->m_SummaryLure = holder;
        pm->m_CurrentEquipLure = lure;
        pm->m_CurrentEquipLureRoot = root;
        tarn::FishManager* fm = tarn::FishManager::Instance();
        auto* panel = eng::GameObject::Create("RodButtonGUI")->AddComponent<tarn::RodButtonGUI>();
        fm->setRegisterRodButtonGUI(panel, &panel->Input());
        eng::GameObject::Create("CommonGUI")->AddComponent<tarn::CommonGUI>()->FishDistanceMeter(10.0f);
        tarn::EffectManager* effects =
            eng::GameObject::Create("EffectManager")->AddComponent<tarn::EffectManager>();
        // Bubbles that the engine removes again: made and destroyed within the frame.
        effects->m_Effect[size_t(tarn::EffectManager::EffectType::Bubble_fish)] = [] {
            eng::GameObject* go = eng::GameObject::Create("Bubble_fish");
            eng::Destroy(go);
            return go;
        };
        eng::GameObject* go = tarn::FishTemplates::Instantiate("LargeMouthBass");
        // One unit nearer the origin than the lure (z 5 against 6), at the same height of -1.
        go->transform()->set_position({0, -1, 5});
        // Start-up runs in this step, before the fight state is written, so the values set below
        // replace what it leaves and not the reverse.
        engine.Step();
        fish = go->GetComponent<tarn::Fish>();
        fish->set_enabled(true);
        fish->IsFight(true);
        fish->FishPhase(tarn::Fish::Phase::FightMoveSelect);
        fm->FightFish(go);
        fm->IsFighting(true);
        fm->IsFishSearch(false);
        reel = eng::GameObject::Create("Reel")->AddComponent<tarn::ReelRotation>();
        reel->m_UnderWaterFightCamera = camera->gameObject();
        // A second step, for the start-up of the reel, which did not exist during the first.
        engine.Step();
    }
};

void BM_FightFrame(benchmark::State& state) {
    Fight f;
    for (auto _ : state) {
        f.fish->TensionGaugeValue(300.0f);  // never full: the fight goes on
        // Life goes back to its maximum each pass, so the fish does not tire over the iterations
        // and each pass begins with the same gauge and life.
        f.fish->FishCurrentLife(f.fish->FishMaxtLife());
        f.fish->FightMoveSelect();
        f.fish->FightUpdateLater();
        f.reel->TouchingDownEvent();
        tarn::EffectManager::Instance()->callEffect(tarn::EffectManager::EffectType::Bubble_fish,
                                                    f.fish->gameObject());
    }
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
