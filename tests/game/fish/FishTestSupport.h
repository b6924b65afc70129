// Shared set-up of the fish tests: a scripted generator installed after the managers that draw at
// their own creation, and small designer data handed in for the real asset paths.
#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/fish/FishInfoTbl.h"
#include "tests/support/EngineFixture.h"

namespace tarn::test {

class FishFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Its first-run records draw from the generator: made before the script.
        GameManager::Instance()->setCourseType(CourseType::ThunderLake);
        auto scripted = std::make_unique<eng::ScriptedRandom>();
        m_Random = scripted.get();
        eng::Random::SetSource(std::move(scripted));
    }
    void TearDown() override {
        eng::Random::SetSource(nullptr);
        EngineFixture::TearDown();
    }
    void Mode(GameManager::GameStatusNum mode) { GameManager::Instance()->GameStatus(mode); }
    // The outing's mission row, handed to the game manager the way a mission outing loads it.
    void MissionRow(const MissionInfoTbl::MissionInfo& row) {
        GameManager* gm = GameManager::Instance();
        gm->m_MissionInfo[size_t(gm->getCourseType())].rows = {row};
        gm->MissionNum(0);
        gm->SetmissionInfo();
    }
    // The day's tournament row; the outing's course becomes the row's.
    void TournamentRow(const TournamentDataTbl::TournamentData& row) {
        GameManager* gm = GameManager::Instance();
        gm->m_TournamentDataTbl.rows = {row};
        gm->SetTournamentData(0, 0);
    }
    void Ints(std::initializer_list<int> values) {
        for (int v : values) m_Random->PushInt(v);
    }
    void Floats(std::initializer_list<float> values) {
        for (float v : values) m_Random->PushFloat(v);
    }
    eng::ScriptedRandom& random() { return *m_Random; }

  private:
    eng::ScriptedRandom* m_Random = nullptr;
};

// One record per game kind, every class alike: average ± range as given.
inline std::shared_ptr<FishInfoTbl::Table> UniformFishInfo(float avgWeight, float weightRange, float avgSize,
                                                           float sizeRange) {
    auto t = std::make_shared<FishInfoTbl::Table>(12);
    for (int k = 0; k < 12; ++k) {
        auto& f = (*t)[size_t(k)];
        f.fishName = FishManager::FishType(k);
        f.averageWeight.fill(avgWeight);
        f.weightRange.fill(weightRange);
        f.averageSize.fill(avgSize);
        f.sizeRange.fill(sizeRange);
        f.referenceScale.fill(1.0f);
        f.scaleRange.fill(0.1f);
    }
    return t;
}

}  // namespace tarn::test
