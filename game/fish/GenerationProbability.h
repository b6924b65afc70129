// A fishing point: when it is created it rolls, once for the outing, how many fish it holds, of which
// kinds and size classes, from the generation assets, the course, season, player level and mode,
// and has the schools of those kinds spawn them in up to three groups.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/fish/InitFishingPointExcelData.h"
#include "game/fish/InitFishingPointFishSizeExcelData.h"
#include "game/fish/SchoolChild.h"

namespace tarn {

class SchoolController;

class GenerationProbability : public eng::Behaviour {
  public:
    enum class FishInitPositionDepth { shallow = 0, deep = 1, other = 2, num = 3 };

    std::array<int, 4> m_GenerationProbability = {100, 100, 100, 100};
    FishInitPositionDepth mFishInitPositionDepth = FishInitPositionDepth::shallow;
    std::shared_ptr<const InitFishingPointExcelData> mData;
    std::shared_ptr<const InitFishingPointFishSizeExcelData> mFishSizeData;
    std::array<int, 4> mSpotFishNumProbabilityShallow{};
    int mSpotTargetFishKindNum = 0;
    int mSpotFishKindNumProbability = 0;
    std::vector<int> mSpotTargetFishKind;
    std::vector<int> mSpotTargetProbability;
    std::array<int, 3> mSpotNonTargetFishNumProbabilityShallow{};
    std::array<int, 3> mSpotNonTargetFishNumProbability{};
    std::array<int, 3> mSpotNonTargetFishNumProbability2{};
    int mSpotNonTargetFishKindNum = 0;
    std::vector<int> mSpotNonTargetFishKind;
    std::vector<int> mSpotNonTargetProbability;
    std::array<float, 48> mSpotFishSizeProbability{};
    float mArea = 6.0f;
    bool mTutorialForcedFish = false;
    int mMakeTargetFishNum = -1;
    eng::Vector3 mBasePosition;
    bool mInitBasePosition = false;
    int procGroupNum = 0;

    // The whole generation runs here, once.
    void Awake() override;

    bool SetTargetFish();
    void SetNonTargetFish(bool flag);
    SchoolChild::SizeType getFiahSize(int kind);
    void ActiveFishPoint();
    void DebugFishTypeNum(int course, int kind);
    const eng::Vector3& BasePosition() const { return mBasePosition; }
    // The number of groups the point rolled (1 to 3).
    int GroupNum() const { return m_GroupNum; }

  private:
    const InitFishingPointExcelData::Param* Row() const;
    SchoolController* FindSchool(int kind) const;
    void SetSizeRates();
    int CountGroups();
    void StartGroup();
    // Spawns one fish of a kind into the current group; false when its school is missing.
    bool Spawn(int kind, bool forcedTutorial);
    // A weighted walk over the kinds; -1 when no kind has a weight (bad data is never searched for ever).
    static int PickKind(const std::vector<int>& weights, int draw, int skip);
    // The mission or tournament target's rescan of the target weights; returns the count multiplier.
    float ApplyTargetOverride();

    int m_GroupNum = 1;
    eng::Ref<SchoolController> m_GroupSchool;  // the school that sized the groups
};

}  // namespace tarn
